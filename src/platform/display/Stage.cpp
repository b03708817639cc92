/*
 * Takes input and settings from the window, hands them to the parts in StageState and tells the
 * window when to paint again. Input that carries a point is mapped to stage coordinates first,
 * then goes to the pointer or the touches; keys go to the focus. NoteChange calls onNeedsRender at
 * once or leaves that to EndFrame, which the frame ticker runs. Render clears those marks and
 * paints the tree through the view.
 */
#include "platform/display/Stage.h"

#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/display/FrameTicker.h"
#include "platform/display/HitTest.h"
#include "platform/display/Node.h"
#include "platform/display/StageState.h"

using display::View;

namespace {

constexpr double MAX_VIEW_SIDE = 16384;

struct StageHolder {
  Ref<Stage> stage;
};

// Stores one setting of the view and invalidates everything if it differs. The result tells
// SetViewSize whether to raise RESIZE.
template <class T>
bool ChangeView(Stage& stage, T View::Settings::*setting, const T& value) {
  if (std::exchange(stage.State().view.settings.*setting, value) == value) return false;
  stage.InvalidateAll();
  return true;
}

Event KeyEvent(EventType type, int keyCode, QChar character, Modifiers keys) {
  Event event(type, true);
  event.keyCode = keyCode;
  event.character = character;
  event.keys = keys;
  return event;
}

// The finger that the left button is where the mouse touches; no touch screen gives a negative id.
constexpr int MOUSE_FINGER = -1;

// The cursor, hovering and drags are shown at once, not with the next frame.
class InputScope {
 public:
  // A count, not a flag, so that input raised from within a listener does not end the outer scope
  // early.
  explicit InputScope(display::StageState& state) : state_(state) { ++state_.inputDepth; }
  InputScope(const InputScope&) = delete;
  ~InputScope() { --state_.inputDepth; }

 private:
  display::StageState& state_;
};

// The mouse's finger lifts without a tap: the window no longer sees the button that holds it down.
void LiftMouseFinger(display::StageState& state) {
  // The mark is cleared before Cancel runs listeners, so a nested call finds nothing left to lift.
  if (std::exchange(state.isMouseTouching, false)) state.touches.Cancel();
}

}  // namespace

// The first change after a painting sets needsRender and later ones return early, so the window is
// called once. The exception is input while a change waits for its frame: it clears waitsForFrame
// and calls at once, and EndFrame then stays silent.
void display::StageState::NoteChange(bool isReachable) {
  // Ahead of the early return, so the pointer hears of changes that need no second call to the
  // window.
  if (isReachable) pointer.LookAgainSoon();
  const bool isInput = inputDepth > 0;
  if (needsRender && !(waitsForFrame && isInput)) return;
  needsRender = true;
  waitsForFrame = !isInput && FrameTicker::Get().IsRunning();
  if (!waitsForFrame) onNeedsRender(false);
}

void display::StageState::EndFrame() {
  if (std::exchange(waitsForFrame, false)) onNeedsRender(true);
}

Stage& Stage::Get() {
  Ref<Stage>& stage = PerRun<StageHolder>().stage;
  if (!stage) stage = Adopt(new Stage());
  return *stage;
}

Stage::Stage() : state_(std::make_unique<display::StageState>(*this)) {
  GetNode().stage = state_.get();
  GetNode().isOnStage = true;
  display::FrameTicker::Get().onFrameEnded = Weak([this] { state_->EndFrame(); });
}

// state_ is destroyed before the Container base, so the node must let go of it here.
Stage::~Stage() { GetNode().stage = nullptr; }

double Stage::ViewWidth() const { return state_->view.settings.size.x; }

double Stage::ViewHeight() const { return state_->view.settings.size.y; }

// Both values are stored before RESIZE goes out, so its listeners see the new ratio with the new
// size. A new ratio alone invalidates the stage without the event. A width of 0 becomes 1, and one
// of 20000 becomes 16384.
void Stage::SetViewSize(double width, double height, double pixelRatio) {
  ChangeView(*this, &View::Settings::pixelRatio, Clamp(pixelRatio, 0.25, 8));
  const Point size(Clamp(width, 1, MAX_VIEW_SIDE), Clamp(height, 1, MAX_VIEW_SIDE));
  if (ChangeView(*this, &View::Settings::size, size)) Dispatch(Event::RESIZE);
}

void Stage::SetDesignSize(double width, double height) {
  ChangeView(*this, &View::Settings::designSize, Point(width, height));
}

void Stage::SetScaleMode(ScaleMode mode) { ChangeView(*this, &View::Settings::scaleMode, mode); }

void Stage::SetAnchoredTopLeft(bool anchored) { ChangeView(*this, &View::Settings::isAnchoredTopLeft, anchored); }

void Stage::SetLowQuality(bool low) { ChangeView(*this, &View::Settings::isLowQuality, low); }

double Stage::FrameRate() const { return display::FrameTicker::Get().Rate(); }

