// The comment step after a chase run and the routines it calls. Each routine picks its tone
// when it runs, rolls where its list needs a roll, fills the chosen text and writes it to the
// comment box; the counters and predictions it changes carry over to later runs.
#include "chase/Comments.h"

#include <array>
#include <optional>
#include <span>

#include "chase/CommentTexts.h"
#include "chase/Gvnext.h"
#include "main/MainState.h"

namespace {

// The prediction flags in the order a pending one is answered; the encouraging tone's answer
// lists are one shorter, so it never answers the last.
constexpr std::array<bool CommentState::*, 7> kPredictionOrder = {
    &CommentState::PredictionGap6to7,   &CommentState::PredictionGap3,     &CommentState::PredictionGap8to9,
    &CommentState::PredictionGap8to9Certain, &CommentState::PredictionGap10to12, &CommentState::PredictionNewHigh,
    &CommentState::PredictionNoCatch,
};

// Band by closest gap: 2, 3, 4, 5, 6-7, 8-9, 10-12; the last has no counter.
constexpr std::array<std::int16_t MainState::*, kBandCount> kBandCounters = {
    &MainState::GapCount2, &MainState::GapCount3,    &MainState::GapCount4, &MainState::GapCount5,
    &MainState::GapCount6to7, &MainState::GapCount8to9, nullptr,
};
int BandOf(int gap) {
  constexpr std::array<int, 13> band = {-1, -1, 0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 6};
  return gap >= 0 && gap < int(band.size()) ? band[std::size_t(gap)] : -1;
}

// List A entries that predict the next run (bands counted from 0). Entry 7 predicts only when
// the closest point lay in the first half of row 2.
struct BandPrediction {
  int band;
  int roll;
  bool firstHalfOnly;
  bool CommentState::*flag;
  bool savesSpeed;
};
constexpr std::array<BandPrediction, 5> kBandPredictions = {{
    {1, 3, false, &CommentState::PredictionGap3, false},
    {4, 7, true, &CommentState::PredictionGap6to7, false},
    {5, 3, false, &CommentState::PredictionGap8to9, true},
    {5, 7, true, &CommentState::PredictionGap8to9Certain, true},
    {6, 3, false, &CommentState::PredictionGap10to12, false},
}};
constexpr int kNewHighPredictionRoll = 5;  // new-best list, both tones
constexpr int kNoCatchPredictionRoll = 9;  // ordinary catch, taunting tone

// Milestones of the opening's best W.P.M.; reaching one also counts the lower ones reached.
constexpr std::array<int, 3> kMilestoneSpeeds = {80, 70, 60};
constexpr std::array<bool CommentState::*, 3> kMilestoneFlags = {&CommentState::Over80, &CommentState::Over70,
                                                                 &CommentState::Over60};
void SetMilestonesFrom(std::size_t i) {
  for (; i < kMilestoneFlags.size(); ++i) Comments.*kMilestoneFlags[i] = true;
}

std::optional<Tone> CurrentTone() {
  if (Comments.MeanMode) return Taunting;
  if (Comments.KindMode) return Encouraging;
  return std::nullopt;
}

int Roll(std::size_t n) {
  Comments.CommentRoll = Random(int(n)) + 1;
  return Comments.CommentRoll;
}

int CaptionNumber(const TControl *c) { return StrToInt(c->Caption()); }

// The accuracy caption less its "%", as a number.
int ReadAccuracy(ShortString<15> &text) {
  text = GVform->label16->Caption();
  Delete(text, text.Length(), 1);
  return StrToInt(text.view());
}

// Lowered by 3 W.P.M. or more since the prediction saved the setting.
bool SpeedLowered() {
  return std::int64_t(CaptionNumber(GVform->label10)) < std::int64_t(Comments.PredictionSpeed) - 2;
}

// The figures an entry's texts are chosen by, where the routine has read them.
struct Figures {
  int bandCount = 0;
  int accuracy = 0;
  bool reseedSecondRoll = false;
};

int CaseOf(When when, const Figures &f) {
  switch (when) {
  case When::Always: return 0;
  case When::BandCount: return f.bandCount >= 3 ? 0 : 1;
  case When::Half: return Chase.ClosestLetter < Length(Chase.ChaseLine2) / 2 ? 0 : 1;
  case When::Errors: {
    const int errors = CaptionNumber(GVform->label15);
    return errors <= 0 ? 0 : errors >= 3 ? 3 : errors;
  }
  case When::Accuracy90: return f.accuracy >= 90 ? 0 : 1;
  case When::BeepAccuracy: return (Chase.ChaseBeepOn ? 2 : 0) + (f.accuracy >= 90 ? 0 : 1);
  case When::Tries10: return Gv.ChaseTries >= 10 ? 0 : 1;
  case When::SecondRoll:
    if (f.reseedSecondRoll) Randomize();
    return Roll(2) - 1;
  case When::LowAccuracyCount: return Gv.LowAccuracyCatches >= 2 ? 0 : 1;
  case When::Tries25: return Gv.ChaseTries > 25 ? 1 : 0;
  case When::Tries30: return Gv.ChaseTries > 30 ? 1 : 0;
  case When::SpeedLowered: return SpeedLowered() ? 1 : 0;
  case When::NewBest: return Chase.NewBest ? 0 : 1;
  }
  return 0;
}

// The comment box shows the text as it stands: a "&" in a name is no mnemonic.
void Show(const std::string &text) {
  GVform->Label3->SetShowAccelChar(false);
  GVform->Label3->SetCaption(text);
}

// Shows the entry's text for the run's figures; returns which of its texts it was.
int ShowEntry(const Entry &e, const Figures &f = {}) {
  const int k = CaseOf(e.when, f);
  Show(FillComment(e.texts[std::size_t(k)], f.bandCount));
  return k;
}

// Rolls over a list and shows the entry; returns the roll.
int ShowRolled(std::span<const Entry> list, const Figures &f = {}) {
  const int roll = Roll(list.size());
  ShowEntry(list[std::size_t(roll - 1)], f);
  return roll;
}

// The answer to the first pending prediction, if any; it ends the routine that asked.
bool AnswerPrediction(std::span<const Entry> answers) {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    bool &pending = Comments.*kPredictionOrder[i];
    if (!pending) continue;
    ShowEntry(answers[i]);
    pending = false;
    UpdateSpeedMilestones();
    ++Gv.ChaseTries;
    return true;
  }
  return false;
}

