#pragma once

#include "brindlefen/cModuleBase.h"

// Shops.
class cShop : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_SHOP;

  using cModuleBase::cModuleBase;

  void Destroy();

 private:
  WeakRef<Container> window_;
  Value shopId_;
  Value clanId_;
};
