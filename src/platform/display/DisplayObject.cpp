/*
 * Implements what all objects of the display tree share: placement, looks, input, focus and
 * listeners. The state lives in the node behind each object, and changes that can be seen are
 * passed on by marking or invalidating that node. Placement is held twice, as a matrix that maps
 * coordinates and as a pose that answers for scale and rotation, so a change to one must carry the
 * other along. Stage coordinates and inherited states such as being shown or enabled are found by
 * walking up the parents when asked. Destroy ends an object's work in a fixed order, while its
 * memory lasts until the last reference goes.
 */
#include "platform/display/DisplayObject.h"

#include <climits>
#include <numbers>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/display/FrameTicker.h"
#include "platform/display/HitTest.h"
#include "platform/display/Node.h"
#include "platform/display/Pixels.h"
#include "platform/display/Stage.h"
#include "platform/display/StageState.h"

using display::Node;

namespace {

// Counts objects from constructor to destructor, so one that is destroyed but still referenced is
// included.
int liveDisplayObjects = 0;
std::uint64_t namesGiven = 0;

double Degrees(double y, double x) { return std::atan2(y, x) * 180 / std::numbers::pi; }

// Exact at the right angles, so that a quarter turn leaves pixels sharp and sizes whole.
Point Direction(double degrees) {
  if (degrees == 0) return {1, 0};
  const Matrix turn = Matrix::Rotation(degrees);
  // Sine and cosine of a right angle leave remainders of about 6e-17; rounding makes 90 degrees
  // exactly 0, 1.
  return std::fmod(degrees, 90) == 0 ? Point(RoundToInt(turn.a), RoundToInt(turn.b)) : Point(turn.a, turn.b);
}

// The x axis points along the rotation and the y axis along rotation plus skew, turned a further
// quarter. Scales 2 and 3 at 90 degrees without skew give a = 0, b = 2, c = -3, d = 0.
Matrix Compose(const Node::Pose& pose, Point position) {
  const Point across = Direction(pose.rotation) * pose.scaleX;
  const Point down = Direction(pose.rotation + pose.skew) * pose.scaleY;
  return {across.x, across.y, -down.y, down.x, position.x, position.y};
}

// The inverse of Compose, without the position. A mirrored matrix, whose determinant is negative,
// gets its minus sign on the y scale, and the skew is what separates the y axis from the rotation.
// The matrix 0, 2, -3, 0 gives scales 2 and 3, rotation 90 and skew 0.
Node::Pose Decompose(const Matrix& matrix) {
  // Upright matrices keep their signs as scales: -1, 0, 0, 1 reads as an x scale of -1, where the
  // general way below would give a turn of 180 degrees with a y scale of -1.
  if (display::IsUpright(matrix)) return {matrix.a, matrix.d};
  const double flip = matrix.a * matrix.d < matrix.b * matrix.c ? -1 : 1;
  const double rotation = Degrees(matrix.b, matrix.a);
  return {std::hypot(matrix.a, matrix.b), flip * std::hypot(matrix.c, matrix.d), rotation,
          Degrees(-flip * matrix.c, flip * matrix.d) - rotation};
}

void SetPose(Node& node, const Node::Pose& pose) {
  if (pose == node.pose) return;
  node.pose = pose;
  // The pose holds no position, so it is carried over from the present matrix.
  node.SetMatrix(Compose(pose, {node.matrix.tx, node.matrix.ty}));
}

// The scale that makes `natural` as long as `wanted`; a mirrored object stays mirrored.
double FittingScale(double present, double natural, double wanted) {
  // A natural size of 0, or a wanted size that is negative or NaN, leaves the scale as it is. With
  // a natural 50, a wanted 100 and a present scale of -1, the result is -2.
  return natural > 0 && wanted >= 0 ? std::copysign(wanted / natural, present) : present;
}

Rect UnscaledBounds(const Node& node) {
  return Compose({.rotation = node.pose.rotation, .skew = node.pose.skew}, {}).Map(node.Bounds());
}

// What the pointer raises on the object under it, or a text field on a click on a link in it.
bool IsPointerEvent(EventType type) {
  static constexpr EventType POINTER[] = {
      Event::PRESS,         Event::RELEASE,     Event::CLICK,       Event::DOUBLE_CLICK, Event::RIGHT_PRESS,
      Event::RIGHT_RELEASE, Event::RIGHT_CLICK, Event::MOVE,        Event::OVER,         Event::OUT,
      Event::ENTER,         Event::LEAVE,       Event::WHEEL,       Event::TOUCH_BEGIN,  Event::TOUCH_MOVE,
      Event::TOUCH_END,     Event::TOUCH_ENTER, Event::TOUCH_LEAVE, Event::TAP,          Event::DOUBLE_TAP,
      Event::LINK};
  return std::ranges::find(POINTER, type) != std::end(POINTER);
}

}  // namespace

