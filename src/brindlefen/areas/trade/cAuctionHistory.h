#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

// The steps that one lot, or one purchase request, went through.
class cAuctionHistory : public cWindow {
 public:
  using WorksFor = class cAuction;

  cAuctionHistory(cMain& main, const Value& params, bool isPurchase);

 private:
  Ref<cControlBase> MakeHistoryStep(const Value& step, int num);
  Ref<cControlBase> MakeHistoryStepPurchase(const Value& step, int num, const Value& lot);
  // The number, the time and the hero, and the place where the rest follows.
  Ref<cControlBase> StartStep(const Value& step, int num, double& x);
};
