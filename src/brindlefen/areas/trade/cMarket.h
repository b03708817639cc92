#pragma once

#include <utility>
#include <vector>

#include "brindlefen/cMain.h"
#include "platform/base/Value.h"

class cControlBase;
class cCreditsTab;
class cMarketPlace;
class cMarketStat;
class cRent;
class cTabPanel;
class cWindow;

// The city's market: its window with the marketplace, deliveries, rent and credits, the statistics and the lot
// cards. The city module carries its traffic and hands it the replies.
class cMarket : public Object {
 public:
  using WorksFor = class cCity;
  using Handler = void (cMarket::*)(const Value&);

  explicit cMarket(cMain& main);
  ~cMarket() override;

  // The city actions that end here.
  static const std::vector<std::pair<const char*, Handler>>& Actions();

  void ActionEnterMarket(const Value& params);
  void ActionGetLots(const Value& params);
  void ActionBuyLot(const Value& params) { ActionGetLots(params); }
  void ActionSell(const Value& params);
  void ActionForTrade(const Value& params);
  void ActionLotHistory(const Value& params);
  void ActionDelivery(const Value& params);
  void ActionRentList(const Value& params);
  void ActionRent(const Value& params);
  void ActionCredits(const Value& params);
  void ActionCreditsList(const Value& params);
  void ActionCreditsMy(const Value& params);
  void ActionCreditsHistory(const Value& params);
  void ActionCreditInfo(const Value& params);
  void ActionMarketStat(const Value& params);

  // The lot asked for is gone: the marketplace on screen asks for its first page again.
  void OnLotNotFound();

 private:
  Ref<DisplayObject> MakeMarketTab(int tabId, const Value& params);
  void ClickTab(int tabId);
  void SetTab(int tabId, const Ref<cControlBase>& content);
  Ref<DisplayObject> Page(const Ref<cControlBase>& content) const;
  bool IsOpen() const;

  cMain& main_;
  WeakRef<cWindow> window_;
  WeakRef<cTabPanel> marketTabs_;
  WeakRef<cMarketPlace> market_;
  Ref<cRent> rent_;  // made with the first window, kept for good
  WeakRef<cCreditsTab> creditsTabs_;
  WeakRef<cMarketStat> statWindow_;
};
