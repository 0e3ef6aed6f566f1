// The word game on the manual clock: the set's cycle, scoring, the best time, the columns, the
// buttons, the menus and the ways out.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <set>

#include "practice/Wswp.h"
#include "support/MainWindowHarness.h"

namespace {

class WordGameTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Wsw = WordSweepState{};
    Create();
    clock_.Advance(2000);  // past the name prompt and its beep
    ResetBeepCount();
    EnableMainMenus();
    Open();
  }
  void TearDown() override {
    TColorDialog::SetHook({});
    delete WordSweep;
    WordSweep = nullptr;
    Wsw = WordSweepState{};
    MainWindowTest::TearDown();
  }
  // "Gorvane > Do Word Sweep" as the user chooses it.
  TWordSweep &Open() {
    GVmainForm->DoWordSweep1->Click();
    EXPECT_NE(WordSweep, nullptr);
    return *WordSweep;
  }
  TWordSweep &W() { return *WordSweep; }
  void Key(char k) { W().FormKeyPress(k); }
  void Type(const std::string &s) {
    for (char c : s) Key(c);
  }
  // The captions of a column's 16 lines.
  static std::vector<std::string> Lines(TLabel *(TWordSweep::*line)(int) const, const TWordSweep &w) {
    std::vector<std::string> out;
    for (int k = 1; k <= kSetWords; ++k) out.push_back((w.*line)(k)->Caption());
    return out;
  }
  std::vector<std::string> Missed() { return Lines(&TWordSweep::MissedLine, W()); }
  std::vector<std::string> Correct() { return Lines(&TWordSweep::CorrectLine, W()); }
  static std::vector<std::string> Group(int g) {
    std::vector<std::string> words;
    for (const char *w : WordGroups[std::size_t(g - 1)]) words.push_back(w);
    return words;
  }
  // A column showing `words` on its first lines and "****" below.
  static std::vector<std::string> Column(std::vector<std::string> words) {
    words.resize(kSetWords, "****");
    return words;
  }
  bool Idle() const {
    return !Wsw.SetRunning && W_()->Panel14->Visible() && W_()->Timer2->Enabled() && !W_()->Timer1->Enabled() &&
           !W_()->Timer3->Enabled() && W_()->ChooseWords1->Enabled() && W_()->Help1->Enabled() &&
           W_()->Label38->Caption() == "Press the Spacebar to begin" && W_()->Label39->Caption() == "Press Escape to Exit";
  }
  static TWordSweep *W_() { return WordSweep; }
  void Finish() { QCoreApplication::processEvents(); }  // the deferred release
};

// ---- The word lists and the menu ------------------------------------------------------------

TEST_F(WordGameTest, WordListsKeepTheirSpellingsAndFitTheirStrings) {
  struct Spot {
    int group, word;
    const char *text;
  };
  // The odd ones are kept as they are: an apostrophe, "til", "relevent", a 9-letter word in an
  // 8-letter group, "system" in two groups.
  constexpr Spot spots[] = {{1, 1, "and"},       {1, 16, "give"},     {2, 1, "have"},      {3, 7, "til"},
                            {3, 16, "wall"},     {4, 6, "don't"},     {4, 13, "system"},   {5, 8, "system"},
                            {5, 13, "didn't"},   {6, 8, "haven't"},   {6, 16, "therefore"}, {7, 11, "relevent"},
                            {7, 16, "postage"}};
  for (const Spot &s : spots) EXPECT_STREQ(WordGroups[std::size_t(s.group - 1)][std::size_t(s.word - 1)], s.text);
  for (int g = 1; g <= kWordGroups; ++g) {
    const auto words = Group(g);
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 16u) << g;
    for (const auto &w : words) {
      EXPECT_LE(w.size(), 9u) << w;  // the play list holds 9 characters
      EXPECT_EQ(ShortString<9>(w).str(), w);
    }
  }
}

