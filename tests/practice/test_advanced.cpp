// The advanced window: opening and closing it from the main window, its layout per screen class,
// the four-line exercise in both modes with what it draws, the figures, the side buttons, the
// colour panel, and the files it cannot work without.
#include <QCoreApplication>
#include <QFile>

#include <string>
#include <vector>

#include "practice/Adunit1.h"
#include "support/DrillHarness.h"
#include "support/TextLines.h"

namespace {
// Drives the advanced typing window through its own handlers: a test writes an exercise file,
// opens the window from a main menu item, sends keys to FormKeyPress and moves the test clock. It
// then compares the flags and counters in Adv and Gv, the captions, and the text operations
// recorded by the canvas. Adform1, Adv and Gv are globals that outlast a window, so tests that
// loop over cases delete the window and reset the program and Adv before each case.
constexpr char kEsc = '\x1b', kEnter = '\r', kBack = '\b';
const std::string kCursor(1, char(127));

// Every ninth character is a space and the others run through the alphabet from the seed:
// Letters(10) is "abcdefgh j". Different seeds give different lines, and '#' never occurs, so
// typing it is certain to be an error.
std::string Letters(int n, int seed = 0) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i % 9 == 8) ? ' ' : char('a' + (i + seed) % 26);
  return s;
}

class AdvancedTest : public DrillTest {
protected:
  void TearDown() override {
    if (Adform1 && !Adform1->Released()) delete Adform1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Adform1 = nullptr;
    Adv = AdvancedState{};
    DrillTest::TearDown();
  }
  // A fresh program for the next case of a table: no window, every global as at start.
  void StartAgain() {
    if (Adform1 && !Adform1->Released()) delete Adform1;
    ResetProgram();
    Adv = AdvancedState{};
  }
  void WriteLines(const char *name, const std::vector<std::string> &lines) { WriteTextLines(Path(name), lines); }
  void WriteNumbered(const char *name, int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("line " + std::to_string(n));
    WriteLines(name, lines);
  }
  // A user is chosen and an Advanced item is clicked.
  TAdform1 &Open(TMenuItem *TGVmainForm::*item = &TGVmainForm::EasySentences) {
    TGVmainForm &f = GVmainForm ? *GVmainForm : Ready();
    (f.*item)->Click();
    EXPECT_NE(Adform1, nullptr);
    return *Adform1;
  }
  void Key(char c) {
    char k = c;
    Adform1->FormKeyPress(k);
  }
  void Keys(const std::string &s) {
    for (char c : s) Key(c);
  }
  std::vector<std::string> Figures() {
    std::vector<std::string> v;
    for (TPanel *p : Adform1->ValueBoxes()) v.push_back(p->Caption());
    return v;
  }
  // The text drawings on the window's canvas since the last look, as (x, y, text, colour).
  struct Text {
    int x, y;
    std::string text;
    TColor colour;
    bool operator==(const Text &) const = default;
  };
  std::vector<Text> Drawn() {
    std::vector<Text> v;
    const auto &ops = Adform1->Canvas().Ops();
    if (seen_ > ops.size()) seen_ = 0;  // a wipe took drawing away
    for (std::size_t i = seen_; i < ops.size(); ++i)
      if (ops[i].kind == CanvasOp::TextOut) v.push_back({ops[i].at.x(), ops[i].at.y(), ops[i].text, ops[i].font.Color});
    seen_ = ops.size();
    return v;
  }
  std::size_t seen_ = 0;
};
}  // namespace

