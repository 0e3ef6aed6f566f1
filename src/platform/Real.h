#pragma once
// The old 6-byte real: a double that is kept at 40 significant bits (1 implicit + 39 stored)
// and within the old exponent range, so figures computed from it round as they did.
#include <array>
#include <compare>
#include <concepts>
#include <cstdint>

class Real {
public:
  Real() = default;  // zero
  // Every value entering a Real is rounded to 40 bits, ties to even. Magnitudes below
  // 2^-128 become 0; 2^127 and above raise EMathError (the old arithmetic trapped overflow
  // too, and a clamped figure would silently be wrong).
  template <std::integral T>
  Real(T v) : v_(FromInteger(Negative(v), Magnitude(v))) {}
  template <std::floating_point T>
  Real(T v) : v_(Fit(static_cast<double>(v), 0)) {}

  double ToDouble() const { return v_; }
  explicit operator double() const { return v_; }

  friend Real operator+(Real a, Real b);
  friend Real operator-(Real a, Real b);
  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);  // by zero raises EMathError
  Real operator-() const { return Exact(-v_ + 0.0); }
  Real operator+() const { return *this; }
  Real &operator+=(Real o) { return *this = *this + o; }
  Real &operator-=(Real o) { return *this = *this - o; }
  Real &operator*=(Real o) { return *this = *this * o; }
  Real &operator/=(Real o) { return *this = *this / o; }

  friend bool operator==(const Real &, const Real &) = default;
  friend std::partial_ordering operator<=>(const Real &, const Real &) = default;

  // Rounds x to a real. dir is the sign of (exact value - x) when x is itself a rounded
  // result, so a double rounding never lands on the wrong side of a tie.
  static double Fit(double x, int dir);

private:
  static Real Exact(double v) {
    Real r;
    r.v_ = v;
    return r;
  }
  template <std::integral T>
  static bool Negative(T v) {
    if constexpr (std::signed_integral<T>) return v < 0;
    return false;
  }
  template <std::integral T>
  static std::uint64_t Magnitude(T v) {
    auto u = static_cast<std::uint64_t>(v);
    return Negative(v) ? 0 - u : u;
  }
  static double FromInteger(bool negative, std::uint64_t magnitude);

  double v_ = 0.0;
};

Real Abs(Real x);

// The stored form: byte 0 the exponent biased by 129 (0 = zero), bytes 1..5 the 39-bit fraction
// least significant byte first, the sign in bit 7 of byte 5.
std::array<std::uint8_t, 6> RealToBytes(Real r);
// Any 6 bytes give a finite value; byte 0 == 0 gives 0 whatever follows.
Real RealFromBytes(const std::uint8_t *in);
