/*
 * Routes the market's replies to the window, tab or card that shows them. Actions maps reply names
 * to handlers, and ActionEnterMarket must have opened the window before the handlers that test
 * IsOpen do anything. Clicking a tab sends a request through cShop, and the reply comes back later
 * as an action that fills the tab. The windows and tabs are held by weak references, so a reply
 * arriving after they are gone is dropped; rent_ alone is owned here.
 */
#include "brindlefen/areas/trade/cMarket.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cCreditInfoWindow.h"
#include "brindlefen/areas/trade/cCreditsTab.h"
#include "brindlefen/areas/trade/cDeliveryTab.h"
#include "brindlefen/areas/trade/cLotCard.h"
#include "brindlefen/areas/trade/cMarketPlace.h"
#include "brindlefen/areas/trade/cMarketSellWindow.h"
#include "brindlefen/areas/trade/cMarketStat.h"
#include "brindlefen/areas/trade/cMarketWindow.h"
#include "brindlefen/areas/trade/cRent.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"

cMarket::cMarket(cMain& main) : main_(main) {}

// Defined here, where cRent is a complete type; the header merely declares it.
cMarket::~cMarket() = default;

// The table is built on the first call and shared from then on. A new reply needs a row here as
// well as a method with the Handler signature. Purchases end in ActionGetLots, because their reply
// also refreshes the list.
const std::vector<std::pair<const char*, cMarket::Handler>>& cMarket::Actions() {
  static const std::vector<std::pair<const char*, Handler>> actions = {
      {"market", &cMarket::ActionEnterMarket},
      {"lots", &cMarket::ActionGetLots},
      {"buy", &cMarket::ActionBuyLot},
      {"sell", &cMarket::ActionSell},
      {"fortrade", &cMarket::ActionForTrade},
      {"history", &cMarket::ActionLotHistory},
      {"delivery", &cMarket::ActionDelivery},
      {"rentlist", &cMarket::ActionRentList},
      {"rent", &cMarket::ActionRent},
      {"credits", &cMarket::ActionCredits},
      {"creditslist", &cMarket::ActionCreditsList},
      {"creditsmy", &cMarket::ActionCreditsMy},
      {"creditshistory", &cMarket::ActionCreditsHistory},
      {"credit_info", &cMarket::ActionCreditInfo},
      {"marketstat", &cMarket::ActionMarketStat},
  };
  return actions;
}

// Both references are weak, so each is tested before a handler touches the tabs.
bool cMarket::IsOpen() const { return window_ && marketTabs_; }

void cMarket::ActionEnterMarket(const Value& params) {
  main_.TrackPageGoogle("city/market");
  // Must come before the window is made, because MakeMarketTab uses rent_ without testing it.
  if (!rent_) rent_ = New<cRent>(main_);
  // A second window would leave the first one without its replies.
  if (window_) window_->Destroy();
  const auto window =
      New<cMarketWindow>(main_, Weak([this, params](int tabId) { return MakeMarketTab(tabId, params); }),
                         Weak([this](int tabId) { ClickTab(tabId); }));
  window_ = window;
  marketTabs_ = window->GetTabs();
  ui::ShowCentered(main_, window);
}

// Makes the first content of a tab. The marketplace can be filled at once from the entering reply,
// which supplies both its settings and its first lots. Deliveries and credits start as an empty
// control, and SetTab replaces it when the reply to ClickTab's request arrives.
Ref<DisplayObject> cMarket::MakeMarketTab(int tabId, const Value& params) {
  switch (tabId) {
    case cCity::MARKET_TAB_ID_MARKETPLACE: {
      const auto market = New<cMarketPlace>(main_, params);
      market_ = market;
      const auto page = Page(market);
      market->UpdateItemsList(params);
      return page;
    }
    case cCity::MARKET_TAB_ID_RENT:
      return Page(rent_->GetContent());
    default:
      return New<cControlBase>(main_);
  }
}

Ref<DisplayObject> cMarket::Page(const Ref<cControlBase>& content) const {
  return trade::TabPage(content, cMarketWindow::BODY_WIDTH, cMarketWindow::BODY_HEIGHT);
}