TEST_F(AdvancedTest, OpeningTakesTheMainWindowsPlace) {
  WriteNumbered("EasySent.gvt", 8);
  TGVmainForm &main = Ready();
  // A position set by the test itself, so that the new window's 40 and 30 below can only have been
  // taken from the main window.
  main.SetBounds(40, 30, main.Width(), main.Height());
  TAdform1 &a = Open();
  EXPECT_TRUE(Gv.AdvancedWindowOpen && Gv.AdvEasySentences);
  EXPECT_TRUE(a.Visible() && a.Enabled());
  EXPECT_FALSE(main.Visible());
  EXPECT_EQ(a.Left(), 40);
  EXPECT_EQ(a.Top(), 30);
  EXPECT_EQ(a.Width(), 800);
  EXPECT_EQ(a.Height(), 600);
  EXPECT_EQ(a.ClientWidth(), 794);
  EXPECT_EQ(a.ClientHeight(), 554);
  // The exercise menus are shut off in both windows while the new one is open; only Help stays
  // usable in it.
  for (TMenuItem *m : {main.Lessons1, main.BeginnersMenu, main.IntermediateMenu, main.AdvancedMenu})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  for (TMenuItem *m : {a.Lessons1, a.Beginners1, a.Intermediate1, a.Advanced1, a.Gorvane1, a.Tests1})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  EXPECT_TRUE(a.Help1->Enabled());
  EXPECT_EQ(a.Label2->Caption(), "Spacebar = Begin");
  EXPECT_EQ(a.Label4->Caption(), "Escape = Back to Main Menu");
  EXPECT_TRUE(a.Panel4->Visible());
  EXPECT_FALSE(a.Button1->Enabled());  // Repeat waits for the first exercise
  for (TButton *b : {a.Button2, a.Button7, a.Button13}) EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_FALSE(Adv.AdvAddEnter || Adv.AdvRunning);
  EXPECT_EQ(a.Canvas().Font.Name, "Courier New");
  EXPECT_EQ(a.Canvas().Font.Size(), 14);
  EXPECT_EQ(a.Canvas().Font.Style, unsigned(fsBold));
  EXPECT_EQ(a.Button4->Hint(), "Enter required at end of lines");
  // The blinking prompt.
  clock_.Advance(400);
  EXPECT_EQ(a.Panel4->Caption(), "");
  clock_.Advance(400);
  EXPECT_EQ(a.Panel4->Caption(), "Press the <Spacebar> to start");
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(AdvancedTest, SizeAndLayoutByScreenClass) {
  const struct {
    int width, ppi;
    bool newer;
    int w, h;
    int firstTop, lastTop;  // of Button1 and Button6
  } cases[] = {
      {1024, 96, true, 800, 600, 5, 239},   {1024, 120, true, 800, 608, 5, 239}, {1024, 120, false, 800, 616, 5, 239},
      {800, 96, true, 800, 600, 5, 239},    {800, 120, true, 800, 600, 6, 231},  {800, 120, false, 800, 600, 6, 226},
      {640, 96, true, 640, 480, 3, 184},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.ppi) + (c.newer ? " newer" : " older"));
    StartAgain();
    Screen.Override(c.width, c.ppi);
    SystemInformation() = SystemInfo{};
    SystemInformation().version = c.newer ? 0x5F03 : 0x0A03;
    WriteNumbered("HardSent.gvt", 4);
    TAdform1 &a = Open(&TGVmainForm::HarderSentences);
    EXPECT_EQ(a.Width(), c.w);
    EXPECT_EQ(a.Height(), c.h);
    EXPECT_EQ(a.Button1->Top(), c.firstTop);
    EXPECT_EQ(a.Button6->Top(), c.lastTop);
    EXPECT_EQ(a.Button13->Top(), c.lastTop);
    // Every control lies inside the client area.
    // Every control that shows anything lies inside the client area (at 640 x 480 the button
    // panels run past the bottom edge, under their last button, as the scaled layout has them).
    for (TControl *ctl : std::initializer_list<TControl *>{a.Shape1, a.Label1, a.Image1, a.Panel2, a.Panel5,
                                                            a.Button6, a.Button13, a.Panel4}) {
      const QRect r = ctl->Parent() == &a ? ctl->BoundsRect() : ctl->BoundsRect().translated(ctl->Parent()->Left(), ctl->Parent()->Top());
      EXPECT_LE(r.right() + 1, a.ClientWidth()) << ctl->Name();
      EXPECT_LE(r.bottom() + 1, a.ClientHeight()) << ctl->Name();
    }
    EXPECT_EQ(Adv.AdvKeysShown, true);
  }
}

