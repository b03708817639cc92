/*
 * Keeps weak references to the objects that listen for FRAME and runs their listeners at each tick
 * of one timer. Add starts the timer, and DropIdle stops it once no object is left.
 */
#include "platform/display/FrameTicker.h"

#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/display/Node.h"
#include "platform/display/Placement.h"

namespace display {

FrameTicker& FrameTicker::Get() { return PerRun<FrameTicker>(); }

FrameTicker::FrameTicker() { Clock::SetLatitude(RoundToInt(PeriodMs())); }

FrameTicker::~FrameTicker() {
  // An unfinished tween keeps its own object alive.
  const Turn turn;
  for (const auto& object : objects_) {
    if (object) object->Off(Event::FRAME);
  }
}

void FrameTicker::Add(DisplayObject& object) {
  // The flag keeps an object from being listed twice, however many listeners it adds.
  if (std::exchange(Node::Of(object).isTicking, true)) return;
  objects_.emplace_back(&object);
  if (!timer_.IsRunning()) timer_.Start(PeriodMs(), Weak([this] { Tick(); }));
}

void FrameTicker::SetRate(double framesPerSecond) {
  if (std::isnan(framesPerSecond) || framesPerSecond == rate_) return;
  rate_ = Clamp(framesPerSecond, 1, 1000 / Timer::MIN_DELAY_MS);
  timer_.SetDelay(PeriodMs());
  Clock::SetLatitude(RoundToInt(PeriodMs()));
}

void FrameTicker::Tick() {
  FetchWhatMovedLast();
  // A listener that is added during a frame first hears the next one.
  const ListenerId newest = Listeners::NewestId();
  // Listeners may add objects, which can move the vector's storage; hence the index and a count
  // fixed beforehand.
  for (size_t i = 0, count = objects_.size(); i < count; ++i) {
    // The strong reference keeps the object alive while its listeners run.
    const Ref<DisplayObject> object = objects_[i].Lock();
    if (!object) continue;
    Event event(Event::FRAME);
    event.target = event.current = object;
    Node::Of(*object).listeners.Run(event, false, newest);
  }
  DropIdle();
  onFrameEnded();
}

void FrameTicker::DropIdle() {
  std::erase_if(objects_, [](const WeakRef<DisplayObject>& weak) {
    const Ref<DisplayObject> object = weak.Lock();
    if (!object) return true;
    Node& node = Node::Of(*object);
    // Clearing the flag lets Add list the object again later.
    node.isTicking = node.listeners.Has(Event::FRAME);
    return !node.isTicking;
  });
  if (objects_.empty()) timer_.Stop();
}

}  // namespace display
