#pragma once

#include <random>
#include <vector>

#include "platform/base/Value.h"

struct FakeAnswer;

namespace scenario {

// Dice that fall the same way for the same seed on every system.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // From 0 to count - 1.
  int Below(int count) { return static_cast<int>(engine_() % std::max(count, 1)); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(std::ssize(items))];
  }

 private:
  std::mt19937 engine_;
};

// A copy of a reply's items in which a few values of the payloads are dropped or replaced by absurd ones.
Value Garbled(const Value& items, Dice& dice);
// Now and then fails or delays an answer, and garbles it when it is a reply.
void Garble(FakeAnswer& answer, bool isReply, Dice& dice);

}  // namespace scenario