TEST_F(AdvancedTest, TheNarrowLayoutUsesTheSmallPictures) {
  Screen.Override(640, 96);
  WriteNumbered("NormSent.gvt", 4);
  TAdform1 &a = Open(&TGVmainForm::NormalSentences);
  EXPECT_EQ(a.Image1->Width(), 462);
  EXPECT_EQ(a.Image1->Height(), 220);
  EXPECT_EQ(a.Canvas().Font.Size(), 12);
  // Size 10 at creation, then scaled with the whole window.
  for (TPanel *v : a.ValueBoxes()) EXPECT_EQ(v->Font().Size(), 8) << v->Name();
  // The files are overwritten after the window has opened, so the colours show that each button
  // reads its picture at the click: red is vorpix9 with the keys shown, blue is vorpix8 with them
  // hidden.
  QImage nine(8, 8, QImage::Format_RGB32), eight(8, 8, QImage::Format_RGB32);
  nine.fill(Qt::red);
  eight.fill(Qt::blue);
  ASSERT_TRUE(nine.save(Path("vorpix9.bmp"), "BMP") && eight.save(Path("vorpix8.bmp"), "BMP"));
  a.Button8->Click();
  EXPECT_FALSE(Adv.AdvKeysShown);
  EXPECT_EQ(a.Image1->Picture().Image().pixelColor(0, 0), QColor(Qt::blue));
  a.Button7->Click();
  EXPECT_TRUE(Adv.AdvKeysShown);
  EXPECT_EQ(a.Image1->Picture().Image().pixelColor(0, 0), QColor(Qt::red));
}

// The typed rows step by the canvas font's cell, so each letter sits under its model letter.
TEST_F(AdvancedTest, TheCellIsTheWidthOfTheLetters) {
  const struct {
    int width, ppi, cell;
  } cases[] = {{1024, 96, 11}, {1024, 120, 12}, {800, 96, 11}, {800, 120, 12}, {640, 96, 10}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.ppi));
    StartAgain();
    Screen.Override(c.width, c.ppi);
    WriteNumbered("EasySent.gvt", 4);
    TAdform1 &a = Open();
    Key(' ');
    EXPECT_EQ(Adv.AdvCellWidth, c.cell);
    EXPECT_EQ(AnsiTextWidth("M", a.Canvas().Font), c.cell);
  }
}

TEST_F(AdvancedTest, WordWrapDrawsAtTheCellsOf800) {
  Screen.Override(800, 96);
  WriteLines("EasySent.gvt", {"ab", "cd", "ef", "gh"});
  TAdform1 &a = Open();
  // Drops what opening the window drew, so the next list starts with the exercise.
  Drawn();
  Key(' ');
  EXPECT_TRUE(Adv.AdvRunning);
  EXPECT_FALSE(a.Panel4->Visible() || a.Help1->Enabled() || a.Button2->Enabled());
  EXPECT_EQ(a.Label4->Caption(), "Escape = Quit this exercise");
  // A TColor keeps red in its lowest byte and blue in its highest, so 0x000000FF is red and not
  // blue.
  const TColor black = 0, gray = 0x00808080, red = 0x000000FF;
  EXPECT_EQ(Drawn(), (std::vector<Text>{{30, 20, "ab", black},
                                        {30, 70, "cd", black},
                                        {30, 120, "ef", black},
                                        {30, 170, "gh", black},
                                        {30, 41, kCursor, black}}));
  Key('a');
  Key('x');  // the last of line 1, wrong: the cursor goes to line 2 at once
  // The cell is 11 wide here, so the second letter goes to 30 + 11 = 41. A wrong key is shown as a
  // red star, not as the key that was typed.
  EXPECT_EQ(Drawn(), (std::vector<Text>{{30, 41, "a", gray}, {41, 41, kCursor, black}, {41, 41, "*", red},
                                        {30, 91, kCursor, black}}));
  Key(kEnter);  // nothing in Word Wrap
  Key(kBack);   // the first of a row: a beep, nothing more
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_TRUE(Drawn().empty());
  Keys("c");
  Key(kBack);
  // Backspace blanks the cursor's old cell at 41, then draws the cursor over the "c" at 30.
  EXPECT_EQ(Drawn(), (std::vector<Text>{{30, 91, "c", gray}, {41, 91, kCursor, black}, {41, 91, " ", black},
                                        {30, 91, kCursor, black}}));
  // The "c" was taken back, leaving the "a" and the wrong "x". A wrong key counts as a typed
  // character too.
  EXPECT_EQ(Adv.AdvChars, Real(2));
  Keys("cdefgh");
  EXPECT_FALSE(Adv.AdvRunning);
  EXPECT_TRUE(a.Panel2->Visible() && a.Button1->Enabled() && a.Help1->Enabled());
  EXPECT_EQ(a.Label2->Caption(), "Spacebar = Next");
  EXPECT_EQ(Adv.AdvErrors, 1);
  // Seven right out of eight is 87.5, shown as 88.
  EXPECT_EQ(a.label197->Caption(), "88%");  // 7 of 8
}

