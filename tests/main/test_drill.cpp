// The beginners' drill as a state machine: sets of keys typed through the main window's key
// handler on the manual clock, with the draws scripted.
#include <functional>

#include "main/Guide.h"
#include "main/Hands.h"
#include "support/DrillHarness.h"

namespace {
// Home Row Only without capitals draws Random(10) + 1: drill keys 1-10 are a s d f g h j k l ;.
constexpr const char *HomeRow = "asdfghjkl;";
}  // namespace

// Two flags describe where the program stands. DrillActive covers the whole stay on the drill
// screen, while TypingActive is true just during a running set. This test pins the state between
// them: the drill is open, no set runs and no target is asked for.
TEST_F(DrillTest, StartingADrill) {
  TGVmainForm &f = StartDrill(0);
  EXPECT_TRUE(Gv.DrillActive);
  EXPECT_TRUE(Gv.ModeHomeRow);
  EXPECT_EQ(f.BegDoingLabel->Caption(), "Beginners: Home Row Only");
  for (TMenuItem *m : {f.Lessons1, f.BeginnersMenu, f.IntermediateMenu, f.GorvaneMenu, f.AdvancedMenu, f.TestsMenu})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  EXPECT_FALSE(f.Panel2->Visible() || f.Panel2->Enabled() || f.Panel17->Visible());
  EXPECT_TRUE(f.Panel1->Visible() && f.Panel1->Enabled() && f.Panel1->Focused());
  EXPECT_TRUE(Gv.EnterRequired && Gv.NoCapitals && Gv.ChartShowsThisSession);
  EXPECT_FALSE(Gv.TypingActive || Gv.ColorsPanelOpen);
  EXPECT_EQ(Gv.SetSize, 10);
  // CharsDone rests at 1 between sets, not at 0. The starting Space takes it to 2 and each scored
  // key adds one, so after k keystrokes of a set it reads k + 2.
  EXPECT_EQ(Gv.CharsDone, 1);
  EXPECT_EQ(Guide.TargetChar, 0);
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_EQ(f.Label47->Caption(), "Hello, Ann! When you're ready to begin, press the spacebar.");
  EXPECT_EQ(f.RedBarLabel1->Caption(), "Spacebar = Begin");
  EXPECT_EQ(f.RedbarLabel2->Caption(), "");
  EXPECT_EQ(f.RedBarLabel3->Caption(), "Escape = Back to Main Menu");
  // label86 collects the missed keys. A single space is the empty list and misses are appended to
  // it, giving " l" and then " l/l"; a finished set without a miss shows " None" instead.
  EXPECT_EQ(f.label86->Caption(), " ");
  for (TLabel *l : {f.Label1, f.Label8, f.Label10}) EXPECT_EQ(l->Caption(), "0") << l->Name();
  for (TImage *m : {f.GreenArrow, f.GreenCheck, f.RedCross, f.RedArrow}) {
    EXPECT_FALSE(m->Visible()) << m->Name();
    // The pictures have to be loaded even though they are hidden, because the drill later just
    // switches their visibility, and an empty picture would then show nothing.
    EXPECT_FALSE(m->Picture().Empty()) << m->Name();
  }
}