Subscription::Subscription(DisplayObject& source, ListenerId id) : source_(&source), id_(id) {}

// An id of 0 marks an empty handle. Taking the id out of the other one keeps its destructor from
// removing the listener.
Subscription::Subscription(Subscription&& other) noexcept : source_(other.source_), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  Subscription taken(std::move(other));
  // After the swap `taken` holds the former listener and removes it on return. Assigning a handle
  // to itself gets its own listener back unharmed.
  std::swap(source_, taken.source_);
  std::swap(id_, taken.id_);
  return *this;
}

Subscription::~Subscription() {
  // The source is held weakly and may have gone before the handle.
  if (id_ != 0 && source_) source_->Off(id_);
}

DisplayObject::DisplayObject() : node_(std::make_unique<Node>(*this)) { ++liveDisplayObjects; }

DisplayObject::~DisplayObject() {
  // TearDown is not called here, as a virtual call in a destructor no longer reaches the subclass;
  // it runs only through Destroy.
  EndLifetime();
  --liveDisplayObjects;
}

int DisplayObject::LiveCount() { return liveDisplayObjects; }

void DisplayObject::Destroy() {
  // The flag is set first, so a call that comes back here from TearDown or a listener returns at
  // once.
  if (std::exchange(node_->isDestroyed, true)) return;
  const Turn turn;
  EndLifetime();
  // Runs while the object still has its parent and listeners. It is guarded so that a failure in a
  // subclass cannot prevent the detaching and clearing below.
  Guarded([this] { TearDown(); });
  node_->Detach();
  if (node_->focus) node_->focus->Lose(display::PathFrom(*this));
  node_->listeners.Clear();
}

bool DisplayObject::IsDestroyed() const { return node_->isDestroyed; }

void DisplayObject::Discard() { RemoveFromParent(); }

QString DisplayObject::Name() const {
  // Made only when first asked for. The counter never goes back, so a generated number is not
  // handed out twice.
  if (!node_->name) node_->name = QStringLiteral("object%1").arg(++namesGiven);
  return *node_->name;
}

void DisplayObject::SetName(const QString& name) { node_->name = name; }

Ref<Container> DisplayObject::Parent() const {
  const Node* parent = node_->parent;
  // A sealed parent is not shown to callers. The cast relies on children being attached by
  // containers alone.
  return parent && !parent->isSealed ? static_cast<Container*>(&parent->object) : nullptr;
}

void DisplayObject::RemoveFromParent() { node_->Detach(); }

void DisplayObject::Raise() {
  if (node_->parent) node_->parent->MoveChild(*node_, INT_MAX);
}

bool DisplayObject::IsOnStage() const { return node_->isOnStage; }

double DisplayObject::X() const { return node_->matrix.tx; }

double DisplayObject::Y() const { return node_->matrix.ty; }

Point DisplayObject::Position() const { return {X(), Y()}; }

void DisplayObject::SetX(double x) { MoveTo(x, Y()); }

void DisplayObject::SetY(double y) { MoveTo(X(), y); }

void DisplayObject::MoveTo(double x, double y) {
  const Matrix& matrix = node_->matrix;
  node_->SetMatrix({matrix.a, matrix.b, matrix.c, matrix.d, x, y});
}

void DisplayObject::MoveTo(Point position) { MoveTo(position.x, position.y); }

double DisplayObject::ScaleX() const { return node_->pose.scaleX; }

double DisplayObject::ScaleY() const { return node_->pose.scaleY; }

void DisplayObject::SetScale(double scale) { SetScale(scale, scale); }

void DisplayObject::SetScale(double x, double y) { SetPose(*node_, {x, y, Rotation(), node_->pose.skew}); }

double DisplayObject::Rotation() const { return node_->pose.rotation; }

void DisplayObject::SetRotation(double degrees) {
  double turn = std::isfinite(degrees) ? std::fmod(degrees, 360) : 0;
  // Brings the angle into the range that Rotation() promises: 270 becomes -90 and -190 becomes
  // 170, while 180 and -180 stay. Angles that are not finite have already become 0.
  if (std::abs(turn) > 180) turn -= std::copysign(360, turn);
  SetPose(*node_, {ScaleX(), ScaleY(), turn, node_->pose.skew});
}

Matrix DisplayObject::Transform() const { return node_->matrix; }

