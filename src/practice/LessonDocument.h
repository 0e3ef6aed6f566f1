#pragma once
// The lesson document of the lessons window: its headings, its outline and exercise buttons, the
// home-row picture, and the lesson texts of the three memos, laid out so that every line of text
// falls between the headings and beside the buttons.
#include <QImage>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Graphics.h"

enum class HeadingKind : std::uint8_t { Lesson, Sub, Closing };
struct DocHeading {
  const char *Panel;
  const char *Caption;
  HeadingKind Kind;
  int Left, Top, Width;
};
inline constexpr int kHeadingHeight = 24;
extern const std::array<DocHeading, 23> DocHeadings;

// The buttons of lesson 1 to 9, by lesson.
struct DocButton {
  const char *Name;
  const char *Caption;
  int Top;
};
extern const std::array<DocButton, 9> DocOutlineButtons;
extern const std::array<DocButton, 9> DocExerciseButtons;
inline constexpr int kDocButtonLeft = 400, kDocButtonWidth = 206, kDocButtonHeight = 25;

// Panel14 with the home-row picture Image3.
inline constexpr int kHomeRowLeft = 330, kHomeRowTop = 754, kHomeRowWidth = 270, kHomeRowHeight = 90;
QImage HomeRowPicture(int width, int height);

// The three memos: content y of their tops and bottoms, left edge and width.
struct DocMemo {
  const char *Name;
  int Top, Bottom;
};
extern const std::array<DocMemo, 3> DocMemos;
inline constexpr int kMemoLeft = 5, kMemoWidth = 590;
inline constexpr int kDocumentRange = 3200;
// The memos' text: 13 pixels high, in the lessons colours.
TFont MemoFont();

// A paragraph of the lesson texts: it starts on the first free line at or below Top (0: one
// line after the paragraph before).
struct DocParagraph {
  int Top;
  const char *Text;
};
extern const std::vector<DocParagraph> DocParagraphs;

// Where the memos put their lines: the first line's top below the memo's top, and the line
// height of the memo font.
inline constexpr int kMemoTextMargin = 4;
struct DocumentLayout {
  std::array<std::vector<std::string>, 3> MemoLines;
  std::vector<std::string> Problems;  // text that would run under a heading or off its memo
};
// lineHeight: the memo font's line height; width(text): its width in pixels.
DocumentLayout LayOutDocument(int lineHeight, const std::function<int(const std::string &)> &width);

// The rectangles (content coordinates) that text must keep clear of.
std::vector<QRect> DocumentObstacles();
