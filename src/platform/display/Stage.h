#pragma once

#include "platform/display/Container.h"
#include "platform/display/Picture.h"

namespace display {
struct StageState;
}

// The root of the display tree. It turns raw input into events, ticks the frames on the clock and paints what has
// changed. A window or a test feeds it; it needs neither.
class Stage : public Container {
 public:
  enum class Button { Left, Right };
  enum class TouchPhase { Begin, Move, End };
  enum class ScaleMode { None, Fit };

  // The run's one stage.
  static Stage& Get();
  ~Stage() override;

  // The size of the window, in its own points.
  double ViewWidth() const;
  double ViewHeight() const;
  void SetViewSize(double width, double height, double pixelRatio = 1);
  // With Fit, the design area fills the window in proportion, centred or anchored at the top left.
  void SetDesignSize(double width, double height);
  void SetScaleMode(ScaleMode mode);
  void SetAnchoredTopLeft(bool anchored);
  void SetLowQuality(bool low);

  double FrameRate() const;
  void SetFrameRate(double framesPerSecond);

  // In stage coordinates.
  Point Pointer() const;
  Ref<DisplayObject> Focus() const;
  void SetFocus(const Ref<DisplayObject>& object);
  // For what had the focus before something borrowed it, as a hot key's action does: a modal shade that has come over
  // it meanwhile does not refuse it, but keeps the keys from it until the shade goes.
  void GiveFocusBack(const Ref<DisplayObject>& object);
  void SetSystemCursorVisible(bool visible);
  // For a layout made for touch screens on a computer with a mouse: the left button is a finger from then on. Its
  // press, the moves while it is down and its release make a touch, with its tap, as on a touch screen; the right
  // button stays the mouse's, and so do moves with no button down.
  void SetMouseTouches(bool touches);

  // Raw input, in the window's points. A first touch also raises the mouse events that go with it, with the keys that
  // are held. A move that comes with the left button up lifts the mouse's finger, whose release the window missed.
  void InputMove(Point at, Modifiers keys = {}, bool isLeftDown = true);
  void InputPress(Point at, Button button = Button::Left, Modifiers keys = {});
  void InputRelease(Point at, Button button = Button::Left, Modifiers keys = {});
  void InputWheel(Point at, int notches, Modifiers keys = {});
  // The pointer has left the window; the mouse's finger lifts without a tap.
  void InputLeave();
  // The window has lost the input to another one; the mouse's finger lifts without a tap.
  void InputDeactivate();
  void InputTouch(TouchPhase phase, int id, Point at);
  // The system has taken the touches over: each finger, the mouse's too, lifts without a tap.
  void InputTouchCancel();
  // `text` is what the key types into an input field; nothing for a hot key. A key held down repeats its press.
  void InputKeyPress(int keyCode, QChar character = {}, Modifiers keys = {}, const QString& text = {},
                     bool isRepeat = false);
  void InputKeyRelease(int keyCode, QChar character = {}, Modifiers keys = {});
  void InputPreedit(const QString& text);

  // Repaints what has changed and gives the whole window's picture.
  const Picture& Render();
  bool NeedsRender() const;
  void InvalidateAll();

  // For the window and the tools: where a stage point lies in the window.
  Point ToWindow(Point global) const;
  // What a click at that stage point would reach; the stage itself when nothing is there.
  Ref<DisplayObject> TargetAt(Point global) const;
  display::StageState& State() const { return *state_; }

 private:
  Stage();

  std::unique_ptr<display::StageState> state_;
};
