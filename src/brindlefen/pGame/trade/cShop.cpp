/*
 * Closes an open shop window and resets both ids along with it.
 */
#include "brindlefen/pGame/trade/cShop.h"

#include "brindlefen/pUtils/NotBuiltYet.h"

void cShop::Show() { NotBuiltYet("the shop window"); }

void cShop::Destroy() {
  if (!window_) return;
  window_->Destroy();
  shopId_ = clanId_ = Value();
}
