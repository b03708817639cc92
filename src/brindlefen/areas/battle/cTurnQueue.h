#pragma once

#include <deque>

#include "platform/base/Clock.h"

// The playback queue of a battle: steps that play strictly one after another, and can be paused between two.
class cTurnQueue : public Object {
 public:
  // Calls its continuation when it is over; only the first call counts.
  using Step = Callback<Callback<>>;

  void AddToTurnQueue(Step step) { turnQueue_.push_back(std::move(step)); }
  // Does nothing while a chain of steps runs, which will reach the new steps by itself.
  void StartTurnQueue();
  void TriggerPlay();
  // Plays up to the next step that takes time, and pauses again.
  void PlayNextTurn();
  // Drops the waiting steps; the continuation of the running one will do nothing.
  void Reset();

  bool IsTurnPlaying() const { return isTurnPlaying_; }
  bool IsPause() const { return isPause_; }
  int Length() const { return static_cast<int>(turnQueue_.size()); }

 private:
  void GoOn();
  void DoNextAction();

  std::deque<Step> turnQueue_;
  Timer playTimer_;
  int stepNumber_ = 0;
  bool isTurnPlaying_ = false;
  bool isPause_ = false;
  bool isNextTurn_ = false;
  bool isInStep_ = false;
  bool isStepDue_ = false;
};
