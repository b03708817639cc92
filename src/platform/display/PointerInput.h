#pragma once

#include "platform/base/Clock.h"
#include "platform/display/Stage.h"

namespace display {

class KeyboardFocus;
class View;

// The object under a pointer or a finger, and its ancestors.
class Trail {
 public:
  struct Crossing {
    std::vector<Ref<DisplayObject>> left;     // innermost first
    std::vector<Ref<DisplayObject>> entered;  // outermost first
  };

  Ref<DisplayObject> Target() const { return path_.empty() ? nullptr : path_.front().Lock(); }
  Crossing MoveTo(const Ref<DisplayObject>& target);

 private:
  std::vector<WeakRef<DisplayObject>> path_;
};

// Turns what the mouse does into events. Points are in stage coordinates.
class PointerInput : public Object {
 public:
  PointerInput(Stage& stage, const View& view, KeyboardFocus& focus) : stage_(stage), view_(view), focus_(focus) {}

  void Move(Point at, Modifiers keys);
  void Press(Point at, Stage::Button button, Modifiers keys);
  void Release(Point at, Stage::Button button, Modifiers keys);
  void ReleaseOn(const Ref<DisplayObject>& target);
  void Wheel(Point at, int notches, Modifiers keys);
  void Leave();
  // Ends a press without a click, as if the pointer had left the window and the button had come up there.
  void Cancel();
  // The next press is a first one, however soon it comes.
  void EndClickSeries() { lastPress_.count = 0; }
  // The tree has changed, so something else may lie under the pointer.
  void LookAgainSoon();

  Point Position() const { return position_; }
  Ref<DisplayObject> Target() const { return trail_.Target(); }
  PointerShape Shape() const;

  void StartDrag(DisplayObject& object, const std::optional<Rect>& within, bool lockCenter);
  void StopDrag(const DisplayObject& object);

 private:
  struct Drag {
    WeakRef<DisplayObject> object;
    Point grip;  // from the pointer to the object's position
    std::optional<Rect> within;
  };

  struct LastPress {
    WeakRef<DisplayObject> target;
    Point at;
    std::int64_t time = 0;
    int count = 0;
  };

  // A release acts only where its press landed: on its target when it was pressed, else on what holds both, and on
  // the stage alone when the press landed on what is gone or landed nowhere.
  Ref<DisplayObject> WhereReleaseActs(const Ref<DisplayObject>& target, const Ref<DisplayObject>& pressed) const;
  // Gives the target there.
  Ref<DisplayObject> Arrive(Point at, Modifiers keys);
  void FollowWithDragged();
  void TellPressedField(EventType type, const Ref<DisplayObject>& target) const;
  void Hover();
  void Cross(const Ref<DisplayObject>& target);
  Event MakeEvent(EventType type, const DisplayObject& target) const;
  void Raise(EventType type, const Ref<DisplayObject>& target, const Ref<DisplayObject>& related = {});

  Stage& stage_;
  const View& view_;
  KeyboardFocus& focus_;
  Point position_;
  Modifiers keys_;
  bool isInWindow_ = false;
  bool isButtonDown_ = false;
  Trail trail_;
  LastPress lastPress_;
  WeakRef<DisplayObject> rightPressed_;
  Drag drag_;
  Timer lookAgain_;
};

}  // namespace display