void ShowBandComment(Tone tone) {
  Randomize();
  const int band = BandOf(Chase.ClosestGap);
  if (band < 0) return;
  Figures f;
  f.accuracy = ReadAccuracy(Comments.AccuracyText);
  const BandTexts &texts = kToneTexts[tone].Bands[std::size_t(band)];
  std::int16_t MainState::*counter = kBandCounters[std::size_t(band)];
  if (counter) f.bandCount = Gv.*counter;
  const bool listA = f.accuracy >= 95;
  const int roll = Roll(listA ? texts.A.size() : texts.B.size());
  const int k = ShowEntry(listA ? texts.A[std::size_t(roll - 1)] : texts.B[std::size_t(roll - 1)], f);
  if (listA)
    for (const BandPrediction &p : kBandPredictions)
      if (p.band == band && p.roll == roll && (!p.firstHalfOnly || k == 0)) {
        Comments.*p.flag = true;
        if (p.savesSpeed) Comments.PredictionSpeed = CaptionNumber(GVform->label10);
      }
  if (counter) ++(Gv.*counter);
  ++Gv.ChaseTries;
}

std::optional<std::string> PlaceholderValue(std::string_view name, int bandCount) {
  if (name == "user name") return Gv.UserName.str();
  if (name == "accuracy") return GVform->label16->Caption();
  if (name == "errors") return GVform->label15->Caption();
  if (name == "letter number") return IntToStr(Chase.ClosestLetter);
  if (name == "closest gap") return IntToStr(Chase.ClosestGap);
  if (name == "band count") return IntToStr(bandCount);
  if (name == "low-accuracy count") return IntToStr(Gv.LowAccuracyCatches);
  if (name == "saved speed") return IntToStr(Comments.PredictionSpeed);
  if (name == "tries") return IntToStr(Gv.ChaseTries);
  return std::nullopt;
}

}  // namespace

std::string FillComment(std::string_view text, int bandCount) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const std::size_t end = text.find('}', i);
      if (end != std::string_view::npos)
        if (auto value = PlaceholderValue(text.substr(i + 1, end - i - 1), bandCount)) {
          out += *value;
          i = end + 1;
          continue;
        }
    }
    out += text[i++];
  }
  return out;
}

