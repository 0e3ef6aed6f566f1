/*
 * Picks the next key of the beginners' drill and composes the sentence that tells how to reach it.
 * NextBeginnerKey handles a keystroke: it may draw a number through DrawKeyNumber, then turns
 * Guide.KeyNumber into a target character, a key box and a hint, with ShowCapitalKeyHint doing
 * this for capitals. The sentences come from two tables indexed by drill number, whose rows hold
 * either finished text or a form that Fill completes from a template. The global Guide carries the
 * state between calls, so a drawn number stays current until the next draw.
 */
#include "main/Hints.h"

#include "main/Keys.h"

namespace {
// The order matters: Fill looks up a sentence at int(form) - int(Form::LeftUp), so RightUp, one
// past LeftUp, takes entry 1 of Templates. A new template form needs its sentence at the matching
// place there, and a form without a template belongs before LeftUp.
enum class Form : std::uint8_t {
  Text,      // A is the sentence
  WithName,  // A, the user's name, B
  LeftUp,    // templates: A is the finger word, or the base key for SameKeyShifted
  RightUp,
  LeftDown,
  RightDown,
  LeftTwoRowsUp,
  RightTwoRowsUp,
  SameKeyShifted,
  RightLittleSlant,
  ThreePositions,
  RightShiftLeftHand,
  LeftShiftRightHand,
  RightShiftLeftUp,
  LeftShiftRightUp,
  RightShiftLeftDown,
};

// By Form, from LeftUp on.
constexpr std::string_view Templates[] = {
    "Move your left hand {finger} finger up one key and slightly to the left to reach the \"{key}\" key.",
    "Move your right hand {finger} finger up one key and slightly to the left to reach the \"{key}\" key.",
    "Move your left hand {finger} finger down one key and slightly to the right to reach the \"{key}\" key.",
    "Move your right hand {finger} finger down and slightly to the right to reach the \"{key}\" key.",
    "To reach the \"{key}\" key, move your left hand {finger} finger two rows up and to the left.",
    "To reach the \"{key}\" key, move your right hand {finger} finger up two rows and to the left.",
    "This key is in the same place as the \"{key}\" key. Don't forget the shift key.",
    "Your right hand little finger will be used to reach the \"{key}\" key. It's not quite straight up, you will "
    "have to slant to the right a little.",
    "This key has been put in three different positions on the PC keyboard. You'll have to check your keyboard "
    "to see where it's at.",
    "Press the right shift key first, then use your left hand {finger} finger for the \"{key}\" key.",
    "Press the left shift key first, then use your right hand {finger} finger for the \"{key}\" key.",
    "Press the right shift key first, then move your left hand {finger} finger up one key and slightly to the "
    "left to reach the \"{key}\" key.",
    "Press the left shift key first, then move your right hand {finger} finger up one key and slightly to the "
    "left to reach the \"{key}\" key.",
    "Press the right shift key first, then move your left hand {finger} finger down one key and slightly to the "
    "right to reach the \"{key}\" key.",
};

// The form must be LeftUp or later, since Text or WithName would give a negative index. With
// LeftUp, "little" and "q", entry 0 becomes: Move your left hand little finger up one key and
// slightly to the left to reach the "q" key.
ShortString<255> Fill(Form form, std::string_view finger, std::string_view key) {
  std::string s(Templates[int(form) - int(Form::LeftUp)]);
  // Replaces the first occurrence only and does nothing when the field is absent. That lets
  // SameKeyShifted, which has no {finger}, and ThreePositions, which has no field at all, go
  // through the same two calls.
  auto put = [&s](std::string_view field, std::string_view value) {
    auto at = s.find(field);
    if (at != std::string::npos) s.replace(at, field.size(), value);
  };
  put("{finger}", finger);
  // The key goes in last, so its text is not itself searched for a field.
  put("{key}", key);
  return s;
}

// F decides how A and B are read, and B matters to WithName alone. The views point at string
// literals, so the tables own no text. A row's position is its drill number less the first number
// of its table, so inserting or moving a row shifts the hints of other keys.
struct Row {
  Form F;
  std::string_view A, B;
};

// Drill numbers 1-68.
constexpr Row KeyHints[DrillKeyCount] = {
    {Form::Text, "Stay at the home position and use your left hand little finger for the \"a\" key.", {}},
    {Form::Text, "Press the \"s\" key with your left hand ring finger.", {}},
    {Form::Text, "Press the \"d\" key with your left hand middle finger.", {}},
    {Form::Text, "The \"f\" key is directly under your left hand index finger.", {}},
    {Form::Text, "To reach the \"g\" key, you will have to move your left hand index finger one key to the right.", {}},
    {Form::Text, "Move your right hand index finger one key to the left and press the \"h\" key.", {}},
    {Form::Text, "The \"j\" key is under your right hand index finger.", {}},
    {Form::Text, "Press the \"k\" key using your right hand middle finger.", {}},
    {Form::WithName, "Remain at the home row position, ", ", and press the \"l\" key with your right hand ring finger."},
    {Form::WithName, "The semicolon, ", ", is under your right hand little finger."},
    {Form::LeftUp, "little", {}},
    {Form::LeftUp, "ring", {}},
    {Form::LeftUp, "middle", {}},
    {Form::LeftUp, "index", {}},
    // t, 5 and 6 are the left index finger's, as the guide draws them.
    {Form::Text, "To reach the \"t\" key, move your left hand index finger up one key and to the right.", {}},
    {Form::Text, "This key is a little tricky for beginners. Move your right hand index finger up and to the left.", {}},
    {Form::RightUp, "index", {}},
    {Form::RightUp, "middle", {}},
    {Form::RightUp, "ring", {}},
    {Form::RightUp, "little", {}},
    {Form::LeftDown, "little", {}},
    {Form::LeftDown, "ring", {}},
    {Form::LeftDown, "middle", {}},
    {Form::LeftDown, "index", {}},
    {Form::Text, "This is a tricky one for beginners. The \"b\" can be reached equally with either hand, but most "
                 "teach the use of the left hand.", {}},
    {Form::Text, "Move your right hand index finger down and slightly to the left.", {}},
    {Form::RightDown, "index", {}},
    {Form::RightDown, "middle", {}},
    {Form::RightDown, "ring", {}},
    {Form::SameKeyShifted, "1", {}},
    {Form::SameKeyShifted, "9", {}},
    {Form::SameKeyShifted, "0", {}},
    {Form::RightLittleSlant, {}, {}},
    {Form::Text, "Press the left shift key first, then press the \":\" key with your right hand little finger.", {}},
    {Form::Text, "Move your right hand little finger to the right one key.", {}},
    {Form::Text, "To reach the question mark, move your right hand little finger down and to the right. Don't forget "
                 "the shift key.", {}},
    {Form::Text, "Move your right hand little finger to the right one key. Don't forget the left shift.", {}},
    {Form::LeftTwoRowsUp, "little", {}},
    {Form::LeftTwoRowsUp, "ring", {}},
    {Form::LeftTwoRowsUp, "middle", {}},
    {Form::LeftTwoRowsUp, "index", {}},
    {Form::Text, "To reach the \"5\" key, move your left hand index finger straight up two rows and very slightly to "
                 "the right.", {}},
    {Form::Text, "To reach the \"6\" key, move your left hand index finger up two rows while moving to the right.", {}},
    {Form::RightTwoRowsUp, "index", {}},
    {Form::RightTwoRowsUp, "middle", {}},
    {Form::RightTwoRowsUp, "ring", {}},
    {Form::RightTwoRowsUp, "little", {}},
    {Form::Text, "The \"`\" key is at the top left of the keyboard.", {}},
    {Form::Text, "Press the right shift key first, then use your left hand little finger to reach this key.", {}},
    {Form::SameKeyShifted, "2", {}},
    {Form::SameKeyShifted, "3", {}},
    {Form::SameKeyShifted, "4", {}},
    {Form::SameKeyShifted, "5", {}},
    {Form::SameKeyShifted, "6", {}},
    {Form::SameKeyShifted, "7", {}},
    {Form::SameKeyShifted, "8", {}},
    {Form::RightLittleSlant, {}, {}},
    {Form::Text, "This key takes a lot of practice to get right. Use your right hand little finger.", {}},
    {Form::Text, "Press the left shift, then use your right hand little finger on the \"+\" key.", {}},
    {Form::Text, "This key is pressed with your right hand little finger.", {}},
    {Form::Text, "Press the left shift, then use your right hand little finger on the \"{\" key.", {}},
    {Form::Text, "This key is pressed with your right hand little finger.", {}},
    {Form::Text, "Press the left shift, then use your right hand little finger on the \"}\" key.", {}},
    {Form::Text, "This character is in the same place as the comma. Don't forget the left shift.", {}},
    {Form::Text, "This character is in the same place as the period. Don't forget the left shift.", {}},
    {Form::Text, "Move your right hand little finger down and to the right to reach the slash.", {}},
    {Form::ThreePositions, {}, {}},
    {Form::ThreePositions, {}, {}},
};

// Drill numbers 101-126.
constexpr Row CapitalHints[LastCapital - FirstCapital + 1] = {
    {Form::RightShiftLeftHand, "little", {}},
    {Form::RightShiftLeftHand, "ring", {}},
    {Form::RightShiftLeftHand, "middle", {}},
    {Form::RightShiftLeftHand, "index", {}},
    {Form::Text, "Press the right shift key first, then move your left hand index finger one key to the right for "
                 "the \"G\" key.", {}},
    {Form::Text, "Press the left shift key first, then move your right hand index finger one key to the left for "
                 "the \"H\" key.", {}},
    {Form::LeftShiftRightHand, "index", {}},
    {Form::LeftShiftRightHand, "middle", {}},
    {Form::LeftShiftRightHand, "ring", {}},
    {Form::RightShiftLeftUp, "little", {}},
    {Form::RightShiftLeftUp, "ring", {}},
    {Form::RightShiftLeftUp, "middle", {}},
    {Form::RightShiftLeftUp, "index", {}},
    {Form::Text, "Press the right shift key first, then move your left hand index finger up one key and to the right.", {}},
    {Form::Text, "Press the left shift key first, then move your right hand index finger up one key and to the left.", {}},
    {Form::LeftShiftRightUp, "index", {}},
    {Form::LeftShiftRightUp, "middle", {}},
    {Form::LeftShiftRightUp, "ring", {}},
    {Form::LeftShiftRightUp, "little", {}},
    {Form::RightShiftLeftDown, "little", {}},
    {Form::RightShiftLeftDown, "ring", {}},
    {Form::RightShiftLeftDown, "middle", {}},
    {Form::RightShiftLeftDown, "index", {}},
    {Form::Text, "This is a tricky one for beginners. The \"B\" can be reached equally with either hand, but most "
                 "teach the use of the left hand.", {}},
    {Form::Text, "Press the left shift key first, then move your right hand index finger down and slightly to the "
                 "left.", {}},
    {Form::Text, "Press the left shift key first, then move your right hand index finger down one key and slightly "
                 "to the right.", {}},
};

// Turns a table row into its final sentence. The key is the drilled character and fills {key} in
// the template forms other than SameKeyShifted; userName is used by the WithName rows only, which
// are drill numbers 9 and 10.
ShortString<255> Compose(const Row &row, char key, std::string_view userName) {
  const std::string k(1, key);
  switch (row.F) {
  case Form::Text: return row.A;
  case Form::WithName: return std::string(row.A).append(userName).append(row.B);
  // The sentence names the unshifted key instead of the drilled character: row 30 stores "1" in A,
  // so its hint says the key is in the same place as the "1" key.
  case Form::SameKeyShifted: return Fill(row.F, {}, row.A);
  case Form::RightLittleSlant:
  case Form::ThreePositions: return Fill(row.F, {}, k);
  // The forms that arrive here have both fields in their template, with A as the finger word.
  default: return Fill(row.F, row.A, k);
  }
}

HintText AsHint(const ShortString<255> &s) { return {s.str(), CaptionText(s.view())}; }

// Draws by rejection: numbers that fall in the gaps between the ranges are thrown away, which
// leaves each number in the ranges equally likely. The home row with capitals has N = 109 and
// ranges 1-10 and 101-109, so a draw of 57 is repeated, and 19 of the 109 values are accepted. A
// set needs at least one range that reaches into 1 to N, or the loop would not end. The previous
// number is not excluded, so the same key can come up twice running.
void DrawOne(const DrawSet &set) {
  int x;
  do x = Random(set.N) + 1;
  while (!set.Contains(x));
  Guide.KeyNumber = std::uint16_t(x);
}
}  // namespace

