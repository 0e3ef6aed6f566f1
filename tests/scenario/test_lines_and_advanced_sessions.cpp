// The whole program on the installed exercise files, driven as a user would: a line of the
// lines drill with the guide boxing its keys, then a group of the advanced window, then
// "Lessons > Exit Gorvane".
#include <QFile>

#include "main/Guide.h"
#include "main/Keys.h"
#include "practice/Adunit1.h"
#include "support/ProgramScenario.h"

namespace {
// The first lines of the installed files.
constexpr const char *FirstCombinationLine = "back pack lock rock sock tick duck neck deck kick";
constexpr const char *FirstSentences[] = {"The cat sat on the mat.", "I like to read a book.",
                                          "We went to the park today.", "The sun is hot and bright."};

// A rectangle drawn on the main window's canvas over the box of a key.
bool KeyBoxed(TGVmainForm *f, char c) {
  const DrillKey &key = DrillKeys[std::size_t(KeyNumberOfChar(c) - 1)];
  const RowSpan &row = RowOf(key.Row, false);
  const QRect box(QPoint(key.Large.BoxLeft, row.Top), QPoint(key.Large.BoxRight - 1, row.Bottom - 1));
  for (const CanvasOp &op : f->Canvas().Ops())
    if (op.kind == CanvasOp::Rectangle && op.rect == box) return true;
  return false;
}

QWidget *FocusOf(TForm *f) {
  QWidget *w = QApplication::focusWidget();
  return w ? w : f->Window();
}
}  // namespace

TEST_F(ProgramScenario, ALineOfTheLinesDrillAndAGroupOfTheAdvancedWindow) {
  // The data directory is seeded from the build's installation files.
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;

    // The lines drill: a line typed with one miss, its figures at Enter.
    if (!Choose(f, "&Intermediate", "&Common Letter Combinations")) return;
    EXPECT_EQ(f->Label175->Caption(), FirstCombinationLine);
    QTest::keyClick(FocusOf(f), Qt::Key_Space);
    clock.Advance(2000);  // the hand delay: the first key's box and hand
    QTest::qWait(10);
    EXPECT_TRUE(KeyBoxed(f, 'b'));
    std::string typed = FirstCombinationLine;
    typed[1] = 'o';
    QTest::keyClicks(FocusOf(f), QString::fromStdString(typed.substr(0, typed.size() - 1)));
    clock.Advance(10000);
    QTest::keyClick(FocusOf(f), typed.back());
    QTest::keyClick(FocusOf(f), Qt::Key_Return);
    EXPECT_TRUE(f->Panel21->Visible());
    EXPECT_EQ(f->label192->Caption(), "12");
    EXPECT_EQ(f->label196->Caption(), "1");
    EXPECT_EQ(f->label197->Caption(), "98%");
    QTest::keyClick(FocusOf(f), Qt::Key_Escape);
    EXPECT_FALSE(Gv.LinesModeActive);

    // The advanced window: the first group of easy sentences in Word Wrap.
    if (!Choose(f, "&Advanced", "&Easy Sentences")) return;
    TAdform1 *a = Adform1;
    if (!a) return ADD_FAILURE() << "the advanced window did not open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(a->Window()));
    EXPECT_FALSE(f->Visible());
    QTest::keyClick(FocusOf(a), Qt::Key_Space);
    for (const char *line : FirstSentences) QTest::keyClicks(FocusOf(a), line);
    EXPECT_FALSE(Adv.AdvRunning);
    EXPECT_TRUE(a->Panel2->Visible());
    EXPECT_EQ(a->label196->Caption(), "0");
    EXPECT_EQ(a->label197->Caption(), "100%");
    QTest::keyClick(FocusOf(a), Qt::Key_Escape);  // back to the main window
    QTest::qWait(10);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Gv.AdvancedWindowOpen);

    if (!Choose(f, "Lesson&s", "&Exit Gorvane")) return;
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
  const auto names = ReadBytes(home.filePath("Name.dat"));
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::string(names.begin() + 1, names.begin() + 4), "Ann");
}

TEST_F(ProgramScenario, AMissingSentencesFileEndsTheProgramWithTheNameSaved) {
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    QFile::remove(home.filePath("NormSent.gvt"));  // a user's directory that lost it
    if (!Choose(f, "&Advanced", "&Normal Sentences")) return;
  });
  EXPECT_EQ(rc, 0);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], "The file \"NormSent.gvt\" was not found. Check to see if the file exist. Be sure that all "
                        "of the Gorvane files are installed in the same directory. Click OK to terminate.");
  const auto names = ReadBytes(home.filePath("Name.dat"));
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::string(names.begin() + 1, names.begin() + 4), "Ann");
}
