#pragma once
// The keypad picture's keys: one table for the trainer's boxes and labels and for the picture
// generator, so a key and its box cannot disagree. Picture pixels; right and bottom edges are
// excluded, as the canvas rectangle takes them.
#include <cstddef>

struct KeypadKey {
  char Char;  // what the key types with Num Lock on; 13 for Enter
  int Left, Top, Right, Bottom;
  int LabelX, LabelY;  // where the trainer writes the key's character
};

// In the order the trainer looks a character up.
inline constexpr KeypadKey KeypadKeys[] = {
    {'/', 64, 72, 101, 109, 79, 74},    {'*', 107, 72, 144, 109, 122, 74},
    {'-', 150, 72, 187, 109, 165, 74},  {'7', 21, 114, 58, 151, 34, 114},
    {'8', 64, 114, 102, 151, 77, 114},  {'9', 107, 114, 144, 151, 120, 114},
    {'+', 150, 114, 187, 193, 163, 114}, {'4', 21, 156, 58, 193, 34, 157},
    {'5', 64, 156, 101, 193, 77, 157},  {'6', 107, 156, 144, 193, 120, 157},
    {'1', 21, 198, 58, 235, 34, 198},   {'2', 64, 198, 101, 235, 77, 198},
    {'3', 107, 198, 144, 235, 120, 198}, {'0', 21, 240, 102, 277, 35, 239},
    {'.', 107, 240, 144, 277, 121, 238},
};
inline constexpr std::size_t KeypadKeyCount = sizeof KeypadKeys / sizeof KeypadKeys[0];
inline constexpr KeypadKey KeypadEnterKey = {13, 150, 198, 187, 277, 153, 202};
// The Num Lock key, drawn on the picture only; the trainer never boxes it.
inline constexpr KeypadKey KeypadNumLockKey = {0, 21, 72, 58, 109, 0, 0};

inline constexpr int KeypadPictureWidth = 208, KeypadPictureHeight = 296;
inline constexpr const char *KeypadPicture = "numpad.bmp";

// The key that types c, or nullptr.
constexpr const KeypadKey *KeypadKeyFor(char c) {
  for (const KeypadKey &k : KeypadKeys)
    if (k.Char == c) return &k;
  return nullptr;
}