TEST_F(WordGameTest, ChooseWordsMenuHoldsTheSevenGroupsAndExit) {
  std::vector<std::string> captions;
  for (TMenuItem *m : W().ChooseWords1->Items()) captions.push_back(m->Caption());
  const std::vector<std::string> expected = {
      "Common Words: up to 4 letters (group 1)", "Common Words: up to 4 letters (group 2)",
      "Common Words: up to 4 letters (group 3)", "-",
      "Common Words: up to 6 letters (group 1)", "Common Words: up to 6 letters (group 2)",
      "-",                                       "Common Words: up to 8 letters (group 1)",
      "Common Words: up to 8 letters (group 2)", "&Exit Word Sweep"};
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(W().ChooseWords1->Caption(), "&Choose Words");
  EXPECT_EQ(W().Help1->Caption(), "&Help");
  EXPECT_EQ(W().OpenHelp1->Caption(), "&Open Help");
}

// ---- Creation -------------------------------------------------------------------------------

TEST_F(WordGameTest, OpeningShowsTheIdleWindowAndDisablesTheMainWindow) {
  TWordSweep &w = W();
  EXPECT_TRUE(Gv.WordSweepOpen);
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(GVmainForm->Enabled());
  EXPECT_EQ(w.Caption(), "Gorvane Word Sweep");
  EXPECT_EQ(w.ClientWidth(), 601);
  EXPECT_EQ(w.ClientHeight(), 343);
  EXPECT_EQ(w.Color(), TColor(0x00800000));
  EXPECT_TRUE(Idle());
  EXPECT_EQ(w.Panel15->Caption(), "99999");
  EXPECT_EQ(w.Panel8->Caption(), "2.5  Seconds");  // two blanks when written at creation
  EXPECT_EQ(w.Timer1->Interval(), 2500u);
  EXPECT_EQ(w.Timer2->Interval(), 330u);
  EXPECT_EQ(w.Timer3->Interval(), 100u);
  EXPECT_EQ(w.Panel6->Caption(), "");
  EXPECT_EQ(w.Panel7->Caption(), "");
  EXPECT_EQ(w.Panel9->Caption(), "0");
  EXPECT_EQ(w.Panel10->Caption(), "0");
  EXPECT_EQ(w.BiGauge1->Value(), 0);
  EXPECT_EQ(w.BiGauge1->Max(), 16);
  EXPECT_TRUE(w.SpeedButton1->Down() && w.SpeedButton3->Down() && w.SpeedButton5->Down());
  EXPECT_FALSE(w.SpeedButton2->Down() || w.SpeedButton4->Down() || w.SpeedButton6->Down());
  EXPECT_TRUE(Wsw.SansFont && Wsw.BoldWords && Wsw.GaugeShown);
  EXPECT_EQ(Missed(), Column({}));
  EXPECT_EQ(Correct(), Column({}));
  for (int line = 1; line <= kSetWords; ++line) EXPECT_EQ(w.CorrectLine(line)->Top(), 16 * (line - 1));
  EXPECT_EQ(Wsw.PlayList[1].str(), "and");
  // Each frame lies one pixel around its box.
  for (auto [bevel, framed] : {std::pair<TBevel *, TControl *>{w.Bevel1, w.Panel6}, {w.Bevel2, w.Panel7},
                               {w.Bevel3, w.Panel8}, {w.Bevel4, w.BiGauge1}})
    EXPECT_EQ(bevel->BoundsRect(), framed->BoundsRect().adjusted(-1, -1, 1, 1)) << bevel->Name();
}

TEST_F(WordGameTest, IntervalTextFollowsTheScrollBar) {
  struct Case {
    int position;
    const char *text;
  };
  // Two digits of the milliseconds; a dragged position shows its first two digits only.
  constexpr Case cases[] = {{100, ".1 Seconds"},  {500, ".5 Seconds"},  {999, ".9 Seconds"},
                            {1000, "1.0 Seconds"}, {2537, "2.5 Seconds"}, {5000, "5.0 Seconds"}};
  for (const Case &c : cases) {
    W().ScrollBar1->SetPosition(c.position);
    EXPECT_EQ(W().Panel8->Caption(), c.text) << c.position;
    EXPECT_EQ(W().Timer1->Interval(), unsigned(c.position));
  }
}

// ---- A set ----------------------------------------------------------------------------------

