/*
 * Declares the tab that owns the lot grid, the filter controls and the countdowns of the rows; the
 * constructor builds the first two, and UpdateThingsList fills the grid.
 */
#pragma once

#include <memory>

#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/cTimer.h"

class cPager;

// The auction tab: its filter bar over a paged grid of lots, each counting its time down.
class cAuctionLots : public cControlBase {
 public:
  using WorksFor = class cAuction;

  struct Options {
    double total;
    double pageSize;
    // A percentage, as is taxBuy; the text of the bar shows both.
    double tax;
    double taxBuy;
  };

  cAuctionLots(cMain& main, const Options& options);

  void UpdateThingsList(const Value& params);
  void DestroyAllTimeFunctions() { countdowns_.clear(); }
  const trade::AuctionFilter& GetFilter() const { return filter_; }

 protected:
  void TearDown() override;

 private:
  void MakeControlSprite(const Options& options);
  cGrid::Row MakeRow(const Value& lot, double now, std::int64_t since);
  Ref<cControlBase> CreateBuySprite(const Value& lot);

  trade::AuctionFilter filter_;
  Ref<cPager> pager_;
  std::unique_ptr<trade::LotGrid> lots_;
  // Holds the entries of the rows made since the last clear.
  std::vector<cTimer::Entry> countdowns_;
};
