#include "platform/display/HitTest.h"

#include "platform/display/Node.h"

namespace display {
namespace {

// A hit without a target was on something deaf. It counts for the nearest ancestor that listens, unless a sibling
// below takes it.
struct Hit {
  bool isHit = false;
  Node* target = nullptr;
};

// A view that the wheel scrolls takes the wheel over all that it shows, between its rows too; the point lies within its
// clip rectangle, which is its bounds.
bool ScrollsWithWheel(const Node& node) { return node.clip && node.listeners.Has(Event::WHEEL); }

// The point in the node's own coordinates, if it lies within the node's bounds.
std::optional<Point> Enter(const Node& node, Point point) {
  const Matrix toParent = node.ToParent();
  const Rect& bounds = node.Bounds();
  if (!toParent.Map(bounds).Inflated(1, 1).Contains(point)) return {};
  const Matrix toLocal = toParent.Inverted();
  if (toLocal.a == 0 && toLocal.b == 0) return {};
  const Point local = toLocal.Map(point);
  return bounds.Contains(local) ? std::optional(local) : std::nullopt;
}

Hit Find(Node& node, Point point, bool isWheel) {
  if (!node.IsShown() || node.isInputDisabled || (!node.isMouseEnabled && !node.areChildrenMouseEnabled)) return {};
  const auto local = Enter(node, point);
  if (!local) return {};

  bool isHit = false;
  for (size_t i = node.isSealed ? 0 : node.children.size(); i-- > 0;) {
    const Hit hit = Find(*node.children[i], *local, isWheel);
    if (hit.target && node.areChildrenMouseEnabled) return hit;
    isHit |= hit.isHit;
  }
  if (!isHit && !node.HitsContent(*local) && !(isWheel && ScrollsWithWheel(node))) return {};
  return {true, node.isMouseEnabled ? &node : nullptr};
}

}  // namespace

bool HitsShapes(const Node& node, Point point) {
  const auto local = Enter(node, point);
  if (!local) return false;
  if (node.HitsContent(*local)) return true;
  return !node.isSealed && std::ranges::any_of(node.children, [&](const Node* child) {
    return child->IsShown() && HitsShapes(*child, *local);
  });
}

Node* FindTarget(Node& node, Point point) { return Find(node, point, false).target; }

Node* FindWheelTarget(Node& node, Point point) { return Find(node, point, true).target; }

void CollectDescendantsAt(const Node& node, Point point, std::vector<Ref<DisplayObject>>& found) {
  const auto local = node.isSealed || node.children.empty() ? std::nullopt : Enter(node, point);
  if (!local) return;
  for (const Node* child : node.children) {
    const auto inChild = child->IsShown() ? Enter(*child, *local) : std::nullopt;
    if (!inChild) continue;
    if (child->HitsContent(*inChild)) found.emplace_back(&child->object);
    CollectDescendantsAt(*child, *local, found);
  }
}

Point InParentOf(const Node& node, Point global) {
  return node.parent ? node.parent->object.GlobalToLocal(global) : global;
}

}  // namespace display
