// Every branch of the comment choice driven through the comment step with scripted rolls:
// each tone, band, list, roll and case, with the figures that pick the case. Together the paths
// must reach every text of the tables, and the tables hold as many texts as the program has.
#include <set>
#include <sstream>
#include <vector>

#include "chase/test_comments_fixture.h"
#include "chase/test_comments_texts.h"

namespace {

// The case each entry depends on, as the program defines it (bands counted from 0: 2, 3, 4, 5,
// 6-7, 8-9, 10-12).
When BandCaseA(int band, int roll) {
  // Entry 4 mentions how often the band was reached, which band 6 (10-12 letters) cannot do
  // because it has no counter.
  switch (roll) {
  case 4: return band == 6 ? When::Always : When::BandCount;
  case 7: return When::Half;
  case 9: return When::Errors;
  default: return When::Always;
  }
}
When BandCaseB(int band, int roll) {
  // Only the fourth entry varies. Gaps 2 to 4 split on accuracy 90, gaps 5 to 7 on accuracy and
  // the beep together, gaps 8 to 12 on the number of tries.
  if (roll != 4) return When::Always;
  return band <= 2 ? When::Accuracy90 : band <= 4 ? When::BeepAccuracy : When::Tries10;
}
int CasesOf(When w) {
  // The number of texts an entry of each kind must hold. BeepAccuracy has four because two
  // yes-or-no conditions combine; Errors has four for 0, 1, 2 and more errors.
  switch (w) {
  case When::Always: return 1;
  case When::Errors:
  case When::BeepAccuracy: return 4;
  default: return 2;
  }
}

// The roll modulo 3 picks the column, so rolls 1, 2 and 3 of the last band use gaps 11, 12 and 10.
// Both edges of the wider bands are thus tried.
constexpr int kGaps[kBandCount][3] = {{2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 7, 6}, {8, 9, 8}, {10, 11, 12}};
std::int16_t *BandCounter(int band) {
  std::int16_t *c[kBandCount] = {&Gv.GapCount2, &Gv.GapCount3,    &Gv.GapCount4, &Gv.GapCount5,
                                 &Gv.GapCount6to7, &Gv.GapCount8to9, nullptr};
  // Null for band 6, so callers must test the pointer before using it.
  return c[band];
}

// List A entries that predict: band, roll, only from the first half, the flag, saves the speed.
struct Prediction {
  // The band counts from 0 as above, while the roll counts from 1 as the scripted rolls do.
  int band, roll;
  bool firstHalfOnly;
  // A pointer to member lets the table name a flag that is then read from the global Comments.
  bool CommentState::*flag;
  bool savesSpeed;
};
// These hold in both tones and only for list A. The predictions made by catches are checked in the
// catch loop instead.
const Prediction kPredictions[] = {
    {1, 3, false, &CommentState::PredictionGap3, false},
    {4, 7, true, &CommentState::PredictionGap6to7, false},
    {5, 3, false, &CommentState::PredictionGap8to9, true},
    {5, 7, true, &CommentState::PredictionGap8to9Certain, true},
    {6, 3, false, &CommentState::PredictionGap10to12, false},
};
// The order is that of the answer lists: answer i belongs to flag i. Reordering one without the
// other would make the test expect the wrong texts.
bool CommentState::*const kFlags[] = {
    &CommentState::PredictionGap6to7,   &CommentState::PredictionGap3,     &CommentState::PredictionGap8to9,
    &CommentState::PredictionGap8to9Certain, &CommentState::PredictionGap10to12, &CommentState::PredictionNewHigh,
    &CommentState::PredictionNoCatch,
};
int PendingCount() {
  int n = 0;
  // Counting the whole set, not just the expected flag, also exposes a prediction set by mistake.
  for (auto f : kFlags) n += Comments.*f ? 1 : 0;
  return n;
}

// Every text pointer the tables hold.
std::set<const char *> AllTexts() {
  // The set holds addresses, not wording. Equal literals may share one address, so its size is no
  // reliable count of texts; TextCount adds up the cases for that.
  std::set<const char *> all;
  ForEachCommentText([&](const char *text) { all.insert(text); });
  return all;
}

int TextCount(std::span<const Entry> list) {
  int n = 0;
  for (const Entry &e : list) n += e.Cases();
  return n;
}
int BandTextCount(const ToneTexts &t) {
  int n = 0;
  for (const BandTexts &b : t.Bands) n += TextCount(b.A) + TextCount(b.B);
  return n;
}

class CommentPaths : public CommentTest {
protected:
  // Filled by Expect and compared with the full set at the end, so it has to last through the
  // whole test.
  std::set<const char *> reached;