// Follows one set through its phases: Space starts it, nine keys are scored and draw a new target,
// the tenth is scored without a draw, and Enter closes the set and brings up the results. The
// clock stands still until just before Enter, so the whole duration comes from that one advance.
TEST_F(DrillTest, ASetOfTenWithEnterRequired) {
  TGVmainForm &f = StartDrill(0);
  // A draw is scripted before the key that uses it, because the key handler picks the new target
  // while Press is running.
  Draw(1);  // the starting Space always draws
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_EQ(Gv.CharsDone, 2);
  EXPECT_EQ(Guide.TargetChar, 'a');
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "a");
  EXPECT_EQ(f.Label47->Caption(), "Stay at the home position and use your left hand little finger for the \"a\" key.");
  EXPECT_EQ(f.RedBarLabel1->Caption(), "Spacebar = See hands");
  EXPECT_EQ(f.RedBarLabel3->Caption(), "Escape = Quit this series");
  EXPECT_FALSE(f.Help2->Enabled());
  for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();
  for (TTimer *t : {f.BeginnersTimer, f.SecondsTimer, f.SlowLettersTimer, f.GreenArrowFlashTimer})
    EXPECT_TRUE(t->Enabled());

  // With k = 1, Draw(2) scripts s, the typed key is HomeRow[0] = 'a', CharsDone becomes 3, Label8
  // shows 1 and the target becomes HomeRow[1] = 's'. With k = 9 the typed key is l and Draw(10)
  // leaves ; as the last target.
  for (int k = 1; k <= 9; ++k) {  // nine keystrokes, each followed by a new target
    Draw(k % 10 + 1);
    Press(HomeRow[(k - 1) % 10]);
    EXPECT_EQ(Gv.CharsDone, k + 2) << k;
    EXPECT_EQ(f.Label8->Caption(), std::to_string(k));
    EXPECT_EQ(Guide.TargetChar, HomeRow[k % 10]);
    EXPECT_TRUE(f.GreenCheck->Visible());
    EXPECT_EQ(f.BegCorrectLabel->Caption(), std::string(1, HomeRow[(k - 1) % 10]));
  }
  EXPECT_EQ(Guide.TargetChar, ';');
  Press(';');  // the tenth: scored, no new target, Enter becomes the target
  // One draw by the starting Space and nine by the loop make ten. The tenth key adds none, since
  // no further letter is needed.
  EXPECT_EQ(random_.Drawn(), 10u);
  // Ten scored keys on top of the starting value of 2. With a set size of 10, this is the state in
  // which the handler waits for Enter.
  EXPECT_EQ(Gv.CharsDone, 12);
  EXPECT_EQ(f.Label8->Caption(), "10");
  EXPECT_EQ(Guide.TargetChar, '\r');
  // Enter is treated as a target like a letter, so the guide needs to know which hand to show for
  // it: the right one alone.
  EXPECT_TRUE(Guide.RightHandFlag && !Guide.LeftHandFlag);
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "<Enter>");
  // The label's width follows its text: 30 for a single key, 83 for "<Enter>" and 66 for "Done!".
  // Each change of state has to set it again.
  EXPECT_EQ(f.CharToTypeLabel->Width(), 83);
  EXPECT_EQ(f.BegCorrectLabel->Caption(), ";");
  EXPECT_TRUE(f.GreenCheck->Visible());
  EXPECT_EQ(f.Label47->Caption(), "Press <Enter> to finish this set of letters.");
  EXPECT_TRUE(f.BeginnersTimer->Enabled());
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_FALSE(f.BegStatsPanel->Visible());

  Press('x');  // a key after the last one beeps and waits on
  EXPECT_EQ(BeepCount(), 1);
  // The refused key still moves CharsDone from 12 to 13 although nothing is scored. Waiting for
  // Enter therefore cannot be recognised by the exact value 12, and repeated wrong keys keep
  // raising the counter up to its limit.
  EXPECT_EQ(Gv.CharsDone, 13);
  EXPECT_EQ(Gv.KeyStats[StatsIndex('x')].Attempts, 0);
  EXPECT_EQ(Guide.TargetChar, '\r');
  Press(' ');  // shows Enter as the target and replays the hand
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "<Enter>");
  EXPECT_EQ(f.BeginnersTimer->Interval(), 400u);

  clock_.Advance(3000);
  Press('\r');
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_EQ(Gv.CharsDone, 1);
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "Done!");
  EXPECT_EQ(f.CharToTypeLabel->Width(), 66);
  EXPECT_TRUE(f.BegStatsPanel->Visible() && f.BegStatsPanel->Enabled());
  // label14 is the duration of this set and label84 the best time so far. After the first set they
  // agree, here on the 3 seconds spent waiting for Enter.
  EXPECT_EQ(f.label14->Caption(), "3");
  EXPECT_EQ(f.label84->Caption(), "3");
  // label88 is the score of this set alone and label90 that of the whole session. They agree here
  // because no earlier keystrokes exist; after an abandoned set they can differ.
  EXPECT_EQ(f.label88->Caption(), "100%");
  EXPECT_EQ(f.label90->Caption(), "100%");
  EXPECT_EQ(f.label86->Caption(), " None");
  EXPECT_EQ(f.label92->Caption(), " Not available at this time.");
  EXPECT_EQ(f.label92->Width(), 240);
  EXPECT_EQ(f.Label8->Caption(), "10");  // the set's counts stay beside the results
  EXPECT_EQ(f.Label10->Caption(), "0");
  EXPECT_EQ(f.RedBarLabel1->Caption(), "Spacebar = Next");
  EXPECT_EQ(f.RedBarLabel3->Caption(), "Escape = Back to Main Menu");
  EXPECT_EQ(f.Label47->Caption(),
            "Press the Spacebar for another set of letters, or, press the Escape key to return to the main menu.");
  EXPECT_TRUE(f.Help2->Enabled());
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  for (TTimer *t : {f.BeginnersTimer, f.SecondsTimer, f.SlowLettersTimer, f.GreenArrowFlashTimer})
    EXPECT_FALSE(t->Enabled());
  EXPECT_FALSE(f.GreenArrow->Visible() || f.GreenCheck->Visible());
  // A finished set is counted here, whereas one left with Escape is not.
  EXPECT_EQ(Gv.SeriesCount, 1);
  EXPECT_EQ(Gv.ElapsedSeconds, 0);

  // The next Space starts a new set from zero.
  Draw(2);
  // The old results stay on the screen until this Space. It has to hide the panel, zero the
  // counts, empty the list of misses and shrink the target label from the width of "Done!" to that
  // of a single key.
  Press(' ');
  EXPECT_EQ(Gv.CharsDone, 2);
  EXPECT_FALSE(f.BegStatsPanel->Visible());
  EXPECT_EQ(f.Label8->Caption(), "0");
  EXPECT_EQ(f.label86->Caption(), " ");
  EXPECT_EQ(f.CharToTypeLabel->Width(), 30);
}

