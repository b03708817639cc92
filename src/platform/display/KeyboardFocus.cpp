#include "platform/display/KeyboardFocus.h"

#include <climits>

#include "platform/base/Sort.h"
#include "platform/display/Node.h"
#include "platform/display/StageState.h"

namespace display {
namespace {

// Ends a quarrel between listeners that each hand the focus on.
constexpr int MAX_NESTED_CHANGES = 8;

bool ListensForKeys(const Node& node) {
  return !node.isSealed && (node.listeners.Has(Event::KEY_PRESS) || node.listeners.Has(Event::KEY_RELEASE));
}

// In the order of painting, so that a shade drops the stops collected before it that it covers.
void CollectTabStops(Node& node, std::vector<Node*>& stops) {
  if (!node.IsShown() || node.isInputDisabled) return;
  if (node.hidesTabStops) {
    const Rect shade = node.object.VisibleStageBounds();
    // A stop with nothing in sight, scrolled or clipped away, is no more within reach than a covered one.
    std::erase_if(stops, [&](const Node* stop) {
      const Rect box = stop->object.VisibleStageBounds();
      return box.IsEmpty() || shade.Contains(box.Center());
    });
  }
  // What ignores the pointer, as a field that a form has set aside does, is out of the keyboard's reach too.
  if ((node.tabIndex || node.AcceptsText()) && node.isMouseEnabled) stops.push_back(&node);
  for (Node* child : node.children) CollectTabStops(*child, stops);
}

// Neither it nor any that holds it is hidden.
bool IsInSight(const Node& node) {
  for (const Node* each = &node; each; each = each->parent) {
    if (!each->IsShown()) return false;
  }
  return node.isOnStage;
}

auto TabRank(const Node* node) {
  const Point place = node->object.LocalToGlobal();
  return std::tuple(node->tabIndex.value_or(INT_MAX), place.y, place.x);
}

}  // namespace

KeyboardFocus::~KeyboardFocus() {
  if (holder_) holder_->focus = nullptr;
}

Ref<DisplayObject> KeyboardFocus::Holder() const { return holder_ ? &holder_->object : nullptr; }

void KeyboardFocus::Give(const Ref<DisplayObject>& object, int keyCode) {
  // A disabled object is refused, and the focus stays where it is.
  if (object && !object->IsDestroyed() && !object->IsInputEnabled()) return;
  const Ref<DisplayObject> next = object && !object->IsDestroyed() ? object : nullptr;
  if (next == Holder() || isHandingOver_ || nestedChanges_ >= MAX_NESTED_CHANGES) return;
  Change(next, holder_ ? PathFrom(holder_->object) : EventPath(), keyCode);
}

void KeyboardFocus::Change(const Ref<DisplayObject>& next, const EventPath& formerPath, int keyCode) {
  const Turn turn;
  const Ref<DisplayObject> former = Holder();
  if (holder_) holder_->focus = nullptr;
  holder_ = next ? &Node::Of(*next) : nullptr;
  if (holder_) holder_->focus = this;
  ++changes_;
  stage_.State().NoteChange();

  ++nestedChanges_;
  if (former) {
    Event out(Event::FOCUS_OUT, true);
    out.related = next;
    isHandingOver_ = static_cast<bool>(next);
    Deliver(out, formerPath);
    isHandingOver_ = false;
  }
  if (next && Holder() == next) {
    Event in(Event::FOCUS_IN, true);
    in.related = former;
    in.keyCode = keyCode;
    next->Dispatch(in);
  }
  --nestedChanges_;
}

void KeyboardFocus::FollowPress(DisplayObject& target) {
  if (Node::Of(target).IsFocusable()) return Give(&target);
  // A window or form that listens for keys gets them once it is clicked.
  for (const Node* node = &Node::Of(target); node->parent; node = node->parent) {
    if (!ListensForKeys(*node)) continue;
    if (!holder_ || !node->Holds(*holder_)) Give(&node->object);
    return;
  }
  // A click beside a field leaves the field, but a click beside a dialog leaves the dialog its keys.
  if (holder_ && (holder_->stage || holder_->IsFocusable())) Give(nullptr);
}

EventPath KeyboardFocus::PathIfWithin(const Node& node) const {
  return holder_ && node.Holds(*holder_) ? PathFrom(holder_->object) : EventPath();
}

bool KeyboardFocus::TakesPress(int keyCode, bool isRepeat) {
  if (!isRepeat) changesAtPress_ = changes_;
  return !isRepeat || keyCode == KEY_TAB || changes_ == changesAtPress_;
}

void KeyboardFocus::Lose(const EventPath& formerPath) { Change(nullptr, formerPath); }

void KeyboardFocus::Send(Event& event) {
  const Turn turn;
  // Keys go only to what is in sight: a holder that is hidden, or in something hidden, as a field of a minimised window
  // is, keeps the focus for when it is shown again, and the stage hears the keys meanwhile.
  (holder_ && IsInSight(*holder_) ? holder_->object : stage_).Dispatch(event);
  const bool isTab = event.type == Event::KEY_PRESS && event.keyCode == KEY_TAB && !event.keys.ctrl && !event.keys.alt;
  if (isTab && !event.isDefaultPrevented) Tab(event.keys.shift);
}

void KeyboardFocus::Tab(bool backwards) {
  if (const Ref<DisplayObject> holder = Holder()) {
    Event tab(TAB, true);
    tab.keys.shift = backwards;
    holder->Dispatch(tab);
  }
  std::vector<Node*> stops;
  CollectTabStops(Node::Of(stage_), stops);
  // The innermost window that holds the focus keeps Tab among its own stops while it is in sight: a minimised one lets
  // Tab go to those that are.
  const Node* keeper = holder_;
  while (keeper && !keeper->keepsTab) keeper = keeper->parent;
  if (keeper && IsInSight(*keeper)) std::erase_if(stops, [keeper](const Node* stop) { return !keeper->Holds(*stop); });
  if (stops.empty()) return;
  StableSort(stops, [](const Node* a, const Node* b) { return TabRank(a) < TabRank(b); });
  if (backwards) std::ranges::reverse(stops);
  auto stop = std::ranges::find(stops, holder_);
  if (stop == stops.end() || ++stop == stops.end()) stop = stops.begin();
  Give(&(*stop)->object, KEY_TAB);
}

}  // namespace display
