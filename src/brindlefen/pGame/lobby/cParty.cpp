/*
 * Destroy stops the refresh timer even without a panel, and saves the panel's position and
 * visibility before destroying it.
 */
#include "brindlefen/pGame/lobby/cParty.h"

#include "brindlefen/pGame/cGameOptions.h"

void cParty::Destroy() {
  cTimer::removeFunction(refresh_);
  if (!panel_) return;
  cGameOptions::SetOptions("partyWindow",
                           {{"coordX", panel_->X()}, {"coordY", panel_->Y()}, {"visible", panel_->IsVisible()}});
  panel_->Destroy();
}
