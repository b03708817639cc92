#pragma once

#include <memory>

#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"

class cCheckbox;
class cList;
class cMarketSellWindow;
class cPager;
class cTextF;

// The marketplace tab: a paged list of fixed-price lots under a filter bar, where the player buys and puts up lots.
class cMarketPlace : public cControlBase {
 public:
  using WorksFor = class cCity;

  // From the first lots reply, whose lots UpdateItemsList then shows, once the panel stands in its page, so that the
  // grid measures its room against what the page shows.
  cMarketPlace(cMain& main, const Value& params);
  ~cMarketPlace() override;

  void UpdateItemsList(const Value& params);
  // Asks for that page, counted from 0, with the filters as they stand.
  void UpdatePager(int page = 0);

  void ShowItemsSellList(const Value& params);
  Ref<cMarketSellWindow> GetSellListWindow() const { return sellWindow_.Lock(); }

  // The filters and page of the lot lists. Purchases and sales carry the boxes as true and false.
  Value MakeFilterData(int page, bool boxesAsFlags);
  int GetCurrentPage() const { return currentPage_; }
  double GetFee() const { return fee_; }

 protected:
  void TearDown() override;

 private:
  void MakeControlSprite();
  cGrid::Row MakeRow(const Value& lot, double now, std::int64_t since);
  Ref<cTextF> MakeCountdown(const Value& lot, Color color, std::int64_t since);
  Ref<cControlBase> MakeItemInfo(const Value& lot, Color color, double now);
  Ref<cControlBase> MakeSeller(const Value& lot, Color color);
  Ref<cControlBase> CreateBuySprite(const Value& lot);
  void DestroyAllTimeFunctions() { countdowns_.clear(); }

  int currentPage_ = 0;
  double fee_ = 0;
  int pageLength_ = 5;
  std::vector<cTimer::Entry> countdowns_;
  Ref<cPager> pager_;
  std::unique_ptr<trade::LotGrid> lots_;
  Ref<cList> typeList_;
  Ref<cTextF> lowPrice_;
  Ref<cTextF> highPrice_;
  Ref<cCheckbox> mine_;
  Ref<cCheckbox> whole_;
  WeakRef<cMarketSellWindow> sellWindow_;
};
