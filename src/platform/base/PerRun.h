#pragma once

// Class-level state (the ticker's entries, the options, the translations) belongs to one run of the client. It lives
// here instead of in static variables, so that a test can start a fresh client in the same process.

// Frees all such state, the latest made first.
void EndRun();

void AtEndOfRun(void (*cleanUp)());

// The run's one T, made on first use.
template <class T>
T& PerRun() {
  static T* state = nullptr;
  if (!state) {
    state = new T();
    AtEndOfRun([] {
      const T* ended = state;
      state = nullptr;
      delete ended;
    });
  }
  return *state;
}
