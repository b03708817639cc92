#pragma once

#include <map>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cInventoryItem;

struct SlotsInfo {
  int slots = 0;
  int items = 0;
};

// The paper doll: what a hero wears, and a faded copy of an item in each slot that it closes to others.
class cDoll : public cControlBase {
 public:
  struct Options {
    BoxOptions box;  // 300 × 350 with frame type 11 by default
    int container = 0;
    Value arts;  // the worn items
    bool noActions = false;
    Real slotWidth = 44;
    Real slotHeight = 44;
    int slotBorder = 12;
    Callback<int> OnAction;  // gets the slot of one of `arts`, in place of the command that takes it off
  };

  struct Slot {
    WeakRef<cControlBase> slot;
    WeakRef<cInventoryItem> item;
    bool isWorn = false;  // false for a faded copy; it stays true when the icon has expired
  };

  cDoll(cMain& main, const Options& options);

  // What the slot held before is removed. `onAction` runs in place of the command that takes the item off.
  void AddItem(const Value& art, Callback<> onAction = {});
  // A faded copy goes only with its item.
  void RemoveItem(int slot);
  void ClearSlots();
  // A slot that the doll does not have counts as empty.
  bool CheckSlotIsEmpty(int slot) const;
  void HighlightSlot(int slot, bool value = true, bool block = false);
  const std::map<int, Slot>& GetSlots() const { return slots_; }
  SlotsInfo GetSlotsInfo() const;

 private:
  void MakeSlots(Point origin, const Options& options);
  void PlaceIcon(Slot& slot, const Ref<cInventoryItem>& icon);
  void AddClosedToSlot(const std::vector<int>& slots, const Value& art);
  void RemoveClosedFromSlot(const std::vector<int>& slots);

  int container_;
  int slotBorder_;
  bool noActions_;
  int artifactsCount_ = 0;
  std::map<int, Slot> slots_;
};
