/*
 * Turns the auction's named replies into windows and sends the queries that fill them. A list
 * reply either builds the market or, while one is open, refreshes the list in it; replies about
 * bids and cancellations pass through the same path and then show a notice. Windows are held by
 * weak references, so a handler tests for one before touching it. Lots and purchase requests run
 * side by side, the latter on members with the p_ prefix, so neither side's page or dialogs
 * disturb the other's.
 */
#include "brindlefen/areas/trade/cAuction.h"

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/trade/cAuctionBidDialog.h"
#include "brindlefen/areas/trade/cAuctionHistory.h"
#include "brindlefen/areas/trade/cAuctionItemDeals.h"
#include "brindlefen/areas/trade/cAuctionSaleDialog.h"
#include "brindlefen/areas/trade/cAuctionSellWindow.h"
#include "brindlefen/areas/trade/cAuctionStat.h"
#include "brindlefen/areas/trade/cAuctionWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/LinkRouter.h"

cAuction::cAuction(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // The old market goes before the new request is sent: while ActionLots finds a window it only
  // refreshes the list, so the totals and taxes would stay as they were.
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_AUCTION, Weak([this] {
                                 DestroyAuctionWindow();
                                 CommandOpen();
                               }));
  main.Links().Register(link_kind::AUCTION_LOT, Weak([this](const Value& link) { CommandGetHistory(link["id"]); }));
  main.Links().Register(link_kind::AUCTION_PURCHASE,
                        Weak([this](const Value& link) { CommandGetHistoryPurchase(link["id"]); }));
}

// Defaulted here, where the window classes that the header only forward-declares are complete.
cAuction::~cAuction() = default;

void cAuction::EnumerateActions() {
  // A handler is reached by the name given here, so a new reply needs its line in this list. Names
  // with p_ concern purchase requests.
  AddAction("fortrade", &cAuction::ActionForTrade);
  AddAction("sell", &cAuction::ActionSell);
  AddAction("lots", &cAuction::ActionLots);
  AddAction("bet", &cAuction::ActionBet);
  AddAction("cancel", &cAuction::ActionCancel);
  AddAction("history", &cAuction::ActionHistory);
  AddAction("stat", &cAuction::ActionStat);
  AddAction("item_stat", &cAuction::ActionItemStat);
  AddAction("p_lots", &cAuction::ActionLotsPurchase);
  AddAction("p_fortrade", &cAuction::ActionForTradePurchase);
  AddAction("p_bet", &cAuction::ActionBetPurchase);
  AddAction("p_cancel", &cAuction::ActionCancelPurchase);
  AddAction("p_history", &cAuction::ActionHistoryPurchase);
  AddAction("p_stat", &cAuction::ActionStatPurchase);
  AddAction("p_item_stat", &cAuction::ActionItemStatPurchase);
}

// Starts from the page, lets the filter bar of the lots tab add its fields, then fills the gaps.
// The record is written through a const Value, which fixes the handle and not the contents. With
// no market open, page 2 with flags gives pg 2, m false and f false.
Value cAuction::MakeFilterData(int page, bool boxesAsFlags) const {
  const Value query = {{"pg", page}};
  if (const auto window = auctionWindow_.Lock()) {
    if (const auto lots = window->GetLots()) lots->GetFilter().Fill(query, boxesAsFlags);
  }
  // Only absent keys are set, so a choice made in the filter bar is kept.
  if (!query.Has("m")) query.Set("m", boxesAsFlags ? Value(false) : Value(0));
  if (!query.Has("f")) query.Set("f", boxesAsFlags ? Value(false) : Value(0));
  return query;
}

Value cAuction::MakeFilterDataPurchase(int page, bool boxesAsFlags) const {
  const Value query = {{"pg", page}};
  if (const auto window = auctionWindow_.Lock()) {
    if (const auto requests = window->GetRequests()) requests->GetFilter().Fill(query, boxesAsFlags);
  }
  // Before the requests tab has a filter bar, the query is the page and no more than the hero's own.
  if (!query.Has("m")) query.Set("m", boxesAsFlags ? Value(false) : Value(0));
  return query;
}

// The page is stored before the reply comes, so a bid made meanwhile already asks for the new
// page. ActionLots then overwrites it with the page the server names.
void cAuction::UpdatePager(int page) {
  currentPage_ = page;
  CommandGetLots(MakeFilterData(page));
}

void cAuction::UpdatePagerPurchase(int page) {
  p_currentPage_ = page;
  CommandGetLotsPurchase(MakeFilterDataPurchase(page));
}

void cAuction::DestroyAuctionWindow() {
  if (const auto window = auctionWindow_.Lock()) {
    // The tab's timed functions are ended while the tab can still be reached through its window.
    if (const auto lots = window->GetLots()) lots->DestroyAllTimeFunctions();
    window->Destroy();
  }
}

// With a market open, only the page number and the list change. The total, page length and taxes
// are read just before a market is built, because cAuctionLots takes them as options at that
// point.
void cAuction::ActionLots(const Value& params) {
  currentPage_ = params["p"].Int();
  if (const auto window = auctionWindow_.Lock()) {
    if (const auto lots = window->GetLots()) lots->UpdateThingsList(params);
    return;
  }
  totalElements_ = params["c"].Number();
  // A page length of 0 keeps the earlier one, which is 5 at the start.
  if (params["pl"].Number() != 0) pageElementCount_ = params["pl"].Number();
  tax_ = params["ts"].Number();
  taxBuy_ = params["tb"].Number();
  MakeMarket(params);
}

