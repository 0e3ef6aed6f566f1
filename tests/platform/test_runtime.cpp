/*
 * Checks the runtime routines for rounding, number text, exceptions, fixed-capacity strings,
 * 1-based string editing and random numbers, mostly through tables of input and expected result.
 * Many tables put cases on both sides of a limit, such as the int range, a string's capacity or
 * its first and last index. The random tests share one current source: RandSeed and Random act on
 * whichever source is installed, and ScopedRandomSource swaps in a scripted one until its scope
 * ends. A test that needs repeatable draws must therefore seed or replace that source first.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <type_traits>
#include <vector>

#include "platform/RunTime.h"
#include "support/ScriptedRandom.h"

// ---- Round and Trunc ------------------------------------------------------------------------

TEST(RunTimeRound, HalvesGoToEven) {
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},   {-1.5, -2},  {-2.5, -2}, {2.4999, 2},
      {6.5, 6},   {7.5, 8},    {0.0, 0},    {-0.0, 0},   {0.49999999999999994, 0},  // x + 0.5 would give 1
      {2.5000000000000004, 3}, {-2.5000000000000004, -3}, {1e9 + 0.5, 1000000000},
      {2147483646.5, 2147483646}, {-2147483648.5, INT_MIN}, {99.99, 100}, {-3.7, -4},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Round(c.x), c.expected) << c.x;
    // Runs the Real overload only where 40 bits hold the input exactly. 2.5000000000000004 would
    // become 2.5 as a real and correctly round to 2, not the 3 listed for the double.
    if (Real(c.x).ToDouble() == c.x) {
      EXPECT_EQ(Round(Real(c.x)), c.expected) << c.x;
    }
  }
}

// The limit applies to the result, not to the input. 2147483647.5 ties to the even 2147483648 and
// raises, while 2147483647.4 still gives INT_MAX. Trunc accepts 2147483647.9 for the same reason.
// NaN and the infinities raise as well, so no undefined float-to-int conversion result can leak
// out.
TEST(RunTimeRound, OutOfIntRangeRaises) {
  const double xs[] = {2147483647.5, 2147483648.0, -2147483649.0, -2147483648.6, 1e300, NAN, INFINITY};
  for (double x : xs) EXPECT_THROW(Round(x), EMathError) << x;
  const double ts[] = {2147483648.0, -2147483649.0, 1e300, NAN, -INFINITY};
  for (double x : ts) EXPECT_THROW(Trunc(x), EMathError) << x;
  EXPECT_EQ(Round(2147483647.4), INT_MAX);
  EXPECT_EQ(Trunc(2147483647.9), INT_MAX);
  EXPECT_EQ(Trunc(-2147483648.9), INT_MIN);
}

TEST(RunTimeRound, TruncGoesTowardsZero) {
  const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2}, {0.99, 0}, {-0.99, 0}, {5.0, 5}};
  for (auto [x, expected] : cases) {
    EXPECT_EQ(Trunc(x), expected) << x;
    EXPECT_EQ(Trunc(Real(x)), expected) << x;
  }
}

TEST(RunTimeRound, FracKeepsTheSignAndBeyondIntRange) {
  const std::pair<double, double> cases[] = {{2.75, 0.75},  {-2.75, -0.75}, {5.0, 0.0},  {-5.0, 0.0},
                                             {0.125, 0.125}, {1e10 + 0.5, 0.5}, {-3e9 - 0.25, -0.25}};
  for (auto [x, expected] : cases) {
    EXPECT_EQ(Frac(x), expected) << x;
    // A negative whole number must give plain zero, not -0.0, which the equality check above would
    // accept.
    EXPECT_FALSE(std::signbit(Frac(x)) && expected == 0.0) << x;
    EXPECT_EQ(Frac(Real(x)).ToDouble(), expected) << x;
    EXPECT_EQ(Frac(x) + std::trunc(x), x) << x;  // the two parts give the number back
  }
}

// ---- Number text ----------------------------------------------------------------------------

TEST(RunTimeStr, IntegersRightAlignedAndNeverCut) {
  const struct {
    long long v;
    int width;
    const char *expected;
  } cases[] = {{5, 3, "  5"}, {-12, 2, "-12"}, {0, 0, "0"}, {123, 1, "123"}, {42, -4, "42"}, {-7, 4, "  -7"}};
  for (const auto &c : cases) EXPECT_EQ(Str(c.v, c.width), c.expected) << c.v << ":" << c.width;
  EXPECT_EQ(IntToStr(-5), "-5");
  // The magnitude of LLONG_MIN does not fit a long long, so code that negates first and then
  // prints digits would overflow here.
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

// Halves are judged on the exact stored value and go away from zero, so 2.5 prints as 3 although
// Round gives 2. Padding follows rounding: 9.96 grows to 10.0 and fills its width of 4. A result
// that rounds to zero loses its minus sign, and negative decimals count as 0.
TEST(RunTimeStr, FixedPointRoundsAndAligns) {
  const struct {
    double v;
    int width, decimals;
    const char *expected;
  } cases[] = {
      {3.14159, 8, 3, "   3.142"}, {2.0, 0, 2, "2.00"},       {95.0, 3, 0, " 95"},
      {2.5, 0, 0, "3"},            {-2.5, 0, 0, "-3"},        {0.125, 0, 2, "0.13"},   // exact halves: away from 0
      {-0.125, 6, 2, " -0.13"},    {1.005, 0, 2, "1.00"},     {0.3, 0, 1, "0.3"},      // 1.005 is stored below
      {-0.001, 0, 2, "0.00"},      {0.0, 5, 1, "  0.0"},      {12345.678, 3, 1, "12345.7"},
      {9.96, 4, 1, "10.0"},        {1e10, 0, 0, "10000000000"}, {0.5, 4, -1, "   1"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Str(c.v, c.width, c.decimals), c.expected) << c.v << ":" << c.width << ":" << c.decimals;
}

TEST(RunTimeStr, RealFormatsItsOwnValue) {
  // 13 of 200 as a percentage lies just above 6.5 as a real, exactly on it as a double.
  Real percent = Real(13) / Real(200) * Real(100);
  EXPECT_EQ(Str(percent, 3, 0), "  7");
  EXPECT_EQ(Str(percent, 0, 10), "6.5000000000");
  // The excess over 6.5 is 2^-37, about 7.3e-12, so it first shows at the twelfth decimal.
  EXPECT_EQ(Str(percent, 0, 12), "6.500000000007");
  EXPECT_EQ(Str(Real(0.1), 0, 15), "0.100000000000023");  // the real's own 40 bits, not the double's
}

// The sign comes before the $ of a hex number, and leading zeros do not mean octal. INT_MIN must
// be accepted although its magnitude is one more than INT_MAX.
TEST(RunTimeStrToInt, AcceptsDecimalAndHex) {
  const std::pair<const char *, int> cases[] = {
      {"0", 0},       {"123", 123},          {"-45", -45},          {"+7", 7},    {"007", 7},
      {"$1F", 31},    {"$ff", 255},          {"-$10", -16},         {"$7FFFFFFF", INT_MAX},
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"-0", 0},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(StrToInt(text), expected) << text;
}

// Blanks, C-style hex and fractions are refused, and the whole text has to be used up. $80000000
// must not wrap to a negative int, and the 20-digit number is too long even for 64 bits, so
// overflow has to be caught while the digits are read or by their count.
TEST(RunTimeStrToInt, RejectsEverythingElse) {
  for (const char *text : {"", " 1", "1 ", "12a", "+", "-", "$", "$G", "--1", "+-1", "1.5", "0x10", "1e3",
                           "2147483648", "-2147483649", "$80000000", "99999999999999999999"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError &e) {
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
    }
  }
}

TEST(RunTimeExceptions, AllAreCaughtAsException) {
  // The application's handler catches Exception at every dispatch.
  EXPECT_THROW(StrToInt("x"), Exception);
  EXPECT_THROW(Round(1e20), Exception);
  try {
    throw EInOutError(103, "I/O error 103 on f: File not open");
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), "I/O error 103 on f: File not open");
    // Catching by reference keeps the thrown object's real type, so the error code can still be
    // reached from a handler that names only the base class.
    EXPECT_EQ(dynamic_cast<const EInOutError &>(e).ErrorCode, 103);
  }
}

// ---- ShortString ----------------------------------------------------------------------------

static_assert(std::is_trivially_copyable_v<ShortString<50>>);
// One length byte plus 50 characters with no padding, so arrays and structs of these strings have
// a predictable layout.
static_assert(sizeof(ShortString<50>) == 51);

// Every kind of source obeys the same cut: literal, std::string, view and a short string of larger
// capacity. Text that is too long is shortened silently and never raises.
TEST(RunTimeShortString, AssignmentCutsToCapacity) {
  const std::string longText = "abcdefg";
  ShortString<10> ten = "0123456789XYZ";
  ShortString<5> fromLiteral = "abcdefg", fromString = longText, fromView = std::string_view(longText), fromShort = ten;
  EXPECT_EQ(fromLiteral, "abcde");
  EXPECT_EQ(fromString, "abcde");
  EXPECT_EQ(fromView, "abcde");
  EXPECT_EQ(fromShort, "01234");
  EXPECT_EQ(ten.Length(), 10);
  ShortString<5> s = "xy";
  EXPECT_EQ(s.Length(), 2);
  s = 'q';
  EXPECT_EQ(s, "q");
  s = longText;
  EXPECT_EQ(s.str(), "abcde");
  s = "";
  EXPECT_EQ(s.Length(), 0);
  // The explicit length of 5 keeps the NULs in the source. Measuring it as a C string would stop
  // after the first character and give 1.
  EXPECT_EQ(ShortString<3>(std::string("a\0b\0c", 5)).Length(), 3);  // bytes, NUL included
}

// The length is clamped to 0 through the capacity. 300 would not even fit the length byte, so the
// clamp must come before the value is narrowed. Growing writes zeros over the old characters.
TEST(RunTimeShortString, SetLengthCutsOrZeroFills) {
  ShortString<6> s = "abcdef";
  s.SetLength(2);
  EXPECT_EQ(s, "ab");
  s.SetLength(4);
  EXPECT_EQ(s.str(), std::string("ab\0\0", 4));  // the cut characters do not come back
  s.SetLength(300);
  EXPECT_EQ(s.Length(), 6);
  s.SetLength(-1);
  EXPECT_EQ(s.Length(), 0);
}

TEST(RunTimeShortString, IndexIsOneBasedWithinCapacity) {
  ShortString<4> s = "abc";
  EXPECT_EQ(s[1], 'a');
  EXPECT_EQ(s[3], 'c');
  s[2] = 'X';
  EXPECT_EQ(s, "aXc");
  // The bound is the capacity, not the current length, and writing past the length does not extend
  // the string.
  EXPECT_NO_THROW(s[4] = 'z');  // within the capacity, as the old strings allowed
  EXPECT_EQ(s.Length(), 3);
  // Index 0 raises, so the length cannot be read or changed through indexing.
  EXPECT_THROW(s[0], ERangeError);
  EXPECT_THROW(s[5], ERangeError);
  const ShortString<4> &c = s;
  EXPECT_THROW(c[-1], ERangeError);
}

// Capacity plays no part in a comparison, only the length and the characters do. Where char is
// signed, comparing plain chars would put \x80 below z, so the order must come from unsigned
// bytes.
TEST(RunTimeShortString, ComparesBytesExactly) {
  ShortString<10> a = "abc", b = "abd";
  ShortString<3> a3 = "abc";
  EXPECT_TRUE(a == a3);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a != "ABC");  // case matters
  EXPECT_TRUE(a == std::string("abc"));
  EXPECT_TRUE("abc" == a);
  EXPECT_TRUE(a < "abcd");  // a prefix sorts first
  EXPECT_TRUE(ShortString<2>("\x80") > ShortString<2>("z"));  // bytes compare unsigned
  EXPECT_TRUE(ShortString<2>("\xE9") > "a");
  EXPECT_FALSE(a == "ab");
}

// Concatenation yields a std::string, so intermediate results may exceed either operand's
// capacity.
TEST(RunTimeShortString, ConcatenationAndConversionsGiveStdString) {
  ShortString<5> a = "ab", b = "cd";
  std::string s = a;
  std::string_view v = b;
  EXPECT_EQ(s, "ab");
  EXPECT_EQ(v, "cd");
  EXPECT_EQ(a + b, "abcd");
  EXPECT_EQ(a + "xyz1234", "abxyz1234");  // the result is not cut
  EXPECT_EQ("<" + a, "<ab");
  EXPECT_EQ(std::string("[") + a + ']', "[ab]");
  EXPECT_EQ('>' + b, ">cd");
  ShortString<3> c = a + b;  // cut again only on assignment
  EXPECT_EQ(c, "abc");
}

TEST(RunTimeShortString, RecordFormIsLengthThenCapacityBytes) {
  ShortString<5> s = "abcde";
  s = "ab";
  s[4] = 'Z';  // beyond the length: not part of the record
  std::array<std::uint8_t, 6> rec;
  // The filler shows that ToRecord writes every byte of the record. The unused tail must be zero,
  // neither this filler nor characters left over from the earlier, longer value.
  rec.fill(0xEE);
  s.ToRecord(rec.data());
  EXPECT_EQ(rec, (std::array<std::uint8_t, 6>{2, 'a', 'b', 0, 0, 0}));

  // Only the first three characters count. The trailing q and r are ignored when the record is
  // read.
  const std::uint8_t stored[] = {3, 'x', 0xE9, 'z', 'q', 'r'};
  auto back = ShortString<5>::FromRecord(stored);
  EXPECT_EQ(back.str(), "x\xE9z");
}

TEST(RunTimeShortString, DamagedLengthByteIsCut) {
  // A stored length of 200 would reach far beyond the record, so it is cut to the capacity and the
  // two marks after the sixth byte stay out. Writing the string again stores the corrected length
  // of 5.
  const std::uint8_t stored[] = {200, 'a', 'b', 'c', 'd', 'e', '!', '!'};
  auto s = ShortString<5>::FromRecord(stored);
  EXPECT_EQ(s.Length(), 5);
  EXPECT_EQ(s, "abcde");
  std::array<std::uint8_t, 6> rec{};
  s.ToRecord(rec.data());
  EXPECT_EQ(rec[0], 5);
}

// ---- 1-based string routines ----------------------------------------------------------------

TEST(RunTimeStrings, CopyTakesWhatThereIs) {
  const struct {
    const char *s;
    int index, count;
    const char *expected;
  } cases[] = {
      {"abcdef", 2, 3, "bcd"}, {"abcdef", 1, 6, "abcdef"}, {"abcdef", 0, 2, "ab"}, {"abcdef", -5, 2, "ab"},
      {"abcdef", 6, 5, "f"},   {"abcdef", 7, 1, ""},       {"abcdef", 2, 0, ""}, {"abcdef", 2, -1, ""},
      {"", 1, 1, ""},          {"abcdef", 3, INT_MAX, "cdef"},
  };
  for (const auto &c : cases) EXPECT_EQ(Copy(c.s, c.index, c.count), c.expected) << c.s << "," << c.index << "," << c.count;
  ShortString<10> s = "hello";
  EXPECT_EQ(Copy(s, 2, 3), "ell");
}

// The result 0 means "not found". An empty search text also gives 0, unlike std::string::find,
// which would report a match at the start.
TEST(RunTimeStrings, PosFindsFirstFromOne) {
  const struct {
    const char *sub, *s;
    int expected;
  } cases[] = {{"cd", "abcdcd", 3}, {"a", "abc", 1}, {"c", "abc", 3}, {"x", "abc", 0},
               {"", "abc", 0},      {"abcd", "abc", 0}, {"abc", "abc", 1}, {"A", "abc", 0}};
  for (const auto &c : cases) EXPECT_EQ(Pos(c.sub, c.s), c.expected) << c.sub << " in " << c.s;
  EXPECT_EQ(Pos('%', "95%"), 3);
  EXPECT_EQ(Pos('%', ShortString<5>("95")), 0);
}

// Unlike Copy, Delete does not move an index of 0 or less to 1; it leaves the string as it was. A
// count that runs past the end removes only what is there.
TEST(RunTimeStrings, DeleteIgnoresIndexOutsideTheString) {
  const struct {
    int index, count;
    const char *expected;
  } cases[] = {{2, 2, "adef"}, {1, 1, "bcdef"}, {6, 1, "abcde"}, {5, 10, "abcd"}, {0, 2, "abcdef"},
               {-1, 3, "abcdef"}, {7, 1, "abcdef"}, {1, 0, "abcdef"}, {1, -2, "abcdef"}};
  for (const auto &c : cases) {
    std::string s = "abcdef";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }
  ShortString<6> t = "abcdef";
  Delete(t, 2, 3);
  EXPECT_EQ(t, "aef");
}

// The index is clamped to 1 through length + 1, so 10 appends to "abc" and -3 puts the text in
// front.
TEST(RunTimeStrings, InsertClampsIndexAndShortStringsCut) {
  const std::pair<int, const char *> cases[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {10, "abcXY"},
                                                {0, "XYabc"}, {-3, "XYabc"}};
  for (auto [index, expected] : cases) {
    std::string s = "abc";
    Insert("XY", s, index);
    EXPECT_EQ(s, expected) << index;
  }
  ShortString<5> t = "abcd";
  // The full result would be aXYZbcd. The capacity of 5 cuts it at the end, so the old tail is
  // lost and the inserted text stays.
  Insert("XYZ", t, 2);
  EXPECT_EQ(t, "aXYZb");
}

// The backquote and the brace are the ASCII neighbours of a and z, so they catch a range test that
// is off by one. Bytes above 127 must pass unchanged whatever the locale.
TEST(RunTimeStrings, UpCaseOnlyChangesAsciiLetters) {
  const std::pair<char, char> cases[] = {{'a', 'A'}, {'z', 'Z'}, {'m', 'M'}, {'A', 'A'}, {'1', '1'},
                                         {'`', '`'}, {'{', '{'}, {'\xE9', '\xE9'}, {'\0', '\0'}};
  for (auto [c, expected] : cases) EXPECT_EQ(UpCase(c), expected) << int(c);
  EXPECT_EQ(UpperCase("abc\xE9Z1"), "ABC\xE9Z1");
  EXPECT_EQ(Length(""), 0);
  EXPECT_EQ(Length(ShortString<9>("four")), 4);
}

// ---- Random ---------------------------------------------------------------------------------

namespace {
// Each call advances the shared current source by the draws it makes, so two runs match only when
// the source is seeded the same way before each.
std::vector<int> Draws(int n, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(Random(n));
  return v;
}
}  // namespace

TEST(RunTimeRandom, SeededSequenceRepeatsAndStaysInRange) {
  RandSeed(42);
  std::vector<int> first = Draws(10, 1000);
  RandSeed(42);
  EXPECT_EQ(Draws(10, 1000), first);
  std::set<int> seen(first.begin(), first.end());
  EXPECT_EQ(seen.size(), 10u);  // every value 0..9 comes up
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 9);
  RandSeed(43);
  EXPECT_NE(Draws(10, 1000), first);
  for (int n : {1, 2, 7, 68, 1000000}) {
    for (int v : Draws(n, 200)) ASSERT_TRUE(v >= 0 && v < n) << v << " of " << n;
  }
}

TEST(RunTimeRandom, SeededSequenceIsTheSameOnEveryMachine) {
  // Pinned outputs: a change of generator would change every seeded run.
  DefaultRandomSource source;
  // Two levels are pinned: the raw 32-bit words of the source here, and Random's mapping to a
  // range below. A change to either one fails the test.
  source.Seed(0);
  EXPECT_EQ(source.Next(), 0xE220A839u);
  EXPECT_EQ(source.Next(), 0x6E789E6Au);
  EXPECT_EQ(source.Next(), 0x06C45D18u);
  RandSeed(42);
  EXPECT_EQ(Draws(10, 10), (std::vector<int>{7, 1, 2, 3, 0, 8, 2, 8, 3, 6}));
}

// The raw range is cut into n consecutive bands, the lowest giving 0 and the highest n - 1. Taking
// a remainder would fail: 0xFFFFFFFF modulo 10 is 5, but 9 is expected.
TEST(RunTimeRandom, RandomMapsRawValuesUniformly) {
  ScriptedRandom script;
  ScopedRandomSource use(script);
  const int ns[] = {1, 2, 3, 10, 68, 1000};
  for (int n : ns) {
    script.Push(0);
    script.Push(0xFFFFFFFFu);
    EXPECT_EQ(Random(n), 0);
    EXPECT_EQ(Random(n), n - 1);
    // The limit keeps n = 1000 short while still covering all 68 results for n = 68.
    for (int k = 0; k < std::min(n, 70); ++k) {
      script.PushResult(k, n);
      EXPECT_EQ(Random(n), k) << k << " of " << n;
      if (k > 0) {
        // RawFor has to be the smallest raw value for k, so one less must fall into the band
        // before it. k = 0 has no band below and is skipped.
        script.Push(ScriptedRandom::RawFor(k, n) - 1);  // just below belongs to k - 1
        EXPECT_EQ(Random(n), k - 1);
      }
    }
  }
  // The count is taken first so that a draw made by an empty range would show. Such a draw would
  // shift all later values of a seeded run.
  std::size_t drawn = script.Drawn();
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_EQ(script.Drawn(), drawn);  // no draw for an empty range
}

// The raw value is scaled by 2^32, so 0x80000000 gives exactly 0.5 and the largest raw value stays
// just below 1. Dividing by 0xFFFFFFFF instead would let the result reach 1.0.
TEST(RunTimeRandom, RandomRealIsInUnitInterval) {
  ScriptedRandom script{0, 0x80000000u, 0xFFFFFFFFu};
  ScopedRandomSource use(script);
  EXPECT_EQ(RandomReal(), 0.0);
  EXPECT_EQ(RandomReal(), 0.5);
  double top = RandomReal();
  EXPECT_LT(top, 1.0);
  EXPECT_GT(top, 0.9999999);
}

TEST(RunTimeRandom, RandomizeAndRandSeedSeedTheCurrentSource) {
  {
    ScriptedRandom script{5};
    // Declared after the script, the guard is destroyed first, so the script is still alive when
    // the previous source is put back.
    ScopedRandomSource use(script);
    Randomize();
    RandSeed(9);
    // Randomize counts as one seeding and RandSeed as the other, so both go to the installed
    // source and not to the default one.
    EXPECT_EQ(script.Seeds(), 2);
    EXPECT_EQ(script.LastSeed(), 9u);
    EXPECT_EQ(&CurrentRandomSource(), &script);
  }
  // The guard restored the default source.
  RandSeed(7);
  // A separate source with the same seed gives the expected sequence. Matching it shows that
  // RandSeed reached the restored default source and that no state from the script remained.
  DefaultRandomSource reference;
  reference.Seed(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CurrentRandomSource().Next(), reference.Next());
}
