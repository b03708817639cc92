#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCommonItem;
class cFortress;
class cNumericStepper;

// Buys records of a fortress for the hero's Compass. It stays open after each purchase, until the server thanks.
class cBuyTeleportDialog : public cControlBase {
 public:
  using WorksFor = cFortress;

  cBuyTeleportDialog(cMain& main, const Value& fortress);

 private:
  void ShowPrice();

  Ref<cNumericStepper> count_;
  // Each cell with its count for one record; the cell's own count changes with the stepper.
  std::vector<std::pair<Ref<cCommonItem>, double>> cells_;
};
