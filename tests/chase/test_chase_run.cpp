// The chase run: the reveal schedule on the paced idle, scoring, the catch rule, the run's ends.
#include "chase/ChaseHarness.h"

namespace {

// One setting with the idle calls that must reveal its first three letters. Calls are counted from
// the start of the run, not from the letter before.
struct ScheduleCase {
  std::int32_t adjuster;
  // Idle calls after the start at which the first, second and third letters appear.
  std::int64_t first, second, third;
};

class RevealSchedule : public ChaseTest, public ::testing::WithParamInterface<ScheduleCase> {};

// Checks both sides of each reveal, so a letter that comes one call early fails as surely as one
// that comes late. At 23001 the loop makes 115 calls and sees no letter, makes one more and sees
// the first, then makes 114 and 1 for the second at call 231.
TEST_P(RevealSchedule, LetterNComesInTheIdleCallTheSettingGives) {
  const ScheduleCase c = GetParam();
  Open({"abcdef", "ghijkl"});
  Gv.Adjuster = c.adjuster;
  Press(' ');
  ASSERT_TRUE(Chase.Revealing);
  const std::int64_t calls[] = {c.first, c.second, c.third};
  std::int64_t done = 0;
  for (int n = 0; n < 3; ++n) {
    // The calls already made are subtracted because the table counts from the start of the run.
    IdleCalls(calls[n] - 1 - done);
    EXPECT_EQ(RevealedLetters(), n) << "before call " << calls[n];
    IdleCalls(1);
    EXPECT_EQ(RevealedLetters(), n + 1) << "after call " << calls[n];
    done = calls[n];
  }
}

// After the first letter the interval is the setting divided by 200, rounded down: 23001 gives 115
// calls, 25001 gives 125 and 301 gives 1. The first letter takes one call more than that, hence
// 116, 126 and 2.
INSTANTIATE_TEST_SUITE_P(Settings, RevealSchedule,
                         ::testing::Values(ScheduleCase{23001, 116, 231, 346}, ScheduleCase{301, 2, 3, 4},
                                           ScheduleCase{25001, 126, 251, 376}));

// A setting below 200 leaves no whole call between letters, so one call reveals all twelve and
// also has to stop the reveal clock.
TEST_F(ChaseTest, TheFastestSettingRevealsThePairInTheFirstCall) {
  Open({"abcdef", "ghijkl"});
  Gv.Adjuster = 101;
  Press(' ');
  IdleCalls(1);
  EXPECT_FALSE(Chase.Revealing);
  EXPECT_EQ(RowText(94), "abcdef");
  EXPECT_EQ(RowText(150), "ghijkl");
  EXPECT_FALSE(GVform->WPMtimer->Enabled());
}

// With no run to pace, the handler must not clear the flag, since a false value would ask the
// application for idle calls without a pause.
TEST_F(ChaseTest, AnIdleCallWithNoRunLeavesDoneAlone) {
  Open();
  bool done = true;
  GVform->AppIdle(done);
  EXPECT_TRUE(done);
}

TEST_F(ChaseTest, APerfectRunCatchesOnTheSecondLine) {
  Open({"abc", "defghij"});
  Gv.Adjuster = 301;  // one letter per idle call
  Press(' ');
  IdleCalls(5);  // "abc" and "de" shown
  Type("abc");
  EXPECT_FALSE(Chase.Caught);
  Press('d');  // one behind the cursor at "e": caught up
  EXPECT_TRUE(Chase.Caught);
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_FALSE(Chase.Revealing);
  EXPECT_TRUE(GVform->Panel3->Visible());
  EXPECT_TRUE(Chase.KeysBlocked);
  EXPECT_EQ(GVform->Label25->Caption(), "Spacebar = Begin");
  EXPECT_EQ(GVform->Label26->Caption(), "Escape = Return to Main Menu");
  EXPECT_EQ(GVform->label16->Caption(), "100%");
  // Typed letters lie under the revealed ones.
  EXPECT_EQ(RowText(94 + 20).substr(0, 3), "abc");
  EXPECT_EQ(RowText(150 + 20).substr(0, 1), "d");
}

// The reveal position is still 1, so the typist is ahead of the text. That counts as caught up and
// must not be lost as a negative gap.
TEST_F(ChaseTest, TypingAheadBlindThenTheFirstSecondLineKeyIsACatch) {
  Open({"abc", "defghij"});
  Press(' ');  // default setting: nothing shown yet
  Type("abc");
  Press('d');
  EXPECT_EQ(Chase.RevealPos2, 1);
  EXPECT_TRUE(Chase.Caught);
  EXPECT_EQ(GVform->label10->Caption().empty(), false);
}

TEST_F(ChaseTest, AMissEchoesAStarInTheErrorColourAndCounts) {
  Open({"abc", "defghij"});
  Chase.ChaseBeepOn = true;
  Press(' ');
  // Cleared after the start so that the count covers the miss alone.
  ResetBeepCount();
  Press('a');
  Press('x');
  EXPECT_EQ(Chase.ChaseErrors, 1);
  std::vector<Drawn> echo = DrawnAt(94 + 20);
  auto star = std::find_if(echo.begin(), echo.end(), [](const Drawn &d) { return d.c == '*'; });
  ASSERT_NE(star, echo.end());
  // The star stands in the second column, where the wrong key was typed, and the position moves
  // on.
  EXPECT_EQ(star->x, 42);
  EXPECT_EQ(star->colour, Gv.ChaseErrorColor);
  EXPECT_EQ(BeepCount(), 1);
  // Backspace and Space are typed keys too.
  Press(8);
  // Backspace takes nothing back: it is compared with "c", counts as the second error and fills
  // the third place of the line.
  EXPECT_EQ(Chase.ChaseErrors, 2);
  EXPECT_EQ(Chase.Typed1, 3);
}

TEST_F(ChaseTest, NoBeepWhenBeepIsOff) {
  Open({"abc", "defghij"});
  Press(' ');
  ResetBeepCount();
  Press('x');
  EXPECT_EQ(Chase.ChaseErrors, 1);
  EXPECT_EQ(BeepCount(), 0);
}

// Row 1 of `keys - 1` letters typed ahead with `misses` wrong ones, then the first row-2 key.
struct CatchCase {
  int keys, misses;
  bool catches;
};
class CatchRule : public ChaseTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchRule, TheCatchNeedsNinetyFivePercent) {
  const CatchCase c = GetParam();
  const std::string row1(std::size_t(c.keys - 1), 'a');
  Open({row1, "bcdefgh"});
  Press(' ');
  std::string keys = row1;
  // The misses go at the front of row 1, which leaves the final "b" correct, so the rule is judged
  // on exactly the given number of errors.
  for (int k = 0; k < c.misses; ++k) keys[std::size_t(k)] = 'z';
  Type(keys);
  Press('b');
  EXPECT_EQ(Chase.Caught, c.catches);
  EXPECT_EQ(Chase.CaughtLowAccuracy, !c.catches);
}

