#pragma once

#include <array>
#include <limits>
#include <optional>

#include "platform/base/Value.h"

namespace lobby {

// The enemy army of a training battle as the player builds it: seven slots, at most one selected stack, and the split
// mode. It knows nothing of the screen; the builder asks it and draws what it holds.
class TrainingArmy {
 public:
  static constexpr int SLOTS = 7;
  // The most units a stack or a type may hold, so that the seven slots together still count as a whole number.
  static constexpr int MOST = std::numeric_limits<int>::max() / SLOTS;

  struct Stack {
    int tid = 0;
    int count = 0;
  };

  // What a press on a slot led to.
  enum class Press { NOTHING, SELECTED, DESELECTED, MOVED, MERGED, SWAPPED, ASK_SPLIT };

  // Slot s of each stack goes to s - 1; stacks of types that are not offered, or with slots outside 1 to 7, stay out.
  void Load(const Value& stacks, const std::vector<int>& offeredTypes);
  void Clear() { *this = {}; }

  const std::optional<Stack>& At(int slot) const { return slots_[std::size_t(slot)]; }
  int Total(int tid) const;
  bool IsFull() const;

  // The stepper of a type now reads `count`: the largest stack of the type takes the difference (the first of equal
  // ones), and a type that is not in the army enters the first empty slot. Every stack keeps at least one unit.
  void SetTotal(int tid, int count);

  // A press on a slot; `split` is true with Shift held or the split mode on.
  Press PressSlot(int slot, bool split);
  std::optional<int> Selected() const { return selected_; }
  bool CanSplit() const;
  bool IsSplitMode() const { return splitMode_; }
  void ToggleSplitMode();
  // The empty slots and those of the selected type, while the split mode is on.
  bool IsSplitTarget(int slot) const;
  // OK of the split dialog with n units; Cancel.
  void Split(int count);
  void EndSelection();

  // The `a` of the command: one record for each stack, in slot order.
  Value ToCommand() const;
  bool IsEmpty() const;

 private:
  std::array<std::optional<Stack>, SLOTS> slots_;
  std::optional<int> selected_;
  std::optional<int> splitTarget_;  // where the split dialog puts its units, set by the press that asked for it
  bool splitMode_ = false;
};

}  // namespace lobby
