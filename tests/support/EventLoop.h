#pragma once

#include <functional>

// For tests over real sockets: runs Qt's event loop, and what is due on the clock, until the condition holds.
// Gives false when it has not after twenty seconds.
bool RunEventsUntil(const std::function<bool()>& isDone);
