// The help window: where it opens, what it disables meanwhile and gives back, the jumps, the
// page keys, the blinking notice, one help window at a time, and texts that fit their place and
// name the captions of their windows.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTextDocument>
#include <QTest>

#include <map>
#include <set>

#include "chase/Gvnext.h"
#include "main/Hdunit.h"
#include "main/HelpTexts.h"
#include "main/Hlpunit.h"
#include "platform/Containers.h"
#include "platform/EditControls.h"
#include "practice/Adunit1.h"
#include "practice/LSN1.h"
#include "practice/Tunit1.h"
#include "practice/Wswp.h"
#include "support/MainWindowHarness.h"
#include "support/TextLines.h"

namespace {

// Fixture for the help window on top of the main window harness. A test picks a user, opens the
// help from a menu item or a handler, and then reads three things: the scroll position,
// Gv.HelpWindowOpen and the enabled state of the main menus. The section windows live in global
// pointers, so they outlast the test body unless the teardown removes them.
class HelpWindow : public MainWindowTest {
protected:
  void TearDown() override {
    // A released form already waits for its deferred deletion, which the next statement delivers;
    // only forms still unreleased are deleted directly.
    for (TForm *f : std::initializer_list<TForm *>{HelpForm, WordSweep, Adform1, LessonForm1, TestsForm})
      if (f && !f->Released()) delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The loop above worked on copies of the pointers, so the globals are cleared separately. A
    // later test would otherwise find a stale address where it expects null.
    HelpForm = nullptr;
    WordSweep = nullptr;
    Adform1 = nullptr;
    LessonForm1 = nullptr;
    TestsForm = nullptr;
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
    // The order matters: Help2 is last, so a test can address it as back() of the result.
    for (TMenuItem *m : {f->Lessons1, f->BeginnersMenu, f->IntermediateMenu, f->GorvaneMenu, f->AdvancedMenu,
                         f->TestsMenu, f->Help2})
      r.push_back(m->Enabled());
    return r;
  }
  int Position() const { return HelpForm->ScrollBox1->VertPosition(); }
};

// Seven entries to match MainMenus(). Vectors of different length compare unequal, so a menu added
// to that list needs these sizes changed as well.
const std::vector<bool> kAllOn(7, true), kAllOff(7, false);

TEST_F(HelpWindow, FromTheMainWindowItOpensAtTheTopAndGivesEverythingBack) {
  ChooseUser();
  ASSERT_EQ(MainMenus(), kAllOn);
  GVmainForm->OpenHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_TRUE(Gv.HelpWindowOpen);
  // The opening position is 1, the same as the "Top" button's; only the Home key goes to 0.
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(MainMenus(), kAllOff);
  EXPECT_EQ(HelpForm->Caption(), "Gorvane Help");
  EXPECT_TRUE(HelpForm->Visible());
  EXPECT_EQ(GVmainForm->Panel2->Cursor(), crDefault) << "the show handler puts the normal cursor back";
  HelpForm->Button7->Click();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_EQ(MainMenus(), kAllOn);
  // The form can still be read here because no events have run since the click, so its deletion is
  // pending.
  EXPECT_TRUE(HelpForm->Released());
}

TEST_F(HelpWindow, FromTheOpeningScreenBeforeAUserIsChosen) {
  Create().Show();
  GVmainForm->OpenHelp1Click();
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(MainMenus(), kAllOff);
  // The handler is called alone with a variable for its action. The test therefore checks what
  // closing gives back, not what becomes of the window.
  TCloseAction action = caFree;
  HelpForm->FormClose(action);  // the close box does what Exit does
  EXPECT_EQ(MainMenus(), kAllOn);
  EXPECT_FALSE(Gv.HelpWindowOpen);
}

TEST_F(HelpWindow, TheDrillsKeepTheirMenusOffAndGetOnlyHelpBack) {
  struct Case {
    // A pointer to member lets one test body set either mode flag in Gv.
    bool MainState::*flag;
    int position;
  };
  for (const Case c : {Case{&MainState::DrillActive, 675}, Case{&MainState::LinesModeActive, 2178}}) {
    // Both cases run inside one test, so each round starts from a reset program; the flag set by
    // the first case must not decide where the second one opens.
    ResetProgram();
    ChooseUser();
    DisableMainMenus();  // a running drill keeps the top menus off
    Gv.*c.flag = true;
    GVmainForm->OpenHelp1Click();
    EXPECT_EQ(Position(), c.position);
    EXPECT_EQ(MainMenus(), kAllOff);
    HelpForm->Button7->Click();
    // Closing must not simply switch everything on: of the seven values the first six stay false
    // and only the last becomes true.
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
  // "Top" comes last so that it has a distance to cover, from 5564 back to 1. Several positions
  // are also opening positions elsewhere in these tests: 675 and 2178 for the drills, 3080 for the
  // advanced window and 4948 for the word game.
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

TEST_F(HelpWindow, ThePageTakesThePageKeysAtOnceAndEnterStillCloses) {
  ChooseUser();
  GVmainForm->OpenHelp1->Click();
  // Qt reports a focus widget only for the active window, and activation can arrive later, hence
  // the wait before the focus is read.
  QApplication::setActiveWindow(HelpForm->Window());
  ASSERT_TRUE(QTest::qWaitForWindowActive(HelpForm->Window()));
  QWidget *page = QApplication::focusWidget();
  ASSERT_EQ(page, HelpForm->ScrollBox1->Area()) << "the page has the focus when the help shows";
  // The page steps depend on the visible height, so it is measured. With 400 pixels showing, Page
  // Down from 1 gives 385, and End gives 6390 - 400 = 5990.
  const int shown = HelpForm->ScrollBox1->Area()->viewport()->height();
  QTest::keyClick(page, Qt::Key_PageDown);
  EXPECT_EQ(Position(), 1 + shown - 16) << "a page less a line";
  QTest::keyClick(page, Qt::Key_End);
  EXPECT_EQ(Position(), 6390 - shown);
  QTest::keyClick(page, Qt::Key_Home);
  EXPECT_EQ(Position(), 0);
  // After a jump the page keys read on from the section.
  QTest::mouseClick(HelpForm->Button1->Widget(), Qt::LeftButton);
  ASSERT_EQ(Position(), 675);
  EXPECT_EQ(QApplication::focusWidget(), page);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(Position(), 675 + 16);
  // The key goes to the page, not to the button, so this also checks that the page lets Enter
  // through to the default button.
  QTest::keyClick(page, Qt::Key_Return);
  EXPECT_FALSE(Gv.HelpWindowOpen) << "Enter is the Exit button's";
}

TEST_F(HelpWindow, TheNoticeBlinksEvery400Milliseconds) {
  ChooseUser();
  OpenHelpWindow();
  TPanel *notice = HelpForm->Panel3;
  EXPECT_EQ(notice->Caption(), "Exit before typing");
  std::vector<std::string> seen;
  // Each round samples just before and exactly on a 400 ms boundary. The caption changes at 400,
  // 800, 1200 and 1600, so the eight samples show a change within each pair and none between
  // pairs.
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
  // The Help menu is off by now, so the further openings call the handler and the function
  // directly. If one of them recorded the menus afresh, it would record them as off, and the last
  // check would fail.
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
  // The memos are numbered from 1, so index 0 is not looked at.
  for (int k = 1; k <= 15; ++k) {
    TMemo *m = HelpForm->Memos[std::size_t(k)];
    ASSERT_NE(m, nullptr) << k;
    EXPECT_FALSE(HelpText(k).empty()) << k;
    QPlainTextEdit *e = m->Editor();
    QFontMetrics fm(e->font());
    // Text wraps inside the document margin on both sides, so twice the margin comes off the width
    // here and is added to the height below.
    const int width = e->viewport()->width() - 2 * int(e->document()->documentMargin());
    // Lines are counted per paragraph after word wrapping. An empty paragraph counts as one line,
    // since measuring empty text would not give it the height it takes up on the page.
    int lines = 0;
    for (const QString &para : QString::fromStdString(HelpText(k)).split('\n'))
      lines += para.isEmpty() ? 1 : (fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, para).height() / fm.lineSpacing());
    EXPECT_LE(lines * fm.lineSpacing() + 2 * int(e->document()->documentMargin()), m->Height())
        << "Memo" << k << " runs past its heading";
  }
}

// A text without the colon or the blanks around it that a sentence leaves out.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == ':')) s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  // Colons go only from the end: " Name : " becomes "Name", but ": Name" keeps its colon. A text
  // of nothing but blanks and colons becomes empty.
  return s;
}
// A caption as the user reads it: "&&" is one "&", a single "&" marks a mnemonic.
std::string Shown(const std::string &caption) {
  std::string s;
  // Skipping the first '&' and copying what follows handles both uses: "Save && E&xit" becomes
  // "Save & Exit". An '&' at the very end has nothing to mark and is kept.
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    s += caption[i];
  }
  return Trimmed(s);
}
// What a window shows a user to read: the captions of its controls and menus, the items of its
// lists and its tabs.
void CollectMenu(const TMenuItem &m, std::set<std::string> &out) {
  out.insert(Shown(m.Caption()));
  for (const TMenuItem *c : m.Items()) CollectMenu(*c, out);
}
// The type checks are separate ifs, not alternatives, because a list control can also be a
// container whose children must be visited. Visibility is not tested, so hidden controls count
// too.
void Collect(const TWinControl &w, std::set<std::string> &out) {
  for (const TControl *c : w.Controls()) {
    out.insert(Shown(c->Caption()));
    if (auto *g = dynamic_cast<const TRadioGroup *>(c))
      for (const std::string &i : g->Items()) out.insert(Shown(i));
    if (auto *b = dynamic_cast<const TComboBox *>(c))
      for (const std::string &i : b->Items()) out.insert(Shown(i));
    if (auto *t = dynamic_cast<const TTabSet *>(c))
      for (int i = 0; i < t->Bar()->count(); ++i) out.insert(Shown(t->Bar()->tabText(i).toStdString()));
    if (auto *cw = dynamic_cast<const TWinControl *>(c)) Collect(*cw, out);
  }
}
std::set<std::string> CaptionsOf(const TForm &f) {
  std::set<std::string> out;
  if (f.Menu())
    for (const TMenuItem *m : f.Menu()->Items()) CollectMenu(*m, out);
  Collect(f, out);
  return out;
}
// The texts a block names in double quotes.
std::vector<std::string> Quoted(const std::string &text) {
  std::vector<std::string> q;
  // After a pair, open is moved to the closing quote, so the search resumes behind it and does not
  // take it for an opening one. Press "Exit" or "Top" yields Exit and Top; an unpaired quote ends
  // the scan.
  for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    q.push_back(text.substr(open + 1, close - open - 1));
    open = close;
  }
  return q;
}