// Elsewhere a miss keeps the same target until it is typed correctly. The last keystroke of a set
// is the exception: the set's size counts keystrokes, not correct answers, so a wrong tenth key
// completes it too.
TEST_F(DrillTest, WithNoEnterAWrongTenthKeyEndsTheSetAndStaysShown) {
  TGVmainForm &f = StartDrill(0);
  f.NoEnterButton->Click();
  EXPECT_FALSE(Gv.EnterRequired);
  // The button must hand the focus back to Panel1. If it kept it, the Space meant to start a set
  // could press the button again.
  EXPECT_TRUE(f.Panel1->Focused());
  Draw(3);
  Press(' ');
  for (int k = 1; k <= 9; ++k) {
    Draw(3);
    Press('d');
  }
  Press('e');  // the tenth, wrong: not repeated, the set ends at once
  EXPECT_EQ(random_.Drawn(), 10u);
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_TRUE(f.BegStatsPanel->Visible());
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "Done!");
  EXPECT_TRUE(f.RedCross->Visible() && f.RedArrow->Visible());
  EXPECT_EQ(f.BegYouMissedLabel->Caption(), "d");
  EXPECT_EQ(f.BegByTypingLabel->Caption(), "e");
  EXPECT_EQ(f.Label10->Caption(), "1");
  // The figure is padded to three places: 9 of 10 gives " 90%", while "100%" fills the field and
  // has no leading space.
  EXPECT_EQ(f.label88->Caption(), " 90%");
  EXPECT_EQ(f.label90->Caption(), " 90%");
  EXPECT_EQ(f.label86->Caption(), " d");
  EXPECT_EQ(f.label11->Caption(), "");  // no keystroke took a whole tenth
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_TRUE(f.Help2->Enabled());
  Press('\r');  // no set runs: Enter is refused with a beep
  EXPECT_EQ(BeepCount(), 2);
}

// A miss is scored and shown but does not advance the lesson: target, hint and label stay as they
// were, and the random generator is not asked. The next draw happens on the first correct answer.
TEST_F(DrillTest, AMissRepeatsTheTargetAndItsHint) {
  TGVmainForm &f = StartDrill(0);
  Draw(9);  // l: its hint has the user's name
  Press(' ');
  const std::string hint = "Remain at the home row position, Ann, and press the \"l\" key with your right hand ring finger.";
  EXPECT_EQ(f.Label47->Caption(), hint);
  Press('k');
  EXPECT_EQ(random_.Drawn(), 1u);  // nothing drawn
  EXPECT_EQ(Guide.TargetChar, 'l');
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "l");
  EXPECT_EQ(f.Label47->Caption(), hint);
  EXPECT_EQ(f.BegYouMissedLabel->Caption(), "l");
  EXPECT_EQ(f.BegByTypingLabel->Caption(), "k");
  EXPECT_TRUE(f.RedCross->Visible() && f.RedArrow->Visible() && !f.GreenCheck->Visible());
  EXPECT_EQ(f.Label10->Caption(), "1");
  // Label8 counts keystrokes, right or wrong, so the miss raises it along with the error count in
  // Label10.
  EXPECT_EQ(f.Label8->Caption(), "1");
  EXPECT_EQ(f.label86->Caption(), " l");
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(Gv.KeyStats[StatsIndex('l')].Attempts, 1);
  EXPECT_EQ(Gv.KeyStats[StatsIndex('l')].Correct, 0);
  EXPECT_EQ(Gv.KeyStats[StatsIndex('k')].Attempts, 0);  // the target's key counts, not the typed one
  f.ButtonBegSoundOff->Click();                          // disabled during a set, but reached from code
  Press('j');
  EXPECT_EQ(BeepCount(), 1);
  // A second miss of the same target is listed again, with a slash between the entries. The list
  // is not reduced to distinct keys.
  EXPECT_EQ(f.label86->Caption(), " l/l");
  // The draw is scripted here and not before the two misses, as those must not use one.
  Draw(1);
  Press('l');
  EXPECT_EQ(random_.Drawn(), 2u);
  EXPECT_EQ(Guide.TargetChar, 'a');
  EXPECT_TRUE(f.GreenCheck->Visible() && !f.RedCross->Visible());
  EXPECT_EQ(f.BegYouMissedLabel->Caption(), "");
}

