#pragma once
// The run-time library the ported code calls: exceptions, short strings, 1-based string
// routines, rounding and number text, the random generator. Pascal semantics throughout;
// all text is single-byte Windows-1252.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Real.h"

// ---- Exceptions ---------------------------------------------------------------------------
// What a failed run-time operation raises. The application catches Exception at every event
// dispatch and shows Message() in an error box; the running handler stops there.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string &message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A failed file operation. ErrorCode is the classic I/O result (2 file not found, 100 read
// error, 103 file not open, ...).
class EInOutError : public Exception {
public:
  EInOutError(int code, const std::string &message) : Exception(message), ErrorCode(code) {}
  int ErrorCode;
};

// Text that is not a number where one was required.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Real arithmetic out of range: overflow, division by zero, invalid operation.
class EMathError : public Exception {
public:
  using Exception::Exception;
};

// An index outside a string's capacity.
class ERangeError : public Exception {
public:
  using Exception::Exception;
};

// ---- Short strings ------------------------------------------------------------------------
// A Pascal short string: up to N bytes and a length. Assignment cuts to N; indexing is
// 1-based. Bytes past the length are kept zero, so copies and records are deterministic.
template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

public:
  static constexpr std::size_t Capacity = N;

  constexpr ShortString() = default;
  ShortString(std::string_view s) { assign(s); }
  ShortString(const std::string &s) { assign(s); }
  ShortString(const char *s) { assign(s ? std::string_view(s) : std::string_view()); }
  ShortString(char c) { assign(std::string_view(&c, 1)); }
  template <std::size_t M>
  ShortString(const ShortString<M> &s) { assign(std::string_view(s)); }

  int Length() const { return len_; }
  // Cuts, or grows with zero bytes, up to the capacity.
  void SetLength(int n) {
    std::size_t m = n < 0 ? 0 : static_cast<std::size_t>(n) > N ? N : static_cast<std::size_t>(n);
    std::memset(chars_ + m, 0, N - m);
    len_ = static_cast<std::uint8_t>(m);
  }

  // 1-based; any position within the capacity, as the old strings allowed.
  char &operator[](int i) {
    check(i);
    return chars_[i - 1];
  }
  char operator[](int i) const {
    check(i);
    return chars_[i - 1];
  }

  std::string str() const { return std::string(chars_, len_); }
  std::string_view view() const { return std::string_view(chars_, len_); }
  operator std::string_view() const { return view(); }
  operator std::string() const { return str(); }

  // Record form: the length byte, then the N character bytes (zero past the length).
  void ToRecord(std::uint8_t *out) const {
    out[0] = len_;
    std::memcpy(out + 1, chars_, len_);
    std::memset(out + 1 + len_, 0, N - len_);
  }
  // A length byte beyond the capacity (a damaged file) is cut to N.
  static ShortString FromRecord(const std::uint8_t *in) {
    std::size_t n = in[0] > N ? N : in[0];
    return ShortString(std::string_view(reinterpret_cast<const char *>(in + 1), n));
  }

  template <std::size_t M>
  bool operator==(const ShortString<M> &o) const { return view() == o.view(); }
  template <std::size_t M>
  std::strong_ordering operator<=>(const ShortString<M> &o) const { return view().compare(o.view()) <=> 0; }
  bool operator==(std::string_view o) const { return view() == o; }
  std::strong_ordering operator<=>(std::string_view o) const { return view().compare(o) <=> 0; }
  bool operator==(const char *o) const { return view() == std::string_view(o); }
  std::strong_ordering operator<=>(const char *o) const { return view().compare(o) <=> 0; }
  bool operator==(const std::string &o) const { return view() == std::string_view(o); }
  std::strong_ordering operator<=>(const std::string &o) const { return view().compare(o) <=> 0; }

