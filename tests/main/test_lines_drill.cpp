// The intermediate lines drill on the main window: a line's cycle and figures, the order of the
// lines over the two button sets, Backspace, and the files it cannot work without.
#include <QFile>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "main/Guide.h"
#include "main/Keys.h"
#include "support/DrillHarness.h"
#include "support/TextLines.h"

namespace {
constexpr char kEsc = '\x1b', kEnter = '\r', kBack = '\b';

// "Line N text ..." padded with letters to a known length; lines begin with a letter.
std::string NumberedLine(int n) { return "line " + std::to_string(n) + " of the file"; }

// A test puts its line file in place before clicking the menu item, because the item reads the
// file at once: a missing file halts the program, and one with no lines leaves the drill unopened.
class LinesDrillTest : public DrillTest {
protected:
  void WriteLines(const char *name, const std::vector<std::string> &lines) { WriteTextLines(Path(name), lines); }
  void WriteNumbered(const char *name, int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back(NumberedLine(n));
    WriteLines(name, lines);
  }
  // A user is chosen and the item of the Intermediate menu is clicked.
  TGVmainForm &Enter(TMenuItem *TGVmainForm::*item = &TGVmainForm::CommonWordcombinations1) {
    TGVmainForm &f = Ready();
    (f.*item)->Click();
    return f;
  }
  // Space, then the whole current line typed right.
  void TypeLine() {
    Press(' ');
    // Read after the space, not before: the space may load the next line, and text taken earlier
    // would then be typed against the wrong line.
    Type(Gv.CurrentLine.str());
  }
  // A line button pressed and released by the mouse.
  static void ClickButton(TGVmainForm &f, int n) {
    f.LineButton(n)->MousePress({});
    f.LineButton(n)->MouseRelease({}, true);
  }
  // The order is seconds, raw words a minute, that speed less the errors, best speed so far,
  // errors, accuracy. The tests compare the whole vector, so the order of the labels matters.
  std::vector<std::string> Figures(TGVmainForm &f) {
    std::vector<std::string> v;
    for (TPanel *p : {f.label192, f.label193, f.label194, f.label195, f.label196, f.label197}) v.push_back(p->Caption());
    return v;
  }
};
}  // namespace

TEST_F(LinesDrillTest, EnteringShowsTheFirstLineAndSetOne) {
  WriteNumbered("lettcomb.gvt", 116);
  TGVmainForm &f = Enter();
  EXPECT_TRUE(Gv.LinesModeActive && Gv.UseLetterCombinations && Gv.LineFresh);
  EXPECT_FALSE(Gv.TypingActive || Gv.WaitingForEnter);
  EXPECT_EQ(f.Label169->Caption(), "Intermediate: Letter Combinations");
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(1));
  // Character 127 marks the place of the next key. With nothing typed it stands alone; it
  // disappears once the last character is in.
  EXPECT_EQ(f.Label176->Caption(), std::string(1, char(127)));
  EXPECT_TRUE(f.Panel17->Visible() && f.Panel1->Visible() && f.Panel20->Visible());
  EXPECT_FALSE(f.Panel19->Visible() || f.Panel22->Visible());
  EXPECT_EQ(f.TabSet1->TabIndex(), 0);
  EXPECT_TRUE(f.LineButton(1)->Down());
  // Button 29 belongs to set two, whose panel is still hidden: the captions of both sets are in
  // place from the start.
  EXPECT_EQ(f.LineButton(16)->Caption(), "able");
  EXPECT_EQ(f.LineButton(29)->Caption(), "tran");
  EXPECT_EQ(f.Label172->Caption(), "Spacebar = Begin");
  EXPECT_EQ(f.Label174->Caption(), "Escape = Back to Main Menu");
  EXPECT_TRUE(f.Help2->Enabled());
  // The menus stay disabled for as long as the drill is open, so no other exercise can start on
  // top of it. They come back when Escape leaves the drill.
  for (TMenuItem *m : {f.Lessons1, f.BeginnersMenu, f.IntermediateMenu, f.GorvaneMenu, f.AdvancedMenu, f.TestsMenu})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  for (TButton *b : {f.NoEnterButton, f.AddEnterButton, f.HideKeysButton, f.SeeAllKeysButton, f.ButtonHandDelay,
                     f.ChangeColorsButton, f.ButtonBegSoundOff, f.ButtonBegSoundOn})
    EXPECT_TRUE(b->Visible() && b->Enabled()) << b->Name();
  for (TButton *b : {f.ButtonDo10, f.ButtonDo20, f.ButtonDo30, f.Button6, f.Button7, f.ViewChartButton})
    EXPECT_FALSE(b->Visible()) << b->Name();
  EXPECT_TRUE(f.GreenArrowFlashTimer->Enabled());
}

