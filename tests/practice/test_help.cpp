// The help window: where it opens, what it disables meanwhile and gives back, the jumps, the
// blinking notice, and one help window at a time.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTest>

#include "practice/HelpTexts.h"
#include "practice/Adunit1.h"
#include "practice/Hlpunit.h"
#include "practice/Wswp.h"
#include "support/MainWindowHarness.h"
#include "support/TextLines.h"

namespace {

// Opens the help window from the main window, the running drills, the word game and the advanced
// window, and checks what each opener loses meanwhile and gets back on closing. The tests click
// real menu items and buttons or call the handlers directly, then read the shared form pointers,
// the flags in Gv and the on/off state of the main menus. The scroll position on opening tells
// which section was chosen. Closing only releases a form, so the object can still be examined
// until pending events are processed.
class HelpWindow : public MainWindowTest {
protected:
  void TearDown() override {
    // A released form is already queued for deletion, so only the others are deleted directly. The
    // flush that follows destroys the queued ones before the pointers are cleared and the base
    // fixture goes down.
    for (TForm *f : std::initializer_list<TForm *>{HelpForm, WordSweep, Adform1})
      if (f && !f->Released()) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HelpForm = nullptr;
    WordSweep = nullptr;
    Adform1 = nullptr;
    MainWindowTest::TearDown();
  }
  void ChooseUser() {
    CreateAndPrompt();
    TypeName("Ann");
  }
  // The six top menus and the main window's Help menu.
  std::vector<bool> MainMenus() const {
    TGVmainForm *f = GVmainForm;
    std::vector<bool> r;
    // Help2 stays last, because the drill test picks it out with back().
    for (TMenuItem *m : {f->Lessons1, f->BeginnersMenu, f->IntermediateMenu, f->GorvaneMenu, f->AdvancedMenu,
                         f->TestsMenu, f->Help2})
      r.push_back(m->Enabled());
    return r;
  }
  // Valid only while HelpForm exists; there is no null check.
  int Position() const { return HelpForm->ScrollBox1->VertPosition(); }
};

// Seven entries to match the list in MainMenus(); a different length there would make each
// comparison fail whatever the menus' state.
const std::vector<bool> kAllOn(7, true), kAllOff(7, false);

TEST_F(HelpWindow, FromTheMainWindowItOpensAtTheTopAndGivesEverythingBack) {
  ChooseUser();
  ASSERT_EQ(MainMenus(), kAllOn);
  GVmainForm->OpenHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_TRUE(Gv.HelpWindowOpen);
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(MainMenus(), kAllOff);
  EXPECT_EQ(HelpForm->Caption(), "Gorvane Help");
  EXPECT_TRUE(HelpForm->Visible());
  EXPECT_EQ(GVmainForm->Panel2->Cursor(), crDefault) << "the show handler puts the normal cursor back";
  HelpForm->Button7->Click();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_EQ(MainMenus(), kAllOn);
  EXPECT_TRUE(HelpForm->Released());
}

TEST_F(HelpWindow, FromTheOpeningScreenBeforeAUserIsChosen) {
  Create().Show();
  GVmainForm->OpenHelp1Click();
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(MainMenus(), kAllOff);
  TCloseAction action = caFree;
  HelpForm->FormClose(action);  // the close box does what Exit does
  // All seven menus come on here too, although no user has been chosen.
  EXPECT_EQ(MainMenus(), kAllOn);
  EXPECT_FALSE(Gv.HelpWindowOpen);
}

TEST_F(HelpWindow, TheDrillsKeepTheirMenusOffAndGetOnlyHelpBack) {
  struct Case {
    bool MainState::*flag;
    int position;
  };
  // The expected positions equal those of the Beginners and Intermediate jump buttons, so the
  // running mode decides the section help opens at.
  for (const Case c : {Case{&MainState::DrillActive, 675}, Case{&MainState::LinesModeActive, 2178}}) {
    ResetProgram();
    ChooseUser();
    DisableMainMenus();  // a running drill keeps the top menus off
    // The member pointer lets one body set either mode flag.
    Gv.*c.flag = true;
    GVmainForm->OpenHelp1Click();
    EXPECT_EQ(Position(), c.position);
    EXPECT_EQ(MainMenus(), kAllOff);
    HelpForm->Button7->Click();
    std::vector<bool> expected = kAllOff;
    expected.back() = true;  // Help2 only
    EXPECT_EQ(MainMenus(), expected) << c.position;
    QCoreApplication::processEvents();  // the released window goes
    EXPECT_EQ(HelpForm, nullptr);
  }
}

TEST_F(HelpWindow, TheJumpButtonsScrollToTheirSections) {
  ChooseUser();
  OpenHelpWindow();
  THelpForm &h = *HelpForm;
  struct Jump {
    TButton *button;
    const char *caption;
    int position;
  };
  // Top comes last so that it has to scroll back from 5564; as the first jump it would pass
  // without moving, since the window already opens at 1.
  const Jump jumps[] = {{h.Button9, "Lessons", 360},       {h.Button1, "Beginners", 675},
                        {h.Button2, "Intermediate", 2178}, {h.Button4, "Advanced", 3080},
                        {h.Button5, "Gorvane", 3764},      {h.Button10, "Word Sweep", 4948},
                        {h.Button6, "Tests", 5260},        {h.Button8, "Trouble Shooting", 5564},
                        {h.Button3, "Top", 1}};
  for (const Jump &j : jumps) {
    EXPECT_EQ(j.button->Caption(), j.caption);
    j.button->Click();
    EXPECT_EQ(Position(), j.position) << j.caption;
  }
  EXPECT_EQ(h.ScrollBox1->VertRange(), 6390);
  EXPECT_TRUE(h.Button7->Default());
}

TEST_F(HelpWindow, TheNoticeBlinksEvery400Milliseconds) {
  ChooseUser();
  OpenHelpWindow();
  TPanel *notice = HelpForm->Panel3;
  EXPECT_EQ(notice->Caption(), "Exit before typing");
  std::vector<std::string> seen;
  // Samples fall one millisecond before and exactly on each change: shown at 399, blank at 400,
  // still blank at 799, shown again at 800, and so on to 1600.
  for (int i = 0; i < 4; ++i) {
    clock_.Advance(399);
    seen.push_back(notice->Caption());
    clock_.Advance(1);
    seen.push_back(notice->Caption());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Exit before typing", "", "", "Exit before typing", "Exit before typing", "",
                                            "", "Exit before typing"}));
}

