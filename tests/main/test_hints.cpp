// The next-key draw and the finger hints.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "main/Guide.h"
#include "main/Hints.h"
#include "main/Keys.h"
#include "support/ScriptedRandom.h"

namespace {
// Tests how the next practice key is drawn for a drill mode and which finger hint goes with it. A
// draw leaves a key number in the global Guide, and NextBeginnerKey then fills in the target
// character, hand and shift flags and key box there and returns the hint as Text and Caption.
// Guide also carries the target from one call to the next, so the order of calls within a test
// matters. Statistical tests seed the real generator, while the others script each random result.
// The rest call the hint builders directly with a key number or with a finger and a key.
class HintsTest : public ::testing::Test {
protected:
  // Guide and Gv are globals, so a target, shift flag or layout left by one test would otherwise
  // carry into the next.
  void SetUp() override {
    Guide = GuideState{};
    Gv.Small640Layout = false;
  }
  void TearDown() override { SetUp(); }
};

// The index follows the order of the flags array, 0 for Home Row to 9 for Do Everything, and must
// stay in that range because it is not checked.
DrawModeFlags Mode(int index) {
  DrawModeFlags m;
  bool *flags[] = {&m.ModeHomeRow,  &m.ModeTopRow,   &m.ModeBottomRow, &m.ModeHomeTop, &m.ModeHomeBottom,
                   &m.ModeAllThree, &m.ModeAllPunct, &m.ModeNumbers,   &m.ModeSymbols, &m.ModeEverything};
  *flags[index] = true;
  return m;
}

// Characters that are not lowercase letters are dropped, not copied: "asdfghjkl;" gives the nine
// capitals "ASDFGHJKL".
std::string Upper(const std::string &s) {
  std::string u;
  for (char c : s)
    if (c >= 'a' && c <= 'z') u += char(c - 'a' + 'A');
  return u;
}

// What each mode drills, by the keys' characters.
struct ModeCase {
  const char *name;
  std::string keys;
  bool capitals;  // capitals of its letters come in when capitals are on
};

TEST_F(HintsTest, EachModeDrawsExactlyItsKeys) {
  const std::string home = "asdfghjkl;", top = "qwertyuiop", bottom = "zxcvbnm,.", punct = "!()-:'?\"";
  // The eight common punctuation marks are repeated here, so Do Everything lists them twice; the
  // std::set built from the string merges them.
  const std::string digits = "1234567890", symbols = "!()-:'?\"`~@#$%^&*_=+[{]}<>/\\|";
  const ModeCase modes[] = {
      {"Home Row Only", home, true},
      {"Top Row Only", top, true},
      {"Bottom Row Only", bottom, true},
      {"Home and Top Rows", home + top, true},
      {"Home and Bottom Rows", home + bottom, true},
      {"All Three Rows", home + top + bottom, true},
      {"All and Common Punctuation", home + top + bottom + punct, true},
      {"Numbers Only", digits, false},
      {"Symbols Only", symbols, false},
      {"Do Everything", home + top + bottom + punct + digits + symbols, true},
  };
  RandSeed(4242);
  for (int m = 0; m < 10; ++m)
    for (bool noCapitals : {true, false}) {
      SCOPED_TRACE(std::string(modes[m].name) + (noCapitals ? ", no capitals" : ", capitals"));
      std::set<char> expected(modes[m].keys.begin(), modes[m].keys.end());
      // Do Everything ignores the no-capitals setting, hence the exception for mode 9. Numbers and
      // Symbols have no letters, so capitals stay out in both passes.
      const bool capitals = modes[m].capitals && (!noCapitals || m == 9);
      if (capitals)
        for (char c : Upper(modes[m].keys)) expected.insert(c);
      std::set<char> drawn;
      // DrawKeyNumber may change the flag it is given, so it gets a copy and noCapitals still
      // holds the setting under test for the check below.
      bool flag = noCapitals;
      // Enough draws to make a missing key practically impossible: the largest set has 68 keys
      // plus 26 capitals, 94 in all, so each should turn up about 42 times.
      for (int i = 0; i < 4000; ++i) {
        DrawKeyNumber(Mode(m), flag);
        drawn.insert(CharOfKeyNumber(Guide.KeyNumber));
      }
      // Equality works both ways: it fails on a key foreign to the mode and on a key of the mode
      // that never came up.
      EXPECT_EQ(drawn, expected);
      EXPECT_EQ(flag, m == 9 ? false : noCapitals);  // Do Everything switches capitals on
    }
}

TEST_F(HintsTest, CapitalsComeInProportionToTheirCount) {
  RandSeed(7);
  bool noCapitals = false;
  int lower = 0, capital = 0;
  // Home Row has 10 plain keys, the semicolon among them, and 9 capitals. An even draw over these
  // 19 gives about 10000 plain and 9000 capital keys, a ratio near 1.11.
  for (int i = 0; i < 19000; ++i) {
    DrawKeyNumber(Mode(0), noCapitals);
    (IsCapitalNumber(Guide.KeyNumber) ? capital : lower)++;
  }
  EXPECT_NEAR(double(lower) / capital, 10.0 / 9.0, 0.08);
}

TEST_F(HintsTest, DrawRetriesUntilTheNumberLiesInTheSet) {
  ScriptedRandom random;
  ScopedRandomSource use(random);
  // A scripted result counts from 0 and the key number from 1, so 49 becomes 50. That falls in the
  // gap between the home row's 1 to 10 and its capitals' 101 to 109, and the draw must be
  // repeated.
  random.PushResult(49, 109);   // 50: not a home row key
  random.PushResult(100, 109);  // 101: A
  bool noCapitals = false;
  DrawKeyNumber(Mode(0), noCapitals);
  EXPECT_EQ(Guide.KeyNumber, 101);
  // Both results are used up, which shows that the first was rejected and not mapped to some home
  // row key.
  EXPECT_EQ(random.Drawn(), 2u);
}

TEST_F(HintsTest, NextKeyDrawsOnTheStartingSpaceAndAfterACorrectKeyOnly) {
  ScriptedRandom random;
  ScopedRandomSource use(random);
  bool noCapitals = true;
  // Without capitals the range shrinks to the 10 plain home row keys, so no retry is needed here.
  random.PushResult(0, 10);  // a
  auto hint = NextBeginnerKey(' ', Mode(0), noCapitals, 2, "Ann");
  EXPECT_EQ(random.Seeds(), 1);
  EXPECT_EQ(Guide.KeyNumber, 1);
  EXPECT_EQ(Guide.TargetChar, 'a');
  EXPECT_EQ(Guide.KeyBoxLeft, 185);
  EXPECT_TRUE(Guide.LeftHandFlag);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Text, "Stay at the home position and use your left hand little finger for the \"a\" key.");

