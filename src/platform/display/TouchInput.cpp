/*
 * Keeps a list of the fingers that are down and raises touch, tap and gesture events on whatever
 * lies beneath them. Begin, Move and End look up the target afresh, and Cross tells the objects
 * that the finger left or entered. While isGesture_ is false the pointer is worked too; once it is
 * set, there are no taps or clicks until a Begin finds no finger left.
 */
#include "platform/display/TouchInput.h"

namespace display {
namespace {

constexpr double MAX_TAP_TRAVEL = 20;
constexpr double DOUBLE_TAP_DISTANCE = 40;
constexpr int DOUBLE_TAP_MS = 400;

}  // namespace

void TouchInput::Begin(int id, Point at, Modifiers keys) {
  // An id that is still down is ended first, so the list does not hold it twice.
  if (Find(id)) End(id, at, keys);
  isGesture_ = !fingers_.empty();
  // The mouse arrives first, because that opens the controls on the way to their children.
  isGesture_ ? pointer_.Cancel() : pointer_.Move(at, keys);
  const Ref<DisplayObject> target = stage_.TargetAt(at);
  fingers_.push_back({id, at, at, target});
  Cross(fingers_.back(), target);
  Raise(Event::TOUCH_BEGIN, target, id, at);
  if (!isGesture_) pointer_.Press(at, Stage::Button::Left, keys);
}

void TouchInput::Move(int id, Point at, Modifiers keys) {
  Finger* finger = Find(id);
  if (!finger || finger->at == at) return;
  const Point before = std::exchange(finger->at, at);
  if (!isGesture_) pointer_.Move(at, keys);
  const Ref<DisplayObject> target = stage_.TargetAt(at);
  Cross(*finger, target);
  Raise(Event::TOUCH_MOVE, target, id, at);

  if (fingers_.size() < 2) return;
  if (id == fingers_[0].id) RaiseGestures(before, at, fingers_[1].at);
  if (id == fingers_[1].id) RaiseGestures(before, at, fingers_[0].at);
}

void TouchInput::End(int id, Point at, Modifiers keys) {
  Move(id, at, keys);
  // Asked again after Move, whose listeners may have cancelled the touches; an unknown id stops
  // here too.
  if (!Find(id)) return;
  Finger finger = *Find(id);
  std::erase_if(fingers_, [id](const Finger& other) { return other.id == id; });

  const Ref<DisplayObject> target = stage_.TargetAt(at);
  Raise(Event::TOUCH_END, target, id, at);
  // A tap needs the finger to end on the object it began on, however far it went; MAX_TAP_TRAVEL
  // counts just for DOUBLE_TAP.
  if (!isGesture_ && finger.firstTarget == target.Get()) Raise(Event::TAP, target, id, at);
  Cross(finger, nullptr);
  if (isGesture_) return;
  // What the touch's listeners have put under the finger must not be clicked by the same touch.
  pointer_.ReleaseOn(target);
  NoteTap(id, finger.start, at);
}

void TouchInput::Cancel() {
  // Set before the fingers end, so they raise TOUCH_END but no tap and no click.
  isGesture_ = true;
  pointer_.Cancel();
  while (!fingers_.empty()) End(fingers_.back().id, fingers_.back().at);
}

TouchInput::Finger* TouchInput::Find(int id) {
  const auto finger = std::ranges::find(fingers_, id, &Finger::id);
  return finger == fingers_.end() ? nullptr : &*finger;
}

void TouchInput::Cross(Finger& finger, const Ref<DisplayObject>& target) {
  const Trail::Crossing crossing = finger.trail.MoveTo(target);
  for (const auto& object : crossing.left) Raise(Event::TOUCH_LEAVE, object, finger.id, finger.at);
  for (const auto& object : crossing.entered) Raise(Event::TOUCH_ENTER, object, finger.id, finger.at);
}

void TouchInput::RaiseGestures(Point before, Point after, Point other) {
  const Point center = (after + other) / 2;
  const Ref<DisplayObject> target = stage_.TargetAt(center);
  Event pan = MakeEvent(Event::PAN, *target, 0, center);
  // One finger moved, so the centre moved half as far. With the other at (100, 0), a move from (0,
  // 0) to (-20, 0) pans by (-10, 0) and pinches by 120 / 100 = 1.2.
  pan.offset = (after - before) / 2;
  target->Dispatch(pan);

  Event pinch = MakeEvent(Event::PINCH, *target, 0, center);
  pinch.scale = (after - other).Length() / (before - other).Length();
  // Fingers on one point make the scale zero, infinite or not a number, and no pinch is raised.
  if (std::isnormal(pinch.scale) && pinch.scale != 1) target->Dispatch(pinch);
}

void TouchInput::NoteTap(int id, Point start, Point at) {
  // Taken out first, so a long swipe or a double tap ends the series: of taps at 0, 300 and 600 ms
  // on one spot, the second is a double tap and the third a first one.
  const std::optional<Tap> former = std::exchange(lastTap_, {});
  if ((at - start).Length() > MAX_TAP_TRAVEL) return;
  const std::int64_t now = Clock::Elapsed();
  if (former && now - former->time <= DOUBLE_TAP_MS && (at - former->at).Length() <= DOUBLE_TAP_DISTANCE) {
    return Raise(Event::DOUBLE_TAP, stage_.TargetAt(at), id, at);
  }
  lastTap_ = Tap{at, now};
}

Event TouchInput::MakeEvent(EventType type, const DisplayObject& target, int id, Point at) {
  Event event(type, type != Event::TOUCH_ENTER && type != Event::TOUCH_LEAVE);
  event.touchId = id;
  event.stage = at;
  event.local = target.GlobalToLocal(at);
  return event;
}

void TouchInput::Raise(EventType type, const Ref<DisplayObject>& target, int id, Point at) {
  Event event = MakeEvent(type, *target, id, at);
  target->Dispatch(event);
}

}  // namespace display
