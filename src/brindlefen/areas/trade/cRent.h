#pragma once

#include "brindlefen/cMain.h"
#include "platform/base/Value.h"

class cButton;
class cControlBase;
class cItemGroupTabs;
class cNumericStepper;
class cTextF;

// The rent of artefacts by the hour. It outlives the market's windows, each of which asks it for a view.
class cRent : public Object {
 public:
  using WorksFor = class cCity;

  explicit cRent(cMain& main) : main_(main) {}

  Ref<cControlBase> GetContent();
  void ActionUpdate(const Value& params);
  void ActionRent(const Value& params);
  // Forgets the focused artefact, and the view describes none: no name, text or cost, and the rent button is off.
  void Destroy();

 private:
  bool HasView() const;
  void CreateRent(cControlBase& view);
  void CreateRentSprite(cControlBase& view);
  void SetItemFocus(const Value& item);
  void SetNumericMaximum(bool checkLimit = true);
  double ValueOf(const Value& tid) const;
  void AskToRent();

  cMain& main_;
  Value focused_;
  Value resources_;
  WeakRef<cControlBase> view_;
  WeakRef<cItemGroupTabs> tabs_;
  WeakRef<cTextF> name_;
  WeakRef<cControlBase> cost_;
  WeakRef<cNumericStepper> hours_;
  WeakRef<cButton> rent_;
  WeakRef<cControlBase> description_;
};