TEST_F(DrillTest, SpaceNeverCountsAndReplaysTheHandsAfter400ms) {
  TGVmainForm &f = StartDrill(0);
  Draw(6);  // h: off the home position, three frames
  Press(' ');
  // The frames of h are due at 2000, 2400 and 2800 ms. At 2500 two have been drawn and the third
  // is pending, so the Space interrupts a running animation.
  clock_.Advance(2500);  // the default delay of 2 seconds, then one step
  Press(' ');
  EXPECT_EQ(Gv.CharsDone, 2);
  // The starting Space is counted as well, so one replay gives 2.
  EXPECT_EQ(Gv.SpacePresses, 2);
  EXPECT_EQ(random_.Drawn(), 1u);
  EXPECT_EQ(Guide.TargetChar, 'h');
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "h");
  EXPECT_EQ(f.Label8->Caption(), "0");
  EXPECT_TRUE(f.BeginnersTimer->Enabled());
  EXPECT_EQ(f.BeginnersTimer->Interval(), 400u);
  EXPECT_EQ(Guide.HandStep, 1);
  // The first frame again, the right hand at its start (148, 389).
  const HandPoint first = HandOutline(false, false)[0];
  // Taken as a copy, so the number of operations noted here cannot change when the canvas draws
  // again.
  const std::vector<CanvasOp> before = f.Canvas().Ops();
  // The interrupted third frame would have come 300 ms after the Space. Silence for 399 ms shows
  // that the Space restarted the interval instead of leaving the old one to run out.
  clock_.Advance(399);
  EXPECT_EQ(f.Canvas().Ops().size(), before.size());
  clock_.Advance(1);
  ASSERT_FALSE(f.Canvas().Ops().empty());
  const CanvasOp &latest = f.Canvas().Ops().back();
  ASSERT_EQ(latest.kind, CanvasOp::Polyline);
  // An outline is drawn as offsets from the hand's position, so its first point is the position
  // plus the first offset. A later frame would put the hand elsewhere.
  EXPECT_EQ(latest.points[0], QPoint(148 + first.dx, 389 + first.dy));
  Draw(1);
  Press('h');
  EXPECT_EQ(Gv.CharsDone, 3);
  EXPECT_EQ(f.Label8->Caption(), "1");
}

TEST_F(DrillTest, EnterBeforeTheLastKeystrokeIsRefused) {
  struct Case {
    bool beep;
    int beeps;
  };
  // With beeps on, the Enter between sets and the one during the set each beep, giving 2. With
  // beeps off the same keys are refused silently, giving 0.
  for (Case c : {Case{true, 2}, Case{false, 0}}) {
    // Each case needs a fresh program: the second expects no beeps and would otherwise meet the
    // two of the first. The form is then fetched again, as the earlier reference belongs to the
    // previous run.
    ResetProgram();
    TGVmainForm &f = StartDrill(0);
    Gv.BeepOnError = c.beep;
    Press('\r');  // between sets
    Draw(1);
    Press(' ');
    Press('\r');  // during the set
    EXPECT_EQ(BeepCount(), c.beeps);
    EXPECT_EQ(Gv.CharsDone, 2);
    EXPECT_EQ(Guide.TargetChar, 'a');
    EXPECT_EQ(f.Label8->Caption(), "0");
    EXPECT_FALSE(f.Help2->Enabled());
  }
}

TEST_F(DrillTest, AKeyBetweenSetsIsIgnoredButDisablesHelp) {
  TGVmainForm &f = StartDrill(0);
  EXPECT_TRUE(f.Help2->Enabled());
  Press('a');
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_EQ(Gv.CharsDone, 1);
  EXPECT_EQ(random_.Drawn(), 0u);
  EXPECT_FALSE(f.Help2->Enabled());
  EXPECT_EQ(f.Label47->Caption(), "Hello, Ann! When you're ready to begin, press the spacebar.");
}

