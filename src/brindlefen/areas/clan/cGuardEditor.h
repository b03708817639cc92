#pragma once

#include <array>
#include <optional>

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cCommonItem;
class cItemsControll;

// The guard of one clan object: its seven slots, in which stacks are moved, merged and split, the packed units that
// reinforce it, and the removal of stacks. Every change goes to the server, whose next reply rebuilds the editor.
class cGuardEditor : public cControlBase {
 public:
  using WorksFor = cClan;

  // `params` holds the object `o` and the packed units `i`.
  cGuardEditor(cMain& main, cClan& clan, const Value& params);

  // A slot was clicked, counted from 0; with Shift a move asks how many.
  void ClickSlot(int index, bool withShift);
  void ClickPackedUnit();
  void ToggleSplit();
  void RemoveStack();
  void AddPacked();

 private:
  struct Slot {
    Ref<cControlBase> cell;
    Value tid;
    double count = 0;
    bool Holds() const { return count > 0; }
  };

  void MakeSlots(const Value& army, double top);
  void MakePackedUnits(const Value& packed, double top);
  void Highlight(int index, bool on);
  void ClearHighlights();
  // Back to no choice: no stack, no add target, no split mode, all three buttons disabled.
  void Reset();
  void Move(int to, bool partly);
  void SendMove(int to, double count);
  Markup CountTitle(const char* text, const Markup& what) const;

  cClan& clan_;
  Value object_;
  std::array<Slot, 7> slots_;
  std::optional<int> chosen_;
  int addTarget_ = -1;  // a slot from 1 to 7
  bool split_ = false;
  bool hasPacked_ = false;
  Value packedUnits_;
  Ref<cButton> remove_;
  Ref<cButton> add_;
  Ref<cButton> splitButton_;
  Ref<cItemsControll> packed_;
};