TEST_F(WordGameTest, ASetTypedInTimeFillsTheCorrectColumnAndSetsTheBestTime) {
  Key(' ');
  EXPECT_TRUE(Wsw.SetRunning);
  EXPECT_FALSE(W().ChooseWords1->Enabled());
  EXPECT_FALSE(W().Help1->Enabled());
  EXPECT_FALSE(W().Panel14->Visible());
  EXPECT_FALSE(W().Timer2->Enabled());
  EXPECT_EQ(W().Label38->Caption(), "");
  EXPECT_EQ(W().Label39->Caption(), "Press Escape to Quit this set");
  EXPECT_EQ(W().BiGauge1->Value(), 1);
  const auto words = Group(1);
  for (int k = 1; k <= kSetWords; ++k) {
    ASSERT_EQ(W().Panel6->Caption(), words[std::size_t(k - 1)]) << k;
    Type(words[std::size_t(k - 1)]);
    EXPECT_EQ(W().Panel10->Caption(), std::to_string(k));
    if (k < kSetWords) {
      // The finished word and its copy stay until the tick.
      EXPECT_EQ(W().Panel7->Caption(), words[std::size_t(k - 1)]);
      clock_.Advance(2500);
      EXPECT_EQ(W().BiGauge1->Value(), k + 1);
      EXPECT_EQ(W().Panel7->Caption(), "");
    }
  }
  // The last word ends the set at once: 15 intervals, 37.5 seconds, rounds to even.
  EXPECT_TRUE(Idle());
  EXPECT_EQ(W().Panel6->Caption(), "**Done**");
  EXPECT_EQ(W().Panel7->Caption(), "");
  EXPECT_EQ(W().Panel15->Caption(), "38");
  EXPECT_EQ(W().Panel9->Caption(), "0");
  EXPECT_EQ(Correct(), words);
  EXPECT_EQ(Missed(), Column({}));
  EXPECT_EQ(BeepCount(), 0);
  // Nothing more happens: the word timer stopped with the set.
  clock_.Advance(10000);
  EXPECT_EQ(W().Panel6->Caption(), "**Done**");
  EXPECT_EQ(W().Panel15->Caption(), "38");
}

TEST_F(WordGameTest, BestTimeIsTheClockOfTenthsRoundedHalvesToEven) {
  struct Case {
    int interval;       // the last word shows from 15 intervals on
    int tenths;         // when it is typed, in clock ticks
    const char *shown;  // ten ticks of 0.1 summed in the old real, then rounded
  };
  // 25 tenths sum to just under 2.5, 105 to just over 10.5, 375 to exactly 37.5.
  constexpr Case cases[] = {{160, 25, "2"}, {700, 105, "11"}, {2500, 375, "38"}};
  for (const Case &c : cases) {
    W().Button1Click();
    W().ScrollBar1->SetPosition(c.interval);
    Key(' ');
    clock_.Advance(std::int64_t(c.tenths) * 100);
    ASSERT_EQ(Wsw.WordIndex, 16) << c.interval;
    Type(W().Panel6->Caption());
    EXPECT_FALSE(Wsw.SetRunning);
    EXPECT_EQ(W().Panel15->Caption(), c.shown) << c.interval;
  }
}

TEST_F(WordGameTest, OnlyALowerTimeReplacesTheBestTimeAndClearingRestoresIt) {
  auto playAll = [&](int interval) {
    W().ScrollBar1->SetPosition(interval);
    Key(' ');
    clock_.Advance(15 * interval);
    Type(W().Panel6->Caption());
  };
  playAll(1000);  // 15.0 s
  EXPECT_EQ(W().Panel15->Caption(), "15");
  playAll(2000);  // 30.0 s: slower, kept out
  EXPECT_EQ(W().Panel15->Caption(), "15");
  playAll(200);  // 3.0 s
  EXPECT_EQ(W().Panel15->Caption(), "3");
  W().Button1->Click();
  EXPECT_EQ(W().Panel15->Caption(), "99999");
}

