#pragma once

#include <array>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Clock.h"
#include "platform/base/Value.h"

class cButton;
class cHeroArmyUnit;

// The strip of the hero's seven stacks. It only sends commands and is rebuilt by the server's answers, but plays the
// healing of the wounded forward in between.
class cHeroArmy : public cControlBase {
 public:
  static constexpr int MAX_UNITS_SLOT = 7;

  explicit cHeroArmy(cMain& main);
  ~cHeroArmy() override;

  // Builds the strip anew; with `armyVisible` also the hero's box and the stacks.
  void ShowSlots(bool armyVisible = false);
  // Drops the selection and gives that box, or every box, its plain frame back.
  void DropFocus(int slot = -1);
  bool IsSplitButtonClick() const { return splitButtonClick_; }
  void HealTimerStart();
  void HealTimerStop() { healTimer_.Stop(); }
  // The strip belongs to the hero module, and outlives whichever window holds it.
  void Discard() override { RemoveFromParent(); }

 protected:
  void TearDown() override;

 private:
  struct Slot {
    WeakRef<cControlBase> box;
    WeakRef<cHeroArmyUnit> icon;
  };

  void MakeButtonsContainer();
  void CreateSlot(cControlBase& row, int slot);
  void MakeHeroSlot();
  void ShowUnits();
  void Highlight(int slot, bool value);
  void ShowEmptySlots(bool value);
  void SetSplitButtonEnabled(bool enabled);

  void OnMouseUp(int slot, const Event& event);
  void ClickSlot(int slot, bool wantsSplit);
  void MoveCurrentUnit(int to, double count = 0);
  void UnitSeparatorWindow(int to);
  void UnitHealTimer();

  std::array<Slot, MAX_UNITS_SLOT + 1> slots_;  // 0 is the hero's box
  Value currentUnit_;                           // the selected stack
  bool splitButtonClick_ = false;
  WeakRef<cButton> splitButton_;
  Timer healTimer_;
};
