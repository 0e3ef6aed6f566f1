/*
 * Checks the 40-bit Real type value by value: its rounding, arithmetic, range limits and 6-byte
 * encoding. For arithmetic, Split turns doubles into integer significands and exponents,
 * ExactProduct, ExactQuotient and ExactSum combine these in 128-bit integers, and RoundExact
 * rounds the result a single time. The random test compares Real's operators with that reference,
 * which shares no code with Real. A 40-bit value fits a double without loss, so results are
 * compared for exact equality, with no tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/Real.h"
#include "platform/RunTime.h"

namespace {

double P2(int e) { return std::ldexp(1.0, e); }

using Bytes = std::array<std::uint8_t, 6>;

// ---- An independent reference: exact integer arithmetic on the 40-bit significands ----------

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 S128;

struct Parts {
  bool negative;
  std::uint64_t m;  // 2^39 <= m < 2^40
  int e;            // value = m * 2^e
};

// The significand of frexp lies in [0.5, 1), so scaling by 2^40 gives an integer with its top bit
// at 2^39. The cast drops anything beyond 40 significant bits, so the caller must pass values that
// have no more. Zero gives m = 0, outside the stated range of m.
Parts Split(double v) {
  int exp;
  double f = std::frexp(std::fabs(v), &exp);
  return {v < 0, static_cast<std::uint64_t>(std::ldexp(f, 40)), exp - 40};
}

int BitWidth(U128 x) {
  auto hi = static_cast<std::uint64_t>(x >> 64);
  return hi ? 64 + std::bit_width(hi) : std::bit_width(static_cast<std::uint64_t>(x));
}

// mag * 2^e, plus something below mag's last bit when sticky, rounded to 40 bits, ties to even.
double RoundExact(bool negative, U128 mag, int e, bool sticky) {
  // Zero has no leading bit to align to, and it comes back without a sign even when negative is
  // set.
  if (mag == 0) return 0.0;
  int shift = BitWidth(mag) - 40;
  if (shift > 0) {
    // With shift = 1 and mag = 2^40 + 3, low and half are both 1: a tie. The shifted value 2^39 +
    // 1 is odd, so it goes up to 2^39 + 2. A sticky remainder turns an apparent tie into "above
    // half", which goes up regardless of parity.
    U128 low = mag & ((U128{1} << shift) - 1), half = U128{1} << (shift - 1);
    mag >>= shift;
    e += shift;
    if (low > half || (low == half && (sticky || (mag & 1)))) ++mag;
  }
  // A carry in the increment can make mag 2^40, which a double still holds exactly, so no second
  // rounding happens here.
  double v = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(mag)), e);
  return negative ? -v : v;
}

// Two 40-bit significands multiply to at most 80 bits, so nothing is lost before the rounding and
// sticky can stay false.
double ExactProduct(double a, double b) {
  Parts x = Split(a), y = Split(b);
  return RoundExact(x.negative != y.negative, U128{x.m} * y.m, x.e + y.e, false);
}

double ExactQuotient(double a, double b) {
  Parts x = Split(a), y = Split(b);
  // The shift by 64 gives a quotient of more than 63 bits, well over the 40 kept, while n stays
  // below 2^104. What the integer division leaves over is passed on as sticky. A zero divisor is
  // not allowed.
  U128 n = U128{x.m} << 64;
  return RoundExact(x.negative != y.negative, n / y.m, x.e - y.e - 64, n % y.m != 0);
}

double ExactSum(double a, double b) {
  Parts x = Split(a), y = Split(b);
  // Both significands are brought to the smaller exponent by shifting left, which loses no bits.
  // The exponents must lie close enough for the shifted values to fit a signed 128-bit integer;
  // the random operands differ by at most 40, giving sums of at most 81 bits.
  int e = std::min(x.e, y.e);
  S128 sx = S128(U128{x.m} << (x.e - e)), sy = S128(U128{y.m} << (y.e - e));
  S128 s = (x.negative ? -sx : sx) + (y.negative ? -sy : sy);
  return RoundExact(s < 0, U128(s < 0 ? -s : s), e, false);
}

}  // namespace

// ---- Precision ------------------------------------------------------------------------------

TEST(Real, ThirteenOfTwoHundredRoundsToSeven) {
  // Between 4 and 8 the last of 40 bits is worth 2^-37, so the quotient's rounding error leaves
  // percent one unit above the tie at 6.5, and Round goes up instead of to the even 6.
  Real percent = Real(13) / Real(200) * Real(100);
  EXPECT_EQ(percent.ToDouble(), 6.5 + P2(-37));  // 13/200 as a real lies above 0.065
  EXPECT_EQ(Round(percent), 7);
  EXPECT_EQ(Round(13.0 / 200.0 * 100.0), 6);  // exactly 6.5 in double
  EXPECT_EQ(Round(Real(13) * Real(100) / Real(200)), 6);  // the other order is exact
}

TEST(Real, ConstructionRoundsToFortyBitsTiesToEven) {
  const struct {
    double in, expected;
  } cases[] = {
      {1.0, 1.0},
      {1 + P2(-39), 1 + P2(-39)},                       // the last kept bit
      {1 + P2(-40), 1.0},                               // tie, down to even
      {1 + 3 * P2(-40), 1 + P2(-38)},                   // tie, up to even
      {1 + P2(-40) + P2(-52), 1 + P2(-39)},             // just above the tie
      {1 + P2(-41), 1.0},                               // below the tie
      {2 - P2(-41), 2.0},                               // the carry reaches the exponent
      {-(1 + 3 * P2(-40)), -(1 + P2(-38))},             // sign does not change the rule
  };
  for (const auto &c : cases) EXPECT_EQ(Real(c.in).ToDouble(), c.expected) << std::hexfloat << c.in;
  EXPECT_EQ(Real(0.1).ToDouble(), 0.1000000000000227373675443232059478759765625);
}

// Near 2^62 reals are 2^23 apart, so 2^22 + 1 above it is just past the midpoint. Doubles are 2^10
// apart there and would lose the final 1, so the conversion must work from the integer itself.
TEST(Real, IntegersAboveFortyBitsRoundOnce) {
  const struct {
    long long in;
    double expected;
  } cases[] = {
      {12345, 12345.0},
      {-2147483647 - 1, -2147483648.0},
      {(1LL << 40) + 1, P2(40)},                          // tie, to even
      {(1LL << 40) + 3, P2(40) + 4},                      // tie, to even (up)
      {(1LL << 62) + (1LL << 22) + 1, P2(62) + P2(23)},   // via double it would tie and go down
      {-((1LL << 62) + (1LL << 22) + 1), -(P2(62) + P2(23))},
  };
  for (const auto &c : cases) EXPECT_EQ(Real(c.in).ToDouble(), c.expected) << c.in;
  EXPECT_EQ(Real(18446744073709551615ull).ToDouble(), P2(64));
  EXPECT_EQ(Real(static_cast<unsigned char>(200)).ToDouble(), 200.0);
}

TEST(Real, ArithmeticIsCorrectlyRounded) {
  // Random operands against exact integer arithmetic. A plain double result rounded again
  // sometimes lands on a tie the exact result is not on; count those to show they were hit.
  std::mt19937_64 gen(12345);
  auto operand = [&gen](int spread) {
    // The forced top bit gives each operand a full 40-bit significand, so Split takes it apart
    // without loss and it is never zero.
    std::uint64_t m = (gen() >> 24) | (std::uint64_t{1} << 39);
    // The exponent runs from -spread to spread, which keeps every product and quotient far from
    // Real's range limits.
    int e = static_cast<int>(gen() % static_cast<unsigned>(2 * spread + 1)) - spread;
    double v = std::ldexp(static_cast<double>(m), e - 39);
    return (gen() & 1) ? -v : v;
  };
  int doubleRoundingTraps[3] = {0, 0, 0};
  for (int i = 0; i < 300000; ++i) {
    double a = operand(20), b = operand(20);
    double product = ExactProduct(a, b), quotient = ExactQuotient(a, b), sum = ExactSum(a, b);
    ASSERT_EQ((Real(a) * Real(b)).ToDouble(), product) << std::hexfloat << a << " * " << b;
    ASSERT_EQ((Real(a) / Real(b)).ToDouble(), quotient) << std::hexfloat << a << " / " << b;
    ASSERT_EQ((Real(a) + Real(b)).ToDouble(), sum) << std::hexfloat << a << " + " << b;
    ASSERT_EQ((Real(a) - Real(b)).ToDouble(), ExactSum(a, -b)) << std::hexfloat << a << " - " << b;
    // Each comparison adds 1 when fitting the double result misses the reference. Without such
    // cases, the run could not tell a correctly rounded Real from one that rounds twice.
    doubleRoundingTraps[0] += Real::Fit(a * b, 0) != product;
    doubleRoundingTraps[1] += Real::Fit(a / b, 0) != quotient;
    doubleRoundingTraps[2] += Real::Fit(a + b, 0) != sum;
  }
  EXPECT_GT(doubleRoundingTraps[0], 0);
  EXPECT_GT(doubleRoundingTraps[1], 0);
  EXPECT_GT(doubleRoundingTraps[2], 0);
}

TEST(Real, CompoundOperatorsRoundEachResult) {
  Real x = 1;
  // The unit at 1 is 2^-39, so each addition rounds back to 1. If the sum were kept in double
  // between steps, the thousand additions would add up to 250 units.
  for (int i = 0; i < 1000; ++i) x += Real(P2(-41));  // each step is below half a unit
  EXPECT_EQ(x.ToDouble(), 1.0);
  Real y = 3;
  y /= 10;
  EXPECT_EQ(y, Real(0.3));
  // The literal has to become a real before the subtraction; taken as a double it would leave a
  // small remainder.
  y -= 0.3;
  EXPECT_EQ(y.ToDouble(), 0.0);
  EXPECT_EQ((-Real(2)).ToDouble(), -2.0);
  // The sign bit is tested directly because -0.0 == 0.0 would hide a negative zero.
  EXPECT_FALSE(std::signbit((-Real(0)).ToDouble()));
}

TEST(Real, ComparisonsMixWithNumbers) {
  Real a = 0.5;
  EXPECT_TRUE(a < 1);
  EXPECT_TRUE(a > 0);
  EXPECT_TRUE(a == 0.5);
  EXPECT_TRUE(2 > a);
  EXPECT_TRUE(Real(0.1) == 0.1);  // both sides are the same real
  EXPECT_NE(Real(0.1).ToDouble(), 0.1);
  EXPECT_TRUE(Real(-1) < Real(-0.5));
  EXPECT_EQ(Abs(Real(-2.5)), Real(2.5));
  EXPECT_EQ(static_cast<double>(Real(4)), 4.0);
}

// ---- Range ----------------------------------------------------------------------------------

TEST(Real, TinyValuesBecomeZero) {
  const struct {
    double in, expected;
  } cases[] = {
      {P2(-128), P2(-128)},                     // the smallest real
      {-P2(-128), -P2(-128)},
      {P2(-128) * (1 - P2(-42)), P2(-128)},     // rounds up into range
      {P2(-129), 0.0},
      {-P2(-129), 0.0},
      {1e-300, 0.0},
      {5e-324, 0.0},
  };
  for (const auto &c : cases) EXPECT_EQ(Real(c.in).ToDouble(), c.expected) << c.in;
  // The bytes show that a negative value that vanishes leaves no sign bit behind, which the
  // comparison with 0.0 above cannot detect.
  EXPECT_EQ(RealToBytes(Real(-P2(-130))), Bytes{});
  EXPECT_EQ((Real(P2(-100)) * Real(P2(-100))).ToDouble(), 0.0);
}

TEST(Real, OverflowRaises) {
  // All 40 significand bits are set. (2 - 2^-41) * 2^126 in the list below is nearer to 2^127 than
  // to this value, so it raises although it is itself below 2^127.
  const double largest = (2 - P2(-39)) * P2(126);
  EXPECT_EQ(Real(largest).ToDouble(), largest);
  EXPECT_EQ(Real(-largest).ToDouble(), -largest);
  const double tooLarge[] = {P2(127), -P2(127), (2 - P2(-41)) * P2(126), 1e300, INFINITY, -INFINITY};
  for (double v : tooLarge) EXPECT_THROW(Real{v}, EMathError) << v;
  EXPECT_THROW(Real{NAN}, EMathError);
  EXPECT_THROW(Real(largest) * Real(2), EMathError);
  EXPECT_THROW(Real(largest) + Real(largest), EMathError);
  EXPECT_THROW(Real(P2(100)) / Real(P2(-100)), EMathError);
  try {
    Real r = Real(1) / Real(0);
    ADD_FAILURE() << r.ToDouble();
  } catch (const EMathError &e) {
    EXPECT_EQ(e.Message(), "Division by zero");
  }
  EXPECT_THROW(Real(0) / Real(0), EMathError);
}

// ---- The 6-byte form ------------------------------------------------------------------------

TEST(Real, SixByteCodecRoundTrips) {
  const struct {
    double value;
    Bytes bytes;
  } cases[] = {
      {0.0, {0, 0, 0, 0, 0, 0}},
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {-10.0, {0x84, 0, 0, 0, 0, 0xA0}},
      {100.0, {0x87, 0, 0, 0, 0, 0x48}},
      {0.001, {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}},
      {-0.001, {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x83}},
      {6.5 + P2(-37), {0x83, 0x01, 0, 0, 0, 0x50}},  // the lowest fraction bit
      {P2(-128), {0x01, 0, 0, 0, 0, 0}},
      {(2 - P2(-39)) * P2(126), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(RealToBytes(Real(c.value)), c.bytes) << c.value;
    // The expected side goes through Real as well, since 0.001 is not exact in 40 bits.
    EXPECT_EQ(RealFromBytes(c.bytes.data()).ToDouble(), Real(c.value).ToDouble()) << c.value;
  }
}

TEST(Real, AnyBytesDecodeToAFiniteValue) {
  std::mt19937 gen(7);
  for (int i = 0; i < 20000; ++i) {
    Bytes b;
    for (auto &x : b) x = static_cast<std::uint8_t>(gen());
    // Forces a zero exponent byte regularly, as random bytes alone would seldom reach that branch.
    if (i % 256 == 0) b[0] = 0;
    Real r = RealFromBytes(b.data());
    ASSERT_TRUE(std::isfinite(r.ToDouble()));
    if (b[0] == 0) {
      ASSERT_EQ(r.ToDouble(), 0.0);  // whatever the rest holds
      ASSERT_EQ(RealToBytes(r), Bytes{});
    } else {
      ASSERT_EQ(RealToBytes(r), b);  // every other pattern is a distinct value
    }
  }
}