TEST_F(LinesDrillTest, EachItemReadsItsOwnFile) {
  // Member pointers let one loop drive all three menu items. A button's caption is either a letter
  // combination or the number of its first line, hence "ck" against "1".
  const struct {
    TMenuItem *TGVmainForm::*item;
    bool MainState::*flag;
    const char *file, *title, *firstCaption, *rowLabel;
  } items[] = {
      {&TGVmainForm::CommonWordcombinations1, &MainState::UseLetterCombinations, "lettcomb.gvt",
       "Intermediate: Letter Combinations", "ck", "Letter combinations"},
      {&TGVmainForm::Easyphrases1, &MainState::UsePhrases, "phrases.gvt", "Intermediate: Phrases and Clauses", "1",
       "Line number of text"},
      {&TGVmainForm::PhrasesPunctuation, &MainState::UseShortSentences, "EasySent.gvt",
       "Intermediate: Short Sentences", "1", "Line number of text"},
  };
  // All three files exist and differ in text, so an item that read the wrong one would show up in
  // the line itself.
  for (const auto &i : items) WriteLines(i.file, {std::string("from ") + i.file});
  TGVmainForm &f = Ready();
  for (const auto &i : items) {
    SCOPED_TRACE(i.file);
    (f.*i.item)->Click();
    EXPECT_TRUE(Gv.*i.flag);
    EXPECT_EQ(f.Label175->Caption(), std::string("from ") + i.file);
    EXPECT_EQ(f.Label169->Caption(), i.title);
    EXPECT_EQ(f.LineButton(1)->Caption(), i.firstCaption);
    EXPECT_EQ(f.Label183->Caption(), i.rowLabel);
    EXPECT_EQ(f.Label184->Caption(), i.rowLabel);
    // With no line begun, a single Escape leaves the drill and clears the item's flag, which the
    // next item in the loop relies on.
    Press(kEsc);
    EXPECT_FALSE(Gv.*i.flag);
  }
  EXPECT_TRUE(dialogs_.empty());
}

