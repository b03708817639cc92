/*
 * Steps a 64-bit state by a constant, mixes it into a fraction, and scales that fraction to ranges
 * of whole numbers.
 */
#include "platform/base/Random.h"

#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"

Random& Random::Shared() { return PerRun<Random>(); }

// SplitMix64.
double Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  // 53 bits fit a double exactly, so the result never rounds up to 1.
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::Below(int count) { return count > 0 ? FloorToInt(Next() * count) : 0; }

int Random::Between(int low, int high) {
  // Reckoned in double, as high - low + 1 may overflow an int.
  return high > low ? FloorToInt(low + Next() * (static_cast<double>(high) - low + 1)) : low;
}