// These wrappers make the templates available outside the unnamed namespace, each fixing its own
// form. The finger and key texts are inserted as given, without a check.
ShortString<255> HintLeftUp(std::string_view f, std::string_view k) { return Fill(Form::LeftUp, f, k); }
ShortString<255> HintRightUp(std::string_view f, std::string_view k) { return Fill(Form::RightUp, f, k); }
ShortString<255> HintLeftDown(std::string_view f, std::string_view k) { return Fill(Form::LeftDown, f, k); }
ShortString<255> HintRightDown(std::string_view f, std::string_view k) { return Fill(Form::RightDown, f, k); }
ShortString<255> HintLeftTwoRowsUp(std::string_view f, std::string_view k) { return Fill(Form::LeftTwoRowsUp, f, k); }
ShortString<255> HintRightTwoRowsUp(std::string_view f, std::string_view k) { return Fill(Form::RightTwoRowsUp, f, k); }
ShortString<255> HintSameKeyShifted(std::string_view baseKey) { return Fill(Form::SameKeyShifted, {}, baseKey); }
ShortString<255> HintRightLittleSlant(std::string_view k) { return Fill(Form::RightLittleSlant, {}, k); }
ShortString<255> HintThreePositions() { return Fill(Form::ThreePositions, {}, {}); }
ShortString<255> HintRightShiftLeftHand(std::string_view f, std::string_view k) {
  return Fill(Form::RightShiftLeftHand, f, k);
}
ShortString<255> HintLeftShiftRightHand(std::string_view f, std::string_view k) {
  return Fill(Form::LeftShiftRightHand, f, k);
}
ShortString<255> HintRightShiftLeftUp(std::string_view f, std::string_view k) { return Fill(Form::RightShiftLeftUp, f, k); }
ShortString<255> HintLeftShiftRightUp(std::string_view f, std::string_view k) { return Fill(Form::LeftShiftRightUp, f, k); }
ShortString<255> HintRightShiftLeftDown(std::string_view f, std::string_view k) {
  return Fill(Form::RightShiftLeftDown, f, k);
}