// Worked figures: 50 characters at five to a word are 10 words; in half a minute that is 20 words
// a minute, less 2 errors gives 18. With 48 of 50 right the accuracy is 96%.
TEST_F(LinesDrillTest, ALineOfFiftyWithTwoMissesInThirtySeconds) {
  const std::string line = "abcdefghij abcdefghij abcdefghij abcdefghij abcdef";
  ASSERT_EQ(line.size(), 50u);
  WriteLines("lettcomb.gvt", {line});
  TGVmainForm &f = Enter();
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_FALSE(f.Panel20->Visible() || f.Panel21->Visible() || f.Help2->Enabled() || f.TabSet1->Enabled());
  EXPECT_EQ(f.Label174->Caption(), "Escape = Quit this line");
  EXPECT_EQ(Guide.TargetChar, 'a');
  std::string typed = line;
  typed[3] = 'x';
  typed[10] = 'y';  // a space typed as "y"
  // The last character is held back so that the clock can be moved on while the line is still
  // being typed.
  Type(typed.substr(0, 49));
  std::string marks = line.substr(0, 49);
  // A miss appears as "*" in the typed row, whatever key was pressed.
  marks[3] = marks[10] = '*';
  EXPECT_EQ(f.Label176->Caption(), marks + char(127));
  // This row shows the wanted character under each miss and blanks elsewhere. The missed space at
  // index 10 is itself a blank, so only the "d" can be seen; the row below shows both wrong keys.
  EXPECT_EQ(f.Label181->Caption(), "   d" + std::string(45, ' '));
  EXPECT_EQ(f.Label182->Caption(), "   x      y" + std::string(38, ' '));
  EXPECT_EQ(BeepCount(), 2);
  clock_.Advance(30000);
  Press(typed[49]);
  EXPECT_TRUE(Gv.WaitingForEnter);
  // Enter becomes a target like any other key, so the guide points the right hand at it.
  EXPECT_EQ(Guide.TargetChar, kEnter);
  EXPECT_TRUE(Guide.RightHandFlag);
  EXPECT_TRUE(f.Panel22->Visible());
  marks += line.back();
  EXPECT_EQ(f.Label176->Caption(), marks);
  EXPECT_FALSE(f.Panel21->Visible());  // the figures show at Enter
  EXPECT_EQ(Figures(f), (std::vector<std::string>{"30", "20", "18", "18", "2", "96%"}));
  Press('z');  // every key but Enter and Escape waits
  EXPECT_TRUE(Gv.WaitingForEnter);
  Press(kEnter);
  EXPECT_FALSE(Gv.WaitingForEnter || Gv.TypingActive || f.Panel22->Visible());
  EXPECT_TRUE(f.Panel21->Visible() && f.Panel20->Visible() && f.Help2->Enabled() && f.TabSet1->Enabled());
  EXPECT_EQ(f.Label172->Caption(), "Spacebar = Begin");

  // The next line is quit: "N/A", and the best speed keeps 18.
  Press(' ');
  // The file has one line, so the same line comes round again and "a" is right.
  Press('a');
  Press(kEsc);
  EXPECT_EQ(Figures(f), std::vector<std::string>(6, "N/A"));
  EXPECT_EQ(Gv.BestWpm, 18);
  EXPECT_TRUE(Gv.LinesModeActive);
  EXPECT_EQ(f.Label176->Caption(), "a" + std::string(1, char(127)));  // the rows keep what was typed
  // The first Escape quit the line; this second one, with no line running, leaves the drill.
  Press(kEsc);
  EXPECT_FALSE(Gv.LinesModeActive || Gv.UseLetterCombinations || f.Panel17->Visible() || f.Panel1->Visible());
  EXPECT_TRUE(f.IntermediateMenu->Enabled());
  EXPECT_TRUE(f.ButtonDo10->Visible());
}

// With No Enter chosen, the last character ends the line by itself, and the wait for Enter is
// skipped.
TEST_F(LinesDrillTest, WithoutEnterTheLastCharacterShowsTheFigures) {
  WriteLines("lettcomb.gvt", {"ab", "cd"});
  TGVmainForm &f = Enter();
  f.NoEnterButton->Click();
  TypeLine();
  EXPECT_FALSE(Gv.TypingActive || Gv.WaitingForEnter);
  EXPECT_TRUE(f.Panel21->Visible());
  // Before the first one-second tick: 0 seconds and the raw speed of no earlier line.
  EXPECT_EQ(Figures(f), (std::vector<std::string>{"0", "0", "0", "0", "0", "100%"}));
  clock_.Advance(6000);  // the clock stops with the line
  // The six idle seconds must not count: the next line reports 3 seconds, not 9.
  Press(' ');
  EXPECT_EQ(f.Label175->Caption(), "cd");
  clock_.Advance(3000);
  Type("xx");
  // 2 characters in 3 s: 8 words a minute, less two errors, which sink below the best of 0.
  EXPECT_EQ(Figures(f), (std::vector<std::string>{"3", "8", "6", "6", "2", "0%"}));
  Press(' ');
  clock_.Advance(60000);
  Type("ab");  // line 2 repeats at the end of the file
  // Two characters in a minute come to 0 words a minute, and two misses take that to -2. The speed
  // may go below zero, while the best stays at 6.
  EXPECT_EQ(f.label194->Caption(), "-2");
  EXPECT_EQ(f.label195->Caption(), "6");
}