void Stage::SetFrameRate(double framesPerSecond) { display::FrameTicker::Get().SetRate(framesPerSecond); }

Point Stage::Pointer() const { return state_->pointer.Position(); }

Ref<DisplayObject> Stage::Focus() const { return state_->focus.Holder(); }

void Stage::SetFocus(const Ref<DisplayObject>& object) { state_->focus.Give(object); }

void Stage::GiveFocusBack(const Ref<DisplayObject>& object) { state_->focus.GiveBack(object); }

void Stage::SetSystemCursorVisible(bool visible) {
  if (std::exchange(state_->isSystemCursorVisible, visible) != visible) state_->NoteChange();
}

// Turning it on with the button already down makes no finger of it: only a press sets
// isMouseTouching, so that release still goes to the pointer.
void Stage::SetMouseTouches(bool touches) {
  state_->doesMouseTouch = touches;
  if (!touches) LiftMouseFinger(*state_);
}

void Stage::InputMove(Point at, Modifiers keys, bool isLeftDown) {
  const InputScope input(*state_);
  const Point global = state_->view.FromWindow(at);
  if (!isLeftDown) LiftMouseFinger(*state_);
  if (state_->isMouseTouching) return state_->touches.Move(MOUSE_FINGER, global, keys);
  state_->pointer.Move(global, keys);
}

void Stage::InputPress(Point at, Button button, Modifiers keys) {
  const InputScope input(*state_);
  const Point global = state_->view.FromWindow(at);
  if (button == Button::Left && state_->doesMouseTouch) {
    state_->isMouseTouching = true;
    return state_->touches.Begin(MOUSE_FINGER, global, keys);
  }
  state_->pointer.Press(global, button, keys);
}

void Stage::InputRelease(Point at, Button button, Modifiers keys) {
  const InputScope input(*state_);
  const Point global = state_->view.FromWindow(at);
  // Asks whether a mouse touch is under way, not whether the mouse touches now, so a release
  // follows its press even if the setting changed between them. The button is tested first, or a
  // right release would clear the mark.
  if (button == Button::Left && std::exchange(state_->isMouseTouching, false)) {
    return state_->touches.End(MOUSE_FINGER, global, keys);
  }
  state_->pointer.Release(global, button, keys);
}

void Stage::InputWheel(Point at, int notches, Modifiers keys) {
  const InputScope input(*state_);
  state_->pointer.Wheel(state_->view.FromWindow(at), notches, keys);
}

void Stage::InputLeave() {
  const InputScope input(*state_);
  LiftMouseFinger(*state_);
  state_->pointer.Leave();
}

void Stage::InputDeactivate() {
  const InputScope input(*state_);
  LiftMouseFinger(*state_);
}

void Stage::InputTouch(TouchPhase phase, int id, Point at) {
  const InputScope input(*state_);
  const Point global = state_->view.FromWindow(at);
  switch (phase) {
    case TouchPhase::Begin:
      return state_->touches.Begin(id, global);
    case TouchPhase::Move:
      return state_->touches.Move(id, global);
    case TouchPhase::End:
      return state_->touches.End(id, global);
  }
}

void Stage::InputTouchCancel() {
  const InputScope input(*state_);
  state_->isMouseTouching = false;
  state_->touches.Cancel();
}

void Stage::InputKeyPress(int keyCode, QChar character, Modifiers keys, const QString& text, bool isRepeat) {
  const InputScope input(*state_);
  if (!state_->focus.TakesPress(keyCode, isRepeat)) return;
  Event event = KeyEvent(Event::KEY_PRESS, keyCode, character, keys);
  event.text = text;
  state_->focus.Send(event);
}

void Stage::InputKeyRelease(int keyCode, QChar character, Modifiers keys) {
  const InputScope input(*state_);
  Event event = KeyEvent(Event::KEY_RELEASE, keyCode, character, keys);
  state_->focus.Send(event);
}

void Stage::InputPreedit(const QString& text) {
  const InputScope input(*state_);
  Event event(Event::PREEDIT);
  event.text = text;
  state_->focus.Send(event);
}

const Picture& Stage::Render() {
  // Cleared before painting, so a change noted while the view paints asks for another picture
  // instead of being wiped out.
  state_->StartPainting();
  return state_->view.Render(GetNode());
}

bool Stage::NeedsRender() const { return state_->needsRender; }

void Stage::InvalidateAll() {
  state_->view.DamageAll();
  GetNode().Mark(display::Node::MOVED);
}

Point Stage::ToWindow(Point global) const { return state_->view.ToWindow().Map(global); }

// Never null: where nothing is found the stage itself stands in, and TouchInput relies on this
// when it dispatches to the result unchecked.
Ref<DisplayObject> Stage::TargetAt(Point global) const {
  const display::Node* target = display::FindTarget(GetNode(), global);
  return &(target ? *target : GetNode()).object;
}