// The help names controls by their captions in double quotes; each must be on the window the
// block is about (or on the main window's menus that open it), as that window is built.
TEST_F(HelpWindow, EveryCaptionABlockQuotesIsOnItsSectionsWindow) {
  for (const char *n : {"vorpix8.bmp", "vorpix9.bmp", "outline.bmp", "lessons.txt"}) {
    // QFile::copy refuses to overwrite, so an existing file has to go first.
    QFile::remove(Path(n));
    ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + n, Path(n))) << n;
  }
  std::vector<std::string> lines;
  for (int n = 1; n <= 8; ++n) lines.push_back("an easy sentence " + std::to_string(n));
  WriteTextLines(Path("EasySent.gvt"), lines);
  WriteTextLines(Path("phrases.gvt"), lines);
  ChooseUser();

  enum Window { Main, Lessons, Advanced, Chase, Game, Tests };
  std::map<Window, std::set<std::string>> captions;
  // The main window with the panels and the dialog that its drills make when first needed.
  GVmainForm->NeedCharts();
  GVmainForm->NeedColourPanel();
  if (!HandDelayDlg) Application.CreateForm(HandDelayDlg);
  captions[Main] = CaptionsOf(*GVmainForm);
  captions[Main].merge(CaptionsOf(*HandDelayDlg));
  // Each section window as its menu item opens it.
  struct Opener {
    Window window;
    TMenuItem *TGVmainForm::*item;
    // A function, not the pointer itself: the table is built before the clicks, and the global
    // holds the new form only after its menu item has run.
    TForm *(*form)();
  };
  for (const Opener &o : {Opener{Lessons, &TGVmainForm::Lesson11, []() -> TForm * { return LessonForm1; }},
                          Opener{Advanced, &TGVmainForm::EasySentences, []() -> TForm * { return Adform1; }},
                          Opener{Chase, &TGVmainForm::GVTwoRows, []() -> TForm * { return GVform; }},
                          Opener{Game, &TGVmainForm::DoWordSweep1, []() -> TForm * { return WordSweep; }},
                          Opener{Tests, &TGVmainForm::DoTests, []() -> TForm * { return TestsForm; }}}) {
    (GVmainForm->*o.item)->Click();
    TForm *f = o.form();
    ASSERT_NE(f, nullptr) << o.window;
    captions[o.window] = CaptionsOf(*f);
    f->Close();
    QCoreApplication::processEvents();
    // Processing events need not deliver deferred deletions posted outside an event loop, so they
    // are sent explicitly before the next section opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EnableMainMenus();  // as every way out of a section leaves them
  }

  // Each of the fifteen memos is listed once. Main is in every entry, because a section's text may
  // also name the menus that lead to it.
  const struct {
    int memo;
    std::vector<Window> windows;
  } blocks[] = {
      {1, {Main}},           {14, {Lessons, Main}}, {2, {Main}},          {3, {Main}},
      {4, {Main}},           {5, {Main}},           {6, {Main}},          {7, {Advanced, Main}},
      {8, {Advanced, Main}}, {9, {Chase, Main}},    {10, {Chase, Main}},  {15, {Game, Main}},
      {11, {Tests, Main}},   {12, {Main}},          {13, {Main}},
  };
  for (const auto &b : blocks) {
    const std::vector<std::string> quoted = Quoted(HelpText(b.memo));
    // Without this a block quoting nothing would pass, as the loop below would have nothing to
    // check. Blocks 12 and 13 may do without quotes.
    if (b.memo != 12 && b.memo != 13) {
      EXPECT_FALSE(quoted.empty()) << "Memo" << b.memo << " names no control";
    }
    for (const std::string &q : quoted) {
      // One window showing the caption is enough. The match is exact, including case, apart from
      // outer blanks and a final colon, and help texts must write '&' as the user sees it.
      const bool found = std::any_of(b.windows.begin(), b.windows.end(),
                                     [&](Window w) { return captions[w].count(Trimmed(q)) > 0; });
      EXPECT_TRUE(found) << "Memo" << b.memo << " quotes \"" << q << "\", which its window does not show";
    }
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
  // The menus are recorded with the advanced window already open, so the test compares against
  // that state instead of assuming all on or all off.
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
  // Kept in a local because closing the advanced window may change the global. The form is asked
  // before any events run, while it still exists.
  THelpForm *help = HelpForm;
  a.Close();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_TRUE(help->Released());
}

}  // namespace
