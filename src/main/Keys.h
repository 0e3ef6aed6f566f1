#pragma once
// The trainer's 68 keys: the drill's key numbers (1-68, capitals 101-126), the statistics order,
// and where each key sits on the two keyboard pictures. The picture generator draws its keys
// from these same tables, so a key and its box cannot disagree.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "main/Guide.h"

enum class KeyRow : std::uint8_t { Number, Top, Home, Bottom, Spacebar };
enum class ShiftSide : std::uint8_t { None, Left, Right };

// A box's x range (right edge excluded, as rectangles are drawn) and the caption's top-left.
struct KeyPlace {
  std::int16_t BoxLeft, BoxRight, LabelX, LabelY;
};
struct DrillKey {
  char Char;
  KeyRow Row;
  KeyPlace Small, Large;
  ShiftSide Shift;  // the Shift key the character needs
  const KeyPlace &Place(bool small) const { return small ? Small : Large; }
};

struct RowSpan {
  std::int16_t Top, Bottom;
};
// By KeyRow.
inline constexpr std::array<RowSpan, 5> SmallRows = {{{229, 258}, {262, 291}, {295, 324}, {328, 357}, {363, 385}}};
inline constexpr std::array<RowSpan, 5> LargeRows = {{{286, 323}, {328, 365}, {370, 407}, {412, 449}, {457, 487}}};
inline constexpr const RowSpan &RowOf(KeyRow row, bool small) {
  return (small ? SmallRows : LargeRows)[static_cast<std::size_t>(row)];
}

