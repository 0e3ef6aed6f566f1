// The comment step as runs follow each other: welcome and second run, predictions and their
// answers, milestones, counters across openings, the tones, and the comment box's text.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "chase/test_comments_fixture.h"

namespace {

// A caught run carries only the figures given here. The rest keep the defaults of RunFigures, such
// as accuracy 100 and gap 20, so tests add newBest or accuracy themselves.
RunFigures Catch(int best = 30, int speed = 40) {
  RunFigures r;
  r.caught = true;
  r.best = best;
  r.speed = speed;
  return r;
}
// A missed run leaves farBehind false, so Miss(20) is neither in a band nor far behind and ends at
// the speed note. A test that wants the far-behind lists has to set that flag itself.
RunFigures Miss(int gap, int accuracy = 97, int speed = 40) {
  RunFigures r;
  r.gap = gap;
  r.accuracy = accuracy;
  r.speed = speed;
  return r;
}

TEST_F(CommentTest, WelcomeThenSecondRunThenCatchComments) {
  // The welcome takes this catch although its best of 65 would earn the 60 wpm milestone. The
  // milestone is still marked as reached, which is why the later Catch(65) goes to an ordinary
  // roll.
  EXPECT_EQ(Finish(Catch(65)),
            "Welcome, Ann! I'll begin tracking your statistics so I can make appropriate comments on your progress, "
            "or lack of it. Be sure to get the GV speed adjusted to where you want it.");
  EXPECT_FALSE(Gv.WelcomePending);
  EXPECT_EQ(Gv.ChaseTries, 2);
  EXPECT_TRUE(Comments.Over60);  // reached on the welcome run: never announced

  RunFigures lowCatch = Miss(20, 93);
  lowCatch.lowAccuracy = true;  // caught up below 95%: no counted catch
  // Without Caught the second run reads as a miss, and the low-accuracy flag neither changes the
  // text nor raises LowAccuracyCatches.
  EXPECT_EQ(Finish(lowCatch), "No catch on your second try. If you need to, Ann, continue adjusting the GV speed.");
  EXPECT_EQ(Gv.ChaseTries, 3);
  EXPECT_EQ(Gv.LowAccuracyCatches, 1);

  Roll(1, 10);
  EXPECT_EQ(Finish(Catch(65)), "Lucky catch, Ann!");
  EXPECT_EQ(Gv.ChaseTries, 4);

  CloseAndReopen();
  EXPECT_EQ(Gv.ChaseTries, 1);
  // Five behind would be band 5 on a later run, but the pending welcome comes first. The first 13
  // characters are just the greeting with the name.
  EXPECT_EQ(Finish(Miss(5)).substr(0, 13), "Welcome, Ann!");
  EXPECT_EQ(Finish(Catch()), "Good typing, Ann, you caught the GV cursor on your second try! Continue adjusting the "
                             "speed, if you need to.");
  EXPECT_EQ(Gv.ChaseTries, 3);
  EXPECT_EQ(Gv.GapCount5, 1);  // welcome and second run count no band
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, SpeedNoteWhenTheMissedCatchSaysNothing) {
  FromThirdRun(7);
  // The speed note is no counted comment: ChaseTries stays at 7, where a welcome, band, catch or
  // answer comment raises it by one.
  EXPECT_EQ(Finish(Miss(20)), "Note: The speed may be adjusted much too fast. Slow it down, if you need to.");
  EXPECT_EQ(Gv.ChaseTries, 7);
  RunFigures caughtUpLateAt95 = Miss(20, 95);
  caughtUpLateAt95.lowAccuracy = true;  // below 95% at the catch-up, 95% at the end
  // The final accuracy of 95 rules out the low-accuracy comment, and gap 20 rules out a band, so
  // the run falls through to the speed note with both counters unchanged.
  EXPECT_EQ(Finish(caughtUpLateAt95), "Note: The speed may be adjusted much too fast. Slow it down, if you need to.");
  EXPECT_EQ(Gv.ChaseTries, 7);
  EXPECT_EQ(Gv.LowAccuracyCatches, 1);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, SpeedCountsAsLoweredFromThreeWpmBelowTheSavedSetting) {
  // The saved speed is 40. A catch at 40 or 38 counts as unchanged, while 37, three below, counts
  // as lowered and brings the text that quotes the saved 40.
  struct Case {
    int speed;
    const char *answer;
  } cases[] = {
      {40, "You were out for revenge! Right, Ann?"},
      {38, "You were out for revenge! Right, Ann?"},
      {37, "You can't fool your own computer, Ann! Look at the GV WPM setting to the left. Last time it was set at 40 "
           "WPM's. It looks like you lowered the speed to make that catch. Put it Baaa-aaack!!"},
  };
  for (const Case &c : cases) {
    FromThirdRun();
    Roll(3, 10);  // band 8-9, list A, entry 3: predicts and saves the speed
    EXPECT_EQ(Finish(Miss(9, 97, 40)),
              "You had the needed accuracy, but you were 8 to 9 letters behind the GV cursor. I guarantee you will "
              "fail to catch up next time, too. Try me, Ann!");
    EXPECT_TRUE(Comments.PredictionGap8to9);
    EXPECT_EQ(Comments.PredictionSpeed, 40);
    // The answer draws no roll, so each pass scripts only the one for its miss. It also clears the
    // flag; a flag left set would turn the next pass's miss into an answer.
    EXPECT_EQ(Finish(Catch(30, c.speed)), c.answer) << c.speed;
    EXPECT_FALSE(Comments.PredictionGap8to9);
  }
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, SavedSpeedKeepsAFastSettingWhole) {
  FromThirdRun();
  Roll(7, 10);  // band 8-9, list A, entry 7 in the first half: the certain prediction
  // The speed of 70000 does not fit in 16 bits: cut to that width it would become 4464, and the
  // checks below would fail. Letter 3 of a 40-letter row lies in the first half, which entry 7
  // needs to predict.
  RunFigures fast = Miss(8, 100, 70000);
  fast.letter = 3;
  Finish(fast);
  ASSERT_TRUE(Comments.PredictionGap8to9Certain);
  EXPECT_EQ(Comments.PredictionSpeed, 70000);
  // At 69998 the speed is two below the saved 70000 and so not lowered. The 69997 further down is
  // three below and gets the text about a reduction.
  EXPECT_EQ(Finish(Miss(20, 100, 69998)), "You're adding to my arrogance!");

  Roll(9, 10);  // ordinary taunting catch 9: no catch next time, saves the speed
  EXPECT_EQ(Finish(Catch(30, 70000)), "You won't catch up next time, Ann! Believe me, I know.");
  EXPECT_EQ(Finish(Miss(20, 100, 69997)),
            "I detect a reduction in GV speed! I told you, Ann, I know everything!");

  Roll(3, 10);
  Finish(Miss(9, 100, 70000));
  // Only the part with the number is searched for, because the point is that the saved speed is
  // printed whole and not cut short.
  EXPECT_NE(Finish(Catch(30, 69000)).find("Last time it was set at 70000 WPM's."), std::string::npos);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, PendingPredictionsAreAnsweredOnePerRunInTheirOrder) {
  FromThirdRun();
  Roll(9, 10);
  Finish(Catch());  // taunting: no catch next time
  ASSERT_TRUE(Comments.PredictionNoCatch);

  BeKind();
  Roll(3, 10);  // the encouraging tone does not answer PredictionNoCatch: band 3 comment
  // PredictionNoCatch is still pending here but has no answer in this tone, so the run goes on to
  // its band roll. Entry 3 of band 3 then adds a second pending prediction.
  EXPECT_EQ(Finish(Miss(3)),
            "You were within three letters of catching up in row two. I bet you will catch up next time!");
  EXPECT_TRUE(Comments.PredictionGap3);
  EXPECT_TRUE(Comments.PredictionNoCatch);

  GetMean();
  // With two predictions pending, the one for band 3 is answered first and the other waits for the
  // next run. One run must not clear both.
  EXPECT_EQ(Finish(Miss(3)), "I know everything!");
  EXPECT_FALSE(Comments.PredictionGap3);
  EXPECT_EQ(Finish(Catch()), "When did I say, \"Believe me, I know\"?");
  EXPECT_FALSE(Comments.PredictionNoCatch);
  // Only the first Miss(3) was a band comment, so the counter went from 1 to 2. ChaseTries rose on
  // all four runs, answers included, from 3 to 7.
  EXPECT_EQ(Gv.GapCount3, 2);  // answers raise no band counter
  EXPECT_EQ(Gv.ChaseTries, 7);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, AnAnswerReplacesMilestoneAndNewBestAndCountsTheMilestone) {
  FromThirdRun();
  // The flag is set by hand, which spares the new-best roll that would normally make this
  // prediction.
  Comments.PredictionNewHigh = true;
  RunFigures r = Catch(85);
  r.newBest = true;
  // Three comments compete for this run: the answer, the 80 wpm milestone and the new best. The
  // answer wins without a roll, yet the milestone flags are set, so the same best of 85 is not
  // announced on the next run.
  EXPECT_EQ(Finish(r), "Stop it! Show off!");
  EXPECT_TRUE(Comments.Over80 && Comments.Over70 && Comments.Over60);
  r.newBest = false;
  Roll(6, 10);
  EXPECT_EQ(Finish(r), "I hate it when you do so well, Ann!");
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, MilestonesRiseOncePerOpeningOnTheOpeningsBest) {
  FromThirdRun();
  // A best of 85 passes 60, 70 and 80 at once, but only the highest is announced. The repeat with
  // a new best therefore goes to the five-entry new-best roll.
  EXPECT_EQ(Finish(Catch(85)), "That's the first time you typed 80 wpm's or better this session while catching up!");
  RunFigures again = Catch(85);
  again.newBest = true;
  Roll(3, 5);
  EXPECT_EQ(Finish(again), "Oh yea! A new high Best WPM speed! Let's see you do that again!");

  CloseAndReopen();
  // These two catches use up the welcome and the second-run comment of the new opening. A best of
  // 50 reaches no milestone, so the flags are still clear for the runs below.
  Finish(Catch(50));
  Finish(Catch(50));
  Roll(2, 10);
  RunFigures uncaught62 = Miss(2, 97);
  uncaught62.best = 62;
  EXPECT_EQ(Finish(uncaught62), "You almost caught up, but close only counts in horseshoes!");
  EXPECT_FALSE(Comments.Over60);  // a missed-catch comment does not count milestones
  // This miss brings the best back to 30 and earns the speed note. The 60 wpm milestone is still
  // open, so the next catch at 62 announces it.
  Finish(Miss(20));
  EXPECT_EQ(Finish(Catch(62)), "That's the first time you typed 60 wpm's or better this session while catching up!");
  EXPECT_EQ(Finish(Catch(72)), "That's the first time you typed 70 wpm's or better this session while catching up!");
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, BandCountLastsForTheProgramAcrossOpenings) {
  FromThirdRun();
  Roll(1, 10);
  Finish(Miss(2));
  CloseAndReopen();
  FromThirdRun();
  Roll(4, 10);
  // The counter starts at 1 and the first miss made it 2, a value that survives the reopening.
  // With 2 the text gives no count. The next miss finds 3 and prints 3, since the number is taken
  // before the counter is raised.
  EXPECT_EQ(Finish(Miss(2, 96)), "You just came within two letters of making a catch. Not only that, you had 96% "
                                 "accuracy. I think you got chicken, Ann!");
  Roll(4, 10);
  EXPECT_EQ(Finish(Miss(2)), "You came within 2 letters of making a catch with the required minimum accuracy (95%). "
                             "You did that 3 times so far. Must be frustrating!");
  BeKind();
  Roll(4, 10);
  EXPECT_EQ(Finish(Miss(2)), "You came within 2 letters of making a catch with the required minimum accuracy (95%).");
  EXPECT_EQ(Gv.GapCount2, 5);

  Roll(1, 4);  // 7 is band 6-7 and prints 7; 11 is band 10-12 and counts nowhere
  // Accuracy 80 is below 95, so the entry comes from the shorter list with its roll of 4.
  RunFigures seven = Miss(7, 80);
  seven.errors = 9;
  EXPECT_EQ(Finish(seven), "You were 7 behind the GV cursor on that one, and made 9 errors. Sometimes bad things "
                           "happen to wonderful people, Ann!");
  Roll(6, 10);
  EXPECT_EQ(Finish(Miss(11)), "Few misses (if any), but not enough speed.");
  EXPECT_EQ(Gv.GapCount6to7, 2);
  EXPECT_EQ(Gv.GapCount8to9, 1);
  EXPECT_EQ(Gv.GapCount5, 1);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, LowAccuracyCommentsBelow95AndTheirCount) {
  FromThirdRun();
  // Five behind would fit band 5, but the low-accuracy comment takes precedence, and GapCount5
  // stays at 1 as checked below.
  RunFigures r = Miss(5, 93);
  r.lowAccuracy = true;
  Roll(7, 8);
  // LowAccuracyCatches starts at 1, which selects the "first time" text. Entry 4 then raises it
  // from 2 to 3, so the third run prints 3 and leaves 4.
  EXPECT_EQ(Finish(r), "Sure, you caught up! But you missed too many  letters. That's the first time you've done "
                       "that, so far.");
  Roll(4, 8);
  EXPECT_EQ(Finish(r), "Look at your accuracy to the left. 93% is not good enough for me to recognize your catch! "
                       "Try typing the right letters!");
  Roll(7, 8);
  EXPECT_EQ(Finish(r), "Sure, you caught up! But you missed too many letters. You've done that 3 times today.");
  EXPECT_EQ(Gv.LowAccuracyCatches, 4);
  EXPECT_EQ(Gv.GapCount5, 1);
  // The caption of label16 is "93%"; the texts get the digits without the percent sign.
  EXPECT_EQ(Comments.AccuracyText, "93");
  EXPECT_EQ(Comments.AccuracyText2, "93");

  r.accuracy = 95;  // caught up below 95%, ended at 95%: the band comment
  Roll(10, 10);
  EXPECT_EQ(Finish(r), "Five behind, try again!");
  EXPECT_EQ(Gv.LowAccuracyCatches, 4);

  r.accuracy = 93;
  // A pending prediction is answered even on a low-accuracy catch. No roll is scripted for it, and
  // the count must stay at 4.
  Comments.PredictionGap10to12 = true;
  EXPECT_EQ(Finish(r), "I was only kidding! I knew you wouldn't.");
  EXPECT_EQ(Gv.LowAccuracyCatches, 4);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, RollsAreReseededWhereTheProgramReseeds) {
  struct Case {
    const char *what;
    RunFigures run;
    std::vector<std::pair<int, int>> rolls;
    // How often the random source is reseeded during the run. This is no count of rolls: the speed
    // note draws nothing and still reseeds twice, while an ordinary catch draws twice on one
    // seeding.
    int seeds;
  };
  RunFigures lowAccuracy = Miss(20, 93);
  lowAccuracy.lowAccuracy = true;
  RunFigures far = Miss(20, 97);
  far.farBehind = true;
  const Case cases[] = {
      {"ordinary catch with a second roll", Catch(), {{2, 10}, {1, 2}}, 1},
      {"new best", [] { RunFigures r = Catch(); r.newBest = true; return r; }(), {{1, 5}}, 1},
      {"band", Miss(4), {{1, 10}}, 2},
      {"low accuracy with a second roll", lowAccuracy, {{8, 8}, {2, 2}}, 3},
      {"far behind", far, {{1, 11}}, 2},
      {"speed note", Miss(20), {}, 2},
  };
  // The cases share one opening. A case whose roll left a prediction pending would make the next
  // run an answer, which takes no roll and breaks the counts.
  for (const Case &c : cases) {
    FromThirdRun();
    for (auto [k, n] : c.rolls) Roll(k, n);
    const int before = rnd.Seeds();
    Finish(c.run);
    EXPECT_EQ(rnd.Seeds() - before, c.seeds) << c.what;
    if (!c.rolls.empty()) {
      // A second roll overwrites the first in CommentRoll: after {2, 10} and {1, 2} it holds 1.
      EXPECT_EQ(Comments.CommentRoll, c.rolls.back().first) << c.what;
    }
  }
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, FarBehindListsByAccuracyAndTries) {
  RunFigures r = Miss(20, 96);
  r.farBehind = true;
  FromThirdRun(26);
  Roll(11, 11);
  // At 95% or more the accurate list is used, and the text prints the 26 tries from before this
  // run is counted. Accuracy 94 then moves the next run to the other list of eleven.
  EXPECT_EQ(Finish(r), "You've been at this 26 times so far, you should be faster by now!");
  r.accuracy = 94;
  Roll(11, 11);
  EXPECT_EQ(Finish(r), "I like seeing you so demoralized!");
  EXPECT_EQ(Gv.ChaseTries, 28);
  r.gap = 5;  // more than 12 behind early, within 5 later: band 5
  Roll(3, 4);
  // A closest gap within a band outranks the far-behind flag. With accuracy 94 the roll is over
  // the four entries of that band's second list.
  EXPECT_EQ(Finish(r), "Keep it up! I'm enjoying this!");
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, ToneButtonsAndReopening) {
  FromThirdRun();
  BeKind();
  EXPECT_FALSE(Comments.MeanMode);
  EXPECT_TRUE(Comments.KindMode);
  Roll(1, 8);
  EXPECT_EQ(Finish(Catch()), "Inspiring catch, Ann!");

  CloseAndReopen();  // taunting again, though KindMode stays set
  EXPECT_TRUE(Comments.MeanMode);
  EXPECT_TRUE(Comments.KindMode);
  FromThirdRun();
  Roll(1, 10);
  // Both tone flags are set here, and the roll of 10 instead of 8 shows that the taunting tone
  // wins.
  EXPECT_EQ(Finish(Catch()), "Lucky catch, Ann!");

  BeKind();
  GetMean();
  EXPECT_TRUE(Comments.MeanMode);
  EXPECT_FALSE(Comments.KindMode);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, WithNoToneNothingIsWrittenOrCounted) {
  FromThirdRun();
  Comments.MeanMode = Comments.KindMode = false;
  Comments.PredictionGap3 = true;
  EXPECT_EQ(Finish(Catch(85)), "");
  EXPECT_EQ(Gv.ChaseTries, 3);
  EXPECT_FALSE(Comments.Over80);
  // The speed note does not depend on the tone, so a miss still shows it. The band counter, the
  // try count and the pending prediction stay untouched.
  EXPECT_EQ(Finish(Miss(4)), "Note: The speed may be adjusted much too fast. Slow it down, if you need to.");
  EXPECT_EQ(Gv.ChaseTries, 3);
  EXPECT_EQ(Gv.GapCount4, 1);
  EXPECT_TRUE(Comments.PredictionGap3);
  ExpectAllRollsTaken();
}

TEST_F(CommentTest, OpeningResetsItsOwnStateAndKeepsTheProgramsCounters) {
  FromThirdRun();
  Roll(3, 10);
  // Entry 3 of band 8-9 sets a prediction and saves speed 55. Reopening must drop the prediction
  // but keep the speed and the raised band counter.
  Finish(Miss(8, 97, 55));
  Comments.Over60 = Comments.Over70 = Comments.Over80 = true;
  Gv.LowAccuracyCatches = 4;
  BeKind();
  CloseAndReopen();
  EXPECT_FALSE(Comments.PredictionGap8to9);
  EXPECT_FALSE(Comments.Over60 || Comments.Over70 || Comments.Over80);
  EXPECT_EQ(Gv.ChaseTries, 1);
  EXPECT_TRUE(Comments.MeanMode);
  EXPECT_EQ(Comments.PredictionSpeed, 55);
  EXPECT_EQ(Gv.GapCount8to9, 2);
  EXPECT_EQ(Gv.LowAccuracyCatches, 4);
  EXPECT_TRUE(Gv.WelcomePending);
}

TEST_F(CommentTest, PlaceholdersAreFilledOnceAndTheBoxShowsPlainText) {
  // The name holds a placeholder, an ampersand and markup. Filling must not scan inserted text
  // again, or "{errors}" would turn into a number.
  Gv.UserName = "{errors} & <b>Bo</b>";
  const std::string shown = Finish(Catch());
  EXPECT_EQ(shown.substr(0, 31), "Welcome, {errors} & <b>Bo</b>! ");
  EXPECT_FALSE(GVform->Label3->ShowAccelChar());

  // Drawn as it stands: the same pixels as the text drawn with no mnemonic or markup rule.
  TLabel *box = GVform->Label3;
  // Both images share size and format, since the comparison at the end covers the whole picture
  // and not only the text.
  QImage drawn(box->Width(), box->Height(), QImage::Format_RGB32), plain = drawn;
  drawn.fill(Qt::white);
  plain.fill(Qt::white);
  {
    // Each painter lives in its own block so that it has finished with its image before the two
    // are compared.
    QPainter p(&drawn);
    box->Paint(p);
  }
  {
    QPainter p(&plain);
    if (!box->Transparent()) p.fillRect(plain.rect(), ToQColor(box->Color()));
    p.setFont(box->Font().ToQFont());
    p.setPen(ToQColor(box->Font().Color));
    // Alignment and word wrap have to match what the box uses, or the lines would break elsewhere
    // and the pixels differ.
    p.drawText(plain.rect(), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, QString::fromLatin1(shown.c_str()));
  }
  EXPECT_EQ(drawn, plain);
}

}  // namespace
