#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cItemsControll;
class cList;
class cNumericStepper;

// The form in which a hero makes a competition: its type, the heroes' levels and an award of the hero's own items.
class cAutoeventCreateWindow : public cWindow {
 public:
  using WorksFor = class cHong;

  cAutoeventCreateWindow(cMain& main, const Value& params);
  ~cAutoeventCreateWindow() override;

  // The item type groups that have a name, sorted by it; with `all` "Все предметы" first. The current entry is
  // `current` when it is one of them.
  static Ref<cList> MakeThingsGroupList(cMain& main, bool all, const Value& current);

 private:
  Markup TypeText(const Value& type) const;
  void ShowGroup();
  void Choose(const Value& item);
  void Confirm();

  Value params_;
  Ref<cList> types_;
  Ref<cTextF> minLevel_, maxLevel_, itemName_;
  Ref<cList> groups_;
  Ref<cCheckbox> asDefault_;
  Ref<cNumericStepper> count_;
  Ref<cControlBase> gridHolder_;
  Ref<cControlBase> gridBox_;
  Ref<cItemsControll> grid_;
  Value chosen_;
};
