#pragma once

#include <cstddef>

class QJSEngine;

// The one helper thread of the program: it interrupts a script engine whose call runs past its limit, or during which
// the program's memory grows by more than a call may take. Only the outermost call of the event loop's thread arms
// it; a call made from inside that call runs under the same limits.
namespace watchdog {

enum class Cause {
  None,
  Time,    // the call ran past its limit
  Memory,  // the program's memory grew by more than the call may take
};

void Arm(QJSEngine& engine, int limitMs, std::size_t memoryLimitBytes);
// What made the watchdog interrupt the engine since it was armed, if it did.
Cause Interrupted();
void Disarm();

}  // namespace watchdog
