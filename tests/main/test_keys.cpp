// Key numbering, key boxes and the hand choice.
#include <gtest/gtest.h>

#include <QRect>
#include <set>
#include <vector>

#include "main/Guide.h"
#include "main/Hands.h"
#include "main/Keys.h"
#include "platform/Services.h"

namespace {
// Checks how a target character becomes a key box, caption, shift flags and hand choice in both
// keyboard layouts. The tests work on the shared Guide and Gv objects: they put a character in
// Guide.TargetChar, call a setter such as SetKeyBoxForChar or SelectHandForKey, then read the
// result back from Guide. Gv.Small640Layout picks the layout, so it has to be set before the
// setter runs. Other tests compare the key tables with each other or with the keyboard picture.
// State left in Guide carries over between calls, which is why the fixture resets it.
class KeysTest : public ::testing::Test {
protected:
  // Guide and Gv outlive a single test, so they are reset on both sides of it; the screen override
  // needs undoing only afterwards.
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    Screen.ClearOverride();
  }
  // This also puts the layout back to large, so a test that wants the small one must set the flag
  // after calling Reset, not before.
  static void Reset() {
    Guide = GuideState{};
    Gv.Small640Layout = false;
  }
  // SetKeyBoxForChar takes no argument and reads the character from Guide. Shift flags raised by
  // an earlier target survive this call, so clear them first when their values matter.
  static void Target(char c) {
    Guide.TargetChar = c;
    SetKeyBoxForChar();
  }
};

struct BoxCase {
  char target;
  bool small;
  QRect box;  // left, top, right, bottom as the guide keeps them
  // Where the caption starts, compared with KeyLabelX and KeyLabelY.
  QPoint caption;
  // The text drawn on the key, which can differ from the target: 'a' expects "A" and ':' expects
  // ";".
  const char *label;
  bool leftShift, rightShift;
};

// The two-point QRect constructor keeps r and b as the inclusive right and bottom, so Corners(149,
// 295, 174, 324).right() is 174. Passing the same four numbers straight to QRect would make the
// last two a width and a height.
QRect Corners(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }
// Built with the same helper as the expected boxes, so an equal QRect means that all four stored
// edges agree.
QRect GuideBox() { return Corners(Guide.KeyBoxLeft, Guide.KeyBoxTop, Guide.KeyBoxRight, Guide.KeyBoxBottom); }

TEST_F(KeysTest, TextLineCharactersBoxTheirKeyInEitherLayout) {
  const BoxCase cases[] = {
      {'a', true, Corners(149, 295, 174, 324), {155, 297}, "A", false, false},
      {'a', false, Corners(185, 370, 217, 407), {191, 373}, "A", false, false},
      {'A', false, Corners(185, 370, 217, 407), {191, 373}, "A", false, true},
      {'B', true, Corners(281, 328, 307, 357), {287, 330}, "B", false, true},
      {'b', true, Corners(281, 328, 307, 357), {287, 330}, "B", false, false},
      {'N', false, Corners(390, 412, 421, 449), {399, 414}, "N", true, false},
      {'n', false, Corners(390, 412, 421, 449), {399, 414}, "N", false, false},
      {'p', false, Corners(507, 328, 539, 365), {516, 330}, "P", false, false},
      {' ', true, Corners(266, 363, 362, 385), {288, 367}, "Spacebar", false, false},
      {' ', false, Corners(337, 457, 459, 487), {365, 464}, "Spacebar", false, false},
      // The colon shows the semicolon's key with the semicolon's caption.
      {':', true, Corners(413, 295, 439, 324), {422, 307}, ";", true, false},
      {':', false, Corners(518, 370, 550, 407), {528, 381}, ";", true, false},
      {';', false, Corners(518, 370, 550, 407), {528, 381}, ";", false, false},
      {'"', true, Corners(443, 295, 468, 324), {449, 297}, "\"", true, false},
      {'\'', false, Corners(555, 370, 587, 407), {566, 383}, "'", false, false},
      {'!', false, Corners(156, 286, 188, 323), {166, 287}, "!", false, true},
      {'?', true, Corners(428, 328, 454, 357), {436, 330}, "?", true, false},
      {'-', true, Corners(420, 229, 445, 258), {431, 242}, "-", false, false},
      {'(', false, Corners(452, 286, 484, 323), {462, 287}, "(", true, false},
  };
  for (const BoxCase &c : cases) {
    SCOPED_TRACE(std::string("target '") + c.target + (c.small ? "' small" : "' large"));
    // Clears the shift flags of the previous row; without it the 'a' rows could still see a flag
    // raised for a capital. It resets the layout too, so the layout is chosen on the next line.
    Reset();
    Gv.Small640Layout = c.small;
    Target(c.target);
    EXPECT_EQ(GuideBox(), c.box);
    EXPECT_EQ(QPoint(Guide.KeyLabelX, Guide.KeyLabelY), c.caption);
    EXPECT_EQ(Guide.KeyLabel, c.label);
    EXPECT_EQ(Guide.LeftShiftNeeded, c.leftShift);
    EXPECT_EQ(Guide.RightShiftNeeded, c.rightShift);
    // Finding the box must leave the target itself unchanged, even for ':', which borrows the
    // caption of ';'.
    EXPECT_EQ(Guide.TargetChar, c.target);
  }
}

