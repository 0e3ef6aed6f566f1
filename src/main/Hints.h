#pragma once
// The beginners' drill's next key: the draw from the chosen mode's set, and the sentence that
// tells which finger reaches the key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "main/Guide.h"
#include "platform/RunTime.h"

// The drill's ten mode flags, as the draw reads them (the drill owns the flags themselves).
struct DrawModeFlags {
  bool ModeHomeRow = false, ModeTopRow = false, ModeBottomRow = false, ModeHomeTop = false,
       ModeHomeBottom = false, ModeAllThree = false, ModeAllPunct = false, ModeNumbers = false,
       ModeSymbols = false, ModeEverything = false;
};

// A draw takes X = Random(N) + 1 until X lies in one of the ranges.
struct KeyRange {
  std::uint8_t First, Last;
};
struct DrawSet {
  int N;
  std::array<KeyRange, 4> Ranges;
  int RangeCount;
  bool Contains(int x) const {
    for (int i = 0; i < RangeCount; ++i)
      if (x >= Ranges[std::size_t(i)].First && x <= Ranges[std::size_t(i)].Last) return true;
    return false;
  }
};
struct ModeDrawSets {
  DrawSet NoCapitals, WithCapitals;
};
// In the order of the mode flags above.
inline constexpr std::array<ModeDrawSets, 10> DrawSets = {{
    {{10, {{{1, 10}}}, 1}, {109, {{{1, 10}, {101, 109}}}, 2}},
    {{20, {{{11, 20}}}, 1}, {119, {{{11, 20}, {110, 119}}}, 2}},
    {{29, {{{21, 29}}}, 1}, {126, {{{21, 29}, {120, 126}}}, 2}},
    {{20, {{{1, 20}}}, 1}, {119, {{{1, 20}, {101, 119}}}, 2}},
    {{29, {{{1, 10}, {21, 29}}}, 2}, {126, {{{1, 10}, {21, 29}, {101, 109}, {120, 126}}}, 4}},
    {{29, {{{1, 29}}}, 1}, {126, {{{1, 29}, {101, 126}}}, 2}},
    {{37, {{{1, 37}}}, 1}, {126, {{{1, 37}, {101, 126}}}, 2}},
    {{47, {{{38, 47}}}, 1}, {47, {{{38, 47}}}, 1}},
    {{68, {{{30, 37}, {48, 68}}}, 2}, {68, {{{30, 37}, {48, 68}}}, 2}},
    {{126, {{{1, 68}, {101, 126}}}, 2}, {126, {{{1, 68}, {101, 126}}}, 2}},
}};

// Draws Guide.KeyNumber anew by the rule of every mode flag that is set, in table order; Do
// Everything first switches capitals on. It does not re-seed the generator.
void DrawKeyNumber(const DrawModeFlags &modes, bool &NoCapitals);

// The sentence templates; {finger} is "little", "ring", "middle" or "index".
ShortString<255> HintLeftUp(std::string_view finger, std::string_view key);
ShortString<255> HintRightUp(std::string_view finger, std::string_view key);
ShortString<255> HintLeftDown(std::string_view finger, std::string_view key);
ShortString<255> HintRightDown(std::string_view finger, std::string_view key);
ShortString<255> HintLeftTwoRowsUp(std::string_view finger, std::string_view key);
ShortString<255> HintRightTwoRowsUp(std::string_view finger, std::string_view key);
ShortString<255> HintSameKeyShifted(std::string_view baseKey);
ShortString<255> HintRightLittleSlant(std::string_view key);
ShortString<255> HintThreePositions();
ShortString<255> HintRightShiftLeftHand(std::string_view finger, std::string_view key);
ShortString<255> HintLeftShiftRightHand(std::string_view finger, std::string_view key);
ShortString<255> HintRightShiftLeftUp(std::string_view finger, std::string_view key);
ShortString<255> HintLeftShiftRightUp(std::string_view finger, std::string_view key);
ShortString<255> HintRightShiftLeftDown(std::string_view finger, std::string_view key);

// The hint of a drill key number (1-68, 101-126); empty for other numbers.
ShortString<255> KeyHint(int number, std::string_view userName);

// A hint as the comment box takes it (Caption: '&' doubled) and as plain text.
struct HintText {
  std::string Text;
  std::string Caption;
};

// Presents the capital in KeyNumber (101-126): target, box, caption, Shift flag; returns its
// hint. Other numbers: nothing happens and no hint.
std::optional<HintText> ShowCapitalKeyHint();

// The next target after the key just typed (Space for a set's start, CharsDone below 3): re-seeds,
// draws anew after a correct key or at the start, else presents the same target again; sets the
// target, its box, caption and Shift flag, and chooses the hand. Returns the hint for Label47
// (none when KeyNumber names no key that can be shown). The caller then shows the key to type,
// applies the hand delay and enables BeginnersTimer.
std::optional<HintText> NextBeginnerKey(char Key, const DrawModeFlags &modes, bool &NoCapitals, int CharsDone,
                                        std::string_view userName);
