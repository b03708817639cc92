#include "brindlefen/pGame/trade/cShop.h"

void cShop::Destroy() {
  if (!window_) return;
  window_->Destroy();
  shopId_ = clanId_ = Value();
}