TEST_F(AdvancedTest, AddEnterDrawsAndErasesThePromptAt640) {
  Screen.Override(640, 96);
  WriteLines("EasySent.gvt", {"ab", "c", "d", "e"});
  TAdform1 &a = Open();
  a.Button4->Click();
  EXPECT_TRUE(Adv.AdvAddEnter);
  Drawn();
  Key(' ');
  // In the narrow layout the lines are 41 apart and the typed row lies 17 below its model.
  EXPECT_EQ(Drawn(), (std::vector<Text>{{25, 18, "ab", 0}, {25, 59, "c", 0}, {25, 100, "d", 0}, {25, 141, "e", 0},
                                        {25, 35, kCursor, 0}}));
  Keys("ab");
  const TColor green = 0x00008000;
  // The prompt follows the model line's text: two cells of 10 after x 25 give 45, at the model's
  // own y of 18.
  EXPECT_EQ(Drawn(), (std::vector<Text>{{25, 35, "a", 0x00808080}, {35, 35, kCursor, 0}, {35, 35, "b", 0x00808080},
                                        {45, 18, "<ENTER>", green}}));
  EXPECT_TRUE(Adv.AdvWaitingForEnter);
  Keys("cx\b");  // every key but Enter and Escape waits
  EXPECT_TRUE(Drawn().empty());
  Key(kEnter);
  // The prompt is erased by drawing eight spaces over its seven characters, and only then does the
  // cursor appear on the next row.
  EXPECT_EQ(Drawn(), (std::vector<Text>{{45, 18, "        ", 0}, {25, 76, kCursor, 0}}));
  // Columns count from 1, so after two letters the row stands at 3.
  EXPECT_EQ(Adv.AdvCol[1], 3);
  Keys("c\rd\re");
  // With Enter required, the last letter of the last line does not end the exercise; its Enter
  // does. The keys ignored while waiting were not counted as errors, as the 100% shows.
  EXPECT_TRUE(Adv.AdvRunning);
  Key(kEnter);
  EXPECT_FALSE(Adv.AdvRunning);
  EXPECT_EQ(a.label197->Caption(), "100%");
}

TEST_F(AdvancedTest, FourLinesOfFiftyInTwoMinutesWithFourErrors) {
  std::vector<std::string> lines;
  for (int k = 0; k < 4; ++k) lines.push_back(Letters(50, k));
  WriteLines("NormSent.gvt", lines);
  TAdform1 &a = Open(&TGVmainForm::NormalSentences);
  Key(' ');
  for (int k = 0; k < 4; ++k) {
    std::string typed = lines[std::size_t(k)];
    // One wrong key in each line, at a different place each time, makes four errors in 200
    // characters.
    typed[std::size_t(5 + k)] = '#';
    // The time passes before the last line is typed, while the exercise is still running, so all
    // 120 seconds count.
    if (k == 3) clock_.Advance(120000);
    Keys(typed);
  }
  EXPECT_FALSE(Adv.AdvRunning);
  // 200 characters at five to a word are 40 words, or 20 a minute over two minutes. Taking off the
  // 4 errors leaves 16, which is also the best so far, and 196 right of 200 is 98%.
  EXPECT_EQ(Figures(), (std::vector<std::string>{"120", "20", "16", "16", "4", "98%"}));
  // A 40-character line with 3 errors: the best stays 16.
  WriteLines("NormSent.gvt", {Letters(40)});
  // The file is read again from its start with its new text.
  a.AdvOpenTextFile();
  Key(' ');
  std::string typed = Letters(40);
  typed[0] = typed[1] = typed[2] = '#';
  clock_.Advance(60000);
  Keys(typed);
  // 40 characters in one minute are 8 words, less 3 errors is 5, and the best stays at 16. 37
  // right of 40 is 92.5, shown as 92 although 87.5 is shown as 88 in the Word Wrap test: halves go
  // to the even number.
  EXPECT_EQ(Figures(), (std::vector<std::string>{"60", "8", "5", "16", "3", "92%"}));
}

