// The test client's pointer and keyboard.

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/display/StageState.h"
#include "tools/scenario/Keyboard.h"
#include "tools/scenario/TestClient.h"

namespace {

// The same id goes with the begin, the moves and the end, which ties them together as one touch.
constexpr int FINGER = 1;
constexpr int DRAG_MOVES = 4;

// Input comes from the event loop, and what it starts runs before the next input does.
template <class F>
void Feed(F input) {
  Guarded(input);
  Clock::Advance(0);
}

// Locate gives stage coordinates, but the stage's input methods are fed window ones. Convert
// exactly once: ActWithPointer does it itself, while RightClick and Wheel, which bypass it, do it
// on their own.
Point InWindow(Point global) { return Stage::Get().ToWindow(global); }

// No time passes between two steps, yet their clicks are separate ones.
void EndClickSeries() {
  Stage::Get().State().pointer.EndClickSeries();
  Stage::Get().State().touches.EndTapSeries();
}

}  // namespace

// With no touch under way this is a mouse move, on a mobile system too; between a touch Press and
// its Release it moves the finger.
void TestClient::Hover(const Target& target, Modifiers keys) {
  const Point at = Locate(target);
  WhileHolding(keys, [&] { ActWithPointer(Phase::Move, at); });
}

void TestClient::Click(const Target& target, Modifiers keys) { Tap(target, keys, 1); }

void TestClient::DoubleClick(const Target& target, Modifiers keys) { Tap(target, keys, 2); }

// Feeds the mouse directly, whatever the system, since a touch has no right button. The move comes
// first so that the pointer is already at the target when the button goes down.
void TestClient::RightClick(const Target& target, Modifiers keys) {
  const Point at = InWindow(Locate(target));
  WhileHolding(keys, [&] {
    Feed([&] { Stage::Get().InputMove(at, heldKeys_); });
    Feed([&] { Stage::Get().InputPress(at, Stage::Button::Right, heldKeys_); });
    Feed([&] { Stage::Get().InputRelease(at, Stage::Button::Right, heldKeys_); });
  });
}

// Leaves the button or finger down for a later Hover or Release. The modifiers, however, go up
// again before this returns.
void TestClient::Press(const Target& target, Modifiers keys) {
  const Point at = Locate(target);
  EndClickSeries();
  WhileHolding(keys, [&] { ActWithPointer(Phase::Begin, at); });
}

void TestClient::Release(const Target& target, Modifiers keys) {
  const Point at = Locate(target);
  WhileHolding(keys, [&] {
    // A release sends no move of its own, so the pointer is brought there first. When it is there
    // already the move is left out, and press and release follow each other directly.
    if (at != Stage::Get().Pointer()) ActWithPointer(Phase::Move, at);
    ActWithPointer(Phase::End, at);
  });
}

void TestClient::Drag(const Target& from, const Target& to, Modifiers keys) {
  const Point start = Locate(from);
  // Both ends are located before the press, because Locate settles the client and the press itself
  // may change what is on the screen.
  const Point end = Locate(to);
  EndClickSeries();
  WhileHolding(keys, [&] {
    ActWithPointer(Phase::Begin, start);
    for (int left = DRAG_MOVES - 1; left >= 0; --left) {
      // Counting down makes the last move land exactly on `end`, as its offset is zero. From x = 0
      // to x = 100 the four moves go to 25, 50, 75 and 100.
      ActWithPointer(Phase::Move, end + (start - end) * left / DRAG_MOVES);
    }
    ActWithPointer(Phase::End, end);
  });
}

void TestClient::Wheel(const Target& target, int notches, Modifiers keys) {
  const Point at = InWindow(Locate(target));
  WhileHolding(keys, [&] {
    Feed([&] { Stage::Get().InputMove(at, heldKeys_); });
    // Each notch is an event of its own: -3 gives three events of -1, and 0 only moves the
    // pointer.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
      Feed([&] { Stage::Get().InputWheel(at, notches > 0 ? 1 : -1, heldKeys_); });
    }
  });
}

// Each character goes down and up before the next one. `keysDown_` is not touched, so a doubled
// letter is two fresh presses and not a repeat.
void TestClient::Type(const QString& text) {
  Boot();
  for (const QChar character : text) {
    Feed([&] { scenario::PressKey(scenario::KeyOf(character), heldKeys_); });
    Feed([&] { scenario::ReleaseKey(scenario::KeyOf(character), heldKeys_); });
  }
  Settle();
}

void TestClient::Key(const QString& combination) {
  KeyDown(combination);
  KeyUp(combination);
}

void TestClient::KeyDown(const QString& combination) {
  Boot();
  for (const auto key : scenario::KeysOf(combination)) {
    // `insert` reports false for a code already in the set, so a second KeyDown of the same key
    // without a KeyUp between them is fed as a repeat.
    const bool isRepeat = !keysDown_.insert(key.code).second;
    Feed([&] { scenario::PressKey(key, heldKeys_, isRepeat); });
  }
  Settle();
}

void TestClient::KeyUp(const QString& combination) {
  Boot();
  auto keys = scenario::KeysOf(combination);
  // Keys go up in the opposite order to KeyDown, so the one pressed last is released while those
  // before it are still held.
  std::ranges::reverse(keys);
  for (const auto key : keys) {
    keysDown_.erase(key.code);
    Feed([&] { scenario::ReleaseKey(key, heldKeys_); });
  }
  Settle();
}

// A finger carries no modifiers, so with them a mobile system gets the mouse.
bool TestClient::UsesTouch() const {
  return (options_.system == "AND" || options_.system == "IOS") && !options_.mouse &&
         scenario::KeysOf(heldKeys_).empty();
}

// The modifiers are fed as real key presses round the work, so the client sees them as key events
// too. Settling comes last, after the keys are up, and gives every pointer step its common ending.
void TestClient::WhileHolding(Modifiers keys, const std::function<void()>& work) {
  for (const auto key : scenario::KeysOf(keys)) Feed([&] { scenario::PressKey(key, heldKeys_); });
  work();
  for (const auto key : scenario::KeysOf(keys)) Feed([&] { scenario::ReleaseKey(key, heldKeys_); });
  Settle();
}

void TestClient::ActWithPointer(Phase phase, Point at) {
  Stage& stage = Stage::Get();
  const Point point = InWindow(at);
  // Finger or mouse is decided at the beginning and kept until the end. Modifiers that change in
  // the middle of a gesture cannot turn a touch into a mouse release.
  if (phase == Phase::Begin) isTouching_ = UsesTouch();
  if (isTouching_) {
    isTouching_ = phase != Phase::End;
    return Feed([&] { stage.InputTouch(phase, FINGER, point); });
  }
  // For the mouse, a beginning is a move and then a press, a move is just that, and an end is the
  // release alone.
  if (phase != Phase::End) Feed([&] { stage.InputMove(point, heldKeys_); });
  if (phase == Phase::Begin) Feed([&] { stage.InputPress(point, Stage::Button::Left, heldKeys_); });
  if (phase == Phase::End) Feed([&] { stage.InputRelease(point, Stage::Button::Left, heldKeys_); });
}

void TestClient::Tap(const Target& target, Modifiers keys, int times) {
  const Point at = Locate(target);
  // The series is ended once, before the loop and not inside it, so the two clicks of DoubleClick
  // can count as one series while those of an earlier step stay apart.
  EndClickSeries();
  WhileHolding(keys, [&] {
    for (int time = 0; time < times; ++time) {
      ActWithPointer(Phase::Begin, at);
      ActWithPointer(Phase::End, at);
    }
  });
}