// Every character a line can hold boxes the key its hand is drawn to: digits and symbols too.
TEST_F(KeysTest, EveryPrintableCharacterBoxesItsOwnKey) {
  for (bool small : {false, true}) {
    Gv.Small640Layout = small;
    // The range is codes 33 to 126; the space, 32, is left to the table above.
    for (int code = '!'; code <= '~'; ++code) {
      const char c = char(code);
      // These captions are not the character itself: letters show their capital and ':' shows ";",
      // so the KeyLabel check below would not hold for them.
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':') continue;  // the table above
      SCOPED_TRACE(std::string("target '") + c + (small ? "' small" : "' large"));
      Reset();
      // Reset has just switched back to the large layout, so the small pass has to select its
      // layout again.
      Gv.Small640Layout = small;
      Target('q');  // a previous target whose box must not stay
      // The setters raise shift flags but do not lower them, so clearing here makes the flags
      // checked below come from c alone.
      Guide.LeftShiftNeeded = Guide.RightShiftNeeded = false;
      Target(c);
      // Key numbers start at 1 and the table at index 0, hence the minus one. A character without
      // a number must not get here, because 0 - 1 cast to size_t would be a huge index.
      const DrillKey &key = DrillKeys[std::size_t(KeyNumberOfChar(c) - 1)];
      const KeyPlace &p = key.Place(small);
      const RowSpan &row = RowOf(key.Row, small);
      // A key stores its left and right edges, while top and bottom come from its row, so keys of
      // one row share the same height.
      EXPECT_EQ(GuideBox(), Corners(p.BoxLeft, row.Top, p.BoxRight, row.Bottom));
      EXPECT_EQ(QPoint(Guide.KeyLabelX, Guide.KeyLabelY), QPoint(p.LabelX, p.LabelY));
      EXPECT_EQ(Guide.KeyLabel, std::string(1, c));
      EXPECT_EQ(Guide.LeftShiftNeeded, key.Shift == ShiftSide::Left);
      EXPECT_EQ(Guide.RightShiftNeeded, key.Shift == ShiftSide::Right);
    }
  }
}

TEST_F(KeysTest, CharactersWithoutAKeyLeaveEveryFieldAlone) {
  for (bool small : {false, true}) {
    Gv.Small640Layout = small;
    Guide = GuideState{};
    // 'Q' fills in a box, a caption and a shift flag first, so a setter that wiped the fields
    // would be noticed; against a default Guide it would not.
    Target('Q');
    Guide.LeftHandFlag = true;
    Guide.HandX = 11;
    for (char c : {'\r', '\0', '\t', '\b', char(27), char(127), char(0xE9), char(0xA0)}) {
      // Where char is signed, char(0xE9) is negative; going through unsigned char prints it as
      // 233.
      SCOPED_TRACE(int(static_cast<unsigned char>(c)));
      GuideState before = Guide;
      // The copy gets the new target as well, so the whole-struct comparison fails only if the
      // setter changes something.
      before.TargetChar = c;
      Guide.TargetChar = c;
      SetKeyBoxForChar();
      EXPECT_EQ(Guide, before);
    }
  }
}

