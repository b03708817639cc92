/*
 * Keeps seven slots of stacks in step with two ways of editing them: a stepper that sets the total
 * of one type, and presses that select, move, merge, swap or split. The first press selects a
 * stack and the second acts on it; a split stops halfway, remembers its target and waits for Split
 * or EndSelection. Throughout, a filled slot holds at least one unit and the selected slot is a
 * filled one, and some methods read it without a check because of that.
 */
#include "brindlefen/areas/lobby/TrainingArmy.h"

#include <algorithm>
#include <unordered_set>

namespace lobby {

// Starts from an empty army with no selection. When two records name the same slot, the first one
// that passes the checks keeps it, and a count above MOST is cut down to MOST.
void TrainingArmy::Load(const Value& stacks, const std::vector<int>& offeredTypes) {
  Clear();
  const std::unordered_set<int> offered(offeredTypes.begin(), offeredTypes.end());
  for (const Value& stack : stacks) {
    const int slot = stack["s"].Int() - 1, tid = stack["tid"].Int(), count = std::min(stack["c"].Int(), MOST);
    if (slot < 0 || slot >= SLOTS || count <= 0 || slots_[std::size_t(slot)] || !offered.contains(tid)) continue;
    slots_[std::size_t(slot)] = Stack{tid, count};
  }
}

int TrainingArmy::Total(int tid) const {
  int total = 0;
  for (const auto& stack : slots_) {
    if (stack && stack->tid == tid) total += stack->count;
  }
  return total;
}

bool TrainingArmy::IsFull() const {
  return std::all_of(slots_.begin(), slots_.end(), [](const auto& stack) { return stack.has_value(); });
}

bool TrainingArmy::IsEmpty() const {
  return std::none_of(slots_.begin(), slots_.end(), [](const auto& stack) { return stack.has_value(); });
}

// Growth takes one pass, while a cut may use up several stacks: with stacks of 5 and 3 and a count
// of 2, the 5 goes whole and then the 3 loses one. A new type finds no place in a full army, and
// nothing changes.
void TrainingArmy::SetTotal(int tid, int count) {
  count = std::clamp(count, 0, MOST);
  int total = Total(tid);
  if (total == 0) {
    if (count == 0) return;
    const auto empty = std::find_if(slots_.begin(), slots_.end(), [](const auto& stack) { return !stack; });
    if (empty != slots_.end()) *empty = Stack{tid, count};
    return;
  }
  while (total != count) {
    std::optional<std::size_t> largest;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      const auto& stack = slots_[slot];
      if (stack && stack->tid == tid && (!largest || stack->count > slots_[*largest]->count)) largest = slot;
    }
    if (!largest) return;
    Stack& stack = *slots_[*largest];
    const int change = count > total ? count - total : -std::min(stack.count, total - count);
    stack.count += change;
    total += change;
    if (stack.count == 0) {
      slots_[*largest].reset();
      // The selection must not outlive its stack, since CanSplit and PressSlot read the selected
      // slot unchecked.
      if (selected_ == int(*largest)) EndSelection();
    }
  }
}

TrainingArmy::Press TrainingArmy::PressSlot(int slot, bool split) {
  if (slot < 0 || slot >= SLOTS) return Press::NOTHING;
  auto& pressed = slots_[std::size_t(slot)];
  if (!selected_) {
    if (!pressed) return Press::NOTHING;
    selected_ = slot;
    return Press::SELECTED;
  }
  if (*selected_ == slot) {
    EndSelection();
    return Press::DESELECTED;
  }
  auto& chosen = slots_[std::size_t(*selected_)];
  // Only an empty slot or the same type can take part of a stack, so a press on another type swaps
  // the two even when a split was asked for.
  if (!pressed || pressed->tid == chosen->tid) {
    if (split) {
      // The selection stays, so that Split still knows its source.
      splitTarget_ = slot;
      return Press::ASK_SPLIT;
    }
    const bool merges = pressed.has_value();
    if (merges) {
      pressed->count += chosen->count;
    } else {
      pressed = chosen;
    }
    chosen.reset();
    EndSelection();
    return merges ? Press::MERGED : Press::MOVED;
  }
  std::swap(pressed, chosen);
  EndSelection();
  return Press::SWAPPED;
}

bool TrainingArmy::CanSplit() const { return selected_ && slots_[std::size_t(*selected_)]->count > 1; }

void TrainingArmy::ToggleSplitMode() {
  if (selected_) splitMode_ = !splitMode_;
}

bool TrainingArmy::IsSplitTarget(int slot) const {
  if (!splitMode_ || !selected_ || slot == *selected_) return false;
  const auto& stack = slots_[std::size_t(slot)];
  return !stack || stack->tid == slots_[std::size_t(*selected_)]->tid;
}

void TrainingArmy::Split(int count) {
  if (!selected_ || !splitTarget_) return EndSelection();
  auto& chosen = slots_[std::size_t(*selected_)];
  auto& target = slots_[std::size_t(*splitTarget_)];
  // SetTotal may have filled the target with another type between the question and its answer.
  if (!chosen || (target && target->tid != chosen->tid)) return EndSelection();
  // From 10 units a count of 4 leaves 6 behind; a count of 10 or more moves them all and empties
  // the slot.
  count = std::clamp(count, 1, chosen->count);
  if (target) {
    target->count += count;
  } else {
    target = Stack{chosen->tid, count};
  }
  chosen->count -= count;
  if (chosen->count == 0) chosen.reset();
  EndSelection();
}

void TrainingArmy::EndSelection() {
  selected_.reset();
  splitTarget_.reset();
  splitMode_ = false;
}

Value TrainingArmy::ToCommand() const {
  Value list = Value::List();
  for (int slot = 0; slot < SLOTS; ++slot) {
    if (const auto& stack = slots_[std::size_t(slot)]) {
      list.Push({{"s", slot + 1}, {"c", stack->count}, {"tid", stack->tid}});
    }
  }
  return list;
}

}  // namespace lobby
