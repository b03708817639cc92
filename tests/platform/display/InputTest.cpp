/*
 * Checks how the stage turns raw pointer, key and touch input into events, focus, hover and
 * redraws. The tests feed the stage through its Input methods and move the Clock by hand, so waits
 * such as the double-click time or a frame's period pass exactly when told. An EventLog collects
 * what the watched objects heard, in order, and Take empties it for the next step. The later tests
 * are about the keyboard focus: Tab, shades that cover fields, and where the focus goes when its
 * holder disappears.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <functional>

#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/FrameTicker.h"
#include "platform/display/Keys.h"
#include "platform/display/Node.h"
#include "platform/display/StageState.h"
#include "platform/display/StateButton.h"
#include "platform/text/TextField.h"
#include "tests/platform/display/Boxes.h"

namespace {

// Can hold the focus and takes typed text, which makes it a field to which the focus returns when
// a window above goes.
class Field : public Container {
  bool IsFocusable() const override { return true; }
  bool AcceptsText() const override { return true; }
};

// Can hold the focus but takes no text, like a text that is only read or a window that hears keys.
class Pane : public Container {
  bool IsFocusable() const override { return true; }
};

class Input : public testing::Test {
 protected:
  // The clock stands still in between, so two clicks in a row at one place make a double click.
  void Click(Point at) {
    stage.InputPress(at);
    stage.InputRelease(at);
  }

  // Drawn with a clear fill: nothing is seen, yet the rectangle takes the pointer. It covers x
  // from 60 to 80 in the window, so (65, y + 5) hits it.
  Ref<Field> AddField(const QString& name, double y) {
    auto field = window->AddChild(New<Field>(), 60, y);
    field->SetName(name);
    field->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
    return field;
  }

  // Members are built in the order they are declared, so the stage comes before the boxes placed
  // on it, and the window before its two children.
  Stage& stage = Stage::Get();
  EventLog log;
  Ref<Container> window = AddBox(stage, "window", {0, 0, 100, 100});
  Ref<Container> left = AddBox(*window, "left", {0, 0, 20, 20});
  Ref<Container> right = AddBox(*window, "right", {30, 0, 20, 20});
};

TEST_F(Input, EventsGoDownAndBubbleUntilStopped) {
  // The capturing listener hears the press on its way down to the left box, so the window is
  // logged both before and after it.
  log.Watch(*window, {Event::PRESS}, {.capture = true});
  log.Watch(*window, {Event::PRESS, Event::CLICK, Event::DOUBLE_CLICK});
  log.Watch(*left, {Event::PRESS});
  Click({5, 5});
  EXPECT_EQ(log.Take(), "window:press left:press window:press window:click");

  // Priority 1 puts this before the log's own listener on the box. StopNow silences that one and
  // the way up, leaving the window's capturing listener.
  left->On(Event::PRESS, [](Event& event) { event.StopNow(); }, {.priority = 1});
  Click({5, 5});
  // The second click of the series arrives as a click and then a double click.
  EXPECT_EQ(log.Take(), "window:press window:click window:doubleClick");

  // Pressed on one box and released on the other, it makes no click.
  stage.InputPress({5, 5});
  stage.InputRelease({35, 5});
  EXPECT_EQ(log.Take(), "window:press");
}

TEST_F(Input, AReleaseActsOnlyWhereItsPressLanded) {
  const auto other = AddBox(stage, "other", {200, 0, 50, 50});
  // The window is logged together with its children, so the table shows both where a release lands
  // and how far up it is heard.
  for (const auto& box : {window, left, right, other}) log.Watch(*box, {Event::RELEASE, Event::RIGHT_RELEASE});
  struct Case {
    Point press, release;
    const char* heard;
  } cases[] = {
      {{5, 5}, {5, 5}, "left:release window:release"},
      {{5, 5}, {35, 5}, "window:release"},  // what holds both hears it, not where it lands
      {{205, 5}, {35, 5}, ""},              // begun in another window, it reaches none
      {{80, 80}, {205, 5}, ""},
  };
  for (const Case& each : cases) {
    stage.InputPress(each.press);
    stage.InputRelease(each.release);
    // All cases run at one moment of the clock, and without this a press could count as the second
    // of a double click.
    stage.State().pointer.EndClickSeries();
    EXPECT_EQ(log.Take(), each.heard) << each.press.x << " to " << each.release.x;
  }
  stage.InputPress({5, 5}, Stage::Button::Right);
  stage.InputRelease({35, 5}, Stage::Button::Right);
  EXPECT_EQ(log.Take(), "window:rightRelease");
}

TEST_F(Input, TheSecondPressOfADoubleClickWhoseFirstTookItsTargetAwayActsNowhere) {
  const auto under = AddBox(stage, "under", {0, 0, 100, 100});
  // Adding the window once more brings it in front of what was just put under it.
  stage.AddChild(window);
  // The first release takes the window away, so the second press falls on what lay below, though
  // the player meant the window.
  left->On(Event::RELEASE, left->Weak([this] { window->Destroy(); }));
  log.Watch(*under, {Event::PRESS, Event::RELEASE, Event::CLICK});
  Click({5, 5});
  Click({5, 5});
  EXPECT_EQ(log.Take(), "");
  // Past the double-click time the press starts a new series and reaches the box below as usual.
  Clock::Advance(1000);
  Click({5, 5});
  EXPECT_EQ(log.Take(), "under:press under:release under:click");
}

TEST_F(Input, TheWheelScrollsAViewWhereverThePointerIsOverIt) {
  const auto view = window->AddChild(New<Container>(), 0, 40);
  view->SetName("view");
  // The view starts at y = 40 and shows 50 of its height, so (60, 80) is inside it though no row
  // is there, and (60, 95) is below it.
  view->SetClip(Rect(0, 0, 100, 50));
  AddBox(*view, "row", {0, 0, 20, 10});
  log.Watch(*view, {Event::WHEEL});
  log.Watch(*window, {Event::WHEEL, Event::PRESS});
  stage.InputWheel({5, 45}, -1);
  EXPECT_EQ(log.Take(), "view:wheel window:wheel");
  stage.InputWheel({60, 80}, -1);  // between its rows
  EXPECT_EQ(log.Take(), "view:wheel window:wheel");
  stage.InputWheel({60, 95}, -1);  // below what it shows
  EXPECT_EQ(log.Take(), "window:wheel");
  Click({60, 80});  // the rest of the pointer reaches what lies below, as before
  EXPECT_EQ(log.Take(), "window:press");
}

TEST_F(Input, DeafObjectsPassThePointerOn) {
  // The picture is 150 wide and the window's box 100, so (120, 5) lies on the picture alone; a
  // bitmap passes the pointer on to its parent, and the window is the target.
  const auto icon = window->AddChild(New<Bitmap>(Picture(150, 10)));
  EXPECT_EQ(stage.TargetAt({5, 5}), left);
  EXPECT_EQ(stage.TargetAt({120, 5}), window);
  // The list of objects under a point does name the picture, deaf or not.
  EXPECT_EQ(window->ObjectsUnderPoint({5, 5}), (std::vector<Ref<DisplayObject>>{left, icon}));

  const auto veil = stage.AddChild(New<Container>());
  veil->Draw().AddCircle({10, 10}, 10, Fill::Clear());
  EXPECT_EQ(stage.TargetAt({10, 10}), veil);
  // The corner of the circle's bounding square is about 12.7 from its centre, outside the radius
  // of 10, so the left box below is hit.
  EXPECT_EQ(stage.TargetAt({1, 1}), left);
  veil->IgnoreMouse();
  window->SetChildrenMouseEnabled(false);
  // With its children closed to the pointer the window answers for the left box.
  EXPECT_EQ(stage.TargetAt({10, 10}), window);
  window->SetClip(Rect(0, 0, 8, 8));
  // The clip ends at 8, so the point is no longer on the window and falls to the stage.
  EXPECT_EQ(stage.TargetAt({10, 10}), &stage);
}

TEST_F(Input, AListenerForThePointerMakesADeafObjectTakeIt) {
  const auto icon = window->AddChild(New<Bitmap>(Picture(10, 10)), 60, 60);
  icon->SetName("icon");
  const auto label = window->AddChild(New<Container>(), 60, 80);
  label->Draw().AddRect({0, 0, 10, 10}, Fill::Clear());
  label->IgnoreMouse();
  const auto quiet = window->AddChild(New<Bitmap>(Picture(10, 10)), 80, 60);
  // A listener for keys does not count: this picture stays deaf, and the window is found at its
  // place.
  quiet->On(Event::KEY_PRESS, [](Event&) {});
  log.Watch(*icon, {Event::PRESS, Event::ENTER});
  // Listening for links is enough for the label to take the pointer again, although IgnoreMouse
  // was called before.
  log.Watch(*label, {Event::LINK});
  Click({65, 65});
  Click({65, 85});
  EXPECT_EQ(stage.TargetAt({65, 85}), label);
  EXPECT_EQ(stage.TargetAt({85, 65}), window);
  EXPECT_EQ(log.Take(), "icon:enter icon:press");

  // Made deaf afterwards, as a disabled control is, it stays so.
  icon->SetMouseEnabled(false);
  EXPECT_EQ(stage.TargetAt({65, 65}), window);
}

TEST_F(Input, ADisabledObjectAndAllThatItHoldsTakeNoInput) {
  // The form starts at (50, 10) and its field 10 further in, so the field covers (60, 20) to (80,
  // 30) and is hit at (65, 25).
  const auto form = window->AddChild(New<Container>(), 50, 10);
  form->SetName("form");
  const auto field = form->AddChild(New<Field>(), 10, 10);
  field->SetName("field");
  field->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  const auto other = AddField("other", 70);
  log.Watch(*window, {Event::PRESS});
  log.Watch(*field, {Event::PRESS});
  field->TakeFocus();

  form->SetInputEnabled(false);
  EXPECT_FALSE(field->IsInputEnabled());
  // Disabling the form takes the focus from the field inside it at once.
  EXPECT_FALSE(field->HasFocus());
  Click({65, 25});
  // The press passes through the disabled form and is heard by the window behind it alone.
  EXPECT_EQ(log.Take(), "window:press");
  field->TakeFocus();
  EXPECT_FALSE(field->HasFocus());
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), other);
  stage.InputKeyPress(KEY_TAB);
  // The field in the disabled form is no stop for Tab, so the focus has nowhere else to go.
  EXPECT_EQ(stage.Focus(), other);

  form->SetInputEnabled(true);
  Click({65, 25});
  EXPECT_EQ(log.Take(), "field:press window:press");
  EXPECT_TRUE(field->HasFocus());
}

TEST_F(Input, HoverFollowsThePointerAndTheTree) {
  log.Watch(*window, {Event::ENTER, Event::LEAVE, Event::OVER, Event::OUT});
  log.Watch(*right, {Event::ENTER, Event::LEAVE});
  stage.InputMove({5, 5});
  EXPECT_EQ(log.Take(), "window:enter window:over");
  stage.InputMove({35, 5});
  // Over and out come up from the children, so the window hears both as the pointer goes from one
  // child to the other; it hears no enter or leave, as the pointer stays within it.
  EXPECT_EQ(log.Take(), "window:out right:enter window:over");

  right->RemoveFromParent();
  // The tree has changed under a still pointer, and the stage looks again after a short wait. The
  // removed box hears its leave, but is no longer in the window, so its out does not come up
  // there.
  Clock::Advance(50);
  EXPECT_EQ(log.Take(), "right:leave window:over");
  stage.InputLeave();
  EXPECT_EQ(log.Take(), "window:out window:leave");
}

TEST_F(Input, OnlyWhatThePointerCanReachMakesItLookAgain) {
  const auto snow = stage.AddChild(New<Container>());
  snow->IgnoreMouse();
  const auto flake = AddBox(*snow, "flake", {0, 0, 5, 5});
  stage.InputMove({5, 5});
  // Lets the look caused by the setup pass, so that the count taken below stands still.
  Clock::Advance(50);
  log.Watch(*right, {Event::ENTER});
  const int pending = Clock::PendingCount();
  flake->MoveTo(40, 40);
  // The flake lies in a container that passes the pointer on, so its move cannot change the target
  // and orders no new look.
  EXPECT_EQ(Clock::PendingCount(), pending);
  right->MoveTo(0, 0);
  // The right box takes the pointer, so its move orders one look, which then finds it under the
  // pointer.
  EXPECT_EQ(Clock::PendingCount(), pending + 1);
  Clock::Advance(50);
  EXPECT_EQ(log.Take(), "right:enter");
}

// While frames come, what the pointer is over is looked for again with the frame nearest a period after the change, in
// the same waking of the program, and not a period after the change between two frames.
TEST_F(Input, WhileFramesComeThePointerLooksAgainWithAFrame) {
  std::int64_t lastFrame = -1;
  const auto ticking = stage.AddChild(New<Container>());
  // Having a listener for frames makes them come, and this one notes when the last of them came.
  ticking->On(Event::FRAME, ticking->Weak([&lastFrame] { lastFrame = Clock::Elapsed(); }));
  stage.InputMove({5, 5});
  Clock::Advance(100);
  while (lastFrame != Clock::Elapsed()) Clock::Advance(1);
  log.Watch(*right, {Event::ENTER});
  // The clock counts whole milliseconds, so the period is rounded to them.
  const auto period = static_cast<std::int64_t>(std::lround(display::FrameTicker::Get().PeriodMs()));
  Clock::Advance(10);
  right->MoveTo(0, 0);
  // The change came 10 after a frame, and 10 + (period - 11) is one short of the next frame, so
  // nothing may be heard yet. A wait of a full period from the change would end 10 too late.
  Clock::Advance(period - 11);
  EXPECT_EQ(log.Take(), "");
  Clock::Advance(1);
  EXPECT_EQ(log.Take(), "right:enter");
  EXPECT_EQ(lastFrame, Clock::Elapsed());
}

TEST_F(Input, LettingChildrenTakeThePointerOrNotMakesItLookAgain) {
  const auto panel = window->AddChild(New<Container>(), 60, 60);
  // Closes the panel's children to the pointer as well, so the box inside hears nothing at first.
  panel->IgnoreMouse();
  const auto inner = AddBox(*panel, "inner", {0, 0, 10, 10});
  log.Watch(*inner, {Event::ENTER, Event::LEAVE});
  stage.InputMove({65, 65});
  Clock::Advance(50);
  EXPECT_EQ(log.Take(), "");
  // Nothing has moved here: opening or closing the children is itself a reason to look again.
  panel->SetChildrenMouseEnabled(true);
  Clock::Advance(50);
  EXPECT_EQ(log.Take(), "inner:enter");
  panel->SetChildrenMouseEnabled(false);
  Clock::Advance(50);
  EXPECT_EQ(log.Take(), "inner:leave");
}

TEST_F(Input, OneClickReachesThroughControlsThatOpenOnEntering) {
  const auto inner = AddBox(*left, "inner", {0, 0, 10, 10});
  // The window and the left box each open their children as the pointer enters. The window has to
  // open before the left box is found, and that one before the inner box, so a press must go on
  // looking until its target stays the same.
  for (const auto& control : {window, left}) {
    control->SetChildrenMouseEnabled(false);
    control->On(Event::ENTER, [](Event& event) { event.current.As<Container>()->SetChildrenMouseEnabled(true); });
  }
  log.Watch(*inner, {Event::CLICK});
  Click({5, 5});
  EXPECT_EQ(log.Take(), "inner:click");
}

TEST_F(Input, AButtonShowsItsStates) {
  // Every state has its number in the lowest byte of its colour, so one rendered pixel tells which
  // is shown.
  const auto state = [](Color color) { return New<Bitmap>(Picture(10, 10, color)); };
  const auto up = state(0xFF000001);
  const auto button = stage.AddChild(New<StateButton>({up, state(0xFF000002), state(0xFF000003), up}));
  const auto shown = [&] { return stage.Render().Pixel(5, 5) & 0xFF; };
  EXPECT_EQ(shown(), 1);
  stage.InputMove({5, 5});
  EXPECT_EQ(shown(), 2);
  stage.InputPress({5, 5});
  EXPECT_EQ(shown(), 3);
  // Released away from the button, which goes back to its first state.
  stage.InputRelease({50, 50});
  EXPECT_EQ(shown(), 1);
  stage.InputMove({5, 5});
  EXPECT_EQ(shown(), 2);
  button->SetEnabled(false);
  // The pointer is still on it, yet a disabled button shows its first state.
  EXPECT_EQ(shown(), 1);
}

// The window works out the pointer's shape again only when the object under it has been placed again since.
TEST_F(Input, WhatChangesOnlyThePointersShapePlacesTheObjectAgain) {
  const auto up = New<Bitmap>(Picture(20, 10, 0xFF000001));
  const auto button = window->AddChild(New<StateButton>({up, {}, {}, up}), 0, 60);
  const auto field = window->AddChild(New<TextField>(), 40, 60);
  field->Resize(30, 20);
  field->SetText("text");
  button->SetName("button");
  field->SetName("field");
  // Each row has the object, how to turn it on and off, and the pointer's shape for both.
  const std::tuple<Ref<DisplayObject>, std::function<void(bool)>, PointerShape, PointerShape> cases[] = {
      {button, [&](bool on) { button->SetEnabled(on); }, PointerShape::Hand, PointerShape::Arrow},
      {field, [&](bool on) { field->SetSelectable(on); }, PointerShape::Text, PointerShape::Arrow},
  };
  for (const auto& [object, turn, onShape, offShape] : cases) {
    const Point at = object->LocalToGlobal({5, 5});
    stage.InputMove(at);
    stage.Render();
    // A wrong target would make the shapes below say nothing about the object, so the test stops
    // here.
    ASSERT_EQ(stage.State().pointer.Target(), object);
    // Both objects start turned on, so off comes first and each turn is a real change.
    for (const bool on : {false, true}) {
      // The count is taken before the turn; a new render must raise it, since that tells the
      // window to work out the shape again.
      const unsigned placings = display::Node::Of(*object).placed.placings;
      turn(on);
      EXPECT_TRUE(stage.NeedsRender()) << object->Name().toStdString();
      stage.Render();
      EXPECT_NE(display::Node::Of(*object).placed.placings, placings) << object->Name().toStdString();
      EXPECT_EQ(stage.State().pointer.Shape(), on ? onShape : offShape);
    }
  }
}

TEST_F(Input, WhileFramesComeOnlyWhatInputChangesIsShownAtOnce) {
  // What the window hears, true for the end of a frame.
  std::vector<bool> told;
  stage.State().onNeedsRender = window->Weak([&told](bool isFrameOver) { told.push_back(isFrameOver); });
  const auto take = [&told] { return std::exchange(told, {}); };
  right->On(Event::ENTER, right->Weak([this] { right->SetAlpha(0.5); }));
  left->On(Event::PRESS, left->Weak([this] { left->SetAlpha(0.5); }));
  // The other kinds of input, wherever they land, change what the stage shows.
  const auto marker = AddBox(stage, "marker", {200, 200, 10, 10});
  // Each of these events flips the marker between two alphas, so every one of them leaves
  // something new to show.
  for (const EventType type : {Event::RELEASE, Event::WHEEL, Event::LEFT_WINDOW, Event::TOUCH_BEGIN, Event::KEY_PRESS,
                               Event::KEY_RELEASE, Event::PREEDIT}) {
    stage.On(type, marker->Weak([marker] { marker->SetAlpha(marker->Alpha() == 1 ? 0.5 : 1); }));
  }
  // Settles the drawing of the setup, so that the next change is reported as a new one.
  stage.Render();

  left->SetX(1);
  EXPECT_EQ(take(), std::vector{false}) << "without frames every change is shown at once";
  stage.Render();

  // From here on frames come, and each of them moves the window and so gives its end something to
  // show.
  window->On(Event::FRAME, window->Weak([this] { window->SetY(window->Y() + 1); }));
  // Rounded up, so that advancing by it surely reaches the next frame.
  const auto period = static_cast<std::int64_t>(std::ceil(display::FrameTicker::Get().PeriodMs()));
  Clock::Advance(period);
  EXPECT_EQ(take(), std::vector{true}) << "a frame is shown as it ends";
  stage.Render();

  left->SetX(2);
  Clock::Advance(period / 2);
  EXPECT_TRUE(take().empty()) << "a change between frames waits";
  // Halving an odd period loses one millisecond, and the added one makes up for it.
  Clock::Advance(period / 2 + 1);
  EXPECT_EQ(take(), std::vector{true}) << "and is shown with the next frame, once";
  stage.Render();

  const struct {
    const char* name;
    std::function<void()> input;
  } inputs[] = {
      {"hover",
       [this] {
         stage.InputMove({35, 5});
       }},
      {"press",
       [this] {
         stage.InputPress({5, 5});
       }},
      {"release",
       [this] {
         stage.InputRelease({5, 5});
       }},
      {"wheel",
       [this] {
         stage.InputWheel({5, 5}, 1);
       }},
      {"leaving", [this] { stage.InputLeave(); }},
      {"touch",
       [this] {
         stage.InputTouch(Stage::TouchPhase::Begin, 1, {5, 5});
         stage.InputTouch(Stage::TouchPhase::End, 1, {5, 5});
       }},
      {"a key", [this] { stage.InputKeyPress('A', 'a', {}, "a"); }},
      {"a key's release", [this] { stage.InputKeyRelease('A', 'a', {}); }},
      {"unfinished text", [this] { stage.InputPreedit("a"); }},
  };
  for (const auto& [name, input] : inputs) {
    // A change that waits for the frame, as the empty list below shows; the input then has to
    // bring it out together with its own.
    left->SetX(left->X() + 1);
    EXPECT_TRUE(take().empty());
    input();
    EXPECT_EQ(take(), std::vector{false}) << name << " is shown at once, with what waited";
    // A frame passes and moves the window, but nothing has been rendered since the last report, so
    // no second one is made.
    Clock::Advance(period + 1);
    EXPECT_TRUE(take().empty()) << name;
    // Rendering clears the way for the next input to be reported.
    stage.Render();
  }
}

TEST_F(Input, DraggingKeepsTheGripAndTheLimitsInAScaledWindow) {
  stage.SetDesignSize(500, 300);
  stage.SetScaleMode(Stage::ScaleMode::Fit);
  // The box starts at (30, 0), so the grip is 5 in from its corner both ways, in the stage's own
  // units.
  stage.InputPress(stage.ToWindow({35, 5}));
  right->StartDrag(Rect(0, 0, 60, 10));
  stage.InputMove({90, 190});
  EXPECT_EQ(stage.Pointer(), Point(45, 50));
  // The pointer at (45, 50) less the grip would be (40, 45); the limits hold y at 10.
  EXPECT_EQ(right->Position(), Point(40, 10));
  right->StopDrag();
  stage.InputMove({0, 0});
  // After StopDrag the pointer moves without the box.
  EXPECT_EQ(right->Position(), Point(40, 10));
}

TEST_F(Input, FocusFollowsPressesAndTab) {
  const auto lower = AddField("lower", 40);
  const auto upper = AddField("upper", 20);
  log.Watch(*window, {Event::KEY_PRESS});
  Click({65, 45});
  Click({5, 5});
  // The click inside the window lands on no field, so the field of that window keeps the focus,
  // even though the window listens for keys.
  EXPECT_EQ(stage.Focus(), lower);
  stage.InputKeyPress(KEY_TAB);
  // From the lower field Tab goes round to the upper one.
  EXPECT_EQ(stage.Focus(), upper);
  EXPECT_EQ(log.Take(), "window:keyPress");
  Click({500, 500});
  // A click on the empty stage gives the focus up, so the next click in the window lets the window
  // have it.
  EXPECT_FALSE(stage.Focus());
  Click({5, 5});
  EXPECT_EQ(stage.Focus(), window);
}

TEST_F(Input, TabPassesOverTheStopsThatAShadeCovers) {
  const auto covered = AddField("covered", 20);
  const auto beside = stage.AddChild(New<Field>(), 150, 20);
  beside->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  const auto list = window->AddChild(New<Container>(), 60, 40);
  list->SetClip(Rect(0, 0, 20, 10));
  // The field is at 50 in a list that shows 10 of its height, so it is out of sight and is no stop
  // for Tab.
  list->AddChild(New<Field>(), 0, 50)->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  // Short of the stage's corner, where a box with nothing in sight is placed.
  const auto shade = AddBox(stage, "shade", {0, 5, 120, 95});
  shade->SetHidingTabStops(true);
  const auto dialog = AddBox(stage, "dialog", {10, 10, 50, 50});
  // The dialog lies above the shade, so its fields stay reachable, at (15, 15) and (15, 35) on the
  // stage.
  const auto first = dialog->AddChild(New<Field>(), 5, 5);
  const auto second = dialog->AddChild(New<Field>(), 5, 25);
  for (const auto& field : {first, second}) field->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());

  // The stops follow their height on the stage across windows: y = 15, then 20 beside the shade,
  // then 35, and round again.
  for (const Ref<Field>& expected : {first, beside, second, first}) {
    stage.InputKeyPress(KEY_TAB);
    EXPECT_EQ(stage.Focus(), expected);
  }
  shade->SetVisible(false);
  stage.InputKeyPress(KEY_TAB);
  // Without the shade the covered field, at the same height as the one beside but further left,
  // comes next.
  EXPECT_EQ(stage.Focus(), covered);
}

// As it keeps the pointer from what it covers, a shade keeps the keys: a covered field is given no focus, and one that
// held it as the shade came hears no keys until the shade goes.
TEST_F(Input, AShadeKeepsTheKeysFromWhatItCovers) {
  const auto chat = AddField("chat", 20);
  log.Watch(*chat, {Event::KEY_PRESS});
  chat->TakeFocus();
  const auto shade = AddBox(stage, "shade", {0, 0, 120, 100});
  shade->SetHidingTabStops(true);
  const auto dialog = AddBox(stage, "dialog", {10, 10, 50, 50});
  const auto field = dialog->AddChild(New<Field>(), 5, 5);
  field->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  stage.InputKeyPress('z', u'z');
  // The field still has the focus it took before the shade, but the key does not reach it.
  EXPECT_EQ(log.Take(), "");
  field->TakeFocus();
  chat->TakeFocus();
  // The field in the dialog above the shade gets the focus, and the covered one, asking later, is
  // refused.
  EXPECT_EQ(stage.Focus(), field);
  field->Destroy();
  // When the dialog's field goes, the focus must not fall back to the field that is still covered.
  EXPECT_NE(stage.Focus(), chat);
  shade->Destroy();
  chat->TakeFocus();
  stage.InputKeyPress('z', u'z');
  EXPECT_EQ(log.Take(), "chat:keyPress");
}

// What a shade came over while the focus was lent away, as to a hot key's action, takes it back muted, and hears the
// keys again once the shade goes; a disabled one is still refused.
TEST_F(Input, TheFocusGoesBackUnderAShadeMuted) {
  const auto chat = AddField("chat", 20);
  log.Watch(*chat, {Event::KEY_PRESS});
  chat->TakeFocus();
  // Lends the focus to the stage, so that the shade comes while the field is without it.
  stage.TakeFocus();
  const auto shade = AddBox(stage, "shade", {0, 0, 120, 100});
  shade->SetHidingTabStops(true);
  stage.SetFocus(chat);
  // An ordinary request is refused under the shade; the next line shows that giving back is not.
  EXPECT_EQ(stage.Focus(), &stage);
  stage.GiveFocusBack(chat);
  EXPECT_EQ(stage.Focus(), chat);
  stage.InputKeyPress('z', u'z');
  EXPECT_EQ(log.Take(), "");
  shade->Destroy();
  EXPECT_EQ(stage.Focus(), chat);
  stage.InputKeyPress('z', u'z');
  EXPECT_EQ(log.Take(), "chat:keyPress");
  stage.TakeFocus();
  // Being disabled weighs more than being covered: giving back does not help such a field, and the
  // stage keeps the focus.
  chat->SetInputEnabled(false);
  stage.GiveFocusBack(chat);
  EXPECT_EQ(stage.Focus(), &stage);
}

// A text that is only read took the keys for its selection alone: when what took them from it goes, they go where the
// player types, and a field that had them before gets them back.
TEST_F(Input, TheKeysGoBackToNoTextThatIsOnlyRead) {
  window->SetKeepingTab(true);
  const auto lines = window->AddChild(New<Pane>(), 0, 40);
  // A clear rectangle gives the pane a place on the stage, and so it counts as being in sight.
  lines->Draw().AddRect({0, 0, 50, 20}, Fill::Clear());
  const auto menu = AddBox(stage, "menu", {0, 0, 30, 30});
  menu->On(Event::KEY_RELEASE, [](Event&) {});
  lines->TakeFocus();
  menu->TakeFocus();
  menu->Destroy();
  // The pane had the keys before the menu, but takes no text, and there is no field yet to take
  // them in its place.
  EXPECT_EQ(stage.Focus(), nullptr);
  const auto chat = AddField("chat", 70);
  chat->TakeFocus();
  lines->TakeFocus();
  const auto again = AddBox(stage, "menu", {0, 0, 30, 30});
  again->On(Event::KEY_RELEASE, [](Event&) {});
  again->TakeFocus();
  again->Destroy();
  // The focus passes over the pane, its last holder, to the field that had it earlier.
  EXPECT_EQ(stage.Focus(), chat);
}

TEST_F(Input, AWindowKeepsTabAmongItsOwnStopsWhileItHoldsTheFocus) {
  const auto upper = AddField("upper", 20);
  const auto lower = AddField("lower", 40);
  // A stop outside the window, which Tab would reach if the window did not keep it.
  const auto chat = stage.AddChild(New<Field>(), 150, 90);
  chat->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  window->SetKeepingTab(true);

  lower->TakeFocus();
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), upper);
  stage.InputKeyPress(KEY_TAB, {}, {.shift = true});
  // Backwards from the first stop goes round to the last in the window and not out to the chat.
  EXPECT_EQ(stage.Focus(), lower);
  // The window itself may hold the focus, as it does to hear Esc.
  window->TakeFocus();
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), upper);
  // From outside any window, Tab reaches every stop.
  chat->TakeFocus();
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), upper);
}

TEST_F(Input, AWindowOutOfSightKeepsNoTab) {
  const auto inside = AddField("inside", 20);
  const auto chat = stage.AddChild(New<Field>(), 150, 90);
  chat->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  window->SetKeepingTab(true);
  inside->TakeFocus();
  // A window set aside, as a minimised one is, holds the focus it had but no longer the keys' way round.
  window->SetVisible(false);
  stage.InputKeyPress(KEY_TAB);
  // The hidden field is no stop any more, which leaves the chat.
  EXPECT_EQ(stage.Focus(), chat);
}

TEST_F(Input, KeysGoOnlyToAFieldInSight) {
  const auto inside = AddField("inside", 20);
  log.Watch(*inside, {Event::KEY_PRESS, Event::PREEDIT});
  int heardByTheStage = 0;
  // Hears the keys that come up from a field as well as those that no field takes.
  stage.On(Event::KEY_PRESS, window->Weak([&heardByTheStage] { ++heardByTheStage; }));
  inside->TakeFocus();
  stage.InputKeyPress('a', u'a');
  EXPECT_EQ(log.Take(), "inside:keyPress");
  // Hidden itself or with its window, it keeps the focus but hears nothing; the stage does.
  for (const Ref<Container>& hidden : {Ref<Container>(inside), window}) {
    // First the field itself is hidden, then the window around it; the result has to be the same.
    hidden->SetVisible(false);
    stage.InputKeyPress('b', u'b');
    stage.InputPreedit("c");
    EXPECT_EQ(stage.Focus(), inside);
    EXPECT_EQ(log.Take(), "");
    hidden->SetVisible(true);
  }
  stage.InputKeyPress('d', u'd');
  EXPECT_EQ(log.Take(), "inside:keyPress");
  // One for the first key, two for the keys pressed while something was hidden, and one for the
  // last. The unfinished text is another event and is not counted.
  EXPECT_EQ(heardByTheStage, 4);
}

TEST_F(Input, AHeldKeyRepeatsOnlyWhereItWentDown) {
  const auto dialog = AddField("dialog", 20);
  const auto chat = AddField("chat", 40);
  // Both fields are logged, so a repeated key that strays to the other one would show.
  log.Watch(*dialog, {Event::KEY_PRESS});
  log.Watch(*chat, {Event::KEY_PRESS});
  // Enter closes the dialog, which hands the focus on.
  dialog->On(Event::KEY_PRESS, window->Weak([&chat](Event& event) {
    if (event.keyCode == KEY_ENTER) chat->TakeFocus();
  }));
  dialog->TakeFocus();
  stage.InputKeyPress(KEY_ENTER, u'\r');
  // The last argument marks a repetition of a key held down. Enter went down in the dialog and the
  // chat has the focus now, so neither hears it.
  stage.InputKeyPress(KEY_ENTER, u'\r', {}, {}, true);
  EXPECT_EQ(log.Take(), "dialog:keyPress");
  // A fresh press goes where the focus is now, and so do its repetitions while the focus stays.
  stage.InputKeyPress('a', u'a', {}, "a");
  stage.InputKeyPress('a', u'a', {}, "a", true);
  EXPECT_EQ(log.Take(), "chat:keyPress chat:keyPress");
  // A window that takes the focus meanwhile hears none of them.
  dialog->TakeFocus();
  stage.InputKeyPress('a', u'a', {}, "a", true);
  EXPECT_EQ(log.Take(), "");
  // Tab goes on moving the focus.
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), chat);
  // A held Tab is the exception: the repetition moves the focus on although the key went down in
  // the other field.
  stage.InputKeyPress(KEY_TAB, {}, {}, {}, true);
  EXPECT_EQ(stage.Focus(), dialog);
}

TEST_F(Input, TabPassesOverAFieldThatIgnoresThePointer) {
  const auto lower = AddField("lower", 40);
  const auto upper = AddField("upper", 20);
  lower->TakeFocus();
  // Its place on the stage is unchanged, but a field that the pointer cannot reach is no stop for
  // Tab either.
  upper->SetMouseEnabled(false);
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), lower);
  upper->SetMouseEnabled(true);
  stage.InputKeyPress(KEY_TAB);
  EXPECT_EQ(stage.Focus(), upper);
}

TEST_F(Input, LostFocusCanBeHandedOnButNotStolen) {
  const auto chat = AddField("chat", 40);
  // The chat asks for the focus whenever it is lost anywhere on the stage, even while someone else
  // is taking it.
  stage.On(Event::FOCUS_OUT, chat->Weak([&] { chat->TakeFocus(); }));
  chat->TakeFocus();
  left->TakeFocus();
  // The left box was being given the focus, and the request made from inside the change does not
  // win over it.
  EXPECT_EQ(stage.Focus(), left);
  left->Destroy();
  // The left box is gone and nobody else has been named, so the chat's request is granted.
  EXPECT_EQ(stage.Focus(), chat);
}

TEST_F(Input, WhenAWindowGoesTheFocusReturnsToTheFieldOfTheWindowInFront) {
  window->SetKeepingTab(true);
  const auto email = AddField("email", 40), password = AddField("password", 60);
  const auto button = AddBox(*window, "button", {0, 80, 20, 10});
  // A listener for keys lets a click on the button take the focus, as the next check shows.
  button->On(Event::KEY_PRESS, [](Event&) {});
  password->TakeFocus();
  Click({5, 85});
  EXPECT_EQ(stage.Focus(), button);
  // In the first round the dialog holds the focus itself, in the second a box inside it, and both
  // have to give it back alike.
  for (int nested = 0; nested < 2; ++nested) {
    const auto dialog = AddBox(stage, "dialog", {0, 0, 50, 50});
    dialog->SetKeepingTab(true);
    dialog->TakeFocus();
    const auto inner = AddBox(*dialog, "inner", {0, 0, 10, 10});
    // The focus is then two levels deep as the dialog goes, so the whole dialog must be given up
    // and not just the box.
    if (nested) inner->TakeFocus();
    dialog->Destroy();
    EXPECT_EQ(stage.Focus(), password) << nested;  // the field, not the button pressed last
  }
  // Without a field, what of the window had the keys; then the window that hears them.
  window->On(Event::KEY_RELEASE, [](Event&) {});
  password->Destroy();
  email->Destroy();
  EXPECT_EQ(stage.Focus(), button);
  button->Destroy();
  EXPECT_EQ(stage.Focus(), window);
}

TEST_F(Input, AClickInAWindowThatHearsNoKeysLeavesTheKeysWhereTheyAre) {
  // A window that Esc closes takes the focus, as a field does, and hears keys.
  const auto closing = stage.AddChild(New<Pane>(), 0, 0);
  closing->Draw().AddRect({0, 0, 100, 100}, Fill::Clear());
  closing->On(Event::KEY_RELEASE, [](Event&) {});
  AddBox(stage, "other", {200, 0, 50, 50});
  const auto field = closing->AddChild(New<Field>(), 60, 40);
  field->Draw().AddRect({0, 0, 20, 10}, Fill::Clear());
  closing->TakeFocus();
  Click({205, 5});
  // The other box hears no keys, so the click on it gives no reason to take them from the window.
  EXPECT_EQ(stage.Focus(), closing);
  field->TakeFocus();
  Click({205, 5});
  EXPECT_EQ(stage.Focus(), nullptr);  // a field it leaves
}

TEST_F(Input, AFingerWorksTheMouseAndTwoMakeGestures) {
  using Phase = Stage::TouchPhase;
  log.Watch(*window, {Event::TOUCH_BEGIN, Event::PRESS, Event::TAP, Event::RELEASE, Event::CLICK, Event::DOUBLE_TAP});
  // The clock does not move between the rounds, so the second tap also makes a double tap, which
  // comes last.
  for (const char* expected : {"", " window:doubleTap"}) {
    stage.InputTouch(Phase::Begin, 1, {5, 5});
    stage.InputTouch(Phase::End, 1, {5, 5});
    EXPECT_EQ(log.Take(), QString("window:touchBegin window:press window:tap window:release window:click") + expected);
  }

  double scale = 1;
  Point offset;
  // Each pinch event carries the change since the one before, so scales are multiplied and offsets
  // added.
  stage.On(Event::PINCH, window->Weak([&](Event& event) { scale *= event.scale; }));
  stage.On(Event::PAN, window->Weak([&](Event& event) { offset = offset + event.offset; }));
  stage.InputTouch(Phase::Begin, 1, {40, 50});
  stage.InputTouch(Phase::Begin, 2, {60, 50});
  // Drops what the two fingers caused on landing; the log has to stay empty from here to the end
  // of the gesture.
  log.Take();
  // The fingers go from 20 apart to 40, which makes a scale of 2, and the middle between them from
  // (50, 50) to (50, 60), which makes an offset of (0, 10).
  stage.InputTouch(Phase::Move, 1, {30, 60});
  stage.InputTouch(Phase::End, 2, {70, 60});
  stage.InputTouch(Phase::End, 1, {30, 60});
  EXPECT_NEAR(scale, 2, 1e-9);
  EXPECT_EQ(offset, Point(0, 10));
  EXPECT_EQ(log.Take(), "");
}

TEST_F(Input, WhereTheMouseTouchesItsLeftButtonIsAFingerAndItsRightStaysTheMouse) {
  log.Watch(*window, {Event::TOUCH_BEGIN, Event::TOUCH_MOVE, Event::TOUCH_END, Event::TAP, Event::PRESS, Event::RELEASE,
                      Event::CLICK, Event::RIGHT_CLICK});
  Modifiers keys;
  window->On(Event::CLICK, window->Weak([&](Event& event) { keys = event.keys; }));

  stage.SetMouseTouches(true);
  stage.InputMove({5, 5});
  stage.InputPress({5, 5});
  stage.InputMove({8, 6});
  stage.InputRelease({8, 6});
  // The button works as one finger: its move is a touch's move, and the tap comes before the
  // release and the click.
  EXPECT_EQ(log.Take(),
            "window:touchBegin window:press window:touchMove window:touchEnd window:tap window:release "
            "window:click");
  stage.InputPress({5, 5}, Stage::Button::Left, {.shift = true});
  stage.InputRelease({5, 5}, Stage::Button::Left, {.shift = true});
  EXPECT_TRUE(keys.shift) << "the keys held go with the finger's click";
  log.Take();
  stage.InputPress({5, 5}, Stage::Button::Right);
  stage.InputRelease({5, 5}, Stage::Button::Right);
  // The right button makes no touch at all, even while the left one does.
  EXPECT_EQ(log.Take(), "window:rightClick");

  // Where the window loses the button that holds the finger down, the finger lifts without a tap, and a new press
  // begins a touch of its own.
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"a leave", [&] { stage.InputLeave(); }},
      {"a deactivation", [&] { stage.InputDeactivate(); }},
      {"a move without the button",
       [&] {
         // The last argument says that no button is down, which means that the release was missed.
         stage.InputMove({6, 6}, {}, false);
       }},
      {"a cancel", [&] { stage.InputTouchCancel(); }},
  };
  for (const auto& [loss, lose] : losses) {
    stage.InputPress({5, 5});
    lose();
    // The touch ends without tap, release or click, since the player did not let go on the window.
    EXPECT_EQ(log.Take(), "window:touchBegin window:press window:touchEnd") << loss;
    stage.InputPress({5, 5});
    stage.InputRelease({5, 5});
    // A finger still thought to be down would spoil this second press, so a full series shows that
    // none is left.
    EXPECT_EQ(log.Take(), "window:touchBegin window:press window:touchEnd window:tap window:release window:click")
        << loss;
  }
  // After a cancel the moves with no button down are the mouse's again.
  log.Watch(*window, {Event::MOVE});
  stage.InputPress({5, 5});
  stage.InputTouchCancel();
  log.Take();
  stage.InputMove({7, 7});
  EXPECT_EQ(log.Take(), "window:move");

  // With touches turned off the same click gives the mouse's events alone.
  stage.SetMouseTouches(false);
  Click({5, 5});
  EXPECT_EQ(log.Take(), "window:press window:release window:click");
}

TEST(Keys, HotKeysAreLatinUnderAnyLayout) {
  const auto both = Qt::ControlModifier | Qt::AltModifier;
  // Each row has what Qt reports, then the key's code, its character and the text it types. Under
  // a Cyrillic layout the code is that of the key's Latin letter. With Ctrl and Alt held the
  // character turns Latin as well, so a hot key matches, and no text is typed. The star with Shift
  // is the key 8, but on the keypad a key of its own.
  const struct {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString qtText;
    int code;
    QChar character;
    QString typed;
  } cases[] = {
      {'W', {}, "w", 'W', u'w', "w"},
      {u'Ц', {}, "ц", 'W', u'ц', "ц"},
      {u'Ц', both, "ц", 'W', u'w', ""},
      {u'Х', both, "х", 219, u'[', ""},
      {'C', Qt::ControlModifier, "\x03", 'C', u'c', ""},
      {'*', both | Qt::ShiftModifier, "*", '8', u'*', ""},
      {'*', both | Qt::KeypadModifier, "*", KEY_NUMPAD_MULTIPLY, u'*', ""},
      {Qt::Key_Space, {}, " ", KEY_SPACE, u' ', " "},
      {Qt::Key_Return, {}, "\r", KEY_ENTER, u'\r', ""},
      {Qt::Key_Control, Qt::ControlModifier, "", KEY_CONTROL, {}, ""},
  };
  for (const auto& key : cases) {
    SCOPED_TRACE(key.qtKey);
    const auto stroke = display::ReadKey(QKeyEvent(QEvent::KeyPress, key.qtKey, key.modifiers, key.qtText));
    EXPECT_EQ(stroke.code, key.code);
    EXPECT_EQ(stroke.character.unicode(), key.character.unicode());
    EXPECT_EQ(stroke.text, key.typed);
  }
}

}  // namespace