// Drill key numbers 1-68, index = number - 1.
inline constexpr int DrillKeyCount = 68;
inline constexpr std::array<DrillKey, DrillKeyCount> DrillKeys = {{
    {'a', KeyRow::Home, {149, 174, 155, 297}, {185, 217, 191, 373}, ShiftSide::None},  // 1
    {'s', KeyRow::Home, {178, 204, 185, 297}, {222, 254, 230, 373}, ShiftSide::None},  // 2
    {'d', KeyRow::Home, {208, 233, 215, 297}, {259, 291, 266, 373}, ShiftSide::None},  // 3
    {'f', KeyRow::Home, {237, 262, 243, 297}, {296, 328, 304, 373}, ShiftSide::None},  // 4
    {'g', KeyRow::Home, {266, 292, 274, 297}, {333, 365, 340, 373}, ShiftSide::None},  // 5
    {'h', KeyRow::Home, {296, 321, 303, 297}, {370, 402, 378, 373}, ShiftSide::None},  // 6
    {'j', KeyRow::Home, {325, 351, 332, 297}, {407, 439, 416, 373}, ShiftSide::None},  // 7
    {'k', KeyRow::Home, {355, 380, 362, 297}, {444, 476, 453, 373}, ShiftSide::None},  // 8
    {'l', KeyRow::Home, {384, 409, 390, 297}, {481, 513, 490, 373}, ShiftSide::None},  // 9
    {';', KeyRow::Home, {413, 439, 422, 307}, {518, 550, 528, 381}, ShiftSide::None},  // 10
    {'q', KeyRow::Top, {140, 165, 146, 264}, {174, 206, 181, 330}, ShiftSide::None},  // 11
    {'w', KeyRow::Top, {169, 195, 175, 264}, {211, 243, 216, 330}, ShiftSide::None},  // 12
    {'e', KeyRow::Top, {199, 224, 207, 264}, {248, 280, 254, 330}, ShiftSide::None},  // 13
    {'r', KeyRow::Top, {228, 253, 235, 264}, {285, 317, 292, 330}, ShiftSide::None},  // 14
    {'t', KeyRow::Top, {257, 283, 264, 264}, {322, 354, 331, 330}, ShiftSide::None},  // 15
    {'y', KeyRow::Top, {287, 312, 296, 264}, {359, 391, 368, 330}, ShiftSide::None},  // 16
    {'u', KeyRow::Top, {316, 342, 324, 264}, {396, 428, 402, 330}, ShiftSide::None},  // 17
    {'i', KeyRow::Top, {346, 371, 353, 264}, {433, 465, 441, 330}, ShiftSide::None},  // 18
    {'o', KeyRow::Top, {376, 400, 381, 264}, {470, 502, 477, 330}, ShiftSide::None},  // 19
    {'p', KeyRow::Top, {404, 430, 410, 264}, {507, 539, 516, 330}, ShiftSide::None},  // 20
    {'z', KeyRow::Bottom, {164, 189, 171, 330}, {205, 237, 214, 414}, ShiftSide::None},  // 21
    {'x', KeyRow::Bottom, {193, 219, 199, 330}, {242, 274, 251, 414}, ShiftSide::None},  // 22
    {'c', KeyRow::Bottom, {223, 248, 227, 330}, {279, 311, 288, 414}, ShiftSide::None},  // 23
    {'v', KeyRow::Bottom, {252, 277, 259, 330}, {316, 348, 325, 414}, ShiftSide::None},  // 24
    {'b', KeyRow::Bottom, {281, 307, 287, 330}, {353, 385, 362, 414}, ShiftSide::None},  // 25
    {'n', KeyRow::Bottom, {311, 336, 319, 330}, {390, 421, 399, 414}, ShiftSide::None},  // 26
    {'m', KeyRow::Bottom, {340, 366, 348, 330}, {426, 458, 434, 414}, ShiftSide::None},  // 27
    {',', KeyRow::Bottom, {370, 395, 378, 339}, {463, 495, 474, 426}, ShiftSide::None},  // 28
    {'.', KeyRow::Bottom, {399, 424, 410, 339}, {500, 532, 510, 426}, ShiftSide::None},  // 29
    {'!', KeyRow::Number, {126, 152, 136, 231}, {156, 188, 166, 287}, ShiftSide::Right},  // 30
    {'(', KeyRow::Number, {361, 387, 371, 231}, {452, 484, 462, 287}, ShiftSide::Left},  // 31
    {')', KeyRow::Number, {391, 416, 402, 231}, {489, 521, 499, 287}, ShiftSide::Left},  // 32
    {'-', KeyRow::Number, {420, 445, 431, 242}, {526, 558, 537, 301}, ShiftSide::None},  // 33
    {':', KeyRow::Home, {413, 439, 423, 296}, {518, 550, 528, 372}, ShiftSide::Left},  // 34
    {'\'', KeyRow::Home, {443, 468, 451, 307}, {555, 587, 566, 383}, ShiftSide::None},  // 35
    {'?', KeyRow::Bottom, {428, 454, 436, 330}, {537, 569, 547, 414}, ShiftSide::Left},  // 36
    {'"', KeyRow::Home, {443, 468, 449, 297}, {555, 587, 565, 373}, ShiftSide::Left},  // 37
    {'1', KeyRow::Number, {126, 152, 134, 242}, {156, 188, 164, 302}, ShiftSide::None},  // 38
    {'2', KeyRow::Number, {156, 181, 164, 242}, {193, 225, 204, 302}, ShiftSide::None},  // 39
    {'3', KeyRow::Number, {185, 210, 194, 242}, {230, 262, 240, 302}, ShiftSide::None},  // 40
    {'4', KeyRow::Number, {214, 240, 222, 242}, {267, 299, 276, 302}, ShiftSide::None},  // 41
    {'5', KeyRow::Number, {244, 269, 254, 242}, {304, 336, 316, 302}, ShiftSide::None},  // 42
    {'6', KeyRow::Number, {273, 299, 281, 242}, {341, 373, 351, 302}, ShiftSide::None},  // 43
    {'7', KeyRow::Number, {303, 328, 311, 242}, {378, 410, 387, 302}, ShiftSide::None},  // 44
    {'8', KeyRow::Number, {332, 357, 341, 242}, {415, 447, 423, 302}, ShiftSide::None},  // 45
    {'9', KeyRow::Number, {361, 387, 371, 242}, {452, 484, 461, 302}, ShiftSide::None},  // 46
    {'0', KeyRow::Number, {391, 416, 401, 242}, {489, 521, 497, 302}, ShiftSide::None},  // 47
    {'`', KeyRow::Number, {97, 122, 106, 242}, {119, 151, 129, 302}, ShiftSide::None},  // 48
    {'~', KeyRow::Number, {97, 122, 106, 231}, {119, 151, 128, 287}, ShiftSide::Right},  // 49
    {'@', KeyRow::Number, {156, 181, 162, 230}, {193, 225, 201, 287}, ShiftSide::Right},  // 50
    {'#', KeyRow::Number, {185, 210, 192, 231}, {230, 262, 240, 287}, ShiftSide::Right},  // 51
    {'$', KeyRow::Number, {214, 240, 223, 231}, {267, 299, 276, 287}, ShiftSide::Right},  // 52
    {'%', KeyRow::Number, {244, 269, 252, 231}, {304, 336, 312, 287}, ShiftSide::Right},  // 53
    {'^', KeyRow::Number, {273, 299, 282, 231}, {341, 373, 351, 287}, ShiftSide::Right},  // 54
    {'&', KeyRow::Number, {303, 328, 309, 231}, {378, 410, 387, 287}, ShiftSide::Left},  // 55
    {'*', KeyRow::Number, {332, 357, 341, 231}, {415, 447, 424, 287}, ShiftSide::Left},  // 56
    {'_', KeyRow::Number, {420, 445, 430, 230}, {526, 558, 535, 287}, ShiftSide::Left},  // 57
    {'=', KeyRow::Number, {449, 475, 459, 242}, {563, 595, 572, 301}, ShiftSide::None},  // 58
    {'+', KeyRow::Number, {449, 475, 459, 231}, {563, 595, 572, 287}, ShiftSide::Left},  // 59
    {'[', KeyRow::Top, {434, 459, 443, 274}, {544, 576, 554, 343}, ShiftSide::None},  // 60
    {'{', KeyRow::Top, {434, 459, 442, 263}, {544, 576, 554, 329}, ShiftSide::Left},  // 61
    {']', KeyRow::Top, {463, 488, 473, 274}, {581, 613, 593, 343}, ShiftSide::None},  // 62
    {'}', KeyRow::Top, {463, 488, 473, 263}, {581, 613, 592, 329}, ShiftSide::Left},  // 63
    {'<', KeyRow::Bottom, {370, 395, 378, 330}, {463, 495, 470, 414}, ShiftSide::Left},  // 64
    {'>', KeyRow::Bottom, {399, 424, 409, 330}, {500, 532, 510, 414}, ShiftSide::Left},  // 65
    {'/', KeyRow::Bottom, {428, 454, 438, 340}, {537, 569, 546, 426}, ShiftSide::None},  // 66
    {'\\', KeyRow::Bottom, {510, 535, 518, 340}, {643, 675, 655, 428}, ShiftSide::None},  // 67
    {'|', KeyRow::Bottom, {510, 535, 518, 330}, {643, 675, 656, 414}, ShiftSide::Left},  // 68
}};
inline constexpr DrillKey SpacebarKey = {' ', KeyRow::Spacebar, {266, 362, 288, 367}, {337, 459, 365, 464}, ShiftSide::None};

