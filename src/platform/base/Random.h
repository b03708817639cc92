#pragma once

#include <cstdint>

// Random numbers for play and looks, the same from the same seed on every system. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  // The run's own source; the real program seeds it at the start.
  static Random& Shared();

  // From 0 up to but not including 1.
  double Next();
  // From 0 up to but not including the count; 0 when that is not positive.
  int Below(int count);
  // Both ends included.
  int Between(int low, int high);

 private:
  std::uint64_t state_;
};
