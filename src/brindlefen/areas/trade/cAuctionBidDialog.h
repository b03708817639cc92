#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cNumericStepper;

// Raises a lot's price by a number of its bid steps.
class cAuctionBidDialog : public cWindow {
 public:
  using WorksFor = class cAuction;

  cAuctionBidDialog(cMain& main, const Value& lot);

 private:
  void ShowSum();
  void Bet();

  Value lot_;
  Ref<cNumericStepper> steps_;
  Ref<cTextF> sum_;
};