TEST_F(AdvancedTest, EscapeShowsTheFiguresOnlyPastFortyPositions) {
  for (int typed : {40, 41}) {
    SCOPED_TRACE(typed);
    StartAgain();
    WriteLines("EasySent.gvt", {Letters(50), Letters(50)});
    TAdform1 &a = Open();
    Key(' ');
    clock_.Advance(30000);
    Keys(Letters(typed));
    Key(kEsc);
    EXPECT_FALSE(Adv.AdvRunning);
    EXPECT_TRUE(a.Panel2->Visible() && a.Button1->Enabled());
    if (typed == 40)
      EXPECT_EQ(Figures(), std::vector<std::string>(6, "N/A"));
    else
      EXPECT_EQ(Figures(), (std::vector<std::string>{"30", "16", "16", "16", "0", "100%"}));
    Key(kEnter);  // a later Enter does nothing until the next exercise
    EXPECT_FALSE(Adv.AdvRunning);
  }
}

TEST_F(AdvancedTest, RepeatDrawsTheSameLinesAndTheFileGoesOn) {
  WriteNumbered("EasySent.gvt", 12);
  TAdform1 &a = Open();
  // The first model line on the canvas now.
  auto firstLine = [&a] {
    for (const CanvasOp &op : a.Canvas().Ops())
      if (op.kind == CanvasOp::TextOut && op.at == QPoint(30, 20)) return op.text;
    return std::string();
  };
  Key(' ');
  EXPECT_EQ(firstLine(), "line 1");
  Key(kEsc);
  // The button only sets the flag. The next Space draws the same lines again and clears it, so one
  // click repeats one exercise.
  a.Button1->Click();
  EXPECT_TRUE(Adv.AdvRepeat);
  Key(' ');
  EXPECT_EQ(firstLine(), "line 1");
  EXPECT_FALSE(Adv.AdvRepeat);
  Key(kEsc);
  Key(' ');
  // The repeat did not move the place in the file, so the second group of four follows.
  EXPECT_EQ(firstLine(), "line 5");
  Key(kEsc);
  Key(' ');
  EXPECT_EQ(firstLine(), "line 9");
  Key(kEsc);
  Key(' ');
  // Twelve lines make three groups, and the fourth new start begins the file again.
  EXPECT_EQ(firstLine(), "line 1");
}

TEST_F(AdvancedTest, AShortLastGroupEndsWithItsLastLineAndEmptyLinesArePassedOver) {
  WriteLines("EasySent.gvt", {"a", "", "b", "c", "d", "e", "", ""});
  TAdform1 &a = Open();
  Key(' ');
  // Lines are numbered from 1, and "b" is the second because the empty line before it takes no
  // place.
  EXPECT_EQ(Adv.AdvLine[2], "b");
  // Each of the four lines is one letter long, so every key finishes a line and the fourth ends
  // the exercise.
  Keys("abcd");
  EXPECT_FALSE(Adv.AdvRunning);
  Key(' ');
  EXPECT_EQ(Adv.AdvLine[1], "e");
  // The places the short group does not fill are empty, with nothing left over from the group
  // before.
  EXPECT_EQ(Adv.AdvLine[2], "");
  Key('e');  // the group's last line: the exercise ends with it
  EXPECT_FALSE(Adv.AdvRunning);
  EXPECT_TRUE(a.Panel2->Visible());
  Key(' ');
  EXPECT_EQ(Adv.AdvLine[1], "a");
}