// Reads the totals and taxes from the members, so ActionLots must store them first.
void cAuction::MakeMarket(const Value& params) {
  const auto window = New<cAuctionWindow>(
      main_, params,
      cAuctionLots::Options{.total = totalElements_, .pageSize = pageElementCount_, .tax = tax_, .taxBuy = taxBuy_});
  auctionWindow_ = window;
  ui::ShowCentered(main_, window);
}

// Unlike ActionLots, this leaves the current page alone and builds no market when none is open.
void cAuction::ActionSell(const Value& params) {
  if (const auto window = auctionWindow_.Lock()) {
    if (const auto lots = window->GetLots()) lots->UpdateThingsList(params);
  }
  if (sellListWindow_) sellListWindow_->Destroy();
}

void cAuction::ActionBet(const Value& params) {
  ActionLots(params);
  ui::Notice(main_, _(this, "Ставка принята"));
  // cAuctionBidDialog destroys itself on sending, so there is often nothing left to close here.
  if (buyDialogWindow_) buyDialogWindow_->Destroy();
}

void cAuction::ActionCancel(const Value& params) {
  ActionLots(params);
  ui::Notice(main_, _(this, "Лот аннулирован"));
}

// Requests live inside the market, so without one the reply is dropped. While the requests tab has
// no content, the reply goes to UpdateRequestTab with the total and page length; later replies
// only renew the list.
void cAuction::ActionLotsPurchase(const Value& params) {
  const auto window = auctionWindow_.Lock();
  if (!window) return;
  p_currentPage_ = params["p"].Int();
  if (const auto requests = window->GetRequests()) return requests->UpdateThingsListPurchase(params);
  p_totalElements_ = params["c"].Number();
  if (params["pl"].Number() != 0) p_pageElementCount_ = params["pl"].Number();
  window->UpdateRequestTab(params, p_totalElements_, p_pageElementCount_);
}

void cAuction::ActionBetPurchase(const Value& params) {
  ActionLotsPurchase(params);
  // Shown even when ActionLotsPurchase dropped the list for want of a market.
  ui::Notice(main_, _(this, "Продано"));
  if (p_buyDialogWindow_) p_buyDialogWindow_->Destroy();
}

void cAuction::ActionCancelPurchase(const Value& params) {
  ActionLotsPurchase(params);
  ui::Notice(main_, _(this, "Лот аннулирован"));
}

void cAuction::ActionForTrade(const Value& params) {
  if (sellListWindow_) sellListWindow_->Destroy();
  const auto window = New<cAuctionSellWindow>(main_, params);
  sellListWindow_ = window;
  ui::ShowCentered(main_, window);
}

void cAuction::ShowBuyDialog(const Value& lot) {
  // A dialog belongs to one lot, so choosing another lot replaces it.
  if (buyDialogWindow_) buyDialogWindow_->Destroy();
  const auto dialog = New<cAuctionBidDialog>(main_, lot);
  buyDialogWindow_ = dialog;
  ui::ShowCentered(main_, dialog);
}

void cAuction::ActionForTradePurchase(const Value& params) { ShowBuyDialogPurchase(params); }

void cAuction::ShowBuyDialogPurchase(const Value& params) {
  if (p_buyDialogWindow_) p_buyDialogWindow_->Destroy();
  const auto dialog = New<cAuctionSaleDialog>(main_, params);
  p_buyDialogWindow_ = dialog;
  ui::ShowCentered(main_, dialog);
}

void cAuction::ActionStat(const Value& params) {
  if (statWindow_) statWindow_->Destroy();
  // The last argument picks the side: false for lots, true for requests. Each side has its own
  // reference, so both statistics can be open together.
  const auto window = New<cAuctionStat>(main_, params, false);
  statWindow_ = window;
  ui::ShowCentered(main_, window);
}

void cAuction::ActionStatPurchase(const Value& params) {
  if (p_statWindow_) p_statWindow_->Destroy();
  const auto window = New<cAuctionStat>(main_, params, true);
  p_statWindow_ = window;
  ui::ShowCentered(main_, window);
}

void cAuction::ActionItemStat(const Value& params) {
  // No reference is kept, so a further reply opens another window beside the earlier ones.
  ui::ShowCentered(main_, New<cAuctionItemDeals>(main_, params, false));
}

void cAuction::ActionItemStatPurchase(const Value& params) {
  ui::ShowCentered(main_, New<cAuctionItemDeals>(main_, params, true));
}

void cAuction::ActionHistory(const Value& params) { ShowHistory(params, false); }

void cAuction::ActionHistoryPurchase(const Value& params) { ShowHistory(params, true); }

void cAuction::ShowHistory(const Value& params, bool isPurchase) {
  // Lots and requests have separate maps, so lot 7 and request 7, both under "slot7", do not
  // replace each other.
  auto& windows = isPurchase ? p_historyWindows_ : historyWindows_;
  const QString key = "slot" + params["l"]["lot_id"].Text();
  std::optional<Point> place;
  if (const auto open = windows[key].Lock()) {
    // The position must be read before the window is destroyed; the renewed history then opens
    // where the player had left the old one.
    place = open->Position();
    open->Destroy();
  }
  const auto window = New<cAuctionHistory>(main_, params, isPurchase);
  windows[key] = window;
  if (place) {
    main_.GetDialogSprite()->AddChild(window, place->x, place->y);
  } else {
    ui::ShowCentered(main_, window);
  }
}