void RunCommentStep() {
  if (Gv.WelcomePending)
    ShowWelcomeComment();
  else if (Gv.ChaseTries == 2)
    CommentOnSecondRun();
  else if (Chase.Caught)
    CommentOnCatch();
  else {
    CommentOnMissedCatch();
    if (GVform->Label3->Caption().empty()) ShowSpeedNote();
  }
}

void ResetCommentsForOpening() {
  for (bool CommentState::*flag : kPredictionOrder) Comments.*flag = false;
  for (bool CommentState::*flag : kMilestoneFlags) Comments.*flag = false;
  Gv.ChaseTries = 1;
  Comments.MeanMode = true;
  // The quit message carries the name too, so the box is plain text from the start.
  if (GVform && GVform->Label3) GVform->Label3->SetShowAccelChar(false);
}

void UpdateSpeedMilestones() {
  const int best = CaptionNumber(GVform->label14);
  for (std::size_t i = 0; i < kMilestoneSpeeds.size(); ++i)
    if (best >= kMilestoneSpeeds[i]) {
      SetMilestonesFrom(i);
      return;
    }
}

void ShowWelcomeComment() {
  Gv.WelcomePending = false;
  Show(FillComment(kWelcomeText));
  ++Gv.ChaseTries;
  UpdateSpeedMilestones();
}

void CommentOnSecondRun() {
  Show(FillComment(Chase.Caught ? kSecondRunCaughtText : kSecondRunMissedText));
  UpdateSpeedMilestones();
  ++Gv.ChaseTries;
}

void ShowSpeedNote() { Show(kSpeedNoteText); }

void CommentOnCatch() {
  const std::optional<Tone> tone = CurrentTone();
  if (!tone) return;  // no tone chosen: nothing written, nothing counted
  const ToneTexts &texts = kToneTexts[*tone];
  if (AnswerPrediction(texts.CatchAnswers)) return;

  const int best = CaptionNumber(GVform->label14);
  bool milestone = false;
  for (std::size_t i = 0; i < kMilestoneSpeeds.size() && !milestone; ++i)
    if (best >= kMilestoneSpeeds[i] && !(Comments.*kMilestoneFlags[i])) {
      Show(kMilestoneTexts[i]);
      SetMilestonesFrom(i);
      milestone = true;
    }
  if (!milestone && Chase.NewBest) {
    Randomize();
    if (ShowRolled(texts.NewBest) == kNewHighPredictionRoll) Comments.PredictionNewHigh = true;
  } else if (!milestone) {
    Randomize();
    if (ShowRolled(texts.OrdinaryCatch) == kNoCatchPredictionRoll && *tone == Taunting) {
      Comments.PredictionNoCatch = true;
      Comments.PredictionSpeed = CaptionNumber(GVform->label10);
    }
  }
  ++Gv.ChaseTries;
}

void CommentOnMissedCatch() {
  Randomize();
  const std::optional<Tone> tone = CurrentTone();
  if (!tone) return;
  const ToneTexts &texts = kToneTexts[*tone];
  if (AnswerPrediction(texts.MissAnswers)) return;

  Figures f;
  f.accuracy = ReadAccuracy(Comments.AccuracyText);
  ReadAccuracy(Comments.AccuracyText2);
  if (Chase.CaughtLowAccuracy && f.accuracy < 95) {
    Randomize();
    f.reseedSecondRoll = true;
    ShowRolled(texts.LowAccuracy, f);
    ++Gv.ChaseTries;
    ++Gv.LowAccuracyCatches;
    return;
  }
  if (!Chase.FarBehind || Chase.ClosestGap != 20) {
    if (*tone == Taunting)
      ShowMeanComment();
    else
      ShowKindComment();
    return;
  }
  Randomize();
  ShowRolled(f.accuracy >= 95 ? texts.FarBehindAccurate : texts.FarBehindInaccurate, f);
  ++Gv.ChaseTries;
}

void ShowMeanComment() { ShowBandComment(Taunting); }
void ShowKindComment() { ShowBandComment(Encouraging); }

void TGVform::Button10Click() {
  Comments.MeanMode = true;
  Comments.KindMode = false;
  Panel1->SetFocus();
}

void TGVform::Button11Click() {
  Comments.MeanMode = false;
  Comments.KindMode = true;
  Panel1->SetFocus();
}
