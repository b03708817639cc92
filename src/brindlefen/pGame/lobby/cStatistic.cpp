/*
 * Hide keeps the window, DestroyStatistic ends it; without a window both do nothing.
 */
#include "brindlefen/pGame/lobby/cStatistic.h"

void cStatistic::Hide() {
  if (window_) window_->SetVisible(false);
}

void cStatistic::DestroyStatistic() {
  if (window_) window_->Destroy();
}
