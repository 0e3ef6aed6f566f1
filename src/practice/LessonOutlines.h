#pragma once
// The lesson key outlines: the keys each lesson outlines in red (its new keys) and in green (the
// keys of the earlier lessons), and the characters written on them, in the lessons window's
// client coordinates over the keyboard picture.
#include <cstdint>
#include <optional>
#include <span>

#include "main/Guide.h"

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
struct LabelPoint {
  std::int16_t X, Y;
};
using ColonPlace = LabelPoint;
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

// Where the small keyboard picture lies in the lessons window.
inline constexpr PicturePlace LessonsPicture = {85, 214, 462, 220};
// Where the outlines write a character, in the place most lessons use (the ; key's red label
// stands one pixel right of its green one); nothing for a character no lesson writes. The
// lettered small picture puts its own legend there, so a label written over it covers it.
std::optional<LabelPoint> OutlineLabelPoint(char c);