// The range tests guard the table lookups: number 1 reads KeyHints[0], and FirstCapital reads
// CapitalHints[0]. Numbers in the gap between the two tables, zero and negative numbers give an
// empty string.
ShortString<255> KeyHint(int number, std::string_view userName) {
  if (number >= 1 && number <= DrillKeyCount)
    return Compose(KeyHints[number - 1], CharOfKeyNumber(number), userName);
  if (IsCapitalNumber(number)) return Compose(CapitalHints[number - FirstCapital], CharOfKeyNumber(number), userName);
  return {};
}

// If several flags are set, each one draws and overwrites Guide.KeyNumber, so the last in table
// order wins. If none is set, the number stays as it was.
void DrawKeyNumber(const DrawModeFlags &modes, bool &NoCapitals) {
  // The flags must stand in the order of DrawSets, because one index m serves both.
  const bool flags[] = {modes.ModeHomeRow,  modes.ModeTopRow,   modes.ModeBottomRow, modes.ModeHomeTop,
                        modes.ModeHomeBottom, modes.ModeAllThree, modes.ModeAllPunct, modes.ModeNumbers,
                        modes.ModeSymbols,  modes.ModeEverything};
  // The position of ModeEverything in flags and of its row in DrawSets; it has to follow if either
  // order changes.
  constexpr std::size_t everything = 9;
  for (std::size_t m = 0; m < DrawSets.size(); ++m) {
    if (!flags[m]) continue;
    // NoCapitals is the caller's variable, so the change outlasts this call. Both sets of this row
    // are the same and the draw does not depend on it, but NextBeginnerKey presents a capital only
    // while NoCapitals is false.
    if (m == everything) NoCapitals = false;
    DrawOne(NoCapitals ? DrawSets[m].NoCapitals : DrawSets[m].WithCapitals);
  }
}

