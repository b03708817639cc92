#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// The single deals of one item at the auction, or the purchase requests for it.
class cAuctionItemDeals : public cWindow {
 public:
  using WorksFor = class cAuction;

  cAuctionItemDeals(cMain& main, const Value& params, bool isPurchase);

 private:
  cGrid::Row MakeRow(const Value& deal, bool isPurchase);
};