TEST_F(WordGameTest, ASetOfMissedWordsBeepsListsThemAndShowsDoneForOneInterval) {
  Key(' ');
  const auto words = Group(1);
  for (int tick = 1; tick <= 15; ++tick) {
    clock_.Advance(2500);
    EXPECT_EQ(W().Panel6->Caption(), words[std::size_t(tick)]);
    EXPECT_EQ(W().Panel9->Caption(), std::to_string(tick));
  }
  EXPECT_EQ(BeepCount(), 15);
  clock_.Advance(2500);  // word 16 runs out
  EXPECT_TRUE(Wsw.SetRunning);
  EXPECT_EQ(W().Panel6->Caption(), "**Done**");
  EXPECT_EQ(W().Panel9->Caption(), "16");
  EXPECT_EQ(BeepCount(), 16);
  EXPECT_EQ(Missed(), words);
  // Driven one past its maximum: the bar fills the gauge.
  EXPECT_EQ(W().BiGauge1->BarRect().width(), W().BiGauge1->Width() - 2 * W().BiGauge1->BevelSize());
  clock_.Advance(2499);
  EXPECT_TRUE(Wsw.SetRunning);
  clock_.Advance(1);  // 17 intervals: 42.5 s counted as 424 or 425 tenths, both under 42.5
  EXPECT_TRUE(Idle());
  EXPECT_EQ(W().Panel15->Caption(), "42");
  EXPECT_EQ(BeepCount(), 16);
  EXPECT_EQ(Correct(), Column({}));
}

TEST_F(WordGameTest, LettersAreMatchedExactlyAgainstTheShownWord) {
  Key(' ');
  struct Step {
    char key;
    const char *typed;  // the typed box after the key
    int correct;
  };
  // Wrong letters, capitals, Enter and Space do nothing; the copy grows only with the next letter.
  constexpr Step steps[] = {{'x', "", 0},  {'A', "", 0},  {'a', "a", 0},  {13, "a", 0},   {' ', "a", 0},
                            {'a', "a", 0}, {'n', "an", 0}, {'d', "and", 1}, {'a', "anda", 1}, {'n', "andan", 1},
                            {'d', "andand", 1}};
  for (const Step &s : steps) {
    Key(s.key);
    EXPECT_EQ(W().Panel7->Caption(), s.typed) << int(s.key);
    EXPECT_EQ(Wsw.CorrectCount, s.correct) << int(s.key);
  }
  EXPECT_EQ(Correct(), Column({"and"}));
  EXPECT_EQ(BeepCount(), 0);
  // At the tick the next word starts at its first letter with an empty typed box; the completed
  // word is not counted missed.
  clock_.Advance(2500);
  EXPECT_EQ(W().Panel6->Caption(), "any");
  EXPECT_EQ(W().Panel7->Caption(), "");
  EXPECT_EQ(Wsw.LetterPos, 1);
  EXPECT_EQ(W().Panel9->Caption(), "0");
  Type("an");
  clock_.Advance(2500);  // "any" was not finished
  EXPECT_EQ(W().Panel9->Caption(), "1");
  EXPECT_EQ(Missed(), Column({"any"}));
  EXPECT_EQ(W().Panel7->Caption(), "");
  Type("are");
  EXPECT_EQ(Correct(), Column({"and", "are"}));
}

// Mended: "**Done**" is not a word, and the typed box is empty at every end of a set.
TEST_F(WordGameTest, TypingDoneScoresNothingAndTheTypedBoxEndsEmpty) {
  Key(' ');
  clock_.Advance(16 * 2500);
  ASSERT_EQ(W().Panel6->Caption(), "**Done**");
  Type("**Done**");
  EXPECT_EQ(W().Panel7->Caption(), "**Done**");  // still matched and echoed
  EXPECT_EQ(Wsw.CorrectCount, 0);
  EXPECT_EQ(W().Panel10->Caption(), "0");
  EXPECT_EQ(Correct(), Column({}));
  EXPECT_TRUE(Wsw.SetRunning);
  clock_.Advance(2500);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(W().Panel7->Caption(), "");
  EXPECT_EQ(W().Panel10->Caption(), "0");

  // Abort with letters typed.
  Key(' ');
  Type("an");
  Key(27);
  EXPECT_EQ(W().Panel7->Caption(), "");
}

TEST_F(WordGameTest, EscapeAbortsTheSetThenLeavesTheWindow) {
  W().Panel15->SetCaption("20");
  Key(' ');
  Type("and");
  clock_.Advance(2500);
  clock_.Advance(2500);  // "any" missed
  ASSERT_EQ(Missed(), Column({"any"}));
  Key(27);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(W().Panel9->Caption(), "0");
  EXPECT_EQ(W().Panel10->Caption(), "0");
  EXPECT_EQ(Wsw.MissedCount + Wsw.CorrectCount, 0);
  EXPECT_EQ(W().Panel6->Caption(), "");
  EXPECT_EQ(Missed(), Column({}));
  EXPECT_EQ(Correct(), Column({}));
  EXPECT_EQ(W().BiGauge1->Value(), 0);
  EXPECT_EQ(W().Panel15->Caption(), "20");  // the best time is not touched
  clock_.Advance(10000);
  EXPECT_EQ(W().Panel6->Caption(), "");
  EXPECT_TRUE(Gv.WordSweepOpen);

  GVmainForm->Lessons1->SetEnabled(false);
  Key(27);
  EXPECT_FALSE(Gv.WordSweepOpen);
  EXPECT_TRUE(GVmainForm->Enabled());
  EXPECT_TRUE(GVmainForm->Lessons1->Enabled());  // EnableMainMenus
  EXPECT_TRUE(W().Released());
  Finish();
  EXPECT_EQ(WordSweep, nullptr);
}

