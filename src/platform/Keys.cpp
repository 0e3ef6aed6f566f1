/*
 * Turns a Qt key event into a single-byte character, a virtual-key code or a set of modifier bits.
 * The three functions are independent, keep no state and only read the event. Both code lookups go
 * by the key first and fall back on the event's text, and 0 means there is nothing to report.
 */
#include "platform/Keys.h"

#include <QKeyEvent>

#include "platform/Files.h"

char KeyCharOf(const QKeyEvent *e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter: return ctrl ? 10 : 13;   // Ctrl+Enter is a line feed
  case Qt::Key_Backspace: return ctrl ? 127 : 8;  // Ctrl+Backspace is the delete character
  case Qt::Key_Escape: return 27;
  // Returns before the text is looked at, since Qt can supply a control character as the text of
  // these keys.
  case Qt::Key_Delete:  // a key, not a character
  case Qt::Key_Tab:
  case Qt::Key_Backtab: return 0;  // moves the focus; no character
  default: break;
  }
  // Taken from the key, so it holds whatever text Ctrl produces: Ctrl+C gives 67 - 65 + 1 = 3.
  if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
    return char(e->key() - Qt::Key_A + 1);
  QString t = e->text();
  // Empty text, as from an arrow key, and surrogate pairs both stop here.
  if (t.size() != 1) return 0;
  QChar c = t[0];
  if (c.unicode() < 32 && c.unicode() != 0) return char(c.unicode());
  std::string a = ToAnsi(t);
  // A '?' that was not typed as one marks a failed conversion, while a typed '?' passes.
  if (a.size() != 1 || (a[0] == '?' && c != '?')) return 0;  // not a character of the code page
  return a[0];
}

int VirtualKeyOf(const QKeyEvent *e) {
  int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + (k - Qt::Key_F1);
  struct Map {
    int qt, vk;
  };
  // Both symbols of a key share one code, because Qt reports the shifted symbol as the key: ';'
  // and ':' both give 186.
  static const Map table[] = {
      {Qt::Key_Space, VK_SPACE}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
      {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},
      {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
      {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Home, VK_HOME},
      {Qt::Key_End, VK_END}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Insert, 45}, {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, 18}, {Qt::Key_Semicolon, 186},
      {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187}, {Qt::Key_Comma, 188},
      {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
      {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
      {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
      {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
      {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
      {Qt::Key_QuoteDbl, 222},
  };
  for (const auto &m : table)
    if (m.qt == k) return m.vk;
  // Shifted digits arrive as their symbols.
  static const char shifted[] = ")!@#$%^&*(";
  // The index in the string is the digit, so '%' at index 5 gives '5', which is 53.
  QString t = e->text();
  if (t.size() == 1)
    for (int i = 0; i < 10; ++i)
      if (t[0] == QLatin1Char(shifted[i])) return '0' + i;
  return 0;
}

unsigned ShiftStateOf(const QKeyEvent *e) {
  // The bits add up: Shift with Ctrl gives 1 + 4 = 5.
  unsigned s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= 1;
  if (e->modifiers() & Qt::AltModifier) s |= 2;
  if (e->modifiers() & Qt::ControlModifier) s |= 4;
  return s;
}
