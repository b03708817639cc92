#pragma once

#include <random>
#include <span>
#include <vector>

#include "brindlefen/pWire/Doors.h"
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
// The address of a planted picture below the images root: a client that fetches it took a text for markup. A text that
// went into a file's path whole asks for it after a quote, not after a slash.
inline constexpr char MARKUP_PROBE[] = "/pics/markup-probe.png";
// A copy of a reply's items in which every text, at any depth, carries markup of one of every kind in turn: an event
// link, a picture, a huge font, an unclosed bold, an entity. The fields that are the server's markup on purpose, the
// client's table of doors by default, get no picture, since they may show one; every other text does, a reply that a
// payload carries for the client to run included.
Value Marked(const Value& items, Dice& dice, std::span<const doors::Field> doors = doors::FIELDS);
// Now and then fails or delays an answer, and garbles it when it is a reply.
void Garble(FakeAnswer& answer, bool isReply, Dice& dice);

}  // namespace scenario