TEST_F(AdvancedTest, BackspaceTakesBackOneKey) {
  // The model holds a real star, the sign also drawn for a wrong key. Taking back the correctly
  // typed star must not lower the error count, so errors cannot be told from the drawn character
  // alone.
  WriteLines("EasySent.gvt", {"a*cd"});
  Open();
  Adv.AdvBeepOn = false;
  Key(' ');
  const struct {
    char key;
    int errors, chars;
  } steps[] = {{'a', 0, 1}, {'x', 1, 2}, {kBack, 0, 1}, {'*', 0, 2}, {kBack, 0, 1}, {kBack, 0, 0}, {kBack, 0, 0}};
  for (const auto &s : steps) {
    Key(s.key);
    EXPECT_EQ(Adv.AdvErrors, s.errors);
    EXPECT_EQ(Adv.AdvChars, Real(s.chars));
  }
  EXPECT_EQ(BeepCount(), 1);  // the Backspace at the start of the row, with beeping off
}

TEST_F(AdvancedTest, LetterAreaColoursGiveTheTextColours) {
  WriteLines("EasySent.gvt", {"ab", "c"});
  TAdform1 &a = Open();
  a.Button6->Click();
  EXPECT_TRUE(Adv.AdvColorsOpen && a.Panel5->Visible());
  Key(' ');
  EXPECT_FALSE(Adv.AdvRunning);  // keys wait while the panel is open
  a.RadioButton4->UserClick();
  Application.SyncFocus();
  EXPECT_EQ(Gv.AdvLetterAreaColor, 0x00800000u);
  EXPECT_EQ(a.Shape1->Brush().Color, 0x00800000u);
  a.RadioButton18->UserClick();
  a.RadioButton6->UserClick();
  Application.SyncFocus();
  EXPECT_EQ(a.Panel1->Color(), 0x000080FFu);
  EXPECT_EQ(a.Label1->Color(), 0x00800040u);
  a.BitBtn1->Click();
  EXPECT_FALSE(Adv.AdvColorsOpen || a.Panel5->Visible());
  // Turns on the required Enter, so that the prompt's colour can be checked as well.
  a.Button4->Click();
  Drawn();
  Key(' ');
  Keys("ax");
  const TColor yellow = 0x0000FFFF, white = 0x00FFFFFF, gray = 0x00808080, red = 0x000000FF;
  // The model text and the cursor turn yellow and the prompt white, while right keys stay gray and
  // errors red. The prompt stands at 30 + 2 * 11 = 52.
  EXPECT_EQ(Drawn(), (std::vector<Text>{{30, 20, "ab", yellow}, {30, 70, "c", yellow}, {30, 41, kCursor, yellow},
                                        {30, 41, "a", gray}, {41, 41, kCursor, yellow}, {41, 41, "*", red},
                                        {52, 20, "<ENTER>", white}}));
  // The settings outlive the window; "Default" gives the defaults back for the next one.
  Key(kEsc);
  // The first Escape ended the exercise; this one, between exercises, closes the window.
  Key(kEsc);
  EXPECT_EQ(Gv.AdvPanelColor, 0x000080FFu);
  TAdform1 &b = Open();
  // The new window checks the buttons that match the colours kept in Gv.
  EXPECT_TRUE(b.RadioButton4->Checked() && b.RadioButton18->Checked() && b.RadioButton6->Checked());
  EXPECT_EQ(b.Panel3->Color(), 0x000080FFu);
  b.Button9->Click();
  EXPECT_TRUE(b.RadioButton1->Checked() && b.RadioButton15->Checked() && b.RadioButton21->Checked());
  EXPECT_EQ(Gv.AdvLetterAreaColor, 0x00C0C0C0u);
  EXPECT_EQ(Gv.AdvStatusColor, 0x00000080u);
  EXPECT_EQ(b.Panel1->Color(), 0x00804000u);
}

TEST_F(AdvancedTest, FontButtonsChangeOneStyleAtATime) {
  WriteNumbered("EasySent.gvt", 4);
  TAdform1 &a = Open();
  TFont &font = a.Canvas().Font;
  a.Button12->Click();
  EXPECT_EQ(font.Style, unsigned(fsBold | fsItalic));
  a.Button11->Click();
  EXPECT_EQ(font.Style, unsigned(fsItalic));
  // Serves as a marker: a real change of style also sets the name back to "Courier New", so a name
  // still "Arial" shows that the click changed nothing.
  font.Name = "Arial";
  a.Button11->Click();  // no change of style: nothing is set
  EXPECT_EQ(font.Name, "Arial");
  a.Button10->Click();
  EXPECT_EQ(font.Style, unsigned(fsBold | fsItalic));
  EXPECT_EQ(font.Name, "Courier New");
  EXPECT_EQ(font.Size(), 14);
  a.Button13->Click();
  EXPECT_EQ(font.Style, unsigned(fsBold));
  EXPECT_TRUE(a.Panel1->Focused());
}