TEST_F(DrillTest, EscapeMidSetShowsNoResultsAndKeepsWhatWasRecorded) {
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  // 1250 ms hold twelve full tenths, so the a that follows is recorded with 12 ticks.
  clock_.Advance(1250);
  Draw(2);
  Press('a');
  Press('x');  // a miss of s
  // Escape discards what belongs to the set (counters, labels, slowest key) but leaves KeyStats
  // alone, since those figures belong to the session.
  Press('\x1b');
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_TRUE(Gv.DrillActive);
  EXPECT_FALSE(f.BegStatsPanel->Visible());
  EXPECT_EQ(Gv.CharsDone, 1);
  EXPECT_EQ(Gv.CharsDoneShown, 0);
  EXPECT_EQ(Gv.ErrorCount, 0);
  EXPECT_EQ(f.Label8->Caption(), "0");
  EXPECT_EQ(f.Label10->Caption(), "0");
  EXPECT_EQ(f.Label1->Caption(), "0");
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "");
  EXPECT_EQ(Gv.SlowestChar, 0);
  EXPECT_TRUE(f.Help2->Enabled());
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_EQ(f.RedBarLabel1->Caption(), "Spacebar = Next");
  EXPECT_EQ(f.Label47->Caption(),
            "Press the Spacebar for another set of letters, or, press the Escape key to return to the main menu.");
  for (TTimer *t : {f.BeginnersTimer, f.SecondsTimer, f.SlowLettersTimer, f.GreenArrowFlashTimer})
    EXPECT_FALSE(t->Enabled());
  // For these letters the index into KeyStats equals the drill key number: 1 is a and 2 is s. The
  // x was typed while s was asked for, so the miss is booked on s.
  EXPECT_EQ(Gv.KeyStats[1].Attempts, 1);
  EXPECT_EQ(Gv.KeyStats[1].SumTicks, 12);
  EXPECT_EQ(Gv.KeyStats[2].Attempts, 1);
  EXPECT_EQ(Gv.SeriesCount, 0);

  // The keystrokes count in the next set's session figure.
  Draw(3);
  Press(' ');
  for (int k = 1; k <= 9; ++k) {
    Draw(3);
    Press('d');
  }
  Press('d');
  Press('\r');
  EXPECT_EQ(f.label88->Caption(), "100%");
  // The abandoned set left one hit (a) and one miss (s), and this set adds ten hits. 11 of 12 is
  // 91.67 percent, shown rounded as 92, while label88 ignores the earlier two keys.
  EXPECT_EQ(f.label90->Caption(), " 92%");  // 11 of 12

  // Escape acts on the state it finds. During a set it ends just the set and stays in the drill;
  // between sets it leaves the drill, clears the lesson's mode flag and gives the menus back.
  Press('\x1b');  // between sets: back to the opening screen
  EXPECT_FALSE(Gv.DrillActive);
  EXPECT_FALSE(Gv.ModeHomeRow);
  EXPECT_TRUE(f.Panel2->Visible() && f.Panel2->Enabled());
  EXPECT_FALSE(f.Panel1->Visible() || f.Panel1->Enabled() || f.BegStatsPanel->Visible());
  for (TMenuItem *m : {f.Lessons1, f.BeginnersMenu, f.IntermediateMenu, f.Help2}) EXPECT_TRUE(m->Enabled());
  for (TButton *b : f.DrillButtons()) {
    EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(b->Visible()) << b->Name();
  }
  Press(' ');  // the drill is off
  EXPECT_FALSE(Gv.TypingActive);
}

TEST_F(DrillTest, KeysAreIgnoredWhilePanelsOrHelpAreOpen) {
  // Pointers to members let one loop raise each flag in turn. After the flag is lowered the same
  // Space starts a set, which shows that the flag alone was holding it back.
  for (bool MainState::*flag : {&MainState::ChartShowing, &MainState::ColorsPanelOpen, &MainState::HelpWindowOpen}) {
    ResetProgram();
    TGVmainForm &f = StartDrill(0);
    Gv.*flag = true;
    Press(' ');
    EXPECT_FALSE(Gv.TypingActive);
    // A key ignored between sets switches Help off, but one ignored because of an open panel does
    // not. The test for open panels therefore has to come before that step.
    EXPECT_TRUE(f.Help2->Enabled());
    Gv.*flag = false;
    Draw(1);
    Press(' ');
    EXPECT_TRUE(Gv.TypingActive);
  }
}

// Time is counted by a timer that ticks each tenth of a second, not measured from the key itself.
// Scoring a key books the ticks on its target and sets CharTicks to 0; a Space leaves the count
// running.
TEST_F(DrillTest, KeyTimesAreTenthsSinceThePreviousScoredKey) {
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  clock_.Advance(1250);  // 12 ticks since the Space
  Draw(2);
  Press('a');
  clock_.Advance(300);
  Press(' ');  // a Space does not restart the count
  clock_.Advance(1500);  // 18 in all
  Draw(3);
  Press('s');
  clock_.Advance(1800);  // 18 again: the earlier stays the slowest
  Draw(1);
  Press('d');
  // The tick timer keeps its own rhythm and is not restarted by a key. The previous key came at
  // 4850 ms, so the ticks at 4900, 5000, 5100, 5200 and 5300 fall into these 450 ms: five, not
  // four.
  clock_.Advance(450);  // 5
  Draw(1);
  Press('a');
  EXPECT_EQ(Gv.KeyStats[1].Attempts, 2);
  EXPECT_EQ(Gv.KeyStats[1].SumTicks, 17);
  // Twelve and five ticks make 17 over two attempts; the average is cut to a whole number, 8.
  EXPECT_EQ(Gv.KeyStats[1].AvgTicks, 8);
  EXPECT_EQ(Gv.KeyStats[2].SumTicks, 18);
  EXPECT_EQ(Gv.KeyStats[3].SumTicks, 18);
  EXPECT_EQ(Gv.SlowestTicks, 18);
  EXPECT_EQ(Gv.SlowestChar, 's');
  EXPECT_EQ(Gv.CharTicks, 0);
  // The set's end shows the slowest key and clears the record.
  for (int k = 5; k <= 9; ++k) {
    Draw(1);
    Press('a');
  }
  Press('a');
  Press('\r');
  EXPECT_EQ(f.label11->Caption(), "s");
  // The record is cleared as soon as it has been shown. Otherwise the 18 ticks would carry over,
  // and a quicker next set would still name s.
  EXPECT_EQ(Gv.SlowestChar, 0);
  EXPECT_EQ(Gv.SlowestTicks, 0);
}