  // A miss presents the same key again, hint included, without drawing.
  auto again = NextBeginnerKey('s', Mode(0), noCapitals, 3, "Ann");
  EXPECT_EQ(random.Drawn(), 1u);
  // The generator is seeded on each call, even when the key stays and nothing is drawn.
  EXPECT_EQ(random.Seeds(), 2);
  EXPECT_EQ(Guide.TargetChar, 'a');
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text, hint->Text);

  random.PushResult(8, 10);  // l
  // The typed 'a' equals the target kept in Guide from the calls before, so this time a new key is
  // drawn.
  auto next = NextBeginnerKey('a', Mode(0), noCapitals, 4, "Ann");
  EXPECT_EQ(Guide.TargetChar, 'l');
  EXPECT_TRUE(Guide.RightHandFlag);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Text,
            "Remain at the home row position, Ann, and press the \"l\" key with your right hand ring finger.");
}

TEST_F(HintsTest, AMissedCapitalIsPresentedAgain) {
  ScriptedRandom random;
  ScopedRandomSource use(random);
  bool noCapitals = false;
  random.PushResult(109, 119);  // 110: Q
  auto first = NextBeginnerKey(' ', Mode(1), noCapitals, 2, "Ann");
  EXPECT_EQ(Guide.TargetChar, 'Q');
  EXPECT_TRUE(Guide.RightShiftNeeded);
  EXPECT_EQ(Guide.KeyBoxLeft, 174);
  EXPECT_EQ(Guide.KeyLabel, "Q");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Text, "Press the right shift key first, then move your left hand little finger up one key and "
                         "slightly to the left to reach the \"Q\" key.");
  Guide.LeftShiftNeeded = Guide.RightShiftNeeded = false;  // the drill clears them after scoring
  // Case counts: 'q' does not match the target 'Q', so it is a miss. The shift flag cleared above
  // must be set again by this call.
  auto again = NextBeginnerKey('q', Mode(1), noCapitals, 3, "Ann");
  EXPECT_EQ(random.Drawn(), 1u);
  EXPECT_EQ(Guide.TargetChar, 'Q');
  EXPECT_TRUE(Guide.RightShiftNeeded);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text, first->Text);
}

