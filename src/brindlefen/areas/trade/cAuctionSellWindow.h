#pragma once

#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cWindow.h"

class cList;
class cNumericStepper;
class cTextF;

// Puts one of the hero's items up for auction at a start price for the whole lot.
class cAuctionSellWindow : public cWindow {
 public:
  using WorksFor = class cAuction;

  cAuctionSellWindow(cMain& main, const Value& params);

 private:
  void FillGrid(int type);
  trade::SalePicker Picker() const;
  int ShownType() const;
  void Confirm();

  Value items_;
  double now_;
  bool isAdministrator_;
  std::vector<trade::ItemType> types_;
  Ref<cTextF> name_;
  Ref<cList> typeList_;
  Ref<cNumericStepper> numeric_;
  Ref<cTextF> priceTextF_;
  Ref<cTextF> currency_;
  Ref<cItemsControll> grid_;
};