// The last letter does not stop the seconds when Enter is required: nine pass while typing and
// three more while waiting. The results keep the 12, while the running text in Gv goes back to 0
// for the next set.
TEST_F(DrillTest, TheSecondsOfASetIncludeTheWaitForEnter) {
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  for (int k = 1; k <= 9; ++k) {
    clock_.Advance(1000);
    Draw(1);
    Press('a');
  }
  Press('a');
  EXPECT_EQ(f.Label1->Caption(), "9");
  clock_.Advance(3000);
  EXPECT_EQ(f.Label1->Caption(), "12");
  Press('\r');
  EXPECT_EQ(f.label14->Caption(), "12");
  EXPECT_EQ(Gv.SecondsText.str(), "0");
}

TEST_F(DrillTest, BestTimeOverSetsAndAfterRaisingTheSetSize) {
  TGVmainForm &f = StartDrill(0);
  f.NoEnterButton->Click();
  // Runs one complete set of the current size and returns the best time shown afterwards. It
  // relies on "No Enter", so that the last letter closes the set.
  auto set = [&](int seconds) {
    Draw(1);
    Press(' ');
    for (int k = 1; k <= Gv.SetSize; ++k) {
      // The whole duration is placed before the last key, because the timers are stopped once that
      // key has ended the set.
      if (k == Gv.SetSize) clock_.Advance(seconds * 1000);
      // The last key takes no draw; one scripted for it would be left over and handed to the next
      // set.
      if (k < Gv.SetSize) Draw(1);
      Press('a');
    }
    return f.label84->Caption();
  };
  EXPECT_EQ(set(15), "15");
  EXPECT_EQ(set(18), "15");
  EXPECT_EQ(set(12), "12");
  f.ButtonDo10->Click();  // a smaller or the same size leaves the best time
  EXPECT_EQ(Gv.BestTime, 12);
  f.ButtonDo20->Click();
  // 999 stands for "no best time yet". A larger set takes longer, so the old time would be hard to
  // beat: raising the size from 10 to 20 forgets the 12 seconds, and the next result, 40, becomes
  // the best.
  EXPECT_EQ(Gv.BestTime, 999);
  EXPECT_EQ(set(40), "40");
  f.ButtonDo20->Click();
  EXPECT_EQ(Gv.BestTime, 40);
  f.ButtonDo30->Click();
  EXPECT_EQ(Gv.BestTime, 999);
  f.ButtonDo20->Click();
  // Going down from 30 to 20 does not bring back the 40 seconds once reached with 20 letters; a
  // best time given up is gone.
  EXPECT_EQ(Gv.BestTime, 999);
  EXPECT_EQ(Gv.SetSize, 20);
  Gv.SeriesCount = 30000;
  set(50);
  // At 30000 the counter does not go on to 30001. The next finished set puts it back to 10.
  EXPECT_EQ(Gv.SeriesCount, 10);
}

TEST_F(DrillTest, OptionButtonsSetTheirOptionAndParkTheFocus) {
  TGVmainForm &f = StartDrill(0);
  struct Case {
    TButton *button;
    const char *caption, *hint;
    std::function<bool()> set;
  };
  // The order matters. Beep, Enter and capitals are first switched away from their starting value
  // and then back, so either click has to change something to pass.
  const Case cases[] = {
      {f.ButtonDo10, "10 Letters", "Do 10 letters before pausing", [] { return Gv.SetSize == 10; }},
      {f.ButtonDo30, "30 Letters", "Do 30 letters before pausing", [] { return Gv.SetSize == 30; }},
      {f.ButtonDo20, "20 Letters", "Do 20 letters before pausing", [] { return Gv.SetSize == 20; }},
      {f.ButtonBegSoundOff, "Beep Off", "No beep on error", [] { return !Gv.BeepOnError; }},
      {f.ButtonBegSoundOn, "Beep On", "Beep on error", [] { return Gv.BeepOnError; }},
      {f.NoEnterButton, "No Enter", "No <Enter> required after each set", [] { return !Gv.EnterRequired; }},
      {f.AddEnterButton, "Add Enter", "<Enter> required after each set", [] { return Gv.EnterRequired; }},
      {f.Button7, "Add Capitals", "Add about 50% capitals", [] { return !Gv.NoCapitals; }},
      {f.Button6, "No Capitals", "Do lower case only", [] { return Gv.NoCapitals; }},
  };
  for (const Case &c : cases) {
    // The focus is first moved off Panel1. Without this, the check after the click would also pass
    // for a button that leaves the focus alone.
    f.ButtonHandDelay->SetFocus();
    EXPECT_EQ(c.button->Caption(), c.caption);
    EXPECT_EQ(c.button->Hint(), c.hint);
    c.button->Click();
    EXPECT_TRUE(c.set()) << c.caption;
    EXPECT_TRUE(f.Panel1->Focused()) << c.caption;
  }
  EXPECT_EQ(f.ViewChartButton->Hint(), "Pick from 4 charts");
}

