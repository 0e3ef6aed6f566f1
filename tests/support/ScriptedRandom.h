#pragma once
// Random sources for tests: a scripted one that returns given raw values in order, and a guard
// that installs a source for one test and restores the default afterwards.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "platform/RunTime.h"

class ScriptedRandom : public RandomSource {
public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<std::uint32_t> values) : values_(values) {}

  // The smallest raw value for which Random(n) gives k.
  static std::uint32_t RawFor(int k, int n) {
    std::uint64_t scaled = (static_cast<std::uint64_t>(k) << 32) + static_cast<std::uint64_t>(n) - 1;
    return static_cast<std::uint32_t>(scaled / static_cast<std::uint64_t>(n));
  }
  void Push(std::uint32_t raw) { values_.push_back(raw); }
  void PushResult(int k, int n) { Push(RawFor(k, n)); }  // the next Random(n) gives k

  std::uint32_t Next() override {
    if (next_ >= values_.size()) throw std::logic_error("scripted random source ran out of values");
    return values_[next_++];
  }
  void Seed(std::uint32_t seed) override {
    ++seeds_;
    lastSeed_ = seed;
  }

  std::size_t Drawn() const { return next_; }
  int Seeds() const { return seeds_; }
  std::uint32_t LastSeed() const { return lastSeed_; }

private:
  std::vector<std::uint32_t> values_;
  std::size_t next_ = 0;
  int seeds_ = 0;
  std::uint32_t lastSeed_ = 0;
};

class ScopedRandomSource {
public:
  explicit ScopedRandomSource(RandomSource &source) { SetRandomSource(&source); }
  ~ScopedRandomSource() { SetRandomSource(nullptr); }
  ScopedRandomSource(const ScopedRandomSource &) = delete;
  ScopedRandomSource &operator=(const ScopedRandomSource &) = delete;
};
