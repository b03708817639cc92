#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCheckBoxGroup;
class cItemsControll;
class cNumericStepper;
class cTavern;
class cTextF;

// Sends one of the hero's items, so many of it, to another hero, with the tax paid by either.
class cParcelWindow : public cControlBase {
 public:
  using WorksFor = cTavern;

  // The items that may be sent, with their instance ids.
  cParcelWindow(cMain& main, const Value& items);

 private:
  void Choose(const Value& item);
  void Send();

  Value chosen_;
  Ref<cTextF> name_;
  Ref<cNumericStepper> count_;
  Ref<cTextF> recipient_;
  Ref<cCheckBoxGroup> payer_;
};
