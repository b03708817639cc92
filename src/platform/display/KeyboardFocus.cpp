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

// A text that may be selected and copied but not typed into, whose keys no owner hears either.
bool IsReadOnly(const Node& node) { return node.IsFocusable() && !node.AcceptsText() && !ListensForKeys(node); }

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

// Walks in the order of painting: true once, after `node`, a shade in sight lies over `middle`. What `node` holds lies
// on it, not over it.
bool IsShadedAfter(const Node& each, const Node& node, Point middle, bool& isPassed) {
  if (!each.IsShown() || each.isInputDisabled) return false;
  if (&each == &node) {
    isPassed = true;
    return false;
  }
  if (isPassed && each.hidesTabStops && each.object.VisibleStageBounds().Contains(middle)) return true;
  for (const Node* child : each.children) {
    if (IsShadedAfter(*child, node, middle, isPassed)) return true;
  }
  return false;
}

// A modal shade lies over it, as over the chat's line behind a window that shades the whole screen: as the shade keeps
// the pointer from what it covers, so it keeps the keys.
bool IsShaded(const Node& node) {
  const Rect box = node.object.VisibleStageBounds();
  if (box.IsEmpty() || !node.isOnStage) return false;
  const Node* root = &node;
  while (root->parent) root = root->parent;
  bool isPassed = false;
  return IsShadedAfter(*root, node, box.Center(), isPassed);
}

// Neither it nor any that holds it is hidden.
bool IsInSight(const Node& node) {
  for (const Node* each = &node; each; each = each->parent) {
    if (!each->IsShown()) return false;
  }
  return node.isOnStage;
}

// The last window in the order of painting that is in sight and takes input.
void FindFrontWindow(const Node& node, const Node*& front) {
  if (!node.IsShown() || node.isInputDisabled || node.isDestroyed) return;
  if (node.keepsTab) front = &node;
  for (const Node* child : node.children) FindFrontWindow(*child, front);
}

auto TabRank(const Node* node) {
  const Point place = node->object.LocalToGlobal();
  return std::tuple(node->tabIndex.value_or(INT_MAX), place.y, place.x);
}

}  // namespace

KeyboardFocus::~KeyboardFocus() {
  if (holder_) holder_->focus = nullptr;
}

std::vector<const DisplayObject*> KeyboardFocus::TabStopsWithin(DisplayObject& object) {
  std::vector<Node*> stops;
  CollectTabStops(Node::Of(object), stops);
  std::vector<const DisplayObject*> objects;
  objects.reserve(stops.size());
  for (const Node* stop : stops) objects.push_back(&stop->object);
  return objects;
}

Ref<DisplayObject> KeyboardFocus::Holder() const { return holder_ ? &holder_->object : nullptr; }

void KeyboardFocus::Give(const Ref<DisplayObject>& object, int keyCode) {
  // One that a modal shade covers is refused, and the focus stays where it is.
  if (object && !object->IsDestroyed() && IsShaded(Node::Of(*object))) return;
  Hand(object, keyCode);
}

void KeyboardFocus::GiveBack(const Ref<DisplayObject>& object) { Hand(object, 0); }

void KeyboardFocus::Hand(const Ref<DisplayObject>& object, int keyCode) {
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
  if (next && next != &stage_) {
    std::erase_if(former_, [&next](const WeakRef<DisplayObject>& each) { return !each || each == next.Get(); });
    if (former_.size() == MOST_REMEMBERED) former_.erase(former_.begin());
    former_.push_back(next);
  }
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
  // A click beside a field leaves the field, but a dialog or window that hears keys, as one that Esc closes, keeps them
  // at a click beside it, as in a window that hears none. A field that a shade covers was not beside the click: it
  // keeps the focus for when the shade goes.
  if (!holder_ || IsShaded(*holder_)) return;
  if (holder_->stage || (holder_->IsFocusable() && (holder_->AcceptsText() || !ListensForKeys(*holder_))))
    Give(nullptr);
}

EventPath KeyboardFocus::PathIfWithin(const Node& node) const {
  return holder_ && node.Holds(*holder_) ? PathFrom(holder_->object) : EventPath();
}

bool KeyboardFocus::TakesPress(int keyCode, bool isRepeat) {
  if (!isRepeat) changesAtPress_ = changes_;
  return !isRepeat || keyCode == KEY_TAB || changes_ == changesAtPress_;
}

void KeyboardFocus::Lose(const EventPath& formerPath) { Change(Successor(), formerPath); }

Ref<DisplayObject> KeyboardFocus::Successor() const {
  // A text that is only read, as a chat's lines are, had the keys for its selection alone: what the player types next
  // belongs where they type, so the keys are not handed back to it.
  const auto isUsable = [this](const Ref<DisplayObject>& former) {
    return former && former != Holder() && !former->IsDestroyed() && IsInSight(Node::Of(*former)) &&
           former->IsInputEnabled() && !IsReadOnly(Node::Of(*former)) && !IsShaded(Node::Of(*former));
  };
  // A field that had the keys just before the holder took them gets them back: the player was typing there, as in the
  // chat's line clicked while a window stood open.
  for (auto each = former_.rbegin(); each != former_.rend(); ++each) {
    const Ref<DisplayObject> former = each->Lock();
    if (!isUsable(former)) continue;
    if (Node::Of(*former).AcceptsText()) return former;
    break;
  }
  const Node* front = nullptr;
  FindFrontWindow(Node::Of(stage_), front);
  // Within the window in front: the field that had the keys last, else whatever did, else the window itself where it
  // hears keys (Esc closes it).
  if (front) {
    Ref<DisplayObject> within;
    for (auto each = former_.rbegin(); each != former_.rend(); ++each) {
      const Ref<DisplayObject> former = each->Lock();
      if (!isUsable(former) || !front->Holds(Node::Of(*former))) continue;
      if (Node::Of(*former).AcceptsText()) return former;
      if (!within) within = former;
    }
    if (within) return within;
    if (ListensForKeys(*front)) return &front->object;
  }
  // Else what had them last and is still in sight, as the chat's line.
  for (auto each = former_.rbegin(); each != former_.rend(); ++each) {
    if (const Ref<DisplayObject> former = each->Lock(); isUsable(former)) return former;
  }
  return nullptr;
}

void KeyboardFocus::Send(Event& event) {
  const Turn turn;
  // Keys go only to what is in sight: a holder that is hidden, or in something hidden, as a field of a minimised window
  // is, or that a modal shade has come to cover, keeps the focus for when it is shown again, and the stage hears the
  // keys meanwhile.
  (holder_ && IsInSight(*holder_) && !IsShaded(*holder_) ? holder_->object : stage_).Dispatch(event);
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
