#pragma once

#include <memory>

#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/cGrid.h"

class cPager;

// The requests tab: its filter bar over a paged grid of the clans' purchase requests, which heroes sell into.
class cAuctionRequests : public cControlBase {
 public:
  using WorksFor = class cAuction;

  cAuctionRequests(cMain& main, double total, double pageSize);

  void UpdateThingsListPurchase(const Value& params);
  const trade::AuctionFilter& GetFilter() const { return filter_; }

 private:
  void MakeControlSpritePurchase();
  cGrid::Row MakeRow(const Value& request);
  Ref<cControlBase> CreateBuySpritePurchase(const Value& request);

  trade::AuctionFilter filter_;
  Ref<cPager> pager_;
  std::unique_ptr<trade::LotGrid> lots_;
};
