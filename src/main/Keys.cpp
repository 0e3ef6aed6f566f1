/*
 * Turns a target character into what the keyboard picture needs: the box and caption of its key,
 * the Shift flags and the hand flags, all written to the shared Guide. SetKeyBoxForChar picks a
 * key number from Guide.TargetChar, SetKeyBox looks that number up in DrillKeys, and PlaceBox
 * copies the coordinates for the current layout. SelectHandForKey reads the same target on its
 * own, and the caption helpers touch no shared state.
 */
#include "main/Keys.h"

namespace {
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr char ToLower(char c) { return IsUpper(c) ? char(c - 'A' + 'a') : c; }

void RaiseShift(ShiftSide side) {
  if (side == ShiftSide::Left) Guide.LeftShiftNeeded = true;
  if (side == ShiftSide::Right) Guide.RightShiftNeeded = true;
}

void PlaceBox(const DrillKey &key) {
  const bool small = SmallGuide();
  const KeyPlace &p = key.Place(small);
  const RowSpan &row = RowOf(key.Row, small);
  Guide.KeyBoxLeft = p.BoxLeft;
  Guide.KeyBoxTop = row.Top;
  Guide.KeyBoxRight = p.BoxRight;
  Guide.KeyBoxBottom = row.Bottom;
  Guide.KeyLabelX = p.LabelX;
  Guide.KeyLabelY = p.LabelY;
}
}  // namespace

int KeyNumberOfChar(char c) {
  if (c == 0) return 0;
  for (int n = 1; n <= DrillKeyCount; ++n)
    if (DrillKeys[std::size_t(n - 1)].Char == c) return n;
  // Capitals have no DrillKeys row and are numbered by position: 'E' is at index 11, giving 112.
  auto i = CapitalLetters.find(c);
  return i == std::string_view::npos ? 0 : FirstCapital + int(i);
}

bool IsLeftHandChar(char c) { return c != 0 && LeftHandChars.find(ToLower(c)) != std::string_view::npos; }

ShiftSide CapitalShift(char capital) { return IsLeftHandChar(capital) ? ShiftSide::Right : ShiftSide::Left; }

int StatsIndex(char c) {
  if (c == 0) return 0;
  auto i = StatsChars.find(ToLower(c));
  return i == std::string_view::npos ? 0 : int(i) + 1;
}

void SetKeyBox(int number) {
  if (number < 1 || number > DrillKeyCount) return;
  const DrillKey &key = DrillKeys[std::size_t(number - 1)];
  PlaceBox(key);
  // A letter's key shows its capital, for either case.
  Guide.KeyLabel = IsLower(key.Char) ? char(key.Char - 'a' + 'A') : key.Char;
  RaiseShift(key.Shift);
}

void SetKeyBoxSpacebar() {
  PlaceBox(SpacebarKey);
  Guide.KeyLabel = "Spacebar";
}

void SetKeyBoxForChar() {
  const char c = Guide.TargetChar;
  if (c == ' ') {
    SetKeyBoxSpacebar();
  } else if (IsLower(c) || IsUpper(c)) {
    SetKeyBox(KeyNumberOfChar(ToLower(c)));
    // The row for 'e' asks for no Shift, so 'E' boxes key 13 and gets the right Shift here, since
    // the left hand types it.
    if (IsUpper(c)) RaiseShift(CapitalShift(c));
  } else if (c == ';' || c == ':') {
    SetKeyBoxSemicolon();
    // Key 10 carries no Shift of its own, so ':' has its flag raised here.
    if (c == ':') Guide.LeftShiftNeeded = true;
  } else {
    // Digits and every other symbol box their own key, so the box always matches the hand.
    SetKeyBox(KeyNumberOfChar(c));
  }
}

void SelectHandForKey() {
  const char c = Guide.TargetChar;
  // Bytes above '~' fail one of these tests whether char is signed or not.
  if (c < ' ' || c > '~') return;
  const bool left = IsLeftHandChar(c);
  Guide.LeftHandFlag = left;
  Guide.RightHandFlag = !left;
}

std::string CaptionForChar(char c) { return c == '&' ? std::string("&&") : std::string(1, c); }

std::string CaptionText(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}