// Works from Guide.KeyNumber alone and leaves Guide untouched when that is not a capital's number,
// so NextBeginnerKey can call it after any draw.
std::optional<HintText> ShowCapitalKeyHint() {
  const int n = Guide.KeyNumber;
  if (!IsCapitalNumber(n)) return std::nullopt;
  const char capital = CharOfKeyNumber(n);
  Guide.TargetChar = capital;
  // The box is looked up under the number of the plain letter, as a capital sits on the same key.
  SetKeyBox(LetterNumberOfCapital(n));
  // This has to follow SetKeyBox to have the last word on the left edge of the box for "O" in the
  // small guide.
  if (capital == 'O' && SmallGuide()) Guide.KeyBoxLeft = 375;
  if (CapitalShift(capital) == ShiftSide::Left)
    Guide.LeftShiftNeeded = true;
  else
    Guide.RightShiftNeeded = true;
  // An empty name is enough, since no row of CapitalHints uses WithName.
  return AsHint(KeyHint(n, {}));
}

// The order of steps counts: the typed key is compared with the old target before a new one
// replaces it, and the hand is selected once the new target is in place. NoCapitals may come back
// false, through DrawKeyNumber.
std::optional<HintText> NextBeginnerKey(char Key, const DrawModeFlags &modes, bool &NoCapitals, int CharsDone,
                                        std::string_view userName) {
  Randomize();
  // From the third character on, a wrong key skips the draw, so the unchanged KeyNumber presents
  // the same target again. With CharsDone at 2 a wrong key still brings a new draw; with 3 it does
  // not.
  if (Key == Guide.TargetChar || CharsDone < 3) DrawKeyNumber(modes, NoCapitals);
  std::optional<HintText> hint;
  const int n = Guide.KeyNumber;
  // A capital's number fails this test and is left to ShowCapitalKeyHint below.
  if (n >= 1 && n <= DrillKeyCount) {
    Guide.TargetChar = CharOfKeyNumber(n);
    SetKeyBox(n);
    hint = AsHint(KeyHint(n, userName));
  }
  // Read after the draw, because Do Everything may just have cleared NoCapitals. For a number from
  // the plain table the call returns no value, and the hint composed above stands.
  if (!NoCapitals)
    if (auto capital = ShowCapitalKeyHint()) hint = capital;
  // Runs on every path, also when there is no hint to return.
  SelectHandForKey();
  return hint;
}
