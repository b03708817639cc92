#pragma once

#include <cstdint>

namespace art {

// Random numbers that are the same on every machine.
class Dice {
 public:
  explicit Dice(int seed = 0) : state_(0x9E3779B97F4A7C15ULL * (seed + 1)) {}

  double Roll(double from = 0, double to = 1) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return from + (to - from) * static_cast<double>(state_ >> 40) / (1 << 24);
  }

 private:
  std::uint64_t state_;
};

}  // namespace art