TEST_F(HelpWindow, ASecondOpenerNeverMakesASecondWindow) {
  ChooseUser();
  GVmainForm->OpenHelp1->Click();
  THelpForm *first = HelpForm;
  // Help2 is off by now, so the handler and OpenHelpWindow are called directly; this shows that a
  // disabled menu is not all that prevents a second window.
  GVmainForm->OpenHelp1Click();
  OpenHelpWindow();
  EXPECT_EQ(HelpForm, first);
  first->Button7->Click();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_EQ(MainMenus(), kAllOn) << "closing the one window gives everything back";
}

TEST_F(HelpWindow, EveryTextFitsBetweenItsHeadingsAtTheWindowsWidth) {
  ChooseUser();
  OpenHelpWindow();
  for (int k = 1; k <= 15; ++k) {
    TMemo *m = HelpForm->Memos[std::size_t(k)];
    ASSERT_NE(m, nullptr) << k;
    EXPECT_FALSE(HelpText(k).empty()) << k;
    QPlainTextEdit *e = m->Editor();
    QFontMetrics fm(e->font());
    // The text wraps inside the document margin, so both side margins come off the viewport width
    // before measuring.
    const int width = e->viewport()->width() - 2 * int(e->document()->documentMargin());
    int lines = 0;
    // Each paragraph is wrapped on its own. An empty one has no text to measure but still takes up
    // a row, so it counts as one line.
    for (const QString &para : QString::fromStdString(HelpText(k)).split('\n'))
      lines += para.isEmpty() ? 1 : (fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, para).height() / fm.lineSpacing());
    // The top and bottom margins count too: 10 lines of 15 pixels with a margin of 4 need 158.
    EXPECT_LE(lines * fm.lineSpacing() + 2 * int(e->document()->documentMargin()), m->Height())
        << "Memo" << k << " runs past its heading";
  }
}

TEST_F(HelpWindow, FromTheWordGameTheWholeGameWaitsForIt) {
  ChooseUser();
  GVmainForm->DoWordSweep1->Click();
  ASSERT_NE(WordSweep, nullptr);
  TWordSweep &w = *WordSweep;
  w.OpenHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_EQ(Position(), 4948);
  // The game's form is disabled as a whole, and its menus are switched off separately, so each
  // must be given back on closing.
  EXPECT_FALSE(w.Enabled());
  EXPECT_FALSE(w.Help1->Enabled());
  EXPECT_FALSE(w.ChooseWords1->Enabled());
  EXPECT_EQ(MainMenus(), kAllOff);
  HelpForm->Button7->Click();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.Help1->Enabled());
  EXPECT_TRUE(w.ChooseWords1->Enabled());
  EXPECT_EQ(MainMenus(), kAllOff) << "the game keeps the main menus off";
}

TEST_F(HelpWindow, FromTheAdvancedWindowOnlyItsHelpItemIsOff) {
  ChooseUser();
  std::vector<std::string> lines;
  for (int n = 1; n <= 8; ++n) lines.push_back("an easy sentence " + std::to_string(n));
  WriteTextLines(Path("EasySent.gvt"), lines);
  GVmainForm->EasySentences->Click();
  ASSERT_NE(Adform1, nullptr);
  TAdform1 &a = *Adform1;
  // A snapshot rather than a fixed list, because the test only requires that opening help leaves
  // these menus unchanged.
  const std::vector<bool> menus = MainMenus();
  a.AdvancedHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_EQ(Position(), 3080);
  EXPECT_FALSE(a.Help1->Enabled());
  EXPECT_TRUE(a.Enabled());
  EXPECT_EQ(MainMenus(), menus) << "the main menus are left as they are";
  HelpForm->Button7->Click();
  EXPECT_TRUE(a.Help1->Enabled());
  // Closing the advanced window while the help shows takes the help window with it.
  a.AdvancedHelp1->Click();
  // Keeps the address in case closing clears HelpForm. No events run before the last check, so the
  // released object can still be read.
  THelpForm *help = HelpForm;
  a.Close();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_TRUE(help->Released());
}

}  // namespace
