/*
 * Plays queued steps in a chain: each gets a continuation, and calling that brings on the
 * following step. StartTurnQueue enters the chain, GoOn loops over the steps, and DoNextAction
 * takes one off the queue. A pause ends the chain and leaves a timer to restart it; an empty queue
 * ends in Reset, which lifts the pause too.
 */
#include "brindlefen/areas/battle/cTurnQueue.h"

#include "platform/base/Guard.h"

namespace {

constexpr int PLAY_TIMER_MS = 1000;

}  // namespace

void cTurnQueue::StartTurnQueue() {
  if (!std::exchange(isTurnPlaying_, true)) GoOn();
}

void cTurnQueue::TriggerPlay() {
  isPause_ = !isPause_;
  if (!isPause_) isNextTurn_ = false;
}

void cTurnQueue::PlayNextTurn() {
  isNextTurn_ = true;
  isPause_ = false;
}

void cTurnQueue::Reset() {
  ++stepNumber_;
  isTurnPlaying_ = isPause_ = isNextTurn_ = isStepDue_ = false;
  playTimer_.Stop();
  // The old steps are destroyed after the member is already empty, so their destructors cannot
  // touch a half-cleared queue.
  std::exchange(turnQueue_, {});
}

// A step that ends at once only leaves a note for this loop, so that thousands of them need no stack.
void cTurnQueue::GoOn() {
  isStepDue_ = true;
  if (isInStep_) return;
  isInStep_ = true;
  while (std::exchange(isStepDue_, false)) DoNextAction();
  isInStep_ = false;
}

void cTurnQueue::DoNextAction() {
  if (turnQueue_.empty()) return Reset();
  if (isPause_) {
    isTurnPlaying_ = false;
    if (playTimer_.IsRunning()) return;
    return playTimer_.Start(PLAY_TIMER_MS, Weak([this] {
                              if (!isPause_) StartTurnQueue();
                            }));
  }

  playTimer_.Stop();
  const Step step = std::move(turnQueue_.front());
  turnQueue_.pop_front();
  const Callback<> next = Weak([this, number = ++stepNumber_] {
    // The number moves on at the first call and in Reset, so a repeated or outdated continuation
    // finds a mismatch and does nothing.
    if (number != stepNumber_) return;
    ++stepNumber_;
    GoOn();
  });
  // A step that fails still has to pass the turn on, or the chain would stop here. If it had
  // already called `next`, this second call has no effect.
  if (!Guarded([&] { step(next); })) next();
  // A step that ended at once has set `isStepDue_`, so the request to pause is kept for the step
  // after it.
  if (!isStepDue_ && std::exchange(isNextTurn_, false)) isPause_ = true;
}