TEST_F(LinesDrillTest, LineOrderOverTheTwoSetsAndTheWrap) {
  WriteNumbered("lettcomb.gvt", 120);  // lines past 116 are never used
  TGVmainForm &f = Enter();
  ClickButton(f, 16);
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(61));
  EXPECT_TRUE(f.LineButton(16)->Down());
  // Each round begins a line and quits it, so the next Space moves on by one. Passing from 64 to
  // 65 also brings up the second button set and its tab.
  for (int line = 61; line <= 66; ++line) {
    Press(' ');
    EXPECT_EQ(f.Label175->Caption(), NumberedLine(line));
    EXPECT_EQ(Gv.LineNumber, line);
    Press(kEsc);
    if (line == 65) {
      EXPECT_TRUE(f.Panel19->Visible());
      EXPECT_EQ(f.TabSet1->TabIndex(), 1);
      EXPECT_TRUE(f.LineButton(17)->Down());
    }
  }
  ClickButton(f, 29);
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(113));
  for (int line : {113, 114, 115, 116, 1, 2}) {
    Press(' ');
    EXPECT_EQ(f.Label175->Caption(), NumberedLine(line));
    if (line == 1) {
      EXPECT_FALSE(f.Panel19->Visible());
      EXPECT_EQ(f.TabSet1->TabIndex(), 0);
      EXPECT_TRUE(f.LineButton(1)->Down());
    }
    Press(kEsc);
  }
  // A tab chosen by the user loads the first line of its set.
  f.TabSet1->UserSelect(1);
  // Set two starts at 16 * 4 + 1 = 65. The first Space begins this line and does not skip to 66.
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(65));
  EXPECT_TRUE(f.Panel19->Visible() && f.LineButton(17)->Down());
  Press(' ');
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(65));
  Press(' ');  // before the first character: the next line, the clock at 0
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(66));
  EXPECT_EQ(Gv.ElapsedSeconds, 0);
}

// A line chosen by a tab or a line button starts with clean rows, whether the line before was
// finished or quit with misses under it.
TEST_F(LinesDrillTest, AChosenLineStartsWithCleanRows) {
  WriteNumbered("lettcomb.gvt", 116);
  TGVmainForm &f = Enter();
  // How the line is chosen, from which set.
  const struct {
    const char *how;
    int fromTab;
    std::function<void()> choose;
  } choices[] = {
      {"Set two.", 0, [&] { f.TabSet1->UserSelect(1); }},
      {"Set one.", 1, [&] { f.TabSet1->UserSelect(0); }},
      {"a button of set one", 0, [&] { ClickButton(f, 3); }},
      {"a button of set two", 1, [&] { ClickButton(f, 20); }},
  };
  for (const auto &c : choices) {
    for (bool finish : {true, false}) {
      SCOPED_TRACE(std::string(c.how) + (finish ? ", after a finished line" : ", after a quit line"));
      f.TabSet1->UserSelect(c.fromTab);
      Press(' ');
      const std::string line = Gv.CurrentLine.str();
      Type("q" + line.substr(1, line.size() - (finish ? 1 : 5)));  // a miss first
      Press(finish ? kEnter : kEsc);
      ASSERT_FALSE(Gv.TypingActive);
      // Without a miss left in the row, the checks for clean rows below would pass while proving
      // nothing.
      ASSERT_NE(f.Label181->Caption().find_first_not_of(' '), std::string::npos);
      c.choose();
      EXPECT_EQ(f.Label176->Caption(), std::string(1, char(127)));
      EXPECT_EQ(f.Label181->Caption(), "");
      EXPECT_EQ(f.Label182->Caption(), "");
    }
  }
}

