#pragma once
// The texts of the chase window's comments, as tables the comment routines index by tone,
// band, list and roll. Placeholders in braces ({user name}, {accuracy} ...) are filled when a
// text is shown.
#include <array>
#include <cstdint>
#include <span>

// Which figure of the run picks among an entry's texts; the texts stand in this order.
enum class When : std::uint8_t {
  Always,            // one text
  BandCount,         // the band's counter 3 or more, below 3
  Half,              // the closest point in the first half of row 2, in the second half
  Errors,            // 0, 1, 2, 3 or more errors
  Accuracy90,        // accuracy 90 or more, below 90
  BeepAccuracy,      // beep off and 90 or more, off and below 90, on and 90 or more, on and below 90
  Tries10,           // ChaseTries 10 or more, below 10
  SecondRoll,        // a second roll of 2 gives 1, 2
  LowAccuracyCount,  // LowAccuracyCatches 2 or more, below 2
  Tries25,           // ChaseTries 25 or less, above 25
  Tries30,           // ChaseTries 30 or less, above 30
  SpeedLowered,      // the speed setting not lowered since the prediction, lowered
  NewBest,           // this run set a new best, did not
};

struct Entry {
  When when;
  std::array<const char *, 4> texts;  // unused places are null

  // How many texts the entry holds for its figure.
  constexpr int Cases() const {
    int n = 0;
    while (n < 4 && texts[n]) ++n;
    return n;
  }
};

// List A (accuracy 95 or more) is indexed by a roll of 10, list B by a roll of 4.
struct BandTexts {
  std::array<Entry, 10> A;
  std::array<Entry, 4> B;
};
// Bands of the closest gap: 2, 3, 4, 5, 6-7, 8-9, 10-12.
inline constexpr int kBandCount = 7;

enum Tone { Taunting = 0, Encouraging = 1 };

// Everything that differs by tone. A roll of n picks from a list of n entries; the answers
// stand in the order the prediction flags are tested (the encouraging tone tests one fewer).
struct ToneTexts {
  std::span<const Entry> CatchAnswers;
  std::span<const Entry> MissAnswers;
  std::span<const Entry> NewBest;
  std::span<const Entry> OrdinaryCatch;
  std::span<const Entry> LowAccuracy;
  std::span<const Entry> FarBehindAccurate;    // accuracy 95 or more
  std::span<const Entry> FarBehindInaccurate;  // below 95
  std::span<const BandTexts, kBandCount> Bands;
};
extern const std::array<ToneTexts, 2> kToneTexts;

// The same in both tones. Milestones stand for 80, 70 and 60 W.P.M.
extern const char *const kWelcomeText;
extern const char *const kSecondRunCaughtText;
extern const char *const kSecondRunMissedText;
extern const char *const kSpeedNoteText;
extern const std::array<const char *, 3> kMilestoneTexts;
