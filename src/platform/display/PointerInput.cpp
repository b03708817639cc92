/*
 * Mouse input becomes events on display objects here. Move, Press, Release and Wheel first go
 * through Arrive, which stores the position and keys, pulls a dragged object along and has Hover
 * bring the trail up to date, so hover events come before the event itself. Cross raises those
 * from the difference between the trail's former path and the new one. The last press is kept to
 * tell clicks, double clicks and where a release acts. Listeners run inside these calls and may
 * change the tree, so targets are held weakly between calls and looked at again.
 */
#include "platform/display/PointerInput.h"

#include "platform/base/Numbers.h"
#include "platform/display/FrameTicker.h"
#include "platform/display/HitTest.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Node.h"
#include "platform/display/View.h"

namespace display {
namespace {

constexpr int LINES_PER_NOTCH = 3;
constexpr int DOUBLE_CLICK_MS = 500;
// In stage units, measured from the press just before and not from the first of the series.
constexpr double DOUBLE_CLICK_DISTANCE = 5;
// Listeners may change what lies under the pointer at each step, so the way in is cut off here
// rather than followed without end.
constexpr int MAX_HOVER_STEPS = 32;

// Neither it nor any that holds it is hidden, and it is on the display.
bool IsInSight(const Ref<DisplayObject>& object) {
  if (!object || object->IsDestroyed() || !object->IsOnStage()) return false;
  for (const Node* node = &Node::Of(*object); node; node = node->parent) {
    if (!node->IsShown()) return false;
  }
  return true;
}

}  // namespace

Trail::Crossing Trail::MoveTo(const Ref<DisplayObject>& target) {
  // The path runs from the target outwards. Going from a button in one panel to a button in its
  // neighbour, the first button and its panel are left, then the second panel and its button are
  // entered; what holds both panels is in neither list.
  const EventPath path = target ? PathFrom(*target) : EventPath();
  Crossing crossing;
  for (const auto& former : path_) {
    if (former && std::ranges::count(path, former.Lock()) == 0) crossing.left.push_back(former.Lock());
  }
  for (auto object = path.rbegin(); object != path.rend(); ++object) {
    const auto isIt = [&](const WeakRef<DisplayObject>& former) { return former == object->Get(); };
    if (std::ranges::none_of(path_, isIt)) crossing.entered.push_back(*object);
  }
  path_.assign(path.begin(), path.end());
  return crossing;
}

void PointerInput::Move(Point at, Modifiers keys) {
  const Ref<DisplayObject> target = Arrive(at, keys);
  Raise(Event::MOVE, target);
  if (isButtonDown_) TellPressedField(Event::MOVE, target);
}

void PointerInput::Press(Point at, Stage::Button button, Modifiers keys) {
  const Ref<DisplayObject> target = Arrive(at, keys);
  if (button == Stage::Button::Right) {
    rightPressed_ = target;
    return Raise(Event::RIGHT_PRESS, target);
  }
  const std::int64_t now = Clock::Elapsed();
  // A count of zero, as at the start or after Cancel, rules out a series whatever the stored time
  // says.
  const bool isInSeries = lastPress_.count > 0 && now - lastPress_.time <= DOUBLE_CLICK_MS &&
                          (at - lastPress_.at).Length() <= DOUBLE_CLICK_DISTANCE;
  isButtonDown_ = true;
  // The second press of a double click whose first took away what it landed on, as a choice that opens another
  // screen does, is no press of what now lies there: it and its release act nowhere.
  if (isInSeries && !IsInSight(lastPress_.target.Lock())) {
    lastPress_ = {nullptr, at, now, lastPress_.count + 1};
    return;
  }
  // A quick press close by but on another object counts as a first one.
  const bool isRepeated = isInSeries && lastPress_.target == target.Get();
  lastPress_ = {target, at, now, isRepeated ? lastPress_.count + 1 : 1};
  focus_.FollowPress(*target);
  Raise(Event::PRESS, target);
}

void PointerInput::Release(Point at, Stage::Button button, Modifiers keys) {
  const Ref<DisplayObject> target = Arrive(at, keys);
  if (button == Stage::Button::Left) return ReleaseOn(target);
  // Emptied before anything is raised, so one right press can give one right click at most.
  const Ref<DisplayObject> pressed = std::exchange(rightPressed_, {}).Lock();
  Raise(Event::RIGHT_RELEASE, WhereReleaseActs(target, pressed), pressed);
  if (pressed == target) Raise(Event::RIGHT_CLICK, target);
}

Ref<DisplayObject> PointerInput::WhereReleaseActs(const Ref<DisplayObject>& target,
                                                  const Ref<DisplayObject>& pressed) const {
  if (pressed == target) return target;
  if (!IsInSight(pressed)) return &stage_;
  // The climb starts at the pressed object and stops at the nearest that holds the target: pressed
  // on one button and let go on its sibling, the release acts on the panel around both.
  for (const Node* node = &Node::Of(*pressed); node; node = node->parent) {
    if (node->Holds(Node::Of(*target))) return &node->object;
  }
  return &stage_;
}

void PointerInput::ReleaseOn(const Ref<DisplayObject>& target) {
  // Cleared first, so that the events raised below report the button as up.
  const bool wasDown = std::exchange(isButtonDown_, false);
  const Ref<DisplayObject> pressed = wasDown ? lastPress_.target.Lock() : Ref<DisplayObject>();
  Raise(Event::RELEASE, WhereReleaseActs(target, pressed), pressed);
  if (wasDown) TellPressedField(Event::RELEASE, target);
  // The pressed target is read afresh, because a listener of the release may have called Cancel,
  // and then no click follows.
  if (!wasDown || lastPress_.target != target.Get()) return;
  Raise(Event::CLICK, target);
  // Four quick presses on one object give double clicks at the second and the fourth.
  if (lastPress_.count % 2 == 0) Raise(Event::DOUBLE_CLICK, target);
}

void PointerInput::Wheel(Point at, int notches, Modifiers keys) {
  Ref<DisplayObject> target = Arrive(at, keys);
  // Between a list's rows the pointer reaches what lies below the list, but the wheel scrolls the list.
  if (Node* view = FindWheelTarget(Node::Of(stage_), at); view && !view->Holds(Node::Of(*target)))
    target = &view->object;
  Event event = MakeEvent(Event::WHEEL, *target);
  event.wheel = notches * LINES_PER_NOTCH;
  target->Dispatch(event);
}

void PointerInput::Leave() {
  if (!std::exchange(isInWindow_, false)) return;
  // With the flag already cleared, this crosses to nothing, so OUT and LEAVE come before
  // LEFT_WINDOW.
  Hover();
  Raise(Event::LEFT_WINDOW, &stage_);
}

void PointerInput::Cancel() {
  const bool wasDown = std::exchange(isButtonDown_, false);
  // The drag and the press are forgotten before any listener runs, so neither can go on from
  // within Leave.
  drag_ = {};
  lastPress_ = {};
  Leave();
  if (wasDown) Raise(Event::RELEASE, &stage_);
}

void PointerInput::LookAgainSoon() {
  // Not at once: listeners that answer a hover by changing what is hovered would never come to rest. While frames
  // come, with the frame nearest a period from now, so that the look wakes the program no more often than they do.
  if (!isInWindow_ || lookAgain_.IsRunning()) return;
  const FrameTicker& ticker = FrameTicker::Get();
  double delay = ticker.PeriodMs();
  if (const auto next = ticker.NextFrameAt()) {
    const auto untilNext = static_cast<double>(*next - Clock::Elapsed());
    // With a period of 16 ms, a frame due in 10 ms is waited for as it is; one due in 5 ms is too
    // near, so the look comes with the one after it, in 21 ms.
    if (untilNext > 0) delay = untilNext >= delay / 2 ? untilNext : untilNext + delay;
  }
  lookAgain_.StartOnce(delay, Weak([this] { Hover(); }));
}

PointerShape PointerInput::Shape() const {
  const Ref<DisplayObject> target = trail_.Target();
  return target ? Node::Of(*target).PointerShapeAt(target->GlobalToLocal(position_)) : PointerShape::Arrow;
}

void PointerInput::StartDrag(DisplayObject& object, const std::optional<Rect>& within, bool lockCenter) {
  // An object at (100, 50) gripped at (110, 60) keeps a grip of (-10, -10), and lands at (120, 50)
  // once the pointer is at (130, 60). With a locked center the grip is zero and the object jumps
  // to the pointer at once.
  drag_ = {&object, lockCenter ? Point() : object.Position() - InParentOf(Node::Of(object), position_), within};
  if (lockCenter) FollowWithDragged();
}

void PointerInput::StopDrag(const DisplayObject& object) {
  if (drag_.object == &object) drag_ = {};
}

Ref<DisplayObject> PointerInput::Arrive(Point at, Modifiers keys) {
  const bool hasMoved = std::exchange(position_, at) != at;
  keys_ = keys;
  isInWindow_ = true;
  // Before the hover, since the dragged object may come to lie under the pointer or leave it.
  if (hasMoved) FollowWithDragged();
  Hover();
  const Ref<DisplayObject> target = trail_.Target();
  // Hover leaves no target outside the view, and its listeners may have taken the target off the
  // stage. Callers use the result without a check.
  return target && target->IsOnStage() ? target : stage_.TargetAt(at);
}

void PointerInput::FollowWithDragged() {
  const Ref<DisplayObject> object = drag_.object.Lock();
  if (!object) return;
  Point place = InParentOf(Node::Of(*object), position_) + drag_.grip;
  if (const auto& within = drag_.within) {
    // The limits hold the object's position, not its whole box, and are in its parent's
    // coordinates like the position.
    place = {Clamp(place.x, within->x, within->Right()), Clamp(place.y, within->y, within->Bottom())};
  }
  object->MoveTo(place);
}

// A selection goes on beyond the edge of the field in which it began.
void PointerInput::TellPressedField(EventType type, const Ref<DisplayObject>& target) const {
  const Ref<DisplayObject> pressed = lastPress_.target.Lock();
  if (!pressed || pressed == target || !Node::Of(*pressed).IsFocusable()) return;
  // Handed straight to the node instead of dispatched. When the press and the target are the same
  // object, the event has reached it already.
  Event event = MakeEvent(type, *pressed);
  Node::Of(*pressed).HandleEvent(event);
}

void PointerInput::Hover() {
  if (!isInWindow_ || !view_.Shows(position_)) return Cross(nullptr);
  Ref<DisplayObject> target = stage_.TargetAt(position_);
  // A control lets the pointer reach its children only once it has been entered, so the way in is taken step by step.
  for (int step = 0; step < MAX_HOVER_STEPS && target != trail_.Target(); ++step) {
    // Crossing may open the target to its children, so the lookup is repeated. Only something
    // inside the target is taken as the next step; otherwise the target equals the trail's and the
    // loop ends.
    Cross(target);
    const Ref<DisplayObject> deeper = stage_.TargetAt(position_);
    if (Node::Of(*target).Holds(Node::Of(*deeper))) target = deeper;
  }
}

void PointerInput::Cross(const Ref<DisplayObject>& target) {
  const Ref<DisplayObject> former = trail_.Target();
  // The trail moves on before any event is raised, so a listener that asks for the target gets the
  // new one. The former target is read first, as this overwrites the path.
  const Trail::Crossing crossing = trail_.MoveTo(target);
  if (former) Raise(Event::OUT, former, target);
  for (const auto& object : crossing.left) Raise(Event::LEAVE, object, target);
  for (const auto& object : crossing.entered) Raise(Event::ENTER, object, former);
  if (target) Raise(Event::OVER, target, former);
}

Event PointerInput::MakeEvent(EventType type, const DisplayObject& target) const {
  // Cross raises ENTER and LEAVE on each object concerned by itself; these two alone pass false
  // here.
  Event event(type, type != Event::ENTER && type != Event::LEAVE);
  event.stage = position_;
  event.local = target.GlobalToLocal(position_);
  event.keys = keys_;
  event.isButtonDown = isButtonDown_;
  // The count is zero before the first press and after a series was ended; events then report 1.
  event.clickCount = std::max(lastPress_.count, 1);
  return event;
}

void PointerInput::Raise(EventType type, const Ref<DisplayObject>& target, const Ref<DisplayObject>& related) {
  Event event = MakeEvent(type, *target);
  event.related = related;
  target->Dispatch(event);
}

}  // namespace display
