/*
 * Keeps up to four objects as children and conceals all but the one that suits the pointer.
 * Pointer events set the hovered and pressed marks, ShownState picks an object from them and
 * ShowState applies the choice. Code that changes the states or the marks must therefore end with
 * ShowState.
 */
#include "platform/display/StateButton.h"

#include <climits>

#include "platform/display/HitTest.h"
#include "platform/display/Node.h"

using display::Node;

StateButton::StateButton(const Options& states) {
  GetNode().isSealed = true;
  SetStates(states);
}

const StateButton::Options& StateButton::States() const { return states_; }

void StateButton::SetStates(const Options& states) {
  const Turn turn;
  Node& node = GetNode();
  states_ = states;
  while (!node.children.empty()) node.children.back()->Detach();
  // All four are children, so the button has one size in every state.
  for (const auto& state : {states_.up, states_.over, states_.down, states_.hitArea}) {
    if (state) node.Attach(Node::Of(*state), INT_MAX);
  }
  ShowState();
}

bool StateButton::IsEnabled() const { return isEnabled_; }

void StateButton::SetEnabled(bool enabled) {
  if (std::exchange(isEnabled_, enabled) != enabled) InvalidatePointerShape();
  ShowState();
}

// A missing down falls back to over, and a missing over to up. A pressed button that the pointer
// has left shows up, because hovering is asked first.
Ref<DisplayObject> StateButton::ShownState() const {
  if (!isEnabled_ || !isHovered_) return states_.up;
  if (isPressed_ && states_.down) return states_.down;
  return states_.over ? states_.over : states_.up;
}

void StateButton::ShowState() {
  const Ref<DisplayObject> shown = ShownState();
  for (Node* state : GetNode().children) {
    // Compared by object, so a hit area that is also the shown state is not concealed.
    const bool conceal = shown != &state->object;
    if (std::exchange(state->isConcealed, conceal) != conceal) state->Mark(Node::MOVED);
  }
}

QStringList StateButton::PicturePaths() const {
  const Ref<DisplayObject> shown = ShownState();
  return shown ? Node::Of(*shown).AllPicturePaths() : QStringList();
}

void StateButton::TearDown() {
  SetStates({});
  DisplayObject::TearDown();
}

bool StateButton::HitsContent(Point local) const {
  return states_.hitArea && display::HitsShapes(Node::Of(*states_.hitArea), local);
}

void StateButton::HandleEvent(Event& event) {
  if (event.type == Event::ENTER || event.type == Event::LEAVE) {
    isHovered_ = event.type == Event::ENTER;
    // Crossing the edge can clear a press but not start one. Dragged out and back with the button
    // held, it shows down again; let go outside, it shows over.
    isPressed_ = isPressed_ && event.isButtonDown;
  } else if (event.type == Event::PRESS || event.type == Event::RELEASE) {
    isPressed_ = event.type == Event::PRESS;
  }
  ShowState();
}

PointerShape StateButton::PointerShapeAt(Point) const { return isEnabled_ ? PointerShape::Hand : PointerShape::Arrow; }