TEST_F(HintsTest, DoEverythingDrawsCapitalsAfterNoCapitals) {
  ScriptedRandom random;
  ScopedRandomSource use(random);
  bool noCapitals = true;
  // The range of 126 already takes in the capitals although noCapitals starts as true, so the
  // switch has to happen before the draw.
  random.PushResult(125, 126);  // 126: M
  NextBeginnerKey(' ', Mode(9), noCapitals, 2, "Ann");
  EXPECT_FALSE(noCapitals);
  EXPECT_EQ(Guide.TargetChar, 'M');
  EXPECT_TRUE(Guide.LeftShiftNeeded);
}

TEST_F(HintsTest, CapitalOHasItsOwnLeftEdgeInTheSmallLayout) {
  for (bool small : {true, false}) {
    Gv.Small640Layout = small;
    // The number is set directly, since ShowCapitalKeyHint works from Guide.KeyNumber and needs no
    // draw.
    Guide.KeyNumber = 118;  // O
    ASSERT_TRUE(ShowCapitalKeyHint());
    EXPECT_EQ(Guide.KeyBoxLeft, small ? 375 : 470);
    EXPECT_EQ(Guide.KeyBoxRight, small ? 400 : 502);
    EXPECT_TRUE(Guide.LeftShiftNeeded);
  }
}

TEST_F(HintsTest, ShowCapitalKeyHintIgnoresOtherNumbers) {
  // 100 and 127 lie just outside the capitals' 101 to 126; the others are zero, a plain letter and
  // the last symbol.
  for (int n : {0, 15, 68, 100, 127}) {
    Guide = GuideState{};
    Guide.KeyNumber = std::uint16_t(n);
    // Comparing the whole state catches a change to any compared field, not just the key box or
    // the shift flags.
    GuideState before = Guide;
    EXPECT_FALSE(ShowCapitalKeyHint()) << n;
    EXPECT_EQ(Guide, before) << n;
  }
}

TEST_F(HintsTest, TellingHints) {
  // Plain keys are numbered by home row, top row, bottom row, common punctuation from 30, digits
  // from 38 and other symbols from 48. So 33 is the fourth punctuation mark, "-", and 44 is the
  // seventh digit, "7".
  const std::pair<int, const char *> rows[] = {
      {50, "This key is in the same place as the \"2\" key. Don't forget the shift key."},
      {10, "The semicolon, Tom & Jerry, is under your right hand little finger."},
      {33, "Your right hand little finger will be used to reach the \"-\" key. It's not quite straight up, you will "
           "have to slant to the right a little."},
      {57, "Your right hand little finger will be used to reach the \"_\" key. It's not quite straight up, you will "
           "have to slant to the right a little."},
      {14, "Move your left hand index finger up one key and slightly to the left to reach the \"r\" key."},
      {28, "Move your right hand middle finger down and slightly to the right to reach the \",\" key."},
      {44, "To reach the \"7\" key, move your right hand index finger up two rows and to the left."},
      {40, "To reach the \"3\" key, move your left hand middle finger two rows up and to the left."},
      {55, "This key is in the same place as the \"7\" key. Don't forget the shift key."},
      {68, "This key has been put in three different positions on the PC keyboard. You'll have to check your "
           "keyboard to see where it's at."},
      {104, "Press the right shift key first, then use your left hand index finger for the \"F\" key."},
      {118, "Press the left shift key first, then move your right hand ring finger up one key and slightly to the "
            "left to reach the \"O\" key."},
      {122, "Press the right shift key first, then move your left hand middle finger down one key and slightly to "
            "the right to reach the \"C\" key."},
      // The left index finger's keys say so.
      {15, "To reach the \"t\" key, move your left hand index finger up one key and to the right."},
      {42, "To reach the \"5\" key, move your left hand index finger straight up two rows and very slightly to the "
           "right."},
      {43, "To reach the \"6\" key, move your left hand index finger up two rows while moving to the right."},
  };
  for (auto [n, text] : rows) EXPECT_EQ(KeyHint(n, "Tom & Jerry"), text) << n;
}

