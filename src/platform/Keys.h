#pragma once
// Key codes and the characters that key events stand for.
class QKeyEvent;

// Virtual-key codes as the key events report them.
constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_ESCAPE = 27,
              VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37,
              VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46, VK_F1 = 112;

char KeyCharOf(const QKeyEvent *e);  // the character the original would receive, 0 for none
int VirtualKeyOf(const QKeyEvent *e);
// Shift 1, Alt 2, Ctrl 4.
unsigned ShiftStateOf(const QKeyEvent *e);
