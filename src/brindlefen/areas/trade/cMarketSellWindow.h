#pragma once

#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cWindow.h"

class cList;
class cMarketPlace;
class cNumericStepper;
class cTextF;

// Puts one of the hero's items up on the marketplace at a price for each piece, for one to five days.
class cMarketSellWindow : public cWindow {
 public:
  using WorksFor = class cCity;

  // With the `fortrade` reply; the tab gives the fee, the filters and the page.
  cMarketSellWindow(cMain& main, cMarketPlace& market, const Value& params);

 private:
  void FillGrid(int type);
  trade::SalePicker Picker() const;
  void Confirm();
  int ShownType() const;

  WeakRef<cMarketPlace> market_;
  Value items_;
  double now_;
  std::vector<trade::ItemType> types_;
  Ref<cTextF> name_;
  Ref<cList> typeList_;
  Ref<cNumericStepper> count_;
  Ref<cTextF> price_;
  Ref<cList> days_;
  Ref<cItemsControll> grid_;
};
