/*
 * Implements the Pascal-style string, rounding, number-text and random routines. String positions
 * are 1-based at the interface and are shifted by one just before each standard library call. The
 * Real overloads convert to double and reuse the double versions, so both follow the same rounding
 * rules. Random draws and seeding go through one replaceable source, whose state persists between
 * calls.
 */
#include "platform/RunTime.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

// ---- Strings --------------------------------------------------------------------------------

int Length(std::string_view s) { return static_cast<int>(s.size()); }

std::string Copy(std::string_view s, int index, int count) {
  // Raising the index does not shorten the count: Copy("abcd", -1, 2) gives "ab".
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(count)));
}

int Pos(std::string_view sub, std::string_view s) {
  // Without this test find would match empty text at offset 0 and the result would be 1.
  if (sub.empty()) return 0;
  std::size_t at = s.find(sub);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int Pos(char c, std::string_view s) { return Pos(std::string_view(&c, 1), s); }

void Delete(std::string &s, int index, int count) {
  // Unlike Copy, an index below 1 is not raised to 1; the string stays as it is.
  if (index < 1 || static_cast<std::size_t>(index) > s.size() || count <= 0) return;
  s.erase(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(count));
}

void Insert(std::string_view src, std::string &s, int index) {
  std::size_t at = index < 1 ? 0 : std::min(static_cast<std::size_t>(index) - 1, s.size());
  s.insert(at, src);
}

char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char &c : r) c = UpCase(c);
  return r;
}

// ---- Numbers --------------------------------------------------------------------------------

namespace {

[[noreturn]] void InvalidOp() { throw EMathError("Invalid floating point operation"); }

std::string PadLeft(std::string s, int width) {
  // The sign test comes first because a negative width cast to size_t would be huge.
  if (width > 0 && s.size() < static_cast<std::size_t>(width))
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

// True when x lies exactly halfway between two numbers of `decimals` decimals. With x = M * 2^k,
// M odd, 2 * x * 10^d = M * 5^d * 2^(k + d + 1) is an odd integer exactly when k = -(d + 1).
bool IsDecimalTie(double x, int decimals) {
  if (x == 0) return false;
  int e;
  double f = std::frexp(std::fabs(x), &e);
  // Scales the fraction to a 53-bit whole number; dropping its trailing zero bits leaves M odd.
  // For 0.125, k is -2 - 53 + 52 = -3, a tie at 2 decimals.
  auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
  int k = e - 53 + std::countr_zero(m);
  return k == -(decimals + 1);
}

}  // namespace

int Round(double x) {
  // The lower bound is included because its tie goes to the even -2147483648; the upper tie would
  // go to 2147483648, which int cannot hold. The negated test also rejects NaN.
  if (!(x >= -2147483648.5 && x < 2147483647.5)) InvalidOp();
  double f = std::floor(x);
  double d = x - f;  // exact for every double in range
  // On a tie only an odd floor moves up: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3 and gives
  // -2.
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
  return static_cast<int>(f);
}

int Round(Real x) { return Round(x.ToDouble()); }

int Trunc(double x) {
  // The bounds lie a whole unit outside int, since truncation brings -2147483648.9 back into
  // range.
  if (!(x > -2147483649.0 && x < 2147483648.0)) InvalidOp();
  return static_cast<int>(std::trunc(x));
}

int Trunc(Real x) { return Trunc(x.ToDouble()); }

double Frac(double x) {
  if (!std::isfinite(x)) return x - x;  // NaN for infinities, as the old arithmetic gave
  return x - std::trunc(x) + 0.0;       // +0.0: no negative zero for whole negatives
}
Real Frac(Real x) { return Real(Frac(x.ToDouble())); }

std::string IntToStr(long long value) { return std::to_string(value); }

int StrToInt(std::string_view s) {
  auto bad = [s]() -> int { throw EConvertError("'" + std::string(s) + "' is not a valid integer value"); };
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  unsigned base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  // Rejects empty text, a lone sign and a '$' without digits.
  if (i == s.size()) return bad();
  std::uint64_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    unsigned d;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else return bad();
    v = v * base + d;
    if (v > std::uint64_t{1} << 31) return bad();  // keeps v small; the exact limit is below
  }
  // Here v may be 2^31 itself, so "-2147483648" is accepted; negating as long long avoids int
  // overflow.
  if (negative) return static_cast<int>(-static_cast<long long>(v));
  if (v > static_cast<std::uint64_t>(INT_MAX)) return bad();
  return static_cast<int>(v);
}

std::string Str(long long value, int width) { return PadLeft(std::to_string(value), width); }

std::string Str(double value, int width, int decimals) {
  // The cap keeps the text inside buf: a double has at most 309 whole digits, plus sign, point, 40
  // decimals and the terminator.
  decimals = std::clamp(decimals, 0, 40);
  // printf commonly settles exact ties to even, giving 0.12 for 0.125 at 2 decimals. One step away
  // from zero makes it 0.13.
  if (std::isfinite(value) && IsDecimalTie(value, decimals))
    value = std::nextafter(value, value > 0 ? INFINITY : -INFINITY);  // halves away from zero
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  // Done before padding, so "-0.00" loses its sign and still fills the width.
  if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
  return PadLeft(std::move(s), width);
}

std::string Str(Real value, int width, int decimals) { return Str(value.ToDouble(), width, decimals); }

// ---- Random numbers -------------------------------------------------------------------------

RandomSource::~RandomSource() = default;

std::uint32_t DefaultRandomSource::Next() {
  // The state moves by a fixed odd step per draw, so it passes through all 2^64 values before
  // repeating; the mixing below changes only z.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  return static_cast<std::uint32_t>(z >> 32);
}

namespace {
DefaultRandomSource defaultRandom;
// Never null, so the functions below use it without a check.
RandomSource *currentRandom = &defaultRandom;
}  // namespace

// The caller must keep the source alive while it is installed. Switching does not reseed: the
// default resumes from where it stopped.
void SetRandomSource(RandomSource *source) { currentRandom = source ? source : &defaultRandom; }

RandomSource &CurrentRandomSource() { return *currentRandom; }

int Random(int n) {
  if (n <= 0) return 0;
  // The product needs 64 bits. As the draw is below 2^32, the result stays below n: a draw of 2^31
  // with n = 6 gives 3.
  return static_cast<int>((static_cast<std::uint64_t>(currentRandom->Next()) * static_cast<std::uint64_t>(n)) >> 32);
}

double RandomReal() { return std::ldexp(static_cast<double>(currentRandom->Next()), -32); }

void Randomize() {
  // Nanoseconds, so draws re-seeded in quick succession still differ.
  auto ns = std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
  auto u = static_cast<std::uint64_t>(ns);
  // Folds the high half into the low one, so both affect the 32-bit seed.
  currentRandom->Seed(static_cast<std::uint32_t>(u ^ (u >> 32)));
}

void RandSeed(std::uint32_t seed) { currentRandom->Seed(seed); }
