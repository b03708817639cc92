/*
 * Manages the children of a display object, held bottom first in its node's list, and a vector
 * drawing that lies below them. Calls turn references into nodes and leave changes of the tree to
 * the node; Reorder alone rewrites the list directly. Emptying walks a copy of the list, because
 * each removal alters the original. Painting, bounds and hits are passed to the drawing once there
 * is one, and until then the container has no content of its own.
 */
#include "platform/display/Container.h"

#include <climits>
#include <unordered_set>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/display/HitTest.h"
#include "platform/display/Node.h"
#include "platform/display/Stage.h"
#include "platform/display/StageState.h"

using display::Node;

Container::Container() = default;

Container::~Container() = default;

void Container::AttachOnTop(const Ref<DisplayObject>& child) { AddChildAt(child, INT_MAX); }

// The child must not be empty, since it is dereferenced without a check.
void Container::AddChildAt(const Ref<DisplayObject>& child, int index) { GetNode().Attach(Node::Of(*child), index); }

void Container::SetChildIndex(const Ref<DisplayObject>& child, int index) {
  if (child && child->Parent() == this) GetNode().MoveChild(Node::Of(*child), index);
}

void Container::Reorder(const std::vector<Ref<DisplayObject>>& children) {
  std::vector<Node*>& present = GetNode().children;
  std::unordered_set<Node*> unlisted(present.begin(), present.end());
  std::vector<Node*> listed;
  for (const auto& child : children) {
    // Erasing succeeds once for each child, so empty references, strangers and repeats are dropped
    // here. With children A, B, C, D and the list D, B, D, this keeps D, B and leaves A, C
    // unlisted, and the new order is A, C, D, B.
    if (child && unlisted.erase(&Node::Of(*child))) listed.push_back(&Node::Of(*child));
  }
  // Children that the list leaves out stay below the others.
  std::vector<Node*> order;
  std::ranges::copy_if(present, std::back_inserter(order), [&](Node* node) { return unlisted.contains(node); });
  order.insert(order.end(), listed.begin(), listed.end());
  for (size_t i = 0; i < order.size(); ++i) {
    // Only nodes whose place differs are marked; this must come before the old list is
    // overwritten.
    if (order[i] != present[i]) order[i]->Mark(Node::MOVED);
  }
  present = std::move(order);
}

void Container::RemoveChild(const Ref<DisplayObject>& child) {
  // Nodes are compared here, not Parent(), which reads as empty under a sealed node; removal
  // therefore works in a sealed container too.
  if (child && Node::Of(*child).parent == &GetNode()) child->RemoveFromParent();
}

void Container::RemoveChildren() {
  const Turn turn;
  for (const auto& child : Children()) RemoveChild(child);
}

void Container::DiscardChildren() {
  const Turn turn;
  for (const auto& child : Children()) {
    // An earlier child's Discard may have removed this one or moved it to another parent, so its
    // parent is checked again.
    if (!child || Node::Of(*child).parent != &GetNode()) continue;
    Guarded([&] { child->Discard(); });
    // Takes out a child whose Discard failed or left it in place; for one that is already gone it
    // does nothing.
    RemoveChild(child);
  }
}

int Container::ChildCount() const { return static_cast<int>(GetNode().children.size()); }

Ref<DisplayObject> Container::ChildAt(int index) const {
  return index >= 0 && index < ChildCount() ? &GetNode().children[index]->object : nullptr;
}

Ref<DisplayObject> Container::ChildByName(const QString& name) const {
  for (const Node* child : GetNode().children) {
    // The lowest match wins. A child that was never given a name, and whose Name() was never asked
    // for, has none to compare and is not found.
    if (child->name == name) return &child->object;
  }
  return {};
}

int Container::IndexOf(const Ref<DisplayObject>& child) const {
  if (!child) return -1;
  const auto& children = GetNode().children;
  const auto place = std::ranges::find(children, &Node::Of(*child));
  return place == children.end() ? -1 : static_cast<int>(place - children.begin());
}

std::vector<Ref<DisplayObject>> Container::Children() const {
  std::vector<Ref<DisplayObject>> children;
  children.reserve(ChildCount());
  for (const Node* child : GetNode().children) children.emplace_back(&child->object);
  return children;
}

bool Container::Contains(const Ref<DisplayObject>& object) const {
  return object && GetNode().Holds(Node::Of(*object));
}

std::vector<Ref<DisplayObject>> Container::ObjectsUnderPoint(Point global) const {
  std::vector<Ref<DisplayObject>> found;
  display::CollectDescendantsAt(GetNode(), display::InParentOf(GetNode(), global), found);
  return found;
}

void Container::SetChildrenMouseEnabled(bool enabled) {
  // What the pointer is over may change with it, though nothing is painted anew.
  if (std::exchange(GetNode().areChildrenMouseEnabled, enabled) != enabled && IsOnStage()) {
    Stage::Get().State().pointer.LookAgainSoon();
  }
}

void Container::IgnoreMouse() {
  SetMouseEnabled(false);
  SetChildrenMouseEnabled(false);
}

Drawing& Container::Draw() {
  // Made on first use, so a container that never draws carries only a null pointer, which the
  // overrides below test for.
  if (!drawing_) drawing_ = std::make_unique<Drawing>(GetNode());
  return *drawing_;
}

QStringList Container::PicturePaths() const { return drawing_ ? drawing_->PicturePaths() : QStringList(); }

void Container::TearDown() {
  DiscardChildren();
  // The drawing is cleared, not freed, so a reference obtained from Draw() still points to a live
  // object after Destroy.
  if (drawing_) drawing_->Clear();
  DisplayObject::TearDown();
}

Rect Container::ContentBounds() const { return drawing_ ? drawing_->bounds_ : Rect(); }

void Container::PaintContent(QPainter& painter) const {
  if (drawing_) drawing_->Paint(painter);
}

bool Container::HitsContent(Point local) const {
  return drawing_ ? drawing_->Hits(local) : DisplayObject::HitsContent(local);
}

Rect Container::PaintedBounds() const { return drawing_ ? drawing_->paintedBounds_ : ContentBounds(); }

bool Container::ShouldKeepPixels(const Matrix& toDevice) const {
  // With a drawing, its own estimate under this matrix decides; without one the base class's rule
  // holds.
  return drawing_ ? !drawing_->IsQuickToPaint(toDevice) : DisplayObject::ShouldKeepPixels(toDevice);
}