  // A fresh third-or-later run of an opening in the given tone, counters at their start.
  void Fresh(Tone tone, int tries = 5) {
    // The reset comes first because an opening starts in the taunting tone with its try count at
    // 1. Done later, it would undo the tone and the tries set below.
    ResetCommentsForOpening();
    if (tone == Encouraging) BeKind();
    FromThirdRun(tries);
    Gv.LowAccuracyCatches = 1;
    for (int b = 0; b < kBandCount; ++b)
      if (BandCounter(b)) *BandCounter(b) = 1;
    Chase.ChaseBeepOn = false;
    Comments.PredictionSpeed = 0;  // lasts for the program's run
  }

  // Sets the figures that make an entry of kind `w` take its text k; a second roll is pushed.
  void SetCase(When w, int k, RunFigures &r, int band) {
    // Call this after Fresh, which resets the counters and the beep, and after the entry's own
    // roll is pushed, since a second roll has to come behind it in the queue.
    switch (w) {
    case When::Always: break;
    // Counts of 3 and 2 lie on either side of the switch between the two texts.
    case When::BandCount: *BandCounter(band) = std::int16_t(k == 0 ? 3 : 2); break;
    // In a row of 40 letters, letter 19 still belongs to the first half and letter 20 does not.
    case When::Half: r.line2 = 40, r.letter = k == 0 ? 19 : 20; break;
    case When::Errors: r.errors = k == 3 ? 5 : k; break;
    case When::Accuracy90: r.accuracy = k == 0 ? 90 : 89; break;
    case When::BeepAccuracy:
      // The four cases are beep off with 92, off with 89, on with 92 and on with 89. Both
      // accuracies stay below 95, as list B requires.
      Chase.ChaseBeepOn = k >= 2;
      r.accuracy = k % 2 == 0 ? 92 : 89;
      break;
    case When::Tries10: Gv.ChaseTries = std::int16_t(k == 0 ? 10 : 9); break;
    case When::SecondRoll: Roll(k + 1, 2); break;
    case When::LowAccuracyCount: Gv.LowAccuracyCatches = std::int16_t(k == 0 ? 2 : 1); break;
    // The order is the reverse of Tries10: here the first text is for the lower count, up to 25,
    // and the second for 26.
    case When::Tries25: Gv.ChaseTries = std::int16_t(k == 0 ? 25 : 26); break;
    case When::Tries30: Gv.ChaseTries = std::int16_t(k == 0 ? 30 : 31); break;
    case When::SpeedLowered:
      Comments.PredictionSpeed = 40;
      // Against a saved speed of 40, 38 is not yet lowered and 37 is.
      r.speed = k == 0 ? 38 : 37;
      break;
    case When::NewBest: r.newBest = k == 0; break;
    }
  }