TEST_F(DrillTest, CapitalsAndTheAmpersandAsTheTargetShows) {
  TGVmainForm &f = StartDrill(0);
  f.Button7->Click();  // capitals: Home Row draws Random(109) + 1 within 1-10 and 101-109
  // Numbers 101 to 109 are the capitals of drill keys 1 to 9. Key 7 is j, so 107 gives J.
  Draw(107, 109);      // J
  Press(' ');
  EXPECT_EQ(Guide.TargetChar, 'J');
  // Shift is pressed by the hand that does not type the letter: J belongs to the right hand, so
  // the left Shift is asked for.
  EXPECT_TRUE(Guide.LeftShiftNeeded);
  EXPECT_EQ(f.Label47->Caption(),
            "Press the left shift key first, then use your right hand index finger for the \"J\" key.");
  Press('j');  // a miss: the capital stays, its Shift flag again
  EXPECT_EQ(Guide.TargetChar, 'J');
  EXPECT_TRUE(Guide.LeftShiftNeeded);
  // A capital has no statistics of its own. The missed J is booked under j, and the typed j earns
  // no credit.
  EXPECT_EQ(Gv.KeyStats[StatsIndex('j')].Attempts, 1);
  EXPECT_EQ(Gv.KeyStats[StatsIndex('j')].Correct, 0);
  // The first Escape ends the set and the second leaves the drill, which gives the menus back so
  // that another lesson can be chosen.
  Press('\x1b');
  Press('\x1b');

  f.SymbolsOnlyMenuItem->Click();  // & is drill key 55 of 68
  Draw(55, 68);
  Press(' ');
  // In a caption a single "&" marks the next character as a shortcut and is not shown itself. It
  // has to be doubled to appear once.
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "&&");
  Press('7');
  EXPECT_EQ(f.BegYouMissedLabel->Caption(), "&&");
  EXPECT_EQ(f.label86->Caption(), " &&");
  // Key 1 is the letter a, which the symbols lesson does not take, so a second draw follows and 30
  // gives the "!".
  Draw(1, 68);
  Draw(30, 68);
  Press('&');
  EXPECT_EQ(f.BegCorrectLabel->Caption(), "&&");
  EXPECT_EQ(Guide.TargetChar, '!');
}

TEST_F(DrillTest, LeavingDoEverythingSwitchesCapitalsOffAgain) {
  StartDrill(9);
  // The script takes the generator's own result, counted from 0, so 0 of 126 stands for drill key
  // 1.
  random_.PushResult(0, 126);
  Press(' ');
  EXPECT_FALSE(Gv.NoCapitals);  // each draw of Do Everything takes capitals
  Press('\x1b');
  Press('\x1b');
  // Capitals were switched on by the lesson, not chosen by the user. Leaving has to undo that, or
  // the next lesson would draw capitals too.
  EXPECT_TRUE(Gv.NoCapitals);
  EXPECT_FALSE(Gv.ModeEverything);
}

TEST_F(DrillTest, TheArrowBlinksWhileASetRuns) {
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  EXPECT_FALSE(f.GreenArrow->Visible());
  clock_.Advance(400);
  EXPECT_TRUE(f.GreenArrow->Visible());
  clock_.Advance(400);
  EXPECT_FALSE(f.GreenArrow->Visible());
  clock_.Advance(400);
  EXPECT_TRUE(f.GreenArrow->Visible());
  // Escape arrives while the arrow is in its visible phase. It has to hide the arrow as well as
  // stop the timer, since no later tick would do it.
  Press('\x1b');
  EXPECT_FALSE(f.GreenArrow->Visible());
  clock_.Advance(2000);
  EXPECT_FALSE(f.GreenArrow->Visible());
}

// The flash timer serves two drills and chooses by their flags. The beginners' drill is not open
// here, so each tick turns to the prompt in Panel20, which is blanked on the first tick and
// restored on the second.
TEST_F(DrillTest, TheFlashTimerBlinksTheLinesDrillsPrompt) {
  TGVmainForm &f = Ready();
  Gv.LinesModeActive = true;
  f.GreenArrowFlashTimer->SetEnabled(true);
  clock_.Advance(400);
  EXPECT_EQ(f.Panel20->Caption(), "");
  EXPECT_EQ(f.Panel20->Color(), 0x00808080u);
  clock_.Advance(400);
  EXPECT_EQ(f.Panel20->Caption(), "Press the <Spacebar> to start");
  EXPECT_EQ(f.Panel20->Color(), 0x00C0C0C0u);
  EXPECT_FALSE(f.GreenArrow->Visible());  // the drill's arrow only while the drill is on
}

