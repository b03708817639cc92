#pragma once

#include <QString>
#include <map>

#include "platform/base/Clock.h"

// Moves the figures that are walking. It runs only while there are some.
class cMapTimer : public Object {
 public:
  static constexpr int TICKS_PER_SECOND = 10;

  // In place of an earlier one of that id. Adding alone starts nothing.
  void TimerAddFunction(const QString& id, Callback<> function) { functions_[id] = std::move(function); }
  void TimerStart();
  void TimerRemoveFunction(const QString& id);
  void ClearTimerFunctions();

 private:
  void Tick();

  Timer timer_;
  std::map<QString, Callback<>> functions_;
};
