/*
 * Converts the two 420-byte chart records and the 204-byte user names record between memory and
 * their fixed file layouts. Each writer and its reader use the same offsets, so both must change
 * together. Callers supply a buffer of the full record size.
 */
#include "main/ChartRecords.h"

#include <cstring>

namespace {
void RealsToBytes(const Array1<Real, kStatsKeys> &reals, std::uint8_t *out) {
  for (int k = 1; k <= kStatsKeys; ++k) {
    auto b = RealToBytes(reals[k]);
    // Entry k starts at 6 (k - 1): entry 68 starts at 402 and ends at 407, just before the fields
    // at 408.
    std::memcpy(out + 6 * (k - 1), b.data(), b.size());
  }
}
void RealsFromBytes(Array1<Real, kStatsKeys> &reals, const std::uint8_t *in) {
  for (int k = 1; k <= kStatsKeys; ++k) reals[k] = RealFromBytes(in + 6 * (k - 1));
}
}  // namespace

void TChartAccuracyRec::ToBytes(std::uint8_t *out) const {
  RealsToBytes(Accuracy, out);
  SessionPercent.ToRecord(out + 408);
  std::memcpy(out + 414, Reserved.data(), Reserved.size());
}

TChartAccuracyRec TChartAccuracyRec::FromBytes(const std::uint8_t *in) {
  TChartAccuracyRec r;
  RealsFromBytes(r.Accuracy, in);
  r.SessionPercent = ShortString<5>::FromRecord(in + 408);  // a length above 5 is cut to 5
  std::memcpy(r.Reserved.data(), in + 414, r.Reserved.size());
  return r;
}

void TChartSpeedRec::ToBytes(std::uint8_t *out) const {
  RealsToBytes(AvgTenths, out);
  std::memcpy(out + 408, Reserved.data(), Reserved.size());
}

TChartSpeedRec TChartSpeedRec::FromBytes(const std::uint8_t *in) {
  TChartSpeedRec r;
  RealsFromBytes(r.AvgTenths, in);
  std::memcpy(r.Reserved.data(), in + 408, r.Reserved.size());
  return r;
}

void UserNamesToBytes(const TUserNames &names, std::uint8_t *out) {
  // Slots count from 1, offsets from 0: slot 4 starts at 51 * 3 = 153 and ends at 203.
  for (int k = 1; k <= 4; ++k) names[k].ToRecord(out + kNameSlotSize * std::size_t(k - 1));
}

TUserNames UserNamesFromBytes(const std::uint8_t *in) {
  TUserNames names;
  for (int k = 1; k <= 4; ++k) names[k] = ShortString<50>::FromRecord(in + kNameSlotSize * std::size_t(k - 1));
  return names;
}
