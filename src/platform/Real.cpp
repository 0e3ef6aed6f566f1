#include "platform/Real.h"

#include <bit>
#include <cmath>

#include "platform/RunTime.h"

namespace {

constexpr int kDroppedBits = 52 - 39;  // double fraction bits beyond the real's 39
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr int kDoubleBias = 1023;
constexpr int kRealBias = 129;
constexpr int kMinExponent = 1 - kRealBias;    // 2^-128: the smallest non-zero magnitude
constexpr int kMaxExponent = 255 - kRealBias;  // below 2^127

[[noreturn]] void Overflow() { throw EMathError("Floating point overflow"); }

int Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

double Real::Fit(double x, int dir) {
  if (std::isnan(x)) throw EMathError("Invalid floating point operation");
  if (std::isinf(x)) Overflow();
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  std::uint64_t sign = bits & kSignBit;
  std::uint64_t mag = bits & ~kSignBit;
  if ((mag >> 52) == 0) return 0.0;  // zero or a double subnormal: far below the real range

  std::uint64_t low = mag & kDroppedMask;
  mag -= low;
  bool up;
  if (low != kHalf) {
    up = low > kHalf;
  } else if (dir != 0) {
    up = (dir > 0) == (sign == 0);  // x sits on a tie but the exact value lies off it
  } else {
    up = (mag >> kDroppedBits) & 1;  // ties to even
  }
  if (up) mag += std::uint64_t{1} << kDroppedBits;  // a carry moves into the exponent, as it should

  int exponent = static_cast<int>(mag >> 52) - kDoubleBias;
  if (exponent < kMinExponent) return 0.0;  // underflow: the old format has no subnormals
  if (exponent > kMaxExponent) Overflow();
  return std::bit_cast<double>(sign | mag);
}

double Real::FromInteger(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return 0.0;
  // Round in integer arithmetic: above 2^53 the conversion to double would round first.
  int width = std::bit_width(magnitude);
  int shift = width > 40 ? width - 40 : 0;
  if (shift > 0) {
    std::uint64_t low = magnitude & ((std::uint64_t{1} << shift) - 1);
    std::uint64_t half = std::uint64_t{1} << (shift - 1);
    magnitude >>= shift;
    if (low > half || (low == half && (magnitude & 1))) ++magnitude;
  }
  double v = std::ldexp(static_cast<double>(magnitude), shift);
  return negative ? -v : v;
}

Real operator+(Real a, Real b) {
  double s = a.v_ + b.v_;
  if (!std::isfinite(s)) Overflow();
  double bb = s - a.v_;
  double err = (a.v_ - (s - bb)) + (b.v_ - bb);  // exact: a + b = s + err
  return Real::Exact(Real::Fit(s, Sign(err)));
}

Real operator-(Real a, Real b) { return a + (-b); }

Real operator*(Real a, Real b) {
  double p = a.v_ * b.v_;
  if (!std::isfinite(p)) Overflow();
  return Real::Exact(Real::Fit(p, Sign(std::fma(a.v_, b.v_, -p))));
}

Real operator/(Real a, Real b) {
  if (b.v_ == 0) {
    if (a.v_ == 0) throw EMathError("Invalid floating point operation");
    throw EMathError("Division by zero");
  }
  double q = a.v_ / b.v_;
  if (!std::isfinite(q)) Overflow();
  double r = std::fma(-q, b.v_, a.v_);  // exact remainder: a = q * b + r
  return Real::Exact(Real::Fit(q, Sign(r) * Sign(b.v_)));
}

Real Abs(Real x) { return x < Real() ? -x : x; }

std::array<std::uint8_t, 6> RealToBytes(Real r) {
  std::array<std::uint8_t, 6> out{};
  double v = r.ToDouble();
  if (v == 0) return out;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  int exponent = static_cast<int>((bits >> 52) & 0x7FF) - kDoubleBias;
  std::uint64_t fraction = (bits & ((std::uint64_t{1} << 52) - 1)) >> kDroppedBits;
  out[0] = static_cast<std::uint8_t>(exponent + kRealBias);
  for (int i = 1; i <= 5; ++i) out[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  if (bits & kSignBit) out[5] |= 0x80;
  return out;
}

Real RealFromBytes(const std::uint8_t *in) {
  if (in[0] == 0) return Real();
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | in[i];
  fraction &= (std::uint64_t{1} << 39) - 1;
  std::uint64_t exponent = static_cast<std::uint64_t>(in[0] - kRealBias + kDoubleBias);
  std::uint64_t bits = (exponent << 52) | (fraction << kDroppedBits);
  if (in[5] & 0x80) bits |= kSignBit;
  return Real(std::bit_cast<double>(bits));  // already a real: the rounding changes nothing
}