TEST_F(WordGameTest, EveryWayOutGivesTheMainWindowBack) {
  using Way = void (*)(TWordSweep &);
  const Way ways[] = {
      [](TWordSweep &w) { w.Button3->Click(); },
      [](TWordSweep &w) { w.ExitWordSweep1->Click(); },
      [](TWordSweep &w) { w.Close(); },
      [](TWordSweep &w) {  // the Exit button during a set
        char space = ' ';
        w.FormKeyPress(space);
        w.Button3->Click();
      },
  };
  for (Way way : ways) {
    if (!WordSweep) Open();
    ASSERT_FALSE(GVmainForm->Enabled());
    way(W());
    EXPECT_FALSE(Gv.WordSweepOpen);
    EXPECT_TRUE(GVmainForm->Enabled());
    Finish();
    EXPECT_EQ(WordSweep, nullptr);
    clock_.Advance(5000);  // no timer of the freed window runs
  }
}

TEST_F(WordGameTest, ChangingTheIntervalDuringASetRestartsTheWordTimer) {
  Key(' ');
  clock_.Advance(2000);
  W().ScrollBar1->SetPosition(2500);  // the same value: nothing changes
  clock_.Advance(500);
  EXPECT_EQ(Wsw.WordIndex, 2);
  clock_.Advance(1000);  // 3.5 s
  W().ScrollBar1->SetPosition(3000);
  EXPECT_EQ(W().Panel8->Caption(), "3.0 Seconds");
  clock_.Advance(2999);
  EXPECT_EQ(Wsw.WordIndex, 2);  // the shown word gets a full new interval
  clock_.Advance(1);
  EXPECT_EQ(Wsw.WordIndex, 3);
  clock_.Advance(3000);
  EXPECT_EQ(Wsw.WordIndex, 4);
}

TEST_F(WordGameTest, FontButtonsClearTheColumnsButTheLinesGoOn) {
  Key(' ');
  Type("and");
  clock_.Advance(2500);
  clock_.Advance(2500);  // "any" missed
  struct Case {
    TSpeedButton *TWordSweep::*button;
    const char *face;
    unsigned style;
  };
  const Case cases[] = {{&TWordSweep::SpeedButton2, "MS Serif", fsBold},
                        {&TWordSweep::SpeedButton4, "MS Serif", 0},
                        {&TWordSweep::SpeedButton1, "MS Sans Serif", 0},
                        {&TWordSweep::SpeedButton3, "MS Sans Serif", fsBold}};
  for (const Case &c : cases) {
    (W().*c.button)->Click();
    EXPECT_TRUE((W().*c.button)->Down());
    EXPECT_EQ(Missed(), Column({}));
    EXPECT_EQ(Correct(), Column({}));
    for (TControl *ctl : std::initializer_list<TControl *>{W().Panel6, W().Panel7, W().MissedLine(1), W().CorrectLine(16)}) {
      EXPECT_EQ(ctl->Font().Name, c.face) << ctl->Name();
      EXPECT_EQ(ctl->Font().Style, c.style) << ctl->Name();
    }
  }
  EXPECT_FALSE(W().SpeedButton2->Down());
  EXPECT_FALSE(W().SpeedButton4->Down());
  EXPECT_TRUE(Wsw.SetRunning);
  Type("are");
  clock_.Advance(2500);
  clock_.Advance(2500);  // "also" missed
  EXPECT_EQ(Correct(), Column({"****", "are"}));
  EXPECT_EQ(Missed(), Column({"****", "also"}));
}