TEST_F(DrillTest, TheKeyClockStartsAgainAtOneAboveTwoBillion) {
  TGVmainForm &f = Create();
  // Each pair holds the count before and after one tick. 1,999,999,999 may still reach two
  // billion, but the next tick starts again at 1, well before a 32-bit int would overflow at
  // 2,147,483,647. The handler is called directly, as no clock could be run that far.
  for (auto [before, after] : {std::pair{1'999'999'999, 2'000'000'000}, std::pair{2'000'000'000, 1}}) {
    Gv.CharTicks = before;
    f.SlowLettersTimerTimer();
    EXPECT_EQ(Gv.CharTicks, after);
  }
}

TEST_F(DrillTest, TheTargetRowByStateAndScreenWidth) {
  struct Case {
    int width;
    // Bevel5 width, GreenArrow left, CharToTypeLabel width, Bevel13 width; the Enter that ends the
    // set first resets the row, so "Done!" finds the arrow back beside a key's box.
    int key[4], enter[4], done[4];
  };
  const Case cases[] = {
      {1024, {253, 473, 30, 32}, {300, 523, 83, 85}, {253, 473, 66, 68}},
      {640, {201, 374, 24, 26}, {238, 413, 66, 68}, {201, 374, 52, 54}},
  };
  for (const Case &c : cases) {
    ResetProgram();
    // The width is replaced after the reset and before the drill is started, so the layout is
    // worked out for this screen from the beginning.
    Screen.Override(c.width, 96);
    TGVmainForm &f = StartDrill(0);
    // Reads the four values in the order used by the arrays of Case. In each expected row the last
    // is the label's width plus 2, the frame around it.
    auto row = [&f] { return std::vector<int>{f.Bevel5->Width(), f.GreenArrow->Left(), f.CharToTypeLabel->Width(), f.Bevel13->Width()}; };
    Draw(1);
    Press(' ');
    EXPECT_EQ(row(), std::vector<int>(c.key, c.key + 4)) << c.width;
    for (int k = 1; k <= 9; ++k) {
      Draw(1);
      Press('a');
    }
    Press('a');
    EXPECT_EQ(row(), std::vector<int>(c.enter, c.enter + 4)) << c.width;
    Press('\r');
    EXPECT_EQ(row(), std::vector<int>(c.done, c.done + 4)) << c.width;
  }
  // At exactly 650 the stored sizes stay in every state.
  ResetProgram();
  // 650 lies between the two layouts, and neither set of sizes is applied. Even "<Enter>" leaves
  // the label at 30 and Bevel5 at 253.
  Screen.Override(650, 96);
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  for (int k = 1; k <= 9; ++k) {
    Draw(1);
    Press('a');
  }
  Press('a');
  EXPECT_EQ(f.Bevel5->Width(), 253);
  EXPECT_EQ(f.CharToTypeLabel->Width(), 30);
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "<Enter>");
}

// ---- Faults of the old drill, mended ------------------------------------------------------------

// A typed "&" shows as "&" in the answer panels; a set without a slowest key shows none.
TEST_F(DrillTest, MendedTheTypedAmpersandAndAnEmptySlowestKey) {
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  Press('&');
  EXPECT_EQ(f.BegByTypingLabel->Caption(), "&&");  // one "&" on the panel
  f.NoEnterButton->Click();
  // The wrong "&" was the first keystroke and kept a as the target without a draw, so the loop
  // starts at 2 and the closing "&" is the tenth.
  for (int k = 2; k <= 9; ++k) {
    Draw(1);
    Press('a');
  }
  Press('&');  // the last keystroke, wrong, ends the set
  EXPECT_EQ(f.BegByTypingLabel->Caption(), "&&");
  EXPECT_EQ(f.label11->Caption(), "");
}

// CharsDone and SpacePresses stop at their limit.
TEST_F(DrillTest, MendedCountersStopAtTheirLimit) {
  TGVmainForm &f = StartDrill(0);
  Draw(1);
  Press(' ');
  for (int k = 1; k <= 9; ++k) {
    Draw(1);
    Press('a');
  }
  Press('a');  // waiting for Enter
  // The counter is set close to the top of a signed 16-bit number, 32767. The first x reaches it
  // and the second must leave it there; wrapping to a negative value would make the set look
  // unfinished.
  Gv.CharsDone = 32766;
  Press('x');
  Press('x');
  EXPECT_EQ(Gv.CharsDone, 32767);
  EXPECT_EQ(Guide.TargetChar, '\r');
  Gv.SpacePresses = 32767;
  Press(' ');
  EXPECT_EQ(Gv.SpacePresses, 32767);
  EXPECT_EQ(f.CharToTypeLabel->Caption(), "<Enter>");
  // A counter stuck at its limit must not block the way out: Enter still closes the set and puts
  // CharsDone back to 1.
  Press('\r');
  EXPECT_TRUE(f.BegStatsPanel->Visible());
  EXPECT_EQ(Gv.CharsDone, 1);
}