TEST_F(AdvancedTest, WaysBackToTheMainWindow) {
  WriteNumbered("phrases.gvt", 4);
  WriteNumbered("NormSent.gvt", 4);
  TGVmainForm &main = Ready();
  TAdform1 &a = Open(&TGVmainForm::PhrasesAndClauses);
  // The window is moved before closing so that the main window's return to 70 shows it takes over
  // the last position.
  a.SetBounds(70, 50, a.Width(), a.Height());
  a.Close();  // the close box
  EXPECT_FALSE(Gv.AdvancedWindowOpen || Gv.AdvPhrasesAndClauses);
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(main.Left(), 70);
  EXPECT_TRUE(main.AdvancedMenu->Enabled() && main.Help2->Enabled());
  // Closing only queues the deletion, and Adform1 becomes null once it has run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(Adform1, nullptr);

  Open(&TGVmainForm::NormalSentences);
  EXPECT_TRUE(Gv.AdvNormalSentences);
  Key(' ');
  EXPECT_EQ(Adv.AdvLine[1], "line 1");
  Key(kEsc);
  Key(kEsc);  // Escape between exercises leaves
  EXPECT_FALSE(Gv.AdvancedWindowOpen || Gv.AdvNormalSentences);
  EXPECT_TRUE(main.Visible() && main.IntermediateMenu->Enabled());
}

TEST_F(AdvancedTest, TheColourPanelAndRepeatStartClosedWithEveryWindow) {
  WriteNumbered("EasySent.gvt", 8);
  TAdform1 &a = Open();
  a.Button6->Click();  // left open
  // Set directly, because the Repeat button is disabled until an exercise has been started and
  // ended.
  Adv.AdvRepeat = true;
  a.Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  Open();
  EXPECT_FALSE(Adv.AdvColorsOpen || Adv.AdvRepeat);
  // Space would be ignored if the colour panel still counted as open, and with Repeat still set
  // there would be no earlier lines to draw.
  Key(' ');
  EXPECT_TRUE(Adv.AdvRunning);
  EXPECT_EQ(Adv.AdvLine[1], "line 1");
}

TEST_F(AdvancedTest, AMissingFileEndsTheProgramWithTheSessionSaved) {
  const struct {
    TMenuItem *TGVmainForm::*item;
    const char *file;
  } cases[] = {{&TGVmainForm::PhrasesAndClauses, "phrases.gvt"},
               {&TGVmainForm::EasySentences, "EasySent.gvt"},
               {&TGVmainForm::NormalSentences, "NormSent.gvt"},
               {&TGVmainForm::HarderSentences, "HardSent.gvt"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    StartAgain();
    QFile::remove(Path("Name.dat"));
    std::string lower = c.file;
    for (char &ch : lower) ch = char(tolower(static_cast<unsigned char>(ch)));
    if (lower != c.file) WriteLines(lower.c_str(), {"text"});  // not the file on this system
    dialogs_.clear();
    Ready();
    Open(c.item);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, std::string("The file \"") + c.file +
                                    "\" was not found. Check to see if the file exist. Be sure that all of the "
                                    "Gorvane files are installed in the same directory. Click OK to terminate.");
    EXPECT_EQ(dialogs_[0].type, mtError);
    const auto names = ReadBytes(Path("Name.dat"));
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::string(names.begin() + 1, names.begin() + 4), "Ann");
    EXPECT_TRUE(Application.Halted());
    if (lower != c.file) QFile::remove(Path(lower.c_str()));
  }
}

