#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cNumericStepper;

// Sells some of the hero's pieces into a purchase request at its price.
class cAuctionSaleDialog : public cWindow {
 public:
  using WorksFor = class cAuction;

  cAuctionSaleDialog(cMain& main, const Value& request);

 private:
  void ShowSum();
  void Sell();

  Value request_;
  Ref<cNumericStepper> count_;
  Ref<cTextF> sum_;
};
