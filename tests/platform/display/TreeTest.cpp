/*
 * Builds small trees of display objects, mostly on the one stage, and checks their bounds,
 * matrices, events, lifetimes and picture paths. AddBox hangs a named box under a parent, at a
 * place in that parent's coordinates. An EventLog gathers the watched events as text, and Take
 * hands them over and empties it. Frames come as Clock::Advance moves the time on. Some tests
 * count the stage's children, so they need a stage that starts empty.
 */
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/StateButton.h"
#include "tests/platform/display/Boxes.h"

namespace {

TEST(Tree, BoundsFollowTheChildrenAndTheClip) {
  const auto root = AddBox(Stage::Get(), "root", {100, 50, 10, 10});
  // Inner spans 20 to 50 across and 5 to 45 down in root's coordinates.
  const auto inner = AddBox(*AddBox(*root, "middle", {20, 0, 1, 1}), "inner", {0, 5, 30, 40});
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 50, 45));

  // 450 is kept as 90, which lays inner over x -40 to 0 and y 0 to 30 about its origin. Within
  // root that is -20 to 20 and 5 to 35, and middle's own box reaches 21, hence the width of 41. A
  // hidden child still counts for the local bounds.
  inner->SetRotation(450);
  inner->SetVisible(false);
  EXPECT_EQ(inner->Rotation(), 90);
  EXPECT_EQ(root->LocalBounds(), Rect(-20, 0, 41, 35));
  EXPECT_EQ(inner->VisibleStageBounds(), Rect());

  inner->SetRotation(0);
  inner->SetVisible(true);
  root->ScaleToWidth(100);
  // The width went from 50 to 100, so x is doubled and y left alone. The clip's corner also moves
  // to root's origin: inner's y on the stage is 50 + 5 - 15 = 40.
  root->SetClip(Rect(0, 15, 30, 20));
  EXPECT_EQ(Point(root->Width(), root->Height()), Point(60, 20));
  EXPECT_EQ(inner->LocalToGlobal(), Point(140, 40));
  EXPECT_EQ(inner->GlobalToLocal({142, 50}), Point(1, 10));
  EXPECT_EQ(inner->VisibleStageBounds(), Rect(140, 50, 20, 20));

  root->SetClip({});
  // A position that is no number takes inner out of the bounds, and middle's box, ending at 21, is
  // then the widest.
  inner->SetX(NAN);
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 21, 10));
}

// A change deep inside reaches the bounds of every level above it, also those above a clip that hid it meanwhile.
TEST(Tree, BoundsFollowAChangeDeepInside) {
  const auto root = AddBox(Stage::Get(), "root", {0, 0, 10, 10});
  const auto clipped = AddBox(*root, "clipped", {0, 0, 10, 10});
  const auto inner = AddBox(*AddBox(*clipped, "middle", {0, 0, 10, 10}), "inner", {0, 0, 10, 10});
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 10, 10));
  inner->SetX(30);
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 40, 10));

  clipped->SetClip(Rect(0, 0, 5, 5));
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 10, 10));
  // Neither move shows in root's bounds while the clip holds, yet both must count once it goes: 70
  // + 10 across and 50 + 10 down.
  inner->SetY(50);
  EXPECT_EQ(inner->Parent()->LocalBounds(), Rect(0, 0, 40, 60));
  inner->SetX(70);
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 10, 10));
  clipped->SetClip({});
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 80, 60));
  inner->SetY(0);
  EXPECT_EQ(root->LocalBounds(), Rect(0, 0, 80, 10));
}

TEST(Tree, ScaleAndRotationReadBackFromAMatrix) {
  const auto box = New<Container>();
  box->SetTransform(Matrix::Scaling(2, -3).Then(Matrix::Rotation(200)));
  // 200 reads as 200 - 360 = -160. The same matrix could be read as a turn of 20 with a negative x
  // scale, but the flip is told on y, and setting the rotation keeps it.
  EXPECT_NEAR(box->Rotation(), -160, 1e-9);
  EXPECT_NEAR(box->ScaleY(), -3, 1e-9);
  box->SetRotation(0);
  EXPECT_NEAR(box->Transform().a, 2, 1e-9);
  EXPECT_NEAR(box->Transform().d, -3, 1e-9);
}

