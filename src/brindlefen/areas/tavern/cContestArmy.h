#pragma once

#include <array>
#include <memory>
#include <vector>

#include "brindlefen/areas/tavern/cContestSetup.h"
#include "brindlefen/pControls/LazyList.h"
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

  // A level group's offers in one band of the unit panel, and the band's lines.
  struct LineGroup {
    std::vector<int> offers;
    std::size_t perLine = 1;
    double left = 0;
  };
  struct Band {
    int firstLine = 0;
    int lines = 0;
    std::vector<LineGroup> groups;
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
  std::unique_ptr<LazyList> lines_;
  WeakRef<cControlBase> strip_;
  WeakRef<DisplayObject> unitsBar_;
  bool isSettingBack_ = false;
};