private:
  void assign(std::string_view s) {
    std::size_t n = s.size() > N ? N : s.size();
    std::memcpy(chars_, s.data(), n);
    std::memset(chars_ + n, 0, N - n);
    len_ = static_cast<std::uint8_t>(n);
  }
  static void check(int i) {
    if (i < 1 || static_cast<std::size_t>(i) > N) throw ERangeError("Range check error");
  }

  std::uint8_t len_ = 0;
  char chars_[N] = {};
};

template <std::size_t N, std::size_t M>
std::string operator+(const ShortString<N> &a, const ShortString<M> &b) { return a.str().append(b.view()); }
template <std::size_t N>
std::string operator+(const ShortString<N> &a, std::string_view b) { return a.str().append(b); }
template <std::size_t N>
std::string operator+(std::string_view a, const ShortString<N> &b) { return std::string(a).append(b.view()); }
template <std::size_t N>
std::string operator+(const ShortString<N> &a, char b) { return a.str() + b; }
template <std::size_t N>
std::string operator+(char a, const ShortString<N> &b) { return std::string(1, a).append(b.view()); }

// ---- 1-based string routines ----------------------------------------------------------------
// Out-of-range arguments behave as in Pascal: an index below 1 counts as 1, a count past the
// end takes what there is, and nothing raises.
int Length(std::string_view s);
std::string Copy(std::string_view s, int index, int count);
int Pos(std::string_view sub, std::string_view s);  // 0 when absent or sub is empty
int Pos(char c, std::string_view s);
void Delete(std::string &s, int index, int count);  // index outside 1..Length: nothing
void Insert(std::string_view src, std::string &s, int index);  // past the end: appended
char UpCase(char c);  // a..z only, as the old run time
std::string UpperCase(std::string_view s);

template <std::size_t N>
void Delete(ShortString<N> &s, int index, int count) {
  std::string t = s.str();
  Delete(t, index, count);
  s = t;
}
template <std::size_t N>
void Insert(std::string_view src, ShortString<N> &s, int index) {
  std::string t = s.str();
  Insert(src, t, index);
  s = t;  // cut to the capacity
}

// ---- Numbers ------------------------------------------------------------------------------
// Nearest integer, halves to even. Out of int range raises EMathError.
int Round(double x);
int Round(Real x);
int Trunc(double x);  // towards zero
int Trunc(Real x);
// The fractional part, with the sign of x: x - Int(x). Exact; never raises.
double Frac(double x);
Real Frac(Real x);

std::string IntToStr(long long value);
// Decimal with an optional sign, or $ and hex digits; no spaces. Raises EConvertError
// "'X' is not a valid integer value" otherwise, and for values outside int.
int StrToInt(std::string_view s);

// Str(x:width): right-aligned in width (never cut).
std::string Str(long long value, int width = 0);
// Str(x:width:decimals): fixed point, rounded to nearest at the last decimal (exact halves of
// the stored binary value go away from zero), right-aligned in width; width 0 = no padding.
// A result that rounds to zero has no minus sign.
std::string Str(double value, int width, int decimals);
std::string Str(Real value, int width, int decimals);

// ---- Random numbers -----------------------------------------------------------------------
// One process-wide source of 32-bit values behind Random, RandomReal and Randomize.
struct RandomSource {
  virtual ~RandomSource();
  virtual std::uint32_t Next() = 0;
  virtual void Seed(std::uint32_t seed) = 0;
};

// The default source: deterministic for a seed on every machine (splitmix64), seed 0 at start.
class DefaultRandomSource : public RandomSource {
public:
  std::uint32_t Next() override;
  void Seed(std::uint32_t seed) override { state_ = seed; }

private:
  std::uint64_t state_ = 0;
};

// Not owned; nullptr restores the default source.
void SetRandomSource(RandomSource *source);
RandomSource &CurrentRandomSource();

// Uniform in 0..n-1 from one Next() value v: (v * n) >> 32. 0 when n <= 0 (no draw then).
int Random(int n);
double RandomReal();  // [0, 1) from one Next() value: v / 2^32
void Randomize();     // seeds the current source from the time of day
void RandSeed(std::uint32_t seed);
