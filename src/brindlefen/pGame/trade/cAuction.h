/*
 * Sends the auction's commands, with separate history and statistics requests for lots and for
 * purchases.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// The auction.
class cAuction : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_AUCTION;

  using cModuleBase::cModuleBase;

  void CommandOpen() { SendCommand("Open"); }
  void DestroyAuctionWindow() {
    // The reference is weak, so nothing happens when the window is already gone.
    if (window_) window_->Destroy();
  }
  void CommandGetHistory(const Value& id) { SendCommand("History", {{"id", id}}); }
  void CommandGetHistoryPurchase(const Value& id) { SendCommand("HistoryPurchase", {{"id", id}}); }
  void CommandStat() { SendCommand("Stat"); }
  void CommandStatPurchase() { SendCommand("StatPurchase"); }

 private:
  WeakRef<Container> window_;
};
