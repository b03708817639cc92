#pragma once

class QJSEngine;

// The one helper thread of the program: it interrupts a script engine whose call runs past its limit. Only the
// outermost call of the event loop's thread arms it; a call made from inside that call runs under the same limit.
namespace watchdog {

void Arm(QJSEngine& engine, int limitMs);
void Disarm();

}  // namespace watchdog
