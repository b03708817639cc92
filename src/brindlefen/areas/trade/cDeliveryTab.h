#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cNumericStepper;

// The deliveries tab: what mines and clan factories offer in the city, at the price for the count chosen.
class cDeliveryTab : public cControlBase {
 public:
  using WorksFor = class cCity;

  cDeliveryTab(cMain& main, const Value& offers);

 private:
  Ref<cControlBase> MakeRow(const Value& offer);
  // The price lines of an offer for that count, as {id, c}.
  Value PriceOf(const Value& offer, double count) const;

  int heroClanId_;
};
