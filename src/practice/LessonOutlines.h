#pragma once
// The lesson key outlines: the keys each lesson outlines in red (its new keys) and in green (the
// keys of the earlier lessons), and the characters written on them, in the lessons window's
// client coordinates over the keyboard picture.
#include <cstdint>
#include <span>

struct OutlineBox {
  std::int16_t Left, Top, Right, Bottom;
};

enum class OutlineFace : std::uint8_t { Sans, Arial };
// A label's place; the colon of the ; key moves with the font class.
struct OutlineLabel {
  char Text;
  std::int16_t X, Y;
  OutlineFace Face = OutlineFace::Sans;
  bool Colon = false;  // X, Y are then taken from ColonPlace
};
struct ColonPlace {
  std::int16_t X, Y;
};
inline constexpr ColonPlace SmallFontsColon = {424, 297};
inline constexpr ColonPlace LargeFontsColon = {423, 293};

using OutlineBoxGroup = std::span<const OutlineBox>;
using OutlineLabelGroup = std::span<const OutlineLabel>;

// One pass (red or green): its outlines, then its labels, each a list of groups.
struct OutlinePass {
  std::span<const OutlineBoxGroup> Boxes;
  std::span<const OutlineLabelGroup> Labels;
};
struct LessonOutlineSet {
  OutlinePass Red, Green;
};
// Lessons 1 to 9.
const LessonOutlineSet &LessonOutlines(int lesson);
