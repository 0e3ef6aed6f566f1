#pragma once
// The two records of a per-user progress file "chart1.dat" .. "chart4.dat", with
// their byte layouts, and the 1-based arrays the program indexes by statistics index.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Real.h"
#include "platform/RunTime.h"

// An array indexed from 1 to N, as the program counts (statistics index 1..68, slot 1..4).
template <class T, int N>
struct Array1 {
  std::array<T, N> v{};
  T &operator[](int i) { return v.at(static_cast<std::size_t>(i - 1)); }
  const T &operator[](int i) const { return v.at(static_cast<std::size_t>(i - 1)); }
  static constexpr int Count = N;
  bool operator==(const Array1 &) const = default;
};

constexpr int kStatsKeys = 68;               // keys by statistics index
constexpr std::size_t kChartRecordSize = 420;  // both records of a progress file

// Record A, `LastKeyAccuracy`:
//   0   408  Accuracy: 68 six-byte reals, entry k at 6 (k - 1)
//   408   6  SessionPercent: length byte (cut to 5 when read) and 5 characters
//   414   6  reserved: zeros in files the program creates, otherwise carried unchanged
struct TChartAccuracyRec {
  Array1<Real, kStatsKeys> Accuracy;
  ShortString<5> SessionPercent;
  std::array<std::uint8_t, 6> Reserved{};

  void ToBytes(std::uint8_t *out) const;
  static TChartAccuracyRec FromBytes(const std::uint8_t *in);
};

// Record B, `LastKeySpeed`:
//   0   408  AvgTenths: 68 six-byte reals, average key time in tenths of a second
//   408  12  reserved: zeros in files the program creates, otherwise carried unchanged
struct TChartSpeedRec {
  Array1<Real, kStatsKeys> AvgTenths;
  std::array<std::uint8_t, 12> Reserved{};

  void ToBytes(std::uint8_t *out) const;
  static TChartSpeedRec FromBytes(const std::uint8_t *in);
};

// One entry of the per-key statistics of this session; the beginners' drill
// records into it, the close handler merges it into the last-session records.
struct TKeyStats {
  std::int32_t Attempts = 0;
  std::int32_t Correct = 0;
  std::int32_t SumTicks = 0;
  std::int32_t AvgTicks = 0;
  Real Accuracy;
};

// The user names file "Name.dat": records of four slots of 51 bytes, each a length
// byte (cut to 50 when read) and 50 character bytes.
constexpr std::size_t kNameSlotSize = 51;
constexpr std::size_t kNameRecordSize = 4 * kNameSlotSize;  // 204
using TUserNames = Array1<ShortString<50>, 4>;
void UserNamesToBytes(const TUserNames &names, std::uint8_t *out);
TUserNames UserNamesFromBytes(const std::uint8_t *in);
