#pragma once

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pWire/cModuleBase.h"

class cMarket;
class cShopWindow;

// Shops: numbered price lists of the server, shown in one window, where the hero buys items for resources.
class cShop : public cModuleBase, public cCity::MarketLots, public cHero::Shops {
 public:
  static constexpr auto ID = cMain::MODULE_ID_SHOP;
  static constexpr auto COMMAND_GET_SHOP = "List";
  static constexpr auto COMMAND_BUY = "Buy";

  cShop(cMain& main, QString moduleId);
  ~cShop() override;

  void EnumerateActions() override;

  void SetShopId(const Value& id) { shopId_ = id.Number(); }
  void SetClanId(const Value& id) { clanId_ = id.Number(); }
  void SetHeroResources(const Value& resources);
  void Show();
  void OpenShop(const Value& shopId, const Value& clanId) override;
  void Destroy();
  void LotNotFound() override;

  void CommandGetShop() { SendCommand(COMMAND_GET_SHOP, {{"id", shopId_}}); }
  void CommandBuy(double count, const Value& type) {
    SendCommand(COMMAND_BUY, {{"id", shopId_}, {"c", count}, {"tid", type}});
  }

 private:
  void ActionUpdate(const Value& params);
  void ActionBuy(const Value& params);

  void MakeShopWindow();
  void SetItemFocus(const Value& item);
  void SetNumericMaximum(bool checkLimit = true);
  void AskToBuy();
  Markup Caption() const;

  Ref<cMarket> market_;  // the city's market, whose traffic the city carries
  WeakRef<cShopWindow> window_;
  double shopId_ = 0;
  double clanId_ = 0;
  double tax_ = 0;
  double discount_ = 0;
  Value currentItem_;
  bool needUpdateAfterBuy_ = false;
  Value heroResources_;
};
