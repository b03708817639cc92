/*
 * Declares the auction module, the meeting point between the server and the trade windows. Windows
 * call the Command methods to send a request; the reply comes back by name to a private Action
 * method, which updates the stored state and shows or refreshes a window. Paging follows the same
 * circle: UpdatePager stores a page, builds the query from the open filter bar and sends it. The
 * module is also the clan's source of trade statistics through cClan::AuctionStats.
 */
#pragma once

#include <map>

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pWire/cModuleBase.h"

class cAuctionBidDialog;
class cAuctionHistory;
class cAuctionSaleDialog;
class cAuctionSellWindow;
class cAuctionStat;
class cAuctionWindow;

// The auction: lots that heroes bid on, clan purchase requests that heroes sell into, the trade statistics and the
// histories of lots and requests. The server decides every outcome.
class cAuction : public cModuleBase, public cClan::AuctionStats {
 public:
  static constexpr auto ID = cMain::MODULE_ID_AUCTION;

  static constexpr int TAB_ID_AUCTION = 0, TAB_ID_REQUESTS = 1;
  ///< Lot states, the steps of a lot's history.
  static constexpr int AUCTION_LOT_STATE_EXPOSED = 0, AUCTION_LOT_STATE_BUOGHT = 1, AUCTION_LOT_STATE_EXPIRED = 2;
  // cAuctionHistory picks its wording by these numbers, so they must stay equal to what arrives in
  // a step's "s": 3 reads as a raised price, 4 as a cancelled lot.
  static constexpr int AUCTION_LOT_STATE_BET = 3, AUCTION_LOT_STATE_CANCELED = 4;
  ///< Purchase request states; a sale into a request is the step -1.
  static constexpr int PURCHASE_LOT_STATE_EXPOSED = 0, PURCHASE_LOT_STATE_EXPIRED = 1, PURCHASE_LOT_STATE_BUYED = 2;
  // Requests number their states differently from lots: 1 is a purchase for a lot but an expiry
  // for a request. The two sets must not be mixed, and the values are not consecutive.
  static constexpr int PURCHASE_LOT_STATE_NO_GOLD = 3, PURCHASE_LOT_STATE_FINISHED = 9;
  static constexpr int PURCHASE_LOT_STATE_CANCELED = 10;

  // These words are sent as they stand, so changing one changes the request itself.
  static constexpr auto COMMAND_OPEN = "Open";
  static constexpr auto COMMAND_GET_ITEMS = "GetItems";
  static constexpr auto COMMAND_SELL_LOT = "Sell";
  static constexpr auto COMMAND_GET_LOTS = "GetLots";
  static constexpr auto COMMAND_SET_BET = "Bet";
  static constexpr auto COMMAND_GET_HISTORY = "History";
  static constexpr auto COMMAND_CANCEL_LOT = "CancelLot";
  static constexpr auto COMMAND_STAT = "Stat";
  static constexpr auto COMMAND_ITEM_LOTS = "ItemLots";
  static constexpr auto COMMAND_GET_LOTS_PURCHASE = "GetLotsPurchase";
  static constexpr auto COMMAND_GET_ITEM_PURCHASE = "GetItemPurchase";
  static constexpr auto COMMAND_SET_BET_PURCHASE = "BetPurchase";
  static constexpr auto COMMAND_GET_HISTORY_PURCHASE = "HistoryPurchase";
  static constexpr auto COMMAND_CANCEL_LOT_PURCHASE = "CancelLotPurchase";
  static constexpr auto COMMAND_STAT_PURCHASE = "StatPurchase";
  static constexpr auto COMMAND_ITEM_LOTS_PURCHASE = "ItemLotsPurchase";

  cAuction(cMain& main, QString moduleId);
  ~cAuction() override;

  void EnumerateActions() override;

