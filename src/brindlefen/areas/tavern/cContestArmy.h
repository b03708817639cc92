#pragma once

#include <array>

#include "brindlefen/areas/tavern/cContestSetup.h"
#include "platform/base/Value.h"

class cCommonItem;
class cNumericStepper;

// "Найм армии": up to seven stacks of the contest's unit types, paid from the contest's charisma.
class cContestArmy : public cContestSetup {
 public:
  static constexpr int SLOT_COUNT = 7;

  // `army` {s, tid, c}, `tids`, `cp`, `gcp`.
  cContestArmy(cMain& main, const Value& params);

 private:
  struct Offer {
    Value tid;
    double lead = 0;
    double hire = 1;
    double count = 0;
    Ref<cCommonItem> cell;
    Ref<cNumericStepper> stepper;
    Ref<cTextF> headroom;
  };

  struct Slot {
    Value tid;
    double count = 0;
    Ref<cCommonItem> cell;
  };

  void Send() override;
  void Clear() override;

  void BuildUnits(const Value& army);
  Ref<cControlBase> MakeUnitCell(Offer& offer);
  void PlaceStack(int slot, const Value& tid, double count);
  void ChangeCount(Offer& offer);
  void SetMaximum(Offer& offer);
  void ShowOffer(const Offer& offer);
  void ShowCharisma();
  double PriceOf(const Value& tid, double count) const;

  Value tids_;
  double cp_;
  Value gcp_;
  double remaining_ = 0;
  std::vector<Offer> offers_;
  std::array<Slot, SLOT_COUNT> slots_;
  Ref<cTextF> charisma_;
  WeakRef<cControlBase> units_;
  WeakRef<cControlBase> strip_;
  WeakRef<DisplayObject> unitsBar_;
  bool isSettingBack_ = false;
};
