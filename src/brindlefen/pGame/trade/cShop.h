/*
 * Holds the shop window weakly, beside the ids and resources set from outside; Destroy resets the
 * ids but leaves heroResources_ as it is.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// Shops.
class cShop : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_SHOP;

  using cModuleBase::cModuleBase;

  void Destroy();
  void SetShopId(const Value& id) { shopId_ = id; }
  void SetClanId(const Value& id) { clanId_ = id; }
  void SetHeroResources(const Value& resources) { heroResources_ = resources; }
  void Show();

 private:
  WeakRef<Container> window_;
  Value shopId_;
  Value clanId_;
  Value heroResources_;
};