void DisplayObject::SetTransform(const Matrix& matrix) {
  // Written directly, not through SetPose, which would replace the given matrix with one composed
  // anew from the pose.
  node_->pose = Decompose(matrix);
  node_->SetMatrix(matrix);
}

double DisplayObject::Width() const { return node_->matrix.Map(node_->Bounds()).width; }

double DisplayObject::Height() const { return node_->matrix.Map(node_->Bounds()).height; }

void DisplayObject::ScaleToWidth(double width) {
  SetScale(FittingScale(ScaleX(), UnscaledBounds(*node_).width, width), ScaleY());
}

Rect DisplayObject::LocalBounds() const { return node_->Bounds(); }

Rect DisplayObject::BoundsIn(const DisplayObject& space) const {
  Matrix toSpace;
  const Node* node = node_.get();
  // Climbs until it meets `space`. If that is an ancestor, the product so far is the answer and no
  // matrix needs inverting.
  for (; node && node != space.node_.get(); node = node->parent) toSpace = toSpace.Then(node->ToParent());
  // The climb ended above the root, so the way leads back down from the stage into `space`.
  if (!node) toSpace = toSpace.Then(space.node_->ToStage().Inverted());
  return toSpace.Map(LocalBounds());
}

Rect DisplayObject::StageBounds() const { return node_->ToStage().Map(LocalBounds()); }

bool DisplayObject::IsShown() const {
  if (!IsOnStage()) return false;
  for (const Node* node = node_.get(); node; node = node->parent) {
    if (!node->IsShown()) return false;
  }
  return true;
}

Rect DisplayObject::VisibleStageBounds() const { return VisibleStageBounds(LocalBounds()); }

Rect DisplayObject::VisibleStageBounds(const Rect& local) const {
  if (!IsOnStage()) return {};
  Rect area = local;
  for (const Node* node = node_.get(); node; node = node->parent) {
    if (!node->IsShown()) return {};
    // The clip is in the object's own coordinates and so must be applied before the step to the
    // parent. An area from 80 to 150 under a clip from 0 to 100 is cut to 80 to 100, and only then
    // moved and scaled.
    area = node->ToParent().Map(node->clip ? area.Intersected(*node->clip) : area);
  }
  return area.IsEmpty() || !display::IsFinite(area) ? Rect() : area;
}

QStringList DisplayObject::PicturePaths() const { return {}; }

const std::optional<Rect>& DisplayObject::Clip() const { return node_->clip; }

void DisplayObject::SetClip(const std::optional<Rect>& clip) {
  if (clip == node_->clip) return;
  node_->clip = clip;
  // Negative sizes become 0, which shows nothing; this differs from having no clip at all.
  if (clip) node_->clip = Rect(clip->x, clip->y, std::max(0.0, clip->width), std::max(0.0, clip->height));
  node_->Mark(Node::REDRAWN);
  node_->InvalidateBounds();
}

bool DisplayObject::IsVisible() const { return node_->isVisible; }

void DisplayObject::SetVisible(bool visible) {
  if (visible == node_->isVisible) return;
  // Marked while it is visible, so that the stage hears of it either way.
  node_->isVisible = true;
  node_->Mark(Node::MOVED);
  node_->isVisible = visible;
}

double DisplayObject::Alpha() const { return node_->colors.alpha; }

void DisplayObject::SetAlpha(double alpha) {
  ColorTransform colors = Colors();
  // NaN is unequal to itself, so if it were stored, SetColors would find a change on every call.
  colors.alpha = std::isnan(alpha) ? 0 : alpha;
  SetColors(colors);
}

ColorTransform DisplayObject::Colors() const { return node_->colors; }

void DisplayObject::SetColors(const ColorTransform& colors) {
  if (colors == node_->colors) return;
  node_->colors = colors;
  node_->Mark(Node::MOVED);
}

const Filters& DisplayObject::GetFilters() const { return node_->filters; }

void DisplayObject::SetFilters(Filters filters) {
  if (filters == node_->filters) return;
  node_->filters = std::move(filters);
  node_->Mark(Node::REDRAWN);
}

void DisplayObject::SetPaintedAsOne(bool one) {
  if (std::exchange(node_->isPaintedAsOne, one) == one) return;
  node_->placed.DropStill();
}

void DisplayObject::AddFilter(const Filter& filter) {
  node_->filters.push_back(filter);
  node_->Mark(Node::REDRAWN);
}

Point DisplayObject::LocalToGlobal(Point local) const { return node_->ToStage().Map(local); }

Point DisplayObject::GlobalToLocal(Point global) const { return node_->ToStage().Inverted().Map(global); }

Point DisplayObject::LocalPointer() const { return GlobalToLocal(Stage::Get().Pointer()); }