// '!' raises the right flag, 'a' needs no shift but leaves it up, and 'J' adds the left one, so
// both end up set. Code that moves to a new target has to clear the flags itself.
TEST_F(KeysTest, SettersRaiseButNeverClearAShiftFlag) {
  Target('!');
  Target('a');
  EXPECT_TRUE(Guide.RightShiftNeeded);
  Target('J');
  EXPECT_TRUE(Guide.LeftShiftNeeded);
  EXPECT_TRUE(Guide.RightShiftNeeded);
}

TEST_F(KeysTest, LayoutFollowsTheSmallLayoutFlagNotTheScreenWidth) {
  // Width and flag are deliberately crossed: 640 with the flag off expects the large layout, and
  // 800 with it on expects the small one.
  const struct {
    int width;
    bool small640;
  } screens[] = {{640, true}, {640, false}, {645, false}, {650, false}, {651, false}, {800, false}, {800, true}};
  for (auto s : screens) {
    SCOPED_TRACE(s.width);
    Screen.Override(s.width, 96);
    Gv.Small640Layout = s.small640;
    Target('a');
    EXPECT_EQ(Guide.KeyBoxLeft, s.small640 ? 149 : 185);
    EXPECT_STREQ(LetteredPicture(), s.small640 ? "vorpix9.bmp" : "vorpix4.bmp");
    EXPECT_STREQ(BlankPicture(), s.small640 ? "vorpix8.bmp" : "vorpix5.bmp");
  }
}

// Every key that the guide boxes, with the Shift and Enter keys, in one layout.
std::vector<std::pair<std::string, QRect>> AllBoxes(bool small) {
  std::vector<std::pair<std::string, QRect>> boxes;
  for (const DrillKey &k : DrillKeys) {
    const KeyPlace &p = k.Place(small);
    const RowSpan &r = RowOf(k.Row, small);
    boxes.emplace_back(std::string(1, k.Char), Corners(p.BoxLeft, r.Top, p.BoxRight, r.Bottom));
  }
  // The spacebar is not an entry of DrillKeys, so it is added separately.
  const KeyPlace &sp = SpacebarKey.Place(small);
  const RowSpan &sr = RowOf(KeyRow::Spacebar, small);
  boxes.emplace_back("space", Corners(sp.BoxLeft, sr.Top, sp.BoxRight, sr.Bottom));
  // Shift and Enter carry all four edges themselves instead of taking top and bottom from a row.
  for (const HighlightPlaces *h : {&LeftShiftKey, &RightShiftKey, &EnterKey}) {
    const HighlightKey &k = small ? h->Small : h->Large;
    boxes.emplace_back(h->Text, Corners(k.Left, k.Top, k.Right, k.Bottom));
  }
  return boxes;
}

TEST_F(KeysTest, BoxesOfDifferentKeysDoNotTouchAndLieOnThePicture) {
  for (bool small : {false, true}) {
    SCOPED_TRACE(small ? "small" : "large");
    const PicturePlace &pic = small ? SmallPicture : LargePicture;
    // Here the four-number constructor is right, because the picture is stored as a position and a
    // size.
    const QRect picture(pic.Left, pic.Top, pic.Width, pic.Height);
    auto boxes = AllBoxes(small);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Right and bottom edges are excluded when a box is drawn.
      const QRect a = boxes[i].second.adjusted(0, 0, -1, -1);
      EXPECT_TRUE(picture.contains(a)) << boxes[i].first;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const QRect b = boxes[j].second.adjusted(0, 0, -1, -1);
        // '1' and '!' sit on the same key, so both entries give the same rectangle and must not
        // count as a collision.
        if (a == b) continue;  // one key, two characters
        // Growing a by one pixel on each side makes boxes that merely adjoin fail too. In the
        // small layout ':' ends at 439, is drawn to 438 and grows back to 439, which is clear of
        // '"' starting at 443.
        EXPECT_FALSE(a.adjusted(-1, -1, 1, 1).intersects(b)) << boxes[i].first << " and " << boxes[j].first;
      }
    }
  }
}

TEST_F(KeysTest, EveryCaptionStartsInsideItsBox) {
  for (bool small : {false, true})
    for (int n = 1; n <= DrillKeyCount; ++n) {
      Gv.Small640Layout = small;
      // SetKeyBox takes a key number directly and so bypasses TargetChar.
      SetKeyBox(n);
      EXPECT_TRUE(GuideBox().contains(QPoint(Guide.KeyLabelX, Guide.KeyLabelY))) << n << (small ? " small" : " large");
    }
}

