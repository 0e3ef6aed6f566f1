/*
 * Keeps per-key counts for scored keystrokes and turns counts into percentage texts. A keystroke's
 * target gives a statistics index, the index a key group, and the group the drill modes that
 * record it; only then do the key's figures in Gv.KeyStats and the slowest keystroke change.
 * SessionPercentText later sums those figures, while the other text functions work from their
 * arguments alone.
 */
#include "main/Stats.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "main/Guide.h"
#include "main/Keys.h"

namespace {
// The key group of each statistics index 1-68: Home, Top and Bottom rows, Digits, the common
// Punctuation and the other Symbols.
constexpr std::string_view GroupOfIndex =
    "HHHHHHHHHH" "TTTTTTTTTT" "BBBBBBBBB" "DDDDDDDDDD" "SSPSSSSSSS" "PPPSSSSSSS" "PPPSSSPSS";
// Groups are looked up by position, so the string needs exactly one letter for each statistics
// index.
static_assert(GroupOfIndex.size() == kStatsKeys);

struct GroupModes {
  char Group;
  std::initializer_list<bool MainState::*> Modes;
};
// A key is recorded when at least one mode flag listed for its group is set.
const GroupModes RecordingModes[] = {
    {'H', {&MainState::ModeHomeRow, &MainState::ModeHomeTop, &MainState::ModeHomeBottom, &MainState::ModeAllThree,
           &MainState::ModeAllPunct, &MainState::ModeEverything}},
    {'T', {&MainState::ModeTopRow, &MainState::ModeHomeTop, &MainState::ModeAllThree, &MainState::ModeAllPunct,
           &MainState::ModeEverything}},
    {'B', {&MainState::ModeBottomRow, &MainState::ModeHomeBottom, &MainState::ModeAllThree, &MainState::ModeAllPunct,
           &MainState::ModeEverything}},
    {'D', {&MainState::ModeNumbers, &MainState::ModeEverything}},
    {'P', {&MainState::ModeAllPunct, &MainState::ModeSymbols, &MainState::ModeEverything}},
    {'S', {&MainState::ModeSymbols, &MainState::ModeEverything}},
};

// The counts cannot reach their limits in a real session; a sum stops at the limit all the same.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
  // Added in 64 bits, so the sum itself cannot overflow before it is compared with the limit.
  const std::int64_t s = std::int64_t(a) + b;
  return s > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : std::int32_t(s);
}
}  // namespace

bool ModeRecordsKey(int statsIndex) {
  if (statsIndex < 1 || statsIndex > kStatsKeys) return false;
  const char group = GroupOfIndex[std::size_t(statsIndex - 1)];
  for (const auto &g : RecordingModes)
    if (g.Group == group)
      for (bool MainState::*mode : g.Modes)
        if (Gv.*mode) return true;
  return false;
}

void UpdateSlowestChar() {
  if (Gv.CharTicks > Gv.SlowestTicks) {
    Gv.SlowestTicks = Gv.CharTicks;
    Gv.SlowestChar = Guide.TargetChar;
  }
}

void RecordKeyStats(char Typed) {
  const int k = StatsIndex(Guide.TargetChar);
  // This also rejects an index outside 1 to kStatsKeys before it reaches the array.
  if (ModeRecordsKey(k)) {
    TKeyStats &s = Gv.KeyStats[k];
    s.Attempts = SaturatedSum(s.Attempts, 1);
    s.SumTicks = SaturatedSum(s.SumTicks, Gv.CharTicks);
    UpdateSlowestChar();
    // Attempts was raised above, so neither division here meets a zero.
    s.AvgTicks = s.SumTicks / s.Attempts;
    if (Typed == Guide.TargetChar) s.Correct = SaturatedSum(s.Correct, 1);
    s.Accuracy = Real(s.Correct) / Real(s.Attempts);
  }
  // Cleared for unrecorded keys too, or their time would count towards the next keystroke.
  Gv.CharTicks = 0;
}

std::string SessionPercentText() {
  std::int64_t attempts = 0, correct = 0;
  for (int k = 1; k <= kStatsKeys; ++k) {
    attempts += Gv.KeyStats[k].Attempts;
    correct += Gv.KeyStats[k].Correct;
  }
  if (attempts <= 0) return {};
  Real p = Real(correct) / Real(attempts);
  p = p * Real(100);
  return Str(Round(p), 3) + "%";
}

// Divides by setSize, which must not be zero: 30 keys with 1 miss give 96.67, shown as " 97%".
std::string SeriesPercentText(int setSize, int missed) {
  Real q = Real(setSize - missed) / Real(setSize);
  q = q * Real(100);
  return Str(q, 3, 0) + "%";
}

std::string MissedListAfter(const std::string &list, char target) {
  const std::string c = CaptionForChar(target);
  // A single space stands for the list with no misses yet, so the first caption gets no slash.
  return list == " " ? " " + c : list + "/" + c;
}

// Strips leading spaces, one closing percent sign and one minus, then accepts digits only: "140%"
// becomes "100%", "-5%" becomes "  0%", and "9x%" gives an empty text.
std::string LastSessionShown(std::string_view saved) {
  std::string_view t = saved;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  if (!t.empty() && t.back() == '%') t.remove_suffix(1);
  bool negative = !t.empty() && t.front() == '-';
  if (negative) t.remove_prefix(1);
  if (t.empty()) return {};
  int value = 0;
  for (char c : t) {
    // The cast matters because isdigit is undefined for negative char values other than EOF.
    if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    value = value * 10 + (c - '0');  // at most 5 characters: no overflow
  }
  if (negative) value = 0;
  return Str(value > 100 ? 100 : value, 3) + "%";
}