TEST_F(LinesDrillTest, LeavingOnSetTwoAndComingBackStartsAtLineOne) {
  WriteNumbered("EasySent.gvt", 116);
  TGVmainForm &f = Enter(&TGVmainForm::PhrasesPunctuation);
  EXPECT_EQ(f.Label169->Caption(), "Intermediate: Short Sentences");
  EXPECT_EQ(f.LineButton(1)->Caption(), "1");
  EXPECT_EQ(f.LineButton(29)->Caption(), "113");
  EXPECT_EQ(f.Label183->Caption(), "Line number of text");
  ClickButton(f, 20);
  Press(kEsc);
  f.PhrasesPunctuation->Click();
  EXPECT_FALSE(f.Panel19->Visible());
  EXPECT_EQ(f.TabSet1->TabIndex(), 0);
  for (int line : {1, 2}) {
    Press(' ');
    EXPECT_EQ(f.Label175->Caption(), NumberedLine(line));
    Press(kEsc);
  }
  // Back to letter combinations: the captions return.
  Press(kEsc);
  // The file is needed only from here on, since each menu item reads its own.
  WriteNumbered("lettcomb.gvt", 116);
  f.CommonWordcombinations1->Click();
  EXPECT_EQ(f.LineButton(1)->Caption(), "ck");
  EXPECT_EQ(f.Label184->Caption(), "Letter combinations");
}

TEST_F(LinesDrillTest, AShortFileRepeatsItsLastLine) {
  WriteNumbered("lettcomb.gvt", 3);
  TGVmainForm &f = Enter();
  for (int line : {1, 2, 3, 3, 3}) {
    Press(' ');
    EXPECT_EQ(f.Label175->Caption(), NumberedLine(line));
    Press(kEsc);
  }
  ClickButton(f, 5);  // a group past the end shows the last line
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(3));
}

TEST_F(LinesDrillTest, EmptyLinesArePassedOver) {
  // Empty lines both before the first text and between two texts, so skipping is tested on
  // entering and on moving on.
  WriteLines("lettcomb.gvt", {"", "first", "", "", "second"});
  TGVmainForm &f = Enter();
  EXPECT_EQ(f.Label175->Caption(), "first");
  Press(' ');
  Press(kEsc);
  Press(' ');
  EXPECT_EQ(f.Label175->Caption(), "second");
}

TEST_F(LinesDrillTest, BackspaceTakesBackOneKey) {
  // The line contains a real "*", the same sign that marks a miss. The row "a*" can thus mean no
  // error ("*" typed right) or one (a wrong key), and Backspace has to know which it is taking
  // back.
  WriteLines("lettcomb.gvt", {"a*cd"});
  TGVmainForm &f = Enter();
  Press(' ');
  Press(kBack);  // before the first character: nothing but the guide again
  // Positions in the line count from 1, so this is still the first character.
  EXPECT_EQ(Gv.LinePos, 1);
  EXPECT_EQ(f.Label176->Caption(), std::string(1, char(127)));
  EXPECT_EQ(Guide.TargetChar, 'a');
  const struct {
    char key;
    int errors;
    const char *row;
  } steps[] = {
      {'a', 0, "a"},   {'x', 1, "a*"}, {kBack, 0, "a"}, {'*', 0, "a*"}, {kBack, 0, "a"},
      {'q', 1, "a*"},  {'c', 1, "a*c"}, {kBack, 1, "a*"}, {kBack, 0, "a"},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(std::string("after ") + (s.key == kBack ? std::string("Backspace") : std::string(1, s.key)));
    Press(s.key);
    EXPECT_EQ(Gv.ErrorCount, s.errors);
    EXPECT_EQ(f.Label176->Caption(), std::string(s.row) + char(127));
    // The row of wanted characters has to shrink with the typed row, or later misses would stand
    // under the wrong column.
    EXPECT_EQ(f.Label181->Caption().size(), std::string(s.row).size());
  }
  EXPECT_EQ(Guide.TargetChar, '*');
}

TEST_F(LinesDrillTest, KeysWaitWhileTheColourPanelOrHelpIsOpen) {
  WriteNumbered("lettcomb.gvt", 8);
  TGVmainForm &f = Enter();
  // Either flag alone must hold back both Space and Escape.
  for (bool MainState::*flag : {&MainState::ColorsPanelOpen, &MainState::HelpWindowOpen}) {
    Gv.*flag = true;
    Press(' ');
    EXPECT_FALSE(Gv.TypingActive);
    Press(kEsc);
    EXPECT_TRUE(Gv.LinesModeActive);
    Gv.*flag = false;
  }
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_EQ(f.Label175->Caption(), NumberedLine(1));
}

