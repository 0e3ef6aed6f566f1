// The whole program: "Help" from the main, word game, advanced and chase windows opens the help page at that window's
// section; while it shows, that window takes no typing; "Exit" (Enter, its default button) gives
// everything back.
#include "chase/Gvnext.h"
#include "main/Hlpunit.h"
#include "practice/Adunit1.h"
#include "practice/Wswp.h"
#include "support/ProgramScenario.h"
#include "support/TextLines.h"

TEST_F(ProgramScenario, HelpOpensAtTheSectionOfEachOpener) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 8; ++n) lines.push_back("The sun is out and the sky is blue " + std::to_string(n));
  WriteTextLines(home.filePath("EasySent.gvt"), lines);
  WriteTextLines(home.filePath("phrases.gvt"), {"the cat sat", "on the mat"});
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    // Opens the help from `window`'s menu and checks where it opened; Enter closes it.
    auto help = [&](TForm *window, const char *menu, const char *item, int position) {
      QAction *open = MenuItem(window, menu, item);
      if (!open) return ADD_FAILURE() << "no " << menu << " > " << item;
      open->trigger();
      if (!HelpForm) return ADD_FAILURE() << item << " opened no help window";
      EXPECT_TRUE(QTest::qWaitForWindowActive(HelpForm->Window()));
      EXPECT_EQ(HelpForm->ScrollBox1->VertPosition(), position) << item;
      EXPECT_TRUE(Gv.HelpWindowOpen);
      THelpForm *first = HelpForm;
      open->trigger();
      EXPECT_EQ(HelpForm, first) << "no second help window from " << item;
      QTest::keyClick(Focus(HelpForm), Qt::Key_Return);
      QTest::qWait(20);  // the help window frees itself after the event
      EXPECT_EQ(HelpForm, nullptr);
      EXPECT_FALSE(Gv.HelpWindowOpen);
    };
    help(f, "&Help", "&Open Help", 1);
    EXPECT_TRUE(MenuItem(f, "&Gorvane", "Do &Word Sweep")->isEnabled()) << "the menus are back";

    MenuItem(f, "&Gorvane", "Do &Word Sweep")->trigger();
    if (!WordSweep) return ADD_FAILURE() << "the word game did not open";
    help(WordSweep, "&Help", "&Open Help", 4948);
    EXPECT_TRUE(WordSweep->Enabled());
    QTest::keyClick(Focus(WordSweep), Qt::Key_Escape);
    QTest::qWait(20);

    MenuItem(f, "&Advanced", "&Easy Sentences")->trigger();
    TAdform1 *a = Adform1;
    if (!a) return ADD_FAILURE() << "the advanced window did not open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(a->Window()));
    MenuItem(a, "&Help", "&Advanced Help")->trigger();
    if (!HelpForm) return ADD_FAILURE() << "no help from the advanced window";
    // Space in the advanced window starts nothing while the help shows.
    char space = ' ';
    a->FormKeyPress(space);
    EXPECT_FALSE(Gv.TypingActive);
    QTest::keyClick(Focus(HelpForm), Qt::Key_Return);
    QTest::qWait(20);
    help(a, "&Help", "&Advanced Help", 3080);
    QTest::keyClick(Focus(a), Qt::Key_Escape);
    QTest::qWait(20);

    MenuItem(f, "&Gorvane", "&Do Gorvane")->trigger();
    TGVform *g = GVform;
    if (!g) return ADD_FAILURE() << "the chase window did not open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(g->Window()));
    help(g, "&Help", "&GV Help", 3764);
    QTest::keyClick(Focus(g), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_FALSE(Gv.ChaseWindowOpen);
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  for (const std::string &d : dialogs) ADD_FAILURE() << d;
}