TEST_F(KeysTest, SharedKeysDifferOnlyInCaptionAndShift) {
  const std::pair<char, char> pairs[] = {{'1', '!'}, {';', ':'}, {'\'', '"'}, {',', '<'}, {'.', '>'}, {'/', '?'},
                                         {'9', '('}, {'0', ')'}, {'-', '_'}, {'=', '+'}, {'[', '{'}, {']', '}'},
                                         {'`', '~'}, {'2', '@'}, {'7', '&'}, {'\\', '|'}};
  for (auto [base, shifted] : pairs) {
    // The base and the shifted character have separate table entries, so moving a key means
    // editing both; the row and edge checks catch a change made to just one.
    const DrillKey &b = DrillKeys[std::size_t(KeyNumberOfChar(base) - 1)];
    const DrillKey &s = DrillKeys[std::size_t(KeyNumberOfChar(shifted) - 1)];
    EXPECT_EQ(b.Row, s.Row) << base;
    EXPECT_EQ(b.Small.BoxLeft, s.Small.BoxLeft) << base;
    EXPECT_EQ(b.Large.BoxRight, s.Large.BoxRight) << base;
    EXPECT_EQ(b.Shift, ShiftSide::None) << base;
    EXPECT_NE(s.Shift, ShiftSide::None) << shifted;
  }
}

TEST_F(KeysTest, BoxRoutinesCarryTheirKeysShiftFlag) {
  const struct {
    void (*routine)();
    bool left, right;
  } cases[] = {{SetKeyBoxExclamation, false, true}, {SetKeyBoxLeftParen, true, false},
               {SetKeyBoxRightParen, true, false},  {SetKeyBoxColon, true, false},
               {SetKeyBoxQuote, true, false},       {SetKeyBoxQuestion, true, false},
               {SetKeyBoxHyphen, false, false},     {SetKeyBoxApostrophe, false, false},
               {SetKeyBoxZ, false, false},          {SetKeyBoxSpacebar, false, false}};
  for (auto c : cases) {
    // Needed because flags accumulate: after the '!' routine the right flag would otherwise still
    // be up for '('.
    Reset();
    c.routine();
    EXPECT_EQ(Guide.LeftShiftNeeded, c.left);
    EXPECT_EQ(Guide.RightShiftNeeded, c.right);
    // The routines fill in a box but do not set a target; TargetChar keeps the 0 that Reset gave
    // it.
    EXPECT_EQ(Guide.TargetChar, 0);
  }
  Reset();
  SetKeyBoxColon();  // the colon's own caption, a little higher than the semicolon's
  // The same key reached through SetKeyBoxForChar is captioned ";" at 381 in the large layout, so
  // calling the routine directly is not interchangeable with targeting ':'.
  EXPECT_EQ(Guide.KeyLabel, ":");
  EXPECT_EQ(Guide.KeyLabelY, 372);
}

TEST_F(KeysTest, NumberingsNameEachKeyOnce) {
  std::set<char> drill, stats;
  // A set drops duplicates, so a size of 68 shows that no two of these numbers name the same
  // character.
  for (int n = 1; n <= DrillKeyCount; ++n) drill.insert(CharOfKeyNumber(n));
  for (char c : StatsChars) stats.insert(c);
  EXPECT_EQ(drill.size(), 68u);
  // Both numberings hold the same characters in a different order: '1' is 38 in the drill
  // numbering but 30 in the statistics.
  EXPECT_EQ(stats, drill);
  for (char c : drill) EXPECT_EQ(KeyNumberOfChar(c) > 0 && CharOfKeyNumber(KeyNumberOfChar(c)) == c, true) << c;

  // A capital shares the row of its small letter, so 'a' and 'A' both give 1; 0 means the
  // character has no row, as for the space.
  const std::pair<char, int> stats_rows[] = {{'a', 1}, {'A', 1}, {';', 10}, {'.', 29}, {'1', 30}, {'0', 39},
                                             {'`', 40}, {'&', 48}, {':', 60}, {'|', 68}, {'M', 27}, {' ', 0}};
  for (auto [c, index] : stats_rows) EXPECT_EQ(StatsIndex(c), index) << c;

  // Capitals have numbers of their own, 101 to 126, in keyboard order. The numbers tried in the
  // gap before them and just past them, 69, 100 and 127, give the character 0.
  const std::pair<int, char> drill_rows[] = {{1, 'a'}, {10, ';'}, {30, '!'}, {37, '"'}, {38, '1'}, {48, '`'},
                                             {55, '&'}, {68, '|'}, {101, 'A'}, {109, 'L'}, {110, 'Q'},
                                             {119, 'P'}, {120, 'Z'}, {126, 'M'}, {69, 0}, {100, 0}, {127, 0}};
  for (auto [n, c] : drill_rows) EXPECT_EQ(CharOfKeyNumber(n), c) << n;
  // Each capital's number must lead to the number of its small letter: 101 is 'A', so its letter
  // number has to name 'a', which the arithmetic turns back into 'A'.
  for (int n = FirstCapital; n <= LastCapital; ++n)
    EXPECT_EQ(CharOfKeyNumber(LetterNumberOfCapital(n)) - 'a' + 'A', CharOfKeyNumber(n)) << n;
}

