#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cList;
class cScrollbar;

// What the auction's deals, or the sales into purchase requests, came to over the last days, item by item.
class cAuctionStat : public cWindow {
 public:
  using WorksFor = class cAuction;

  static constexpr int FIRST_TYPE = 5;

  cAuctionStat(cMain& main, const Value& params, bool isPurchase);

 private:
  void UpdateGrid(int type);
  cGrid::Row MakeRow(const Value& row);

  Value params_;
  bool isPurchase_;
  Ref<cControlBase> contents_;
  Ref<cList> typeList_;
  Ref<cGrid> grid_;
  Ref<cScrollbar> scroll_;
  std::array<Ref<cTextF>, 3> totals_;
};