  // Runs the comment step and expects the entry's text k, filled from the figures before it.
  void Expect(const RunFigures &r, const char *text, int bandCount, const std::string &path) {
    Apply(r);
    // The text is filled before the step runs, because the step raises the counters and a text
    // prints the value from before. The figures must already be applied, as filling reads them.
    const std::string expected = FillComment(text, bandCount);
    GVform->Label3->SetCaption("");
    RunCommentStep();
    EXPECT_EQ(Comment(), expected) << path;
    // Only a match counts as reached, so a wrong text shows up both here and in the final list.
    if (Comment() == expected) reached.insert(text);
  }
};

std::string Path(const char *what, int tone, int a, int b = 0, int c = 0) {
  std::ostringstream s;
  s << what << " tone " << tone << " / " << a << " / " << b << " / " << c;
  return s.str();
}

TEST_F(CommentPaths, EveryBranchGivesItsTextAndTheTablesHoldNoOtherText) {
  // The same in both tones.
  {
    // This first run uses the state that SetUp leaves, with the welcome pending. The second needs
    // no Fresh, as the welcome has just moved the try count to 2.
    RunFigures r;
    r.best = 30;
    Expect(r, kWelcomeText, 0, "welcome");
    r.caught = true;
    Expect(r, kSecondRunCaughtText, 0, "second run caught");
    Fresh(Taunting, 2);
    r.caught = false;
    r.lowAccuracy = true;
    Expect(r, kSecondRunMissedText, 0, "second run missed");
    Fresh(Taunting);
    Expect(RunFigures{}, kSpeedNoteText, 0, "speed note");
    // Highest first, in the order of kMilestoneTexts: 85 gives text 0, 75 text 1 and 65 text 2.
    const int bests[] = {85, 75, 65};
    for (int i = 0; i < 3; ++i) {
      Fresh(Taunting);
      RunFigures c;
      c.caught = true;
      c.best = bests[i];
      Expect(c, kMilestoneTexts[std::size_t(i)], 0, Path("milestone", 0, i));
    }
  }

  for (Tone tone : {Taunting, Encouraging}) {
    const ToneTexts &t = kToneTexts[tone];

    // Answers to pending predictions, after a catch and after a miss.
    for (bool caught : {true, false}) {
      std::span<const Entry> answers = caught ? t.CatchAnswers : t.MissAnswers;
      for (std::size_t i = 0; i < answers.size(); ++i)
        for (int k = 0; k < answers[i].Cases(); ++k) {
          Fresh(tone);
          RunFigures r;
          r.caught = caught;
          r.gap = 5;  // a band comment would apply
          SetCase(answers[i].when, k, r, 0);
          // Exactly one flag is pending, so the answer can only come from entry i. No roll is
          // pushed apart from a possible second one, which proves that choosing an answer draws
          // none.
          Comments.*kFlags[i] = true;
          Expect(r, answers[i].texts[std::size_t(k)], 0, Path("answer", tone, caught, int(i), k));
          EXPECT_FALSE(Comments.*kFlags[i]);
          EXPECT_EQ(Gv.ChaseTries, 6);
        }
    }

    // New best and ordinary catches.
    for (bool newBest : {true, false}) {
      std::span<const Entry> list = newBest ? t.NewBest : t.OrdinaryCatch;
      for (std::size_t roll = 1; roll <= list.size(); ++roll)
        for (int k = 0; k < list[roll - 1].Cases(); ++k) {
          Fresh(tone);
          RunFigures r;
          r.caught = true;
          r.newBest = newBest;
          // This differs from the default of 40, so a saved speed of 52 can only come from this
          // run.
          r.speed = 52;
          Roll(int(roll), int(list.size()));
          SetCase(list[roll - 1].when, k, r, 0);
          Expect(r, list[roll - 1].texts[std::size_t(k)], 0, Path("catch", tone, newBest, int(roll), k));
          // Entry 5 of the new-best list predicts in both tones, but among ordinary catches only
          // the taunting entry 9 does, and that one also saves the speed.
          const bool predicts = newBest ? roll == 5 : (tone == Taunting && roll == 9);
          EXPECT_EQ(PendingCount(), predicts ? 1 : 0) << roll;
          if (predicts && !newBest) {
            EXPECT_EQ(Comments.PredictionSpeed, 52);
          }
          EXPECT_EQ(Gv.ChaseTries, 6);
        }
    }

    // Caught up below 95%.
    for (std::size_t roll = 1; roll <= t.LowAccuracy.size(); ++roll) {
      const Entry &e = t.LowAccuracy[roll - 1];
      for (int k = 0; k < e.Cases(); ++k) {
        Fresh(tone);
        RunFigures r;
        r.lowAccuracy = true;
        r.accuracy = 93;
        r.gap = 5;
        Roll(int(roll), 8);
        SetCase(e.when, k, r, 0);
        // Read after SetCase, which may have put the counter at 2 or 1 for the case.
        const int count = Gv.LowAccuracyCatches;
        Expect(r, e.texts[std::size_t(k)], 0, Path("low accuracy", tone, int(roll), k));
        EXPECT_EQ(Gv.LowAccuracyCatches, count + 1);
        EXPECT_EQ(Gv.GapCount5, 1);
      }
    }

    // More than 12 letters behind throughout.
    for (bool accurate : {true, false}) {
      std::span<const Entry> list = accurate ? t.FarBehindAccurate : t.FarBehindInaccurate;
      for (std::size_t roll = 1; roll <= list.size(); ++roll)
        for (int k = 0; k < list[roll - 1].Cases(); ++k) {
          Fresh(tone);
          RunFigures r;
          r.farBehind = true;
          // The two values sit directly on the border: 95 takes the accurate list, 94 the other.
          r.accuracy = accurate ? 95 : 94;
          r.errors = 3;
          Roll(int(roll), 11);
          SetCase(list[roll - 1].when, k, r, 0);
          const int tries = Gv.ChaseTries;
          Expect(r, list[roll - 1].texts[std::size_t(k)], 0, Path("far behind", tone, accurate, int(roll), k));
          EXPECT_EQ(Gv.ChaseTries, tries + 1);
        }
    }

    // Closeness bands: list A at 95% or more, list B below.
    for (int band = 0; band < kBandCount; ++band)
      for (bool listA : {true, false}) {
        // The two lists have ten and four entries; viewing both as spans lets one loop serve them.
        const auto &list = listA ? std::span<const Entry>(t.Bands[std::size_t(band)].A)
                                 : std::span<const Entry>(t.Bands[std::size_t(band)].B);
        for (int roll = 1; roll <= int(list.size()); ++roll) {
          const Entry &e = list[std::size_t(roll - 1)];
          const When expectedCase = listA ? BandCaseA(band, roll) : BandCaseB(band, roll);
          // SetCase trusts the kind stored in the table, so that kind is first checked against the
          // functions above. Otherwise a wrong kind could pass unnoticed.
          EXPECT_EQ(e.when, expectedCase) << Path("band case", tone, band, listA, roll);
          EXPECT_EQ(e.Cases(), CasesOf(expectedCase)) << Path("band cases", tone, band, listA, roll);
          for (int k = 0; k < e.Cases(); ++k) {
            Fresh(tone);
            RunFigures r;
            r.gap = kGaps[band][roll % 3];
            r.farBehind = roll % 2 == 0;  // came within 12 letters later: still a band comment
            r.accuracy = listA ? (roll % 2 ? 95 : 100) : (roll % 2 ? 94 : 80);
            r.errors = 2;
            r.speed = 61;
            Roll(roll, listA ? 10 : 4);
            // This comes after the general figures because it overwrites some of them, such as the
            // accuracy for entry 4 of list B.
            SetCase(e.when, k, r, band);
            std::int16_t *counter = BandCounter(band);
            const int count = counter ? *counter : 0;
            const int tries = Gv.ChaseTries;
            // The last number joins roll and case: 42 is roll 4, case 2.
            Expect(r, e.texts[std::size_t(k)], count, Path("band", tone, band, listA, roll * 10 + k));
            if (counter) {
              EXPECT_EQ(*counter, count + 1);
            }
            EXPECT_EQ(Gv.ChaseTries, tries + 1);
            bool predicted = false;
            for (const Prediction &p : kPredictions)
              if (listA && p.band == band && p.roll == roll && (!p.firstHalfOnly || k == 0)) {
                predicted = true;
                EXPECT_TRUE(Comments.*p.flag) << Path("prediction", tone, band, roll, k);
                // Fresh put the speed at 0, so 0 shows that a prediction which saves no speed left
                // it alone.
                EXPECT_EQ(Comments.PredictionSpeed, p.savesSpeed ? 61 : 0);
              }
            EXPECT_EQ(PendingCount(), predicted ? 1 : 0) << Path("prediction", tone, band, roll, k);
          }
        }
      }
  }
  ExpectAllRollsTaken();

  const std::set<const char *> all = AllTexts();
  std::vector<std::string> unreached;
  for (const char *text : all)
    if (!reached.count(text)) unreached.push_back(text);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(unreached.empty()) << unreached.size() << " unreached, first: " << unreached.front();
}

TEST(CommentTables, HoldTheProgramsCountOfTexts) {
  struct Count {
    const char *what;
    int taunting, encouraging;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    int (*of)(const ToneTexts &);
  };
  const Count counts[] = {
      {"band texts", 143, 143, BandTextCount},
      {"catch answers", 11, 9, [](const ToneTexts &t) { return TextCount(t.CatchAnswers); }},
      {"miss answers", 10, 8, [](const ToneTexts &t) { return TextCount(t.MissAnswers); }},
      {"new-best roll", 5, 6, [](const ToneTexts &t) { return int(t.NewBest.size()); }},
      {"ordinary catch roll", 10, 8, [](const ToneTexts &t) { return int(t.OrdinaryCatch.size()); }},
      {"ordinary catch texts", 12, 9, [](const ToneTexts &t) { return TextCount(t.OrdinaryCatch); }},
      {"low-accuracy roll", 8, 8, [](const ToneTexts &t) { return int(t.LowAccuracy.size()); }},
      {"low-accuracy texts", 11, 11, [](const ToneTexts &t) { return TextCount(t.LowAccuracy); }},
      {"far-behind rolls", 22, 22,
       [](const ToneTexts &t) { return int(t.FarBehindAccurate.size() + t.FarBehindInaccurate.size()); }},
      {"far-behind texts", 24, 24,
       [](const ToneTexts &t) { return TextCount(t.FarBehindAccurate) + TextCount(t.FarBehindInaccurate); }},
  };
  int total = 0;
  for (const Count &c : counts) {
    EXPECT_EQ(c.of(kToneTexts[Taunting]), c.taunting) << c.what;
    EXPECT_EQ(c.of(kToneTexts[Encouraging]), c.encouraging) << c.what;
  }
  for (const ToneTexts &t : kToneTexts)
    total += BandTextCount(t) + TextCount(t.CatchAnswers) + TextCount(t.MissAnswers) + TextCount(t.NewBest) +
             TextCount(t.OrdinaryCatch) + TextCount(t.LowAccuracy) + TextCount(t.FarBehindAccurate) +
             TextCount(t.FarBehindInaccurate);
  // The four are the welcome, the two second-run texts and the speed note. With 216 taunting, 210
  // encouraging and three milestone texts, the sum is 433.
  total += 4 + int(kMilestoneTexts.size());
  EXPECT_EQ(total, 433);  // "over 400 fixed texts"
  for (const ToneTexts &t : kToneTexts)
    for (const BandTexts &b : t.Bands) {
      // These sizes match the rolls of 10 and 4 that the band tests script.
      EXPECT_EQ(b.A.size(), 10u);
      EXPECT_EQ(b.B.size(), 4u);
    }
}

}  // namespace