inline constexpr int FirstCapital = 101, LastCapital = 126;
inline constexpr std::string_view CapitalLetters = "ASDFGHJKLQWERTYUIOPZXCVBNM";  // 101-126

constexpr bool IsCapitalNumber(int n) { return n >= FirstCapital && n <= LastCapital; }
constexpr bool IsKeyNumber(int n) { return (n >= 1 && n <= DrillKeyCount) || IsCapitalNumber(n); }
// The drill key number of a capital's lower-case letter (the key it shares).
constexpr int LetterNumberOfCapital(int n) { return n <= 109 ? n - 100 : n - 99; }
// The character of a drill key number; 0 for numbers the drill never uses.
constexpr char CharOfKeyNumber(int n) {
  if (n >= 1 && n <= DrillKeyCount) return DrillKeys[std::size_t(n - 1)].Char;
  if (IsCapitalNumber(n)) return CapitalLetters[std::size_t(n - FirstCapital)];
  return 0;
}
// The drill key number of a character (capitals 101-126); 0 when it has none.
int KeyNumberOfChar(char c);

// Capitals need the Shift key of the hand that does not type the letter.
ShiftSide CapitalShift(char capital);

// The statistics order, StatsIndex 1-68; a capital counts under its lower-case letter.
inline constexpr std::string_view StatsChars =
    "asdfghjkl;qwertyuiopzxcvbnm,.1234567890`~!@#$%^&*()-_=+[{]}:'\"<>/?\\|";
