/*
 * Gives the benchmarks CPU and monotonic clock readings in milliseconds, meant to be subtracted in
 * pairs, and reduces their samples to median, mean and p90.
 */
#pragma once
// Small helpers shared by the benchmarks: process CPU time and a summary of samples.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

inline double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
inline double WallMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Summary {
  double median = 0, mean = 0, p90 = 0;
};
// Takes a copy, so the sort leaves the caller's samples in order; an empty list returns all zeros
// before any indexing or division.
inline Summary Summarise(std::vector<double> v) {
  Summary s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  // With an even count this is the upper of the two middle samples: 400 samples give v[200], and
  // p90 below is v[360].
  s.median = v[v.size() / 2];
  s.p90 = v[v.size() * 9 / 10];
  s.mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
  return s;
}