TEST_F(KeysTest, HandChoice) {
  const std::pair<char, bool> cases[] = {{'6', true},  {'^', true},  {'7', false}, {'&', false}, {'b', true},
                                         {'B', true},  {'y', false}, {'Y', false}, {'t', true},  {'5', true},
                                         {'`', true},  {'~', true},  {'@', true},  {'!', true},  {' ', false},
                                         {'"', false}, {':', false}, {'|', false}, {'{', false}, {'0', false}};
  for (auto [c, left] : cases) {
    // There is no reset between rows, so SelectHandForKey has to lower the flag of the other hand
    // as well as raise its own.
    Guide.TargetChar = c;
    SelectHandForKey();
    EXPECT_EQ(Guide.LeftHandFlag, left) << c;
    EXPECT_EQ(Guide.RightHandFlag, !left) << c;
  }
}

TEST_F(KeysTest, HandChoiceKeepsBothFlagsOutsideThePrintableRange) {
  // Starting from left, right and neither shows that the flags are really left alone, not set to
  // some fixed default.
  for (auto [left, right] : {std::pair{true, false}, {false, true}, {false, false}})
    for (char c : {'\r', '\0', char(127), char(0xC4)}) {
      Guide.LeftHandFlag = left;
      Guide.RightHandFlag = right;
      Guide.TargetChar = c;
      SelectHandForKey();
      EXPECT_EQ(Guide.LeftHandFlag, left);
      EXPECT_EQ(Guide.RightHandFlag, right);
    }
}

TEST_F(KeysTest, CapitalsNeedTheOtherHandsShift) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    Reset();
    Target(c);
    Guide.TargetChar = c;
    SelectHandForKey();
    // 'A' is typed by the left hand and needs the right Shift; 'N' is typed by the right hand and
    // needs the left one.
    EXPECT_EQ(Guide.LeftShiftNeeded, Guide.RightHandFlag) << c;
    EXPECT_EQ(Guide.RightShiftNeeded, Guide.LeftHandFlag) << c;
  }
}

TEST_F(KeysTest, AmpersandIsDoubledOnlyInCaptions) {
  EXPECT_EQ(CaptionForChar('&'), "&&");
  EXPECT_EQ(CaptionForChar('a'), "a");
  // Each ampersand is doubled on its own, so a pair already in the text becomes four and still
  // shows as two.
  EXPECT_EQ(CaptionText("Tom & Jerry && co"), "Tom && Jerry &&&& co");
  SetKeyBox(55);
  EXPECT_EQ(Guide.KeyLabel, "&");  // the canvas takes no mnemonics
}

TEST_F(KeysTest, SeeAllAndHideKeysLoadOnlyOnAChange) {
  // AllKeysShown records which picture is up. Asking for the state already shown returns null,
  // meaning nothing to load; a real change returns a file name and flips the flag, so the order of
  // these calls matters.
  Guide.AllKeysShown = true;
  EXPECT_EQ(SeeAllKeysPicture(), nullptr);
  EXPECT_STREQ(HideKeysPicture(), "vorpix5.bmp");
  EXPECT_EQ(HideKeysPicture(), nullptr);
  Gv.Small640Layout = true;
  EXPECT_STREQ(SeeAllKeysPicture(), "vorpix9.bmp");
  EXPECT_TRUE(Guide.AllKeysShown);
}
}  // namespace
