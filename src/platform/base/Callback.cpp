/*
 * Counts the copies of a callback's state and frees it with the last one. Own is paired with
 * Disown for a kept owner, and Hold with Release for the others.
 */
#include "platform/base/Callback.h"

CallbackBase::CallbackBase(State* state) noexcept : state_(state) {
  state->keepsOwner ? Lifetime::Own(state->owner) : Lifetime::Hold(state->owner);
}

CallbackBase::CallbackBase(const CallbackBase& other) noexcept : state_(other.state_) {
  if (state_) ++state_->copies;
}

CallbackBase::CallbackBase(CallbackBase&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

CallbackBase& CallbackBase::operator=(CallbackBase other) noexcept {
  std::swap(state_, other.state_);
  return *this;
}

CallbackBase::~CallbackBase() { Drop(state_); }

void CallbackBase::Drop(State* state) noexcept {
  if (!state || --state->copies > 0) return;
  // Copied out first, because free deletes the state that holds them.
  Lifetime* owner = state->owner;
  const bool keptOwner = state->keepsOwner;
  state->free(state);
  keptOwner ? Lifetime::Disown(owner) : Lifetime::Release(owner);
}

bool CallbackBase::IsExpired() const {
  if (!state_) return true;
  const Lifetime* owner = state_->owner;
  // A null owner, as Unowned() gives, never expires.
  return owner && !(state_->keepsOwner ? owner->object != nullptr : owner->IsActive());
}

CallbackBase::Running::Running(State* state) noexcept : state_(state) {
  ++state->copies;
  Lifetime::Own(state->owner);
}

CallbackBase::Running::~Running() {
  // The owner is read before Drop, which may free the state if the callback was destroyed during
  // its own call.
  Lifetime::Disown(state_->owner);
  Drop(state_);
}