// The colour panel shares its place with the figures of the line; it must open over them, or
// its OK button cannot be reached while the drill waits for it.
TEST_F(LinesDrillTest, TheColourPanelOpensOverTheFiguresOfALine) {
  WriteNumbered("lettcomb.gvt", 8);
  const struct {
    const char *how;
    char lastKey;
  } ends[] = {{"finished with Enter", kEnter}, {"quit with Escape", kEsc}};
  TGVmainForm &f = Ready();
  for (const auto &e : ends) {
    SCOPED_TRACE(e.how);
    f.CommonWordcombinations1->Click();
    TypeLine();
    // The whole line is typed and waits for Enter, so Escape here quits it at that point. Both
    // endings bring up the figures.
    Press(e.lastKey);
    ASSERT_TRUE(f.Panel21->Visible());
    f.ChangeColorsButton->Click();
    ASSERT_TRUE(f.Panel7->Visible() && Gv.ColorsPanelOpen);
    QWidget *form = f.Container();
    QWidget *ok = f.BitBtn2->Widget();
    // childAt gives the topmost visible widget at the centre of the OK button. Were the figures
    // panel in front, the hit would be one of its widgets instead.
    QWidget *hit = form->childAt(ok->mapTo(form, ok->rect().center()));
    EXPECT_TRUE(hit == ok || ok->isAncestorOf(hit));
    f.BitBtn2->Click();
    EXPECT_FALSE(Gv.ColorsPanelOpen);
    // Leaving the drill enables the menu again for the next round.
    Press(kEsc);
    ASSERT_FALSE(Gv.LinesModeActive);
  }
}

TEST_F(LinesDrillTest, TheGuideBoxesDigitsAndSymbolsOfTheLine) {
  WriteLines("lettcomb.gvt", {"7#a"});
  TGVmainForm &f = Enter();
  Press(' ');
  // Key numbers start at 1 and the table at 0, hence the subtraction.
  const KeyPlace &seven = DrillKeys[std::size_t(KeyNumberOfChar('7') - 1)].Large;
  EXPECT_EQ(Guide.KeyBoxLeft, seven.BoxLeft);
  EXPECT_EQ(Guide.KeyLabel, "7");
  EXPECT_TRUE(Guide.RightHandFlag);
  Press('7');
  const KeyPlace &hash = DrillKeys[std::size_t(KeyNumberOfChar('#') - 1)].Large;
  EXPECT_EQ(Guide.KeyBoxLeft, hash.BoxLeft);
  // "#" is a shifted key of the left hand, so the Shift on the right is the one to hold.
  EXPECT_TRUE(Guide.RightShiftNeeded);
  EXPECT_TRUE(f.BeginnersTimer->Enabled());
}

TEST_F(LinesDrillTest, FileTextShowsLiterally) {
  WriteLines("lettcomb.gvt", {"salt &pepper && more"});
  TGVmainForm &f = Enter();
  EXPECT_EQ(f.Label175->Caption(), "salt &pepper && more");
  // A label that honours accelerators would swallow "&" and underline the next letter, and the
  // typed row would no longer line up with the text.
  for (TLabel *l : {f.Label175, f.Label176, f.Label181, f.Label182}) EXPECT_FALSE(l->ShowAccelChar()) << l->Name();
  Press(' ');
  Type("salt &");
  EXPECT_EQ(Gv.ErrorCount, 0);
}

