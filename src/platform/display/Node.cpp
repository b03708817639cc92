#include "platform/display/Node.h"

#include <stdexcept>

#include "platform/base/Numbers.h"
#include "platform/display/Pixels.h"
#include "platform/display/StageState.h"

namespace display {
namespace {

class NodeStore {
 public:
  void* Take() {
    if (!free_) Grow();
    return std::exchange(free_, free_->next);
  }

  void Give(void* node) { free_ = new (node) Slot{free_}; }

 private:
  static constexpr size_t PER_BLOCK = 64;
  struct Slot {
    Slot* next;
  };

  void Grow() {
    // Kept for as long as the program runs: the place of a node that ends waits for the next one.
    auto* block = static_cast<char*>(::operator new(PER_BLOCK * sizeof(Node), std::align_val_t(alignof(Node))));
    for (size_t i = PER_BLOCK; i-- > 0;) Give(block + i * sizeof(Node));
  }

  Slot* free_ = nullptr;
};

// Never ends, as objects may outlive any other static.
NodeStore& TheNodeStore() {
  static NodeStore* const store = new NodeStore();
  return *store;
}

// Under the address sanitizer each node is a block of the heap's, so that a use after it ends is caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NODES_FROM_THE_HEAP
#endif
#endif

bool IsStored([[maybe_unused]] std::size_t size, [[maybe_unused]] std::align_val_t alignment) {
#ifdef NODES_FROM_THE_HEAP
  return false;
#else
  return size == sizeof(Node) && alignment == std::align_val_t(alignof(Node));
#endif
}

}  // namespace

void* Node::operator new(std::size_t size, std::align_val_t alignment) {
  return IsStored(size, alignment) ? TheNodeStore().Take() : ::operator new(size, alignment);
}

void Node::operator delete(void* node, std::size_t size, std::align_val_t alignment) {
  IsStored(size, alignment) ? TheNodeStore().Give(node) : ::operator delete(node, alignment);
}

Node::~Node() {
  const Turn turn;
  if (focus) focus->Forget();
  // Only an object whose constructor has thrown, or a local one, ends while it has a parent.
  if (parent) Unlink();
  for (Node* child : children) {
    child->parent = nullptr;
    child->placed.box = {};
    if (child->isOnStage) child->SetOnStage(false, nullptr);
    child->parentsHold_ = nullptr;
  }
}

void Node::Attach(Node& child, int index) {
  const Turn turn;
  const Ref<DisplayObject> held = &child.object;
  if (child.Holds(*this)) throw std::logic_error("a display object cannot hold itself");
  if (child.parent == this) {
    child.isLeaving_ = false;
    if (MoveChild(child, index) && !isSealed) held->Dispatch(Event::ADDED, true);
    return;
  }
  child.Detach();
  // A listener of the removal may have settled the child's place.
  if (child.parent || child.Holds(*this)) return;

  Link(child, index);
  std::vector<Ref<DisplayObject>> listening;
  if (isOnStage) child.SetOnStage(true, &listening);
  if (!isSealed) held->Dispatch(Event::ADDED, true);
  Announce(listening);
}

void Node::Detach() {
  if (!parent) return;
  const Turn turn;
  if (!parent->isSealed && !std::exchange(isLeaving_, true)) {
    object.Dispatch(Event::REMOVED, true);
    if (!isLeaving_ || !parent) return;
  }

  StageState* const display = FindStage();
  const EventPath focusPath = display ? display->focus.PathIfWithin(*this) : EventPath();
  Unlink();
  std::vector<Ref<DisplayObject>> listening;
  if (isOnStage) SetOnStage(false, &listening);
  if (!focusPath.empty()) display->focus.Lose(focusPath);
  Announce(listening);
}

void Node::Link(Node& child, int index) {
  children.insert(children.begin() + Clamp<int>(index, 0, children.size()), &child);
  child.parent = this;
  child.parentsHold_ = &child.object;
  child.Mark(MOVED);
  InvalidateBounds();
}

void Node::Unlink() {
  Node& former = *std::exchange(parent, nullptr);
  std::erase(former.children, this);
  former.placed.vacated |= std::exchange(placed.box, {});
  former.Mark(INSIDE);
  former.InvalidateBounds();
  isLeaving_ = isConcealed = false;
  parentsHold_ = nullptr;
}

bool Node::MoveChild(Node& child, int index) {
  const auto place = Clamp<int>(index, 0, children.size() - 1);
  if (children[place] == &child) return false;
  std::erase(children, &child);
  children.insert(children.begin() + place, &child);
  child.Mark(MOVED);
  return true;
}

bool Node::Holds(const Node& other) const {
  const Node* node = &other;
  while (node && node != this) node = node->parent;
  return node != nullptr;
}

StageState* Node::FindStage() const {
  const Node* root = this;
  while (root->parent) root = root->parent;
  return root->stage;
}

void Node::SetOnStage(bool onStage, std::vector<Ref<DisplayObject>>* listening) {
  isOnStage = onStage;
  if (!onStage) placed.DropStill();
  if (listening && listeners.Has(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE)) {
    listening->emplace_back(&object);
  } else {
    wasToldOnStage_ = onStage;
  }
  for (Node* child : children) child->SetOnStage(onStage, listening);
}

void Node::Announce(const std::vector<Ref<DisplayObject>>& listening) {
  for (const auto& listener : listening) {
    if (!listener) continue;
    // An earlier listener may have moved this one again, and then it has had the news.
    Node& node = Of(*listener);
    if (std::exchange(node.wasToldOnStage_, node.isOnStage) == node.isOnStage) continue;
    listener->Dispatch(node.isOnStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
  }
}

void Node::Mark(Change change) {
  changes |= change;
  if (change & REDRAWN) placed.painted.reset();
  // Within a part that takes no pointer at all, such as falling snow, no change can bring the pointer over something
  // else, so the pointer need not look again at what it is over.
  bool isReachable = true;
  for (Node* node = this; node->IsShown() || !node->placed.box.isEmpty(); node = node->parent) {
    isReachable = isReachable && (node->isMouseEnabled || node->areChildrenMouseEnabled);
    if (node->stage) node->stage->NoteChange(isReachable);
    if (!node->parent) break;
    node->parent->changes |= INSIDE;
  }
}

void Node::InvalidateBounds() {
  placed.painted.reset();
  bounds_.reset();
  // A node's bounds are found from its children's, so above one whose bounds are not known none are known either, up
  // to a node that is clipped, whose bounds are its clip's. Many flakes that move in one frame so stop at their layer.
  for (Node* node = parent; node && node->bounds_; node = node->parent) node->bounds_.reset();
}

void Node::InvalidateContent() {
  placed.kept.reset();
  Mark(REDRAWN);
}

void Node::InvalidatePart(const Rect& part) {
  // A filter carries a change beyond its part.
  if (!filters.empty()) return InvalidateContent();
  if (changes & REDRAWN) return;
  placed.kept.reset();
  patch = changes & PATCHED ? patch.United(part) : part;
  Mark(PATCHED);
}

void Node::SetMatrix(const Matrix& next) {
  if (next == matrix) return;
  matrix = next;
  Mark(MOVED);
  if (parent) parent->InvalidateBounds();
}

Matrix Node::ToParent() const { return clip ? Matrix::Translation(-clip->x, -clip->y).Then(matrix) : matrix; }

Matrix Node::ToStage() const { return parent ? ToParent().Then(parent->ToStage()) : ToParent(); }

const Rect& Node::Bounds() const {
  if (clip) return *clip;
  if (bounds_) return *bounds_;
  Rect all = object.ContentBounds();
  for (const Node* child : children) {
    const Rect part = child->ToParent().Map(child->Bounds());
    if (IsFinite(part)) all = all.United(part);
  }
  return bounds_.emplace(all);
}

QStringList Node::AllPicturePaths() const {
  QStringList paths = object.PicturePaths();
  for (const Node* child : children) {
    if (!isSealed && child->IsShown()) paths += child->AllPicturePaths();
  }
  return paths;
}

}  // namespace display
