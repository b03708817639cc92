/*
 * Answers every request with what IsGranted says when the posted call runs, so an override of
 * IsGranted alone changes both.
 */
#include "platform/system/StoragePermission.h"

#include "platform/base/Clock.h"

bool StoragePermission::IsGranted() const { return true; }

void StoragePermission::Request(Callback<bool> onAnswer) {
  Clock::Post(Weak([this, onAnswer] { onAnswer(IsGranted()); }));
}