bool DisplayObject::HitTest(Point global, bool exact) const {
  // The exact test wants the point in the parent's coordinates. The other one uses the upright box
  // around the object on the stage, so for a turned object the box's empty corners count as hits
  // too.
  return exact ? display::HitsShapes(*node_, display::InParentOf(*node_, global)) : StageBounds().Contains(global);
}

void DisplayObject::SetMouseEnabled(bool enabled) {
  if (std::exchange(node_->isMouseEnabled, enabled) != enabled && IsOnStage()) {
    Stage::Get().State().pointer.LookAgainSoon();
  }
}

void DisplayObject::SetInputEnabled(bool enabled) {
  // The field is stored the other way round, hence the negations. Off the stage only the flag is
  // kept, since there is no pointer or focus to correct.
  if (std::exchange(node_->isInputDisabled, !enabled) == !enabled || !IsOnStage()) return;
  auto& state = Stage::Get().State();
  state.pointer.LookAgainSoon();
  if (enabled) return;
  const display::EventPath focused = state.focus.PathIfWithin(*node_);
  // Reached only on disabling: a focus on this object or below it is given up, as keys would
  // otherwise still go there.
  if (!focused.empty()) state.focus.Lose(focused);
}

bool DisplayObject::IsInputEnabled() const {
  for (const Node* node = node_.get(); node; node = node->parent) {
    if (node->isInputDisabled) return false;
  }
  return true;
}

// A negative index takes away the object's place in the order.
void DisplayObject::SetTabIndex(int index) { node_->tabIndex = index < 0 ? std::nullopt : std::optional(index); }

void DisplayObject::SetHidingTabStops(bool hides) { node_->hidesTabStops = hides; }

void DisplayObject::SetKeepingTab(bool keeps) { node_->keepsTab = keeps; }

void DisplayObject::TakeFocus() { Stage::Get().SetFocus(this); }

bool DisplayObject::HasFocus() const { return node_->focus != nullptr; }

void DisplayObject::StartDrag(const std::optional<Rect>& within, bool lockCenter) {
  Stage::Get().State().pointer.StartDrag(*this, within, lockCenter);
}

void DisplayObject::StopDrag() { Stage::Get().State().pointer.StopDrag(*this); }

ListenerId DisplayObject::On(EventType type, Callback<Event&> listener, ListenOptions options) {
  // 0 means that nothing was added; a Subscription made from it is empty and removes nothing.
  if (IsDestroyed() || !listener) return 0;
  // Frame events need the object to be entered with the ticker as well as the listener in its
  // list.
  if (type == Event::FRAME) display::FrameTicker::Get().Add(*this);
  // A listener for the pointer on an object that ignores it could never run: the object takes the pointer instead.
  if (IsPointerEvent(type)) SetMouseEnabled(true);
  return node_->listeners.Add(type, std::move(listener), options);
}

Subscription DisplayObject::Listen(EventType type, Callback<Event&> listener, ListenOptions options) {
  return {*this, On(type, std::move(listener), options)};
}

void DisplayObject::Off(ListenerId id) { node_->listeners.Remove(id); }

void DisplayObject::Off(EventType type) { node_->listeners.Remove(type); }

int DisplayObject::ListenerCount() const { return node_->listeners.Count(); }

// The path is collected before delivery begins, from the tree as it stands then.
void DisplayObject::Dispatch(Event& event) { display::Deliver(event, display::PathFrom(*this)); }

void DisplayObject::Dispatch(EventType type, bool bubbles) {
  Event event(type, bubbles);
  Dispatch(event);
}

void DisplayObject::PaintContent(QPainter&) const {}

// Without an override the whole content rectangle takes hits, also where nothing is painted.
bool DisplayObject::HitsContent(Point local) const { return ContentBounds().Contains(local); }

void DisplayObject::HandleEvent(Event&) {}

void DisplayObject::Invalidate() { node_->InvalidateContent(); }

void DisplayObject::InvalidatePart(const Rect& part) { node_->InvalidatePart(part); }

void DisplayObject::InvalidateBounds() {
  node_->InvalidateContent();
  node_->InvalidateBounds();
}

PointerShape DisplayObject::PointerShapeAt(Point) const {
  return AcceptsText() ? PointerShape::Text : PointerShape::Arrow;
}

// Placing it again is what tells the window.
void DisplayObject::InvalidatePointerShape() { node_->Mark(display::Node::MOVED); }

// By default only content under a turned or skewed matrix counts as slow to paint.
bool DisplayObject::ShouldKeepPixels(const Matrix& toDevice) const { return !display::IsUpright(toDevice); }