int StatsIndex(char c);  // 0 for characters without an entry

// The left hand types these (and their capitals); every other character from space to '~' is
// the right hand's.
inline constexpr std::string_view LeftHandChars = "!#$%123456@^`~abcdefgqrstvwxz";
bool IsLeftHandChar(char c);

// The key highlight routines: each writes the box, caption point and caption of its key for the
// current layout, and raises (never clears) the key's Shift flag. None writes TargetChar.
void SetKeyBox(int number);  // drill numbers 1-68; other numbers change nothing
void SetKeyBoxSpacebar();
inline void SetKeyBoxA() { SetKeyBox(1); }
inline void SetKeyBoxS() { SetKeyBox(2); }
inline void SetKeyBoxD() { SetKeyBox(3); }
inline void SetKeyBoxF() { SetKeyBox(4); }
inline void SetKeyBoxG() { SetKeyBox(5); }
inline void SetKeyBoxH() { SetKeyBox(6); }
inline void SetKeyBoxJ() { SetKeyBox(7); }
inline void SetKeyBoxK() { SetKeyBox(8); }
inline void SetKeyBoxL() { SetKeyBox(9); }
inline void SetKeyBoxSemicolon() { SetKeyBox(10); }
inline void SetKeyBoxQ() { SetKeyBox(11); }
inline void SetKeyBoxW() { SetKeyBox(12); }
inline void SetKeyBoxE() { SetKeyBox(13); }
inline void SetKeyBoxR() { SetKeyBox(14); }
inline void SetKeyBoxT() { SetKeyBox(15); }
inline void SetKeyBoxY() { SetKeyBox(16); }
inline void SetKeyBoxU() { SetKeyBox(17); }
inline void SetKeyBoxI() { SetKeyBox(18); }
inline void SetKeyBoxO() { SetKeyBox(19); }
inline void SetKeyBoxP() { SetKeyBox(20); }
inline void SetKeyBoxZ() { SetKeyBox(21); }
inline void SetKeyBoxX() { SetKeyBox(22); }
inline void SetKeyBoxC() { SetKeyBox(23); }
inline void SetKeyBoxV() { SetKeyBox(24); }
inline void SetKeyBoxB() { SetKeyBox(25); }
inline void SetKeyBoxN() { SetKeyBox(26); }
inline void SetKeyBoxM() { SetKeyBox(27); }
inline void SetKeyBoxComma() { SetKeyBox(28); }
inline void SetKeyBoxPeriod() { SetKeyBox(29); }
inline void SetKeyBoxExclamation() { SetKeyBox(30); }
inline void SetKeyBoxLeftParen() { SetKeyBox(31); }
inline void SetKeyBoxRightParen() { SetKeyBox(32); }
inline void SetKeyBoxHyphen() { SetKeyBox(33); }
inline void SetKeyBoxColon() { SetKeyBox(34); }
inline void SetKeyBoxApostrophe() { SetKeyBox(35); }
inline void SetKeyBoxQuestion() { SetKeyBox(36); }
inline void SetKeyBoxQuote() { SetKeyBox(37); }

// The box, caption and Shift flag for TargetChar as a character of a text line: every one of
// the 68 keys, the Spacebar and the capitals. Characters without a key (Enter, controls, bytes
// above '~') leave the previous target's state alone.
void SetKeyBoxForChar();
// LeftHandFlag/RightHandFlag for TargetChar; characters outside space..'~' change nothing.
void SelectHandForKey();

// A character as a caption shows it: a caption takes '&' as its mnemonic mark.
std::string CaptionForChar(char c);
// Every '&' doubled, for text that goes into a caption.
std::string CaptionText(std::string_view text);
