#pragma once

#include "platform/display/PointerInput.h"

namespace display {

// Turns fingers into touch events and gestures. A finger that is alone also works the mouse.
class TouchInput {
 public:
  TouchInput(Stage& stage, PointerInput& pointer) : stage_(stage), pointer_(pointer) {}

  // In stage coordinates. The keys go with the mouse events of a finger that is alone.
  void Begin(int id, Point at, Modifiers keys = {});
  void Move(int id, Point at, Modifiers keys = {});
  void End(int id, Point at, Modifiers keys = {});
  // The system has taken the fingers for itself.
  void Cancel();
  // The next tap is a first one, however soon it comes.
  void EndTapSeries() { lastTap_.reset(); }

 private:
  struct Finger {
    int id = 0;
    Point start;
    Point at;
    WeakRef<DisplayObject> firstTarget;
    Trail trail;
  };

  struct Tap {
    Point at;
    std::int64_t time = 0;
  };

  Finger* Find(int id);
  void Cross(Finger& finger, const Ref<DisplayObject>& target);
  void RaiseGestures(Point before, Point after, Point other);
  void NoteTap(int id, Point start, Point at);
  static Event MakeEvent(EventType type, const DisplayObject& target, int id, Point at);
  static void Raise(EventType type, const Ref<DisplayObject>& target, int id, Point at);

  Stage& stage_;
  PointerInput& pointer_;
  std::vector<Finger> fingers_;
  bool isGesture_ = false;  // from a second finger's coming until all have gone
  std::optional<Tap> lastTap_;
};

}  // namespace display