// The limit is inclusive and uses the unrounded share: 38 of 40 is exactly 95 % and catches, while
// 37 of 39 is 94.87 % and does not, although it would round to 95.
INSTANTIATE_TEST_SUITE_P(Counts, CatchRule,
                         ::testing::Values(CatchCase{40, 2, true}, CatchCase{39, 2, false}, CatchCase{20, 1, true},
                                           CatchCase{20, 2, false}, CatchCase{38, 2, false}));

// Each row-2 key is ahead of the reveal, but accuracy climbs only from 1 of 3 to 6 of 8, the 75 %
// shown, so the run can end only by running out of letters.
TEST_F(ChaseTest, TheLastLetterWithoutACatchEndsTheRun) {
  Open({"ab", "cdefgh"});
  Press(' ');
  Type("zz");  // two misses: never enough accuracy
  Type("cdefgh");
  EXPECT_FALSE(Chase.Caught);
  EXPECT_TRUE(Chase.CaughtLowAccuracy);
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_TRUE(GVform->Panel3->Visible());
  EXPECT_EQ(GVform->label15->Caption(), "2");
  EXPECT_EQ(GVform->label16->Caption(), "75%");
  // Further keys do nothing until Space.
  Press('x');
  EXPECT_EQ(Chase.ChaseErrors, 2);
}

// The first Escape ends only the run; the window stays open, and leaving it takes another Escape
// with no run active.
TEST_F(ChaseTest, EscapeMidRunQuitsWithoutFigures) {
  Open({"abc", "defghij"});
  Press(' ');
  Type("ab");
  Press(27);
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_FALSE(Chase.Revealing);
  EXPECT_TRUE(GVform->Panel3->Visible());
  for (TPanel *p : {GVform->label10, GVform->label11, GVform->label12, GVform->label13, GVform->label14,
                    GVform->label15, GVform->label16})
    EXPECT_EQ(p->Caption(), "N/A") << p->Name();
  EXPECT_EQ(GVform->Label3->Caption(), "You quit early, Ann. Try again, when ready.");
  EXPECT_TRUE(Gv.ChaseWindowOpen);
}

TEST_F(ChaseTest, EscapeWhileIdleLeavesForTheMainWindow) {
  TGVform &f = Open();
  f.SetBounds(40, 30, f.Width(), f.Height());
  EXPECT_FALSE(GVmainForm->Visible());
  EXPECT_FALSE(GVmainForm->GorvaneMenu->Enabled());
  Press(27);
  EXPECT_FALSE(Gv.ChaseWindowOpen);
  EXPECT_TRUE(Gv.WelcomePending);
  EXPECT_TRUE(GVmainForm->Visible());
  EXPECT_TRUE(GVmainForm->GorvaneMenu->Enabled());
  EXPECT_TRUE(GVmainForm->Help2->Enabled());
  EXPECT_EQ(GVmainForm->Left(), 40);
  EXPECT_EQ(GVmainForm->Top(), 30);
  // The window is only released by Escape; it is destroyed, and its pointer cleared, once the
  // posted events are delivered.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(GVform, nullptr);
  // The idle handler stays installed with nothing to do.
  bool done = true;
  ChaseAppIdle(done);
  EXPECT_TRUE(done);
}

}  // namespace