  void CommandOpen() { SendCommand(COMMAND_OPEN); }
  void CommandGetItems() { SendCommand(COMMAND_GET_ITEMS); }
  void CommandSellLot(const Value& params) { SendCommand(COMMAND_SELL_LOT, params); }
  void CommandSetBet(const Value& params) { SendCommand(COMMAND_SET_BET, params); }
  // The id is sent as text whatever type it came in, so 7 goes out as "7"; CommandGetItemPurchase
  // passes its id on unchanged.
  void CommandGetHistory(const Value& id) { SendCommand(COMMAND_GET_HISTORY, {{"id", id.Text()}}); }
  void CommandCancelLot(const Value& params) { SendCommand(COMMAND_CANCEL_LOT, params); }
  void CommandStat() { SendCommand(COMMAND_STAT); }
  // Lets the holder of a cClan::AuctionStats ask for the statistics without knowing this class.
  void ShowLotStats() override { CommandStat(); }
  // Here "p" carries the period, whereas in a list reply it is the page. Both values go out as
  // text.
  void CommandItemLots(const Value& type, const Value& period) {
    SendCommand(COMMAND_ITEM_LOTS, {{"tid", type.Text()}, {"p", period.Text()}});
  }
  void CommandGetLotsPurchase(const Value& params) { SendCommand(COMMAND_GET_LOTS_PURCHASE, params); }
  void CommandGetLots(const Value& params) { SendCommand(COMMAND_GET_LOTS, params); }
  void CommandGetItemPurchase(const Value& id) { SendCommand(COMMAND_GET_ITEM_PURCHASE, {{"id", id}}); }
  void CommandSetBetPurchase(const Value& params) { SendCommand(COMMAND_SET_BET_PURCHASE, params); }
  void CommandGetHistoryPurchase(const Value& id) { SendCommand(COMMAND_GET_HISTORY_PURCHASE, {{"id", id.Text()}}); }
  void CommandCancelLotPurchase(const Value& params) { SendCommand(COMMAND_CANCEL_LOT_PURCHASE, params); }
  void CommandStatPurchase() { SendCommand(COMMAND_STAT_PURCHASE); }
  void ShowPurchaseStats() override { CommandStatPurchase(); }
  void CommandItemLotsPurchase(const Value& type, const Value& period) {
    SendCommand(COMMAND_ITEM_LOTS_PURCHASE, {{"tid", type.Text()}, {"p", period.Text()}});
  }

  // The list queries of the two tabs for a page; the second form sends the boxes as true and false.
  Value MakeFilterData(int page, bool boxesAsFlags = false) const;
  Value MakeFilterDataPurchase(int page, bool boxesAsFlags = false) const;
  void UpdatePager(int page);
  void UpdatePagerPurchase(int page);
  // The bid dialog reads this so that its query names the page the player is on.
  int GetCurrentPage() const { return currentPage_; }
  int GetCurrentPagePurchase() const { return p_currentPage_; }
  // Stays 0 until a list reply has built a market, since the tax is taken only then.
  double GetTax() const { return tax_; }

  void DestroyAuctionWindow();
  void ShowBuyDialog(const Value& lot);
  void ShowBuyDialogPurchase(const Value& params);

 private:
  // EnumerateActions binds these handlers to reply names. Some also call one another: ActionBet
  // and ActionCancel run ActionLots first, because their replies carry a list too.
  void ActionForTrade(const Value& params);
  void ActionSell(const Value& params);
  void ActionLots(const Value& params);
  void ActionBet(const Value& params);
  void ActionCancel(const Value& params);
  void ActionHistory(const Value& params);
  void ActionStat(const Value& params);
  void ActionItemStat(const Value& params);
  void ActionLotsPurchase(const Value& params);
  void ActionForTradePurchase(const Value& params);
  void ActionBetPurchase(const Value& params);
  void ActionCancelPurchase(const Value& params);
  void ActionHistoryPurchase(const Value& params);
  void ActionStatPurchase(const Value& params);
  void ActionItemStatPurchase(const Value& params);

  void MakeMarket(const Value& params);
  void ShowHistory(const Value& params, bool isPurchase);

  // Does not keep the window alive, so it has to be locked or tested at each use.
  WeakRef<cAuctionWindow> auctionWindow_;
  double totalElements_ = 0;
  // Holds 5 until a reply names another length, which matches the five rows that trade::LotGrid
  // shows without scrolling.
  double pageElementCount_ = 5;
  double tax_ = 0;
  double taxBuy_ = 0;
  // Written both when a page is asked for and when a list arrives, so the last of the two counts.
  int currentPage_ = 0;
  double p_totalElements_ = 0;
  double p_pageElementCount_ = 5;
  int p_currentPage_ = 0;
  WeakRef<cAuctionStat> statWindow_;
  WeakRef<cAuctionStat> p_statWindow_;
  // One bid dialog at a time; a new one closes its predecessor.
  WeakRef<cAuctionBidDialog> buyDialogWindow_;
  WeakRef<cAuctionSaleDialog> p_buyDialogWindow_;
  WeakRef<cAuctionSellWindow> sellListWindow_;
  // Keyed by "slot" and the lot's id, which allows one history window per lot and several lots at
  // once. An entry outlives its window, but its reference is then empty.
  std::map<QString, WeakRef<cAuctionHistory>> historyWindows_;
  std::map<QString, WeakRef<cAuctionHistory>> p_historyWindows_;
};