TEST_F(HintsTest, EveryHintNamesTheHandThatTypesTheKey) {
  for (int n = 1; n <= LastCapital; ++n) {
    // The numbers between the last symbol, 68, and the first capital, 101, belong to no key.
    if (!IsKeyNumber(n)) continue;
    const std::string hint = KeyHint(n, "Ann");
    SCOPED_TRACE(std::to_string(n) + ": " + hint);
    ASSERT_FALSE(hint.empty());
    // A placeholder still in the text would mean that a template was not filled.
    EXPECT_EQ(hint.find("{finger}"), std::string::npos);
    EXPECT_EQ(hint.find("{key}"), std::string::npos);
    const bool left = IsLeftHandChar(CharOfKeyNumber(n));
    // The test looks for the wrong hand, not the right one, because some hints name no hand, such
    // as those pointing to the unshifted key. "Right shift key" in a left hand hint does no harm,
    // as the search is for "right hand".
    EXPECT_EQ(hint.find(left ? "right hand" : "left hand"), std::string::npos);
  }
}

TEST_F(HintsTest, HintCaptionDoublesTheAmpersandOfAName) {
  ScriptedRandom random;
  ScopedRandomSource use(random);
  bool noCapitals = true;
  random.PushResult(9, 10);  // ;
  auto hint = NextBeginnerKey(' ', Mode(0), noCapitals, 2, "Tom & Jerry");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Text, "The semicolon, Tom & Jerry, is under your right hand little finger.");
  // In a caption a single ampersand marks an accelerator key and is not shown, so it is doubled
  // there; Text keeps the name as given.
  EXPECT_EQ(hint->Caption, "The semicolon, Tom && Jerry, is under your right hand little finger.");
}

TEST_F(HintsTest, TheAmpersandKeyIsPlainOnTheCanvasAndDoubledInACaption) {
  ScriptedRandom random;
  ScopedRandomSource use(random);
  bool noCapitals = true;
  random.PushResult(54, 68);  // 55: &
  auto hint = NextBeginnerKey(' ', Mode(8), noCapitals, 2, "Ann");
  EXPECT_EQ(Guide.TargetChar, '&');
  EXPECT_EQ(Guide.KeyLabel, "&");
  EXPECT_EQ(CaptionForChar(Guide.TargetChar), "&&");
  // Shift is held by the hand that does not type the key: left shift for a right hand key.
  EXPECT_TRUE(Guide.LeftShiftNeeded);
  EXPECT_TRUE(Guide.RightHandFlag);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Caption, hint->Text);  // nothing to double in its sentence
}

TEST_F(HintsTest, TemplatesFillTheirFields) {
  EXPECT_EQ(HintLeftUp("ring", "w"),
            "Move your left hand ring finger up one key and slightly to the left to reach the \"w\" key.");
  // The argument is the unshifted key of the pair, the one the learner already knows, not the
  // symbol being drilled.
  EXPECT_EQ(HintSameKeyShifted("9"), "This key is in the same place as the \"9\" key. Don't forget the shift key.");
  EXPECT_EQ(HintLeftShiftRightHand("middle", "K"),
            "Press the left shift key first, then use your right hand middle finger for the \"K\" key.");
}
}  // namespace