// The marketplace falls to the default branch and sends nothing, since its lots came with the
// reply that opened the window.
void cMarket::ClickTab(int tabId) {
  auto& shop = main_.Module<cShop>();
  switch (tabId) {
    case cCity::MARKET_TAB_ID_MINES:
      return shop.CommandGetDelovery();
    case cCity::MARKET_TAB_ID_RENT:
      return shop.CommandGetRentList();
    case cCity::MARKET_TAB_ID_CREDIT:
      return shop.CommandGetCredits();
    default:
      return;
  }
}

void cMarket::SetTab(int tabId, const Ref<cControlBase>& content) {
  if (IsOpen()) marketTabs_->SetTabContent(tabId, Page(content));
}

void cMarket::ActionGetLots(const Value& params) {
  if (IsOpen() && market_) market_->UpdateItemsList(params);
}

// The sale reply carries a fresh lot list, so the marketplace is updated first; then the sale
// window, if it is still there, is closed before the notice appears.
void cMarket::ActionSell(const Value& params) {
  if (!IsOpen() || !market_) return;
  market_->UpdateItemsList(params);
  if (const auto sale = market_->GetSellListWindow()) sale->Destroy();
  ui::Notice(main_,
             _(this, "Лот успешно выставлен на Рынок,\nно станет доступен для покупки лишь через некоторое время."));
}

void cMarket::ActionForTrade(const Value& params) {
  if (IsOpen() && market_) market_->ShowItemsSellList(params);
}

// Needs no open market: the card is a window of its own.
void cMarket::ActionLotHistory(const Value& params) { ui::ShowCentered(main_, New<cLotCard>(main_, params["l"])); }

void cMarket::ActionDelivery(const Value& params) {
  if (!IsOpen()) return;
  main_.TrackPageGoogle("city/market/delivery");
  SetTab(cCity::MARKET_TAB_ID_MINES, New<cDeliveryTab>(main_, params["l"]));
}

void cMarket::ActionRentList(const Value& params) {
  if (IsOpen() && rent_) rent_->ActionUpdate(params);
}

// Tests rent_ and not IsOpen, since rent_ outlives the market window. Before the first visit to
// the market it is null and the reply is dropped.
void cMarket::ActionRent(const Value& params) {
  main_.TrackPageGoogle("city/rent");
  if (rent_) rent_->ActionRent(params);
}

void cMarket::ActionCredits(const Value& params) {
  if (!IsOpen()) return;
  main_.TrackPageGoogle("city/market/credits");
  // The old tab goes first, and creditsTabs_ then points to the new one, so later list, own and
  // history replies reach the tab on screen.
  if (creditsTabs_) creditsTabs_->Destroy();
  const auto credits = New<cCreditsTab>(main_, params["l"]);
  creditsTabs_ = credits;
  SetTab(cCity::MARKET_TAB_ID_CREDIT, credits);
}

void cMarket::ActionCreditsList(const Value& params) {
  if (IsOpen() && creditsTabs_) creditsTabs_->UpdateCreditsList(params["l"]);
}

void cMarket::ActionCreditsMy(const Value& params) {
  if (IsOpen() && creditsTabs_) creditsTabs_->UpdateCreditsMy(params["l"]);
}

void cMarket::ActionCreditsHistory(const Value& params) {
  if (IsOpen() && creditsTabs_) creditsTabs_->UpdateCreditsHistory(params["l"]);
}

void cMarket::ActionCreditInfo(const Value& params) {
  ui::ShowCentered(main_, New<cCreditInfoWindow>(main_, params["i"]));
}

void cMarket::ActionMarketStat(const Value& params) {
  if (statWindow_) statWindow_->Destroy();
  const auto window = New<cMarketStat>(main_, params);
  statWindow_ = window;
  ui::ShowCentered(main_, window);
}

// Empty visible bounds mean the marketplace is not in view, and then no request is sent.
void cMarket::OnLotNotFound() {
  if (IsOpen() && market_ && !market_->VisibleStageBounds().IsEmpty()) market_->UpdatePager();
}
