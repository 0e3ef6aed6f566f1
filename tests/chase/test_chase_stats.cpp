// The run statistics, the speed conversion and the line pairs.
#include "chase/ChaseHarness.h"

namespace {

// The seven figures from a run's counts and clocks.
struct StatsCase {
  const char *line1;
  int revealPos2;
  int ticks;  // of both clocks
  int keys, errors;
  const char *setting, *elapsed, *raw, *net, *accuracy;
};

class RunStats : public ChaseTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(RunStats, TheSevenFiguresOfARun) {
  const StatsCase c = GetParam();
  Open();
  Chase.ChaseLine1 = c.line1;
  Chase.RevealPos2 = std::int16_t(c.revealPos2);
  Chase.RevealSeconds = Chase.TypistSeconds = 0.01 + 0.182 * c.ticks;
  Chase.TypedReal1 = Length(c.line1);
  Chase.TypedReal2 = c.keys - Length(c.line1);
  Chase.ChaseErrors = std::int16_t(c.errors);
  ComputeRunStats();
  EXPECT_EQ(GVform->label10->Caption(), c.setting);
  EXPECT_EQ(GVform->label11->Caption(), c.elapsed);
  EXPECT_EQ(GVform->label12->Caption(), c.raw);
  EXPECT_EQ(GVform->label13->Caption(), c.net);
  EXPECT_EQ(GVform->label15->Caption(), std::to_string(c.errors));
  EXPECT_EQ(GVform->label16->Caption(), c.accuracy);
}

const std::string k30(30, 'a'), k20(20, 'a');
INSTANTIATE_TEST_SUITE_P(
    Runs, RunStats,
    ::testing::Values(
        // 30 letters, caught at letter 21 after 66 ticks, 48 keys with 2 errors.
        StatsCase{k30.c_str(), 21, 66, 48, 2, "50", "12", "48", "46", "96%"},
        // 23 right of 40 is 57.5 %: the half goes to the even 58.
        StatsCase{k20.c_str(), 21, 66, 40, 17, "40", "12", "40", "23", "58%"},
        // 189 and 191 of 200: 94.5 % shows 94, 95.5 % shows 96.
        StatsCase{k30.c_str(), 21, 66, 200, 11, "50", "12", "200", "189", "94%"},
        StatsCase{k30.c_str(), 21, 66, 200, 9, "50", "12", "200", "191", "96%"},
        // More errors than the raw speed: negative.
        StatsCase{k20.c_str(), 2, 600, 40, 30, "2", "109", "4", "-26", "25%"}));

TEST_F(ChaseTest, TheBestFigureRisesOnlyOnAStrictlyHigherRun) {
  Open();
  Chase.ChaseLine1 = "abcde";
  Chase.RevealPos2 = 3;
  Chase.RevealSeconds = Chase.TypistSeconds = 6.0;  // a tenth of a minute
  Chase.TypedReal1 = 5;
  Chase.TypedReal2 = 5;  // 10 keys: 20 W.P.M.
  Chase.ChaseErrors = 0;
  ComputeRunStats();
  EXPECT_TRUE(Chase.NewBest);
  EXPECT_EQ(GVform->label14->Caption(), "20");
  Chase.NewBest = false;
  ComputeRunStats();  // the same again: not a new best
  EXPECT_FALSE(Chase.NewBest);
  Chase.ChaseErrors = 25;  // negative: never a best
  ComputeRunStats();
  EXPECT_FALSE(Chase.NewBest);
  EXPECT_EQ(GVform->label13->Caption(), "-5");
  EXPECT_EQ(GVform->label14->Caption(), "20");
}

TEST_F(ChaseTest, AScriptedRunOnTheClocks) {
  Open({"abcdefghij", "klmnopqrst"});
  Gv.Adjuster = 301;  // one letter per idle call
  Press(' ');
  clock_.Advance(182 * 10);  // ten ticks: the pair is long revealed
  EXPECT_FALSE(Chase.Revealing);
  Type("abcdefghij");
  Type("klmnopqrsx");  // one miss, at the end: no catch after the reveal
  EXPECT_FALSE(Chase.Caught);
  EXPECT_FALSE(Gv.TypingActive);
  // The reveal clock stopped with the reveal (20 calls = 60 ms: no tick); the typist's ran on.
  EXPECT_EQ(GVform->label11->Caption(), "0");
  EXPECT_EQ(GVform->label12->Caption(), IntToStr(Round((20 / 5.0) / ((0.01 + 1.82) / 60))));
  EXPECT_EQ(GVform->label15->Caption(), "1");
  EXPECT_EQ(GVform->label16->Caption(), "95%");
}

// ---- The speed conversion ------------------------------------------------------------------

// The conversion runs at the slowest setting for some ticks of the reveal clock; then the
// scroll bar goes to the fastest, which ends it at the next idle call.
struct ConversionCase {
  int ticks;
  const char *shown;
};
class Conversion : public ChaseTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, TheSpeedShownByTicks) {
  Open();
  GVform->Button12->Click();
  GVform->ScrollBar1->SetPosition(32000);
  EXPECT_EQ(Gv.Adjuster, 3200001);
  GVform->Button14->Click();
  EXPECT_TRUE(GVform->Panel5->Visible());
  EXPECT_EQ(GVform->Cursor(), crHourGlass);
  clock_.Advance(182 * GetParam().ticks);
  EXPECT_TRUE(Chase.ConversionFlag);
  GVform->ScrollBar1->SetPosition(1);
  IdleCalls(1);
  EXPECT_FALSE(Chase.ConversionFlag);
  EXPECT_FALSE(Chase.AdjustPanelOpen);
  EXPECT_EQ(GVform->Label17->Caption(), GetParam().shown);
  EXPECT_EQ(GVform->BiGauge1->Value(), 35);  // never past its maximum
  EXPECT_FALSE(GVform->Panel5->Visible());
  EXPECT_EQ(GVform->Cursor(), crDefault);
  EXPECT_TRUE(GVform->Button14->Enabled());
  EXPECT_FALSE(GVform->Button15->Enabled());
  EXPECT_EQ(BeepCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ticks, Conversion,
                         ::testing::Values(ConversionCase{0, "420010"}, ConversionCase{1, "2305"},
                                           ConversionCase{56, "44"}, ConversionCase{57, "41"}));

TEST_F(ChaseTest, TheDefaultSettingConvertsTheSameEveryTime) {
  Open();
  GVform->Button12->Click();
  EXPECT_EQ(GVform->ScrollBar1->Position(), 230);
  std::string first;
  for (int run = 0; run < 2; ++run) {
    GVform->Button14->Click();
    IdleCalls(115 * 35 + 1);
    EXPECT_FALSE(Chase.ConversionFlag);
    if (run == 0) first = GVform->Label17->Caption();
  }
  // 35 letters in 115 x 35 calls of 3 ms: 12.075 s, 66 ticks.
  EXPECT_EQ(first, "36");
  EXPECT_EQ(GVform->Label17->Caption(), first);
}

TEST_F(ChaseTest, CancelStopsTheConversionAndKeepsTheLastSpeed) {
  Open();
  GVform->Button12->Click();
  GVform->Label17->SetCaption("41");
  GVform->Button14->Click();
  clock_.Advance(500);
  GVform->Button15->Click();
  EXPECT_FALSE(Chase.AdjustPanelOpen);
  EXPECT_FALSE(GVform->WPMtimer->Enabled());
  EXPECT_EQ(GVform->Label17->Caption(), "41");
  EXPECT_FALSE(GVform->Panel5->Visible());
  EXPECT_EQ(BeepCount(), 0);
  // The panel stays open and keeps keys away.
  EXPECT_EQ(Press(' '), 0);
  EXPECT_FALSE(Gv.TypingActive);
}

TEST_F(ChaseTest, TheScrollBarSetsTheAdjuster) {
  Open();
  GVform->Button12->Click();
  EXPECT_EQ(GVform->Label8->Caption(), "23001");
  GVform->ScrollBar1->SetPosition(250);
  EXPECT_EQ(Gv.Adjuster, 25001);
  EXPECT_EQ(GVform->Label8->Caption(), "25001");
  GVform->Button13->Click();
  EXPECT_FALSE(GVform->Panel4->Visible());
  EXPECT_TRUE(GVform->Panel6->Visible());
  EXPECT_FALSE(Chase.KeysBlocked);
  EXPECT_TRUE(GVform->Button12->Enabled());
  EXPECT_FALSE(GVform->Button1->Enabled());  // no pair read yet
  EXPECT_TRUE(GVform->Help1->Enabled());
}

// ---- Line pairs ----------------------------------------------------------------------------

TEST_F(ChaseTest, PairsComeInOrderAndTheLastRepeatsAtTheEnd) {
  Open({"A", "B", "C"});
  const char *expected[][2] = {{"A", "B"}, {"C", "B"}, {"C", "B"}};
  for (const auto &pair : expected) {
    Press(' ');
    EXPECT_EQ(Chase.ChaseLine1.str(), pair[0]);
    EXPECT_EQ(Chase.ChaseLine2.str(), pair[1]);
    Press(27);
  }
}

TEST_F(ChaseTest, ALongLineIsCutTo67) {
  Open({std::string(70, 'x'), "y"});
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.Length(), 67);
}

TEST_F(ChaseTest, RepeatReusesThePair) {
  Open({"one", "two", "three", "four"});
  EXPECT_FALSE(GVform->Button1->Enabled());
  Press(' ');
  Press(27);
  EXPECT_TRUE(GVform->Button1->Enabled());
  GVform->Button1->Click();
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "one");
  Press(27);
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "three");
}

}  // namespace