TEST_F(WordGameTest, HidingTheGaugeEmptiesItAndShowingCountsOn) {
  Key(' ');
  clock_.Advance(2 * 2500);
  EXPECT_EQ(W().BiGauge1->Value(), 3);
  W().SpeedButton6->Click();
  EXPECT_EQ(W().BiGauge1->Value(), 0);
  clock_.Advance(2 * 2500);
  EXPECT_EQ(W().BiGauge1->Value(), 0);
  W().SpeedButton5->Click();
  clock_.Advance(2500);
  EXPECT_EQ(W().BiGauge1->Value(), 1);
  EXPECT_TRUE(W().BiGauge1->Visible());
  // A set started with the gauge hidden leaves it empty.
  Key(27);
  W().SpeedButton6->Click();
  Key(' ');
  EXPECT_EQ(W().BiGauge1->Value(), 0);
}

TEST_F(WordGameTest, ChosenGroupTakesEffectAtTheNextSpaceAndOutlivesTheWindow) {
  for (int g = 1; g <= kWordGroups; ++g) {
    W().GroupItems[std::size_t(g - 1)]->Click();
    EXPECT_EQ(Wsw.WordGroup, g);
    Key(' ');
    EXPECT_EQ(W().Panel6->Caption(), Group(g)[0]) << g;
    Key(27);
  }
  W().GroupItems[5]->Click();
  W().Button3->Click();
  Finish();
  Open();
  EXPECT_EQ(Wsw.WordGroup, 6);
  EXPECT_EQ(Wsw.PlayList[1].str(), "and");  // creation loads group 1 ...
  Key(' ');
  EXPECT_EQ(W().Panel6->Caption(), "anybody");  // ... the set the chosen one
}

TEST_F(WordGameTest, ColorsChangeTheWindowAndTheSettingOnOkOnly) {
  TColor offered = 0x00008000;
  bool answer = false;
  TColorDialog::SetHook([&](TColorDialog &d) {
    d.Color = offered;
    return answer;
  });
  W().Button2->Click();
  EXPECT_EQ(W().Color(), TColor(0x00800000));
  EXPECT_EQ(Gv.WordSweepColor, TColor(0x00800000));
  answer = true;
  W().Button2->Click();
  EXPECT_EQ(W().Color(), offered);
  EXPECT_EQ(Gv.WordSweepColor, offered);
  W().Button3->Click();
  Finish();
  EXPECT_EQ(Open().Color(), offered);
}

TEST_F(WordGameTest, PromptBlinksBetweenSets) {
  EXPECT_EQ(W().Panel14->Caption(), "Press the Spacebar to begin");
  clock_.Advance(330);
  EXPECT_EQ(W().Panel14->Caption(), "");
  EXPECT_EQ(W().Panel14->Color(), clGray);
  clock_.Advance(330);
  EXPECT_EQ(W().Panel14->Caption(), "Press the Spacebar to begin");
  EXPECT_EQ(W().Panel14->Color(), clSilver);
  Key(' ');
  const std::string during = W().Panel14->Caption();
  clock_.Advance(990);
  EXPECT_EQ(W().Panel14->Caption(), during);
}

}  // namespace

namespace {
// Activation hands the focus to the scroll bar, a repaint parks it on the missed column's panel
// (so Space reaches the key handler, not a button), except while the help window is open.
TEST_F(WordGameTest, ActivationFocusesTheScrollBarAndARepaintParksTheFocus) {
  QApplication::setActiveWindow(W().Window());
  ASSERT_TRUE(QTest::qWaitForWindowActive(W().Window(), 1000));
  W().ScrollBar1->SetEnabled(false);
  W().FormActivate();
  EXPECT_TRUE(W().ScrollBar1->Enabled());
  EXPECT_TRUE(W().ScrollBar1->Focused());
  W().FormPaint();
  EXPECT_TRUE(W().Panel1->Focused());
  W().ScrollBar1->SetFocus();
  Gv.HelpWindowOpen = true;
  W().FormPaint();
  EXPECT_TRUE(W().ScrollBar1->Focused());
  Gv.HelpWindowOpen = false;
  // A set gives the scroll bar the focus, so the arrow keys set the interval.
  W().Button1->Click();
  EXPECT_TRUE(W().Panel1->Focused());
  Key(' ');
  EXPECT_TRUE(W().ScrollBar1->Focused());
}
}  // namespace
