/*
 * Declares a module with two roles: it holds the state of the one open shop, from its ids and
 * rates to the focused item, and it is the common sender for the market, credit and rent commands.
 * Only List and Buy go out under this module's own name. The state is valid from Show to Destroy,
 * and a new list replaces the tax and may replace the focused item.
 */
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
  // Defined in the source file, where cMarket is a complete type; here it is only declared.
  ~cShop() override;

  void EnumerateActions() override;

  // Setting an id neither requests a list nor redraws the window; that takes a call of Show.
  void SetShopId(const Value& id) { shopId_ = id.Number(); }
  void SetClanId(const Value& id) { clanId_ = id.Number(); }
  void SetHeroResources(const Value& resources);
  void Show();
  void OpenShop(const Value& shopId, const Value& clanId) override;
  void Destroy();
  void LotNotFound() override;

  void CommandGetShop() { SendCommand(COMMAND_GET_SHOP, {{"id", shopId_}}); }
  // Sends the shop id current at the time of the call, so it must run before Destroy puts that id
  // back to 0.
  void CommandBuy(double count, const Value& type) {
    SendCommand(COMMAND_BUY, {{"id", shopId_}, {"c", count}, {"tid", type}});
  }

  // The market's, the credits' and the rent's commands, which the server takes on the city module.
  static constexpr auto COMMAND_BUY_FORMINE = "BuyFromMine";
  static constexpr auto COMMAND_BUY_FROM_PALNT = "BuyFromPlant";
  static constexpr auto COMMAND_BUY_LOT = "BuyLot";
  static constexpr auto COMMAND_CREDIT_REPAY = "CreditRepay";
  static constexpr auto COMMAND_CREDIT_REQUEST = "CreditRequest";
  static constexpr auto COMMAND_GET_CREDITS = "GetCredits";
  static constexpr auto COMMAND_GET_CREDITS_HISTORY = "GetCreditsHistory";
  static constexpr auto COMMAND_GET_CREDITS_LIST = "GetCreditsList";
  static constexpr auto COMMAND_GET_CREDITS_MY = "GetCreditsMy";
  static constexpr auto COMMAND_GET_DELIVERY = "GetDelivery";
  static constexpr auto COMMAND_GET_ITEMS = "GetItems";
  static constexpr auto COMMAND_GET_LOTS = "GetLots";
  static constexpr auto COMMAND_GET_RENT_LIST = "RentList";
  static constexpr auto COMMAND_ITEM_LOTS = "ItemLots";
  static constexpr auto COMMAND_MARKET_STAT = "MarketStat";
  static constexpr auto COMMAND_RENT = "Rent";
  static constexpr auto COMMAND_SELL_LOT = "SellLot";
  void CommandBuyFromMine(const Value& data);
  void CommandBuyFromPlant(const Value& data);
  void CommandBuyLot(const Value& params);
  void CommandCreditRepay(const Value& data);
  void CommandCreditRequest(const Value& data);
  void CommandGetCredits();
  void CommandGetCreditsHistory();
  void CommandGetCreditsList();
  void CommandGetCreditsMy();
  void CommandGetDelovery();
  void CommandGetItems();
  void CommandGetLots(const Value& params);
  void CommandGetRentList();
  void CommandItemLots(const Value& data);
  void CommandMarketStat();
  void CommandRent(const Value& data);
  void CommandSellLot(const Value& params);

 private:
  void ActionUpdate(const Value& params);
  void ActionBuy(const Value& params);

  void MakeShopWindow();
  void SetItemFocus(const Value& item);
  // `checkLimit` is false for the repeat call made after the maximum was lowered, which stops a
  // further repeat.
  void SetNumericMaximum(bool checkLimit = true);
  void AskToBuy();
  Markup Caption() const;

  Ref<cMarket> market_;  // the city's market, whose traffic the city carries
  // Weak, as the window can go on its own; test it before each use.
  WeakRef<cShopWindow> window_;
  double shopId_ = 0;
  // Compared with the hero's clan to waive the tax; it is not sent with the shop's commands.
  double clanId_ = 0;
  double tax_ = 0;
  double discount_ = 0;
  // An entry of the list on show, or a value that does not exist when nothing is focused; pricing
  // and buying then do nothing.
  Value currentItem_;
  // True once a list had limited stock, so that a purchase reloads the shop.
  bool needUpdateAfterBuy_ = false;
  Value heroResources_;
};