TEST(Tree, TellsOfComingAndGoingButNotOfRaising) {
  EventLog log;
  const auto window = New<Container>();
  window->SetName("window");
  const auto label = AddBox(*window, "label", {});
  log.Watch(*window, {Event::ADDED, Event::REMOVED});
  log.Watch(*label, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});

  Stage::Get().AddChild(window);
  EXPECT_EQ(log.Take(), "window:added label:addedToStage");
  // The added event of deep rises to window, while its addedToStage does not reach label.
  AddBox(*label, "deep", {});
  EXPECT_EQ(log.Take(), "window:added");

  const auto other = AddBox(Stage::Get(), "other", {});
  window->Raise();
  EXPECT_EQ(Stage::Get().IndexOf(window), 1);
  EXPECT_EQ(log.Take(), "");

  // A move to another parent is a whole removal and a new adding, so label hears that it left the
  // stage although it ends up there.
  other->AddChild(window);
  EXPECT_EQ(log.Take(), "window:removed label:removedFromStage window:added label:addedToStage");
  // Other holds window, which holds label, so this would close a circle.
  EXPECT_THROW(label->AddChild(other), std::logic_error);
}

TEST(Tree, SurvivesListenersThatChangeIt) {
  EventLog log;
  // The stage is fetched before the count, so that its own making does not change it.
  const int before = (Stage::Get(), DisplayObject::LiveCount());
  {
    const auto window = AddBox(Stage::Get(), "window", {0, 0, 50, 50});
    const auto first = AddBox(*window, "first", {});
    const auto second = AddBox(*window, "second", {});
    log.Watch(*second, {Event::REMOVED_FROM_STAGE});
    // One listener removes window again in the midst of its removal, the other destroys it while
    // its children are being told. Second must still hear of it, and once only.
    window->On(Event::REMOVED, window->Weak([&] { window->RemoveFromParent(); }));
    first->On(Event::REMOVED_FROM_STAGE, window->Weak([&] { window->Destroy(); }));
    window->RemoveFromParent();
    EXPECT_EQ(log.Take(), "second:removedFromStage");
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_EQ(window->ListenerCount(), 0);
  }
  EXPECT_EQ(DisplayObject::LiveCount(), before);
}

TEST(Tree, ForgetsAnObjectWhoseConstructorThrew) {
  struct Failing : Container {
    Failing() {
      AddBox(*this, "part", {0, 0, 10, 10})->TakeFocus();
      // The stage now refers to an object whose constructor has not ended.
      Stage::Get().AddChild(Ref(this));
      Stage::Get().InputMove({5, 5});
      Stage::Get().Render();
      throw std::runtime_error("too late");
    }
  };
  EXPECT_THROW(New<Failing>(), std::runtime_error);
  // The press lands where the pointer last met the lost box, so a reference kept to it would be
  // used here.
  Stage::Get().InputPress({5, 5});
  EXPECT_EQ(Stage::Get().ChildCount(), 0);
  EXPECT_FALSE(Stage::Get().Focus());
  EXPECT_EQ(Stage::Get().Render().Pixel(5, 5), 0xFF000000);
}

TEST(Tree, FramesReachObjectsOffTheDisplayAndStopWithTheLastListener) {
  Stage::Get().SetFrameRate(10);
  const auto first = New<Container>();
  const auto second = New<Container>();
  int frames = 0;
  second->On(Event::FRAME, second->Weak([] {}));
  second->Off(Event::FRAME);
  // At 10 frames a second, 350 ms hold frames at 100, 200 and 300. The first only swaps the
  // listeners, and the one added during it waits for the next, so 2 are counted.
  first->On(Event::FRAME, first->Weak([&] {
    first->Off(Event::FRAME);
    second->On(Event::FRAME, second->Weak([&] { ++frames; }));
  }));
  Clock::Advance(350);
  EXPECT_EQ(frames, 2);

  second->Destroy();
  Clock::Advance(100);
  EXPECT_EQ(Clock::PendingCount(), 0);
}

TEST(Tree, PicturesAreFoundByPathWhereverTheyWerePainted) {
  const auto named = [](const char* path) {
    Picture picture(8, 8, 0xFFFFFFFF);
    picture.SetPath(path);
    return picture;
  };
  Picture canvas(8, 8);
  // The path stays with the pixels through cutting, mirroring, filtering and drawing.
  canvas.Draw(named("skin").Cut({0, 0, 4, 4}).Mirrored().Filtered(BlurFilter()));
  canvas.Draw(*New<NineSlice>(named("frame"), Rect(2, 2, 4, 4)));
  const auto up = New<Container>();
  up->Draw().AddRect({0, 0, 20, 20}, Fill::Tiled(named("up")));
  up->AddChild(New<Bitmap>(canvas));
  const auto button = Stage::Get().AddChild(New<StateButton>({up, New<Bitmap>(named("over")), {}, up}));

  EXPECT_EQ(button->PicturePaths().join(' '), "up skin frame");
  // The point lies within the 20 by 20 of up but outside the 8 by 8 picture that replaces it. Only
  // the paths of the state in show are told.
  Stage::Get().InputMove({15, 15});
  EXPECT_EQ(button->PicturePaths().join(' '), "over");
}

}  // namespace