TEST_F(AdvancedTest, AFileWithoutLinesIsReportedAndEndsTheExercise) {
  WriteLines("EasySent.gvt", {"", ""});
  TAdform1 &a = Open();
  ASSERT_EQ(dialogs_.size(), 1u);  // at the showing
  EXPECT_EQ(dialogs_[0].text,
            "The file \"EasySent.gvt\" has no lines to type. Choose another exercise from the Advanced menu.");
  Key(' ');
  EXPECT_EQ(dialogs_.size(), 2u);
  EXPECT_FALSE(Adv.AdvRunning);
  EXPECT_TRUE(a.Button2->Enabled() && a.Help1->Enabled());
  EXPECT_FALSE(a.Button1->Enabled()) << "no exercise has ended, so there is nothing to repeat";
  Key(kEsc);
  EXPECT_FALSE(Gv.AdvancedWindowOpen);
}

// A file that has lost its lines since an exercise ended: the failed start keeps Repeat, which
// still draws the lines of that exercise.
TEST_F(AdvancedTest, AFailedStartLeavesRepeatAsItWas) {
  WriteNumbered("EasySent.gvt", 4);
  TAdform1 &a = Open();
  Key(' ');
  Key('l');
  Key(kEsc);
  ASSERT_TRUE(a.Button1->Enabled());
  WriteLines("EasySent.gvt", {});
  dialogs_.clear();
  Key(' ');  // at the end of the file it is read from its start again, and is empty now
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_FALSE(Adv.AdvRunning);
  EXPECT_TRUE(a.Button1->Enabled());
  a.Button1->Click();
  Key(' ');
  EXPECT_TRUE(Adv.AdvRunning);
  EXPECT_EQ(Adv.AdvLine[1].str(), "line 1");
}

TEST_F(AdvancedTest, KeysWaitWhileHelpIsOpen) {
  WriteNumbered("EasySent.gvt", 4);
  Open();
  // The flag alone holds the keys back, so no help window is needed. Space must not start an
  // exercise and Escape must not close the window.
  Gv.HelpWindowOpen = true;
  Key(' ');
  Key(kEsc);
  EXPECT_FALSE(Adv.AdvRunning);
  EXPECT_TRUE(Gv.AdvancedWindowOpen);
  Gv.HelpWindowOpen = false;
  Key(' ');
  EXPECT_TRUE(Adv.AdvRunning);
}

TEST_F(AdvancedTest, TheSecondsClockStartsAgainAtOne) {
  WriteNumbered("EasySent.gvt", 4);
  TAdform1 &a = Open();
  // Starts one short of the highest value: the next tick reaches 32000 and the one after gives 1,
  // not 0. The handler is called directly, so the clock need not run for hours.
  Adv.AdvSeconds = Real(31999);
  a.SecondsTimerTimer();
  EXPECT_EQ(Adv.AdvSeconds, Real(32000));
  a.SecondsTimerTimer();
  EXPECT_EQ(Adv.AdvSeconds, Real(1));
}

// The colour panel is smaller than the statistics panel it opens over: the statistics stand
// aside while it is open, so no edge of them shows round it, and come back with OK; before any
// exercise OK shows none. At both window sizes, on screen.
TEST_F(AdvancedTest, NoEdgeOfTheStatisticsShowsRoundTheColourPanel) {
  for (int width : {1024, 640}) {
    SCOPED_TRACE(width);
    StartAgain();
    Screen.Override(width, 96);
    WriteNumbered("EasySent.gvt", 4);
    TAdform1 &a = Open();
    a.Button6->Click();
    a.BitBtn1->Click();
    EXPECT_FALSE(a.Panel2->Visible());
    Key(' ');
    Keys("line");
    Key(kEsc);
    ASSERT_TRUE(a.Panel2->Visible());
    const std::vector<std::string> figures = Figures();
    a.Button6->Click();
    a.Button6->Click();  // "Colors" again while the panel is open
    EXPECT_TRUE(a.Panel5->Visible());
    QCoreApplication::processEvents();
    const QImage shot = a.Container()->grab().toImage();
    const QRegion round = QRegion(a.Panel2->BoundsRect()).subtracted(a.Panel5->BoundsRect());
    ASSERT_FALSE(round.isEmpty());
    int heading = 0;  // pixels of the statistics' navy title
    for (const QRect &r : round)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) heading += shot.pixelColor(x, y) == ToQColor(clNavy);
    EXPECT_EQ(heading, 0);
    a.BitBtn1->Click();
    EXPECT_TRUE(a.Panel2->Visible());
    EXPECT_EQ(Figures(), figures);
  }
}
