#pragma once

#include <cstddef>

class QJSEngine;

// The one helper thread of the game's process: it interrupts a script engine whose call takes more processor time than
// its limit, or during which the program's memory grows by more than a call may take or past what it may hold in all.
// Only the outermost call of the event loop's thread arms it; a call made from inside that call runs under the same
// limits.
namespace watchdog {

enum class Cause {
  None,
  Time,    // the call ran past its limit
  Memory,  // the program's memory grew by more than the call may take
  Held,    // the program held more memory than it may hold in all
};

void Arm(QJSEngine& engine, int limitMs, std::size_t memoryLimitBytes, std::size_t memoryMostBytes);
// What made the watchdog interrupt the engine since it was armed, if it did.
Cause Interrupted();
// Ends the program with that exit code should its resident memory pass those bytes while a call is armed, whether the
// engine has been interrupted or not.
void EndAbove(std::size_t bytes, int exitCode);
// Arms it for work of this thread that no interrupt reaches: the program ends with that exit code once the work has
// taken more processor time than its limit, and, as with a call, should its memory pass the bound of EndAbove.
void EndAfter(int limitMs, int exitCode);
void Disarm();

}  // namespace watchdog