TEST_F(LinesDrillTest, AMissingFileEndsTheProgramWithTheSessionSaved) {
  const struct {
    TMenuItem *TGVmainForm::*item;
    const char *file;
  } cases[] = {{&TGVmainForm::CommonWordcombinations1, "lettcomb.gvt"},
               {&TGVmainForm::Easyphrases1, "phrases.gvt"},
               {&TGVmainForm::PhrasesPunctuation, "EasySent.gvt"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    ResetProgram();
    // With the names file gone, finding it at the end proves that this round's close wrote it.
    QFile::remove(Path("Name.dat"));
    // The file under another case is not the file.
    std::string upper = c.file;
    // toupper is undefined for negative values, which a plain char can hold; the cast keeps the
    // argument in range.
    for (char &ch : upper) ch = char(toupper(static_cast<unsigned char>(ch)));
    WriteLines(upper.c_str(), {"text"});
    // Cleared just before entering, so that the one dialog counted below comes from the missing
    // file.
    dialogs_.clear();
    TGVmainForm &f = Enter(c.item);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, std::string("The file \"") + c.file +
                                    "\" was not found in the GV directory. Check to see if the file exist. "
                                    "Click OK to terminate GV.");
    EXPECT_EQ(dialogs_[0].type, mtError);
    EXPECT_TRUE(Application.Halted());
    EXPECT_FALSE(f.GreenArrowFlashTimer->Enabled());
    // FormClose ran: "Ann" is in the names file.
    const auto names = ReadBytes(Path("Name.dat"));
    // Stops the test before the next line would read past the end of a short file. Byte 0 is the
    // length of the name and its letters start at byte 1.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::string(names.begin() + 1, names.begin() + 4), "Ann");
    QFile::remove(Path(upper.c_str()));
  }
}

// Unlike a missing file, one with only empty lines does not end the program: the message appears,
// the drill stays closed and the menu can be used.
TEST_F(LinesDrillTest, AFileWithoutLinesIsReportedAndLeavesNoLineToType) {
  WriteLines("lettcomb.gvt", {"", "", ""});
  TGVmainForm &f = Enter();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, "The file \"lettcomb.gvt\" has no lines to type. Choose another exercise from the menu.");
  EXPECT_FALSE(Gv.LinesModeActive || f.Panel17->Visible());
  EXPECT_TRUE(f.IntermediateMenu->Enabled());
  Press(' ');
  EXPECT_FALSE(Gv.TypingActive);
}

TEST_F(LinesDrillTest, TheRowsFitTheirPanelOnEveryScreen) {
  for (int width : {1024, 800, 640}) {
    SCOPED_TRACE(width);
    ResetProgram();
    // The width is set after the reset and before Enter, so that the window is laid out for it.
    Screen.Override(width, 96);
    // "W" is among the widest letters, which makes 52 of them a hard case for the rows.
    WriteLines("lettcomb.gvt", {std::string(52, 'W')});
    TGVmainForm &f = Enter();
    const int clientWidth = f.Panel17->Width();
    for (TLabel *l : {f.Label175, f.Label176, f.Label181, f.Label182}) {
      EXPECT_LE(l->Left() + l->Width(), clientWidth) << l->Name();
      // The label lying inside the panel is not enough: the text must also fit the label in its
      // own font, or its end would be cut off.
      EXPECT_LE(AnsiTextWidth(std::string(52, 'W'), l->Font()), l->Width()) << l->Name();
    }
    for (TLabel *l : {f.Label177, f.Label178, f.Label179, f.Label180}) EXPECT_LE(l->Left() + l->Width(), f.Label175->Left());
    // The element type is spelled out because these members have different pointer types, from
    // which a plain braced list could not deduce one.
    for (TControl *c : std::initializer_list<TControl *>{f.Panel18, f.TabSet1, f.Panel20, f.Panel22})
      EXPECT_LE(c->Left() + c->Width(), clientWidth) << c->Name();
    EXPECT_LE(f.Panel18->Top() + f.Panel18->Height(), f.Panel20->Top());
    EXPECT_LE(f.Panel20->Top() + f.Panel20->Height(), f.Label171->Top());
    // Only the buttons of set one are measured against this panel; those of set two have their
    // own.
    for (int n = 1; n <= 16; ++n) EXPECT_LE(f.LineButton(n)->Left() + f.LineButton(n)->Width(), f.Panel18->Width());
  }
}
