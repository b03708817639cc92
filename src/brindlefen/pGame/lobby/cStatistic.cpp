#include "brindlefen/pGame/lobby/cStatistic.h"

void cStatistic::Hide() {
  if (window_) window_->SetVisible(false);
}
