#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cNumericStepper;
class cUser;

// Asks for how many periods an artifact is bought, and shows what they cost.
class cBuyItemWindow : public cWindow {
 public:
  using WorksFor = cUser;

  cBuyItemWindow(cMain& main, const Value& offer, const Value& heroId, const Value& heroName);

 private:
  void ShowTerms(double periods);
  void AskToBuy();

  Value offer_;
  Value heroId_;
  Value heroName_;
  Ref<cTextF> cost_;
  Ref<cTextF> duration_;
  Ref<cNumericStepper> periods_;
};
