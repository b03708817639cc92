/*
 * Runs cAnimation's tweens frame by frame, mostly on one bare container, and checks how long they
 * take, where they leave the object and whether its own clip, colours and filters survive. End
 * counts the callbacks, and a tween is started with it before FramesToEnd runs the frames.
 */
#include "brindlefen/pGraphics/cAnimation.h"
#include "platform/display/Stage.h"
#include "tests/support/GraphicsFixture.h"

namespace {

class Tween : public GraphicsFixture {
 protected:
  Callback<> End() {
    return Weak([this] { ++ends; });
  }

  // Runs until a tween calls back, and gives the number of that frame.
  int FramesToEnd() {
    // The count is reset after the tween was started, so an end reported within the starting call
    // is missed here. The limit of 1000 keeps a tween without an end from hanging the test.
    int frames = 0;
    for (ends = 0; ends == 0 && frames < 1000; ++frames) RunFrames(1);
    return frames;
  }

  const Ref<Container> object = New<Container>();
  int ends = 0;
};

TEST_F(Tween, CallsBackOnceOnTheFrameAfterItsLastStep) {
  // FadeIn by 0.1 takes 10 steps and reports on frame 11. The cases share the object and run in
  // this order, FadeIn after FadeOut.
  const std::vector<std::pair<int, std::function<void()>>> cases = {
      {361, [&] { cAnimation::Rotate(object, {.counts = 0, .onEnd = End()}); }},
      {6, [&] { cAnimation::Tremor(object, {.counts = 5, .onEnd = End()}); }},
      {21, [&] { cAnimation::FadeOut(object, 0, End()); }},
      {11, [&] { cAnimation::FadeIn(object, 0.1, End()); }},
      {11, [&] { cAnimation::ChangeScale(object, cAnimation::SCALE_DIMENSION_X, -0.1, End()); }},
      {21, [&] { cAnimation::ColorMultiplierDown(object, 0.025, "red", End()); }},
      {21, [&] { cAnimation::ColorMultiplierUp(object, 0.025, "red", End()); }},
      {39, [&] { cAnimation::GlowFilterBlur(object, End()); }},
      {2, [&] { cAnimation::MakeGreyscale(object, 1, End()); }},
      {11, [&] { cAnimation::Stretch(object, {.targetHeight = 10, .onEnd = End()}); }},
  };
  for (const auto& [frames, start] : cases) {
    start();
    EXPECT_EQ(FramesToEnd(), frames);
    RunFrames(2);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(Tween, EndsForAnObjectThatNobodyHoldsButNotForADestroyedOne) {
  // Just the tween holds this container, which must live until the end is reported.
  cAnimation::FadeOut(New<Container>(), 0.5, End());
  cAnimation::FadeOut(object, 0.5, End());
  object->Destroy();
  RunFrames(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(Tween, RotatesForwardToAnAngleAQuarterTurnOn) {
  // The target is angle + 90, brought into the range up to 180: 270 gives 360, so 0, and 180 gives
  // 270, so -90.
  for (const auto& [angle, rotation] : {std::pair(90, 180), {270, 0}, {180, -90}, {360, 90}}) {
    object->SetRotation(-170);
    cAnimation::Rotate(object, {cAnimation::ROTATION_TYPE_TO_ANGLE, 7, 0, angle, End()});
    FramesToEnd();
    EXPECT_EQ(object->Rotation(), rotation);
  }
}

TEST_F(Tween, ShakesTheClipOrElseThePositionAndPutsItBack) {
  for (const std::optional<Rect>& clip : {std::optional<Rect>(), {Rect(5, 5, 50, 50)}}) {
    object->SetClip(clip);
    cAnimation::Tremor(object, {.counts = 3, .onEnd = End()});
    RunFrames(1);
    // With a clip, the clip shakes and the position stands still; without one, the position
    // shakes.
    EXPECT_EQ(object->Position() == Point(), clip.has_value());
    EXPECT_EQ(object->Clip() == clip, !clip);
    FramesToEnd();
    EXPECT_EQ(object->Position(), Point());
    EXPECT_EQ(object->Clip(), clip);
  }
}

TEST_F(Tween, MovesItsCentreStraightOntoTheEndPoint) {
  object->MoveTo(100, 100);
  // The centre, 100 + 5, is already on the end point, so the callback comes within the call.
  cAnimation::Move(object, {.x = 105, .y = 105, .centerX = 5, .centerY = 5, .onEnd = End()});
  EXPECT_EQ(ends, 1);

  // The slight sideways drift must not end the move early.
  cAnimation::Move(object, {.x = 106, .y = 305, .centerX = 5, .centerY = 5, .speed = 7, .onEnd = End()});
  // 200 / 7 is about 28.6, so the move takes 29 frames.
  EXPECT_EQ(FramesToEnd(), 29);
  EXPECT_EQ(object->Position(), Point(101, 300));
}

TEST_F(Tween, AppliesAModelsFrameRateCoefficientOnce) {
  const auto model = New<cModel>(Main());
  for (const Ref<DisplayObject>& mover : {Ref<DisplayObject>(model), Ref<DisplayObject>(object)}) {
    // baseFps is twice the frame rate, so the model's step is 10 * 2 = 20; a coefficient applied
    // twice would give 40. The plain object keeps 10.
    cAnimation::Move(mover, {.x = 500, .speed = 10, .baseFps = 2 * Main().GetFps()});
  }
  RunFrames(1);
  EXPECT_EQ(model->X(), 20);
  EXPECT_EQ(object->X(), 10);
}

TEST_F(Tween, FliesAnArcWhoseTopIsHalfwayOrStraightWhenThereIsNoWayAcross) {
  object->MoveTo(600, 300);
  cAnimation::Move(object, {.x = 400, .y = 300, .speed = 10, .parabola = 200, .onEnd = End()});
  RunFrames(10);
  // 200 across at 10 a frame is 20 frames, so frame 10 is the top, at 300 - 200 = 100.
  EXPECT_EQ(object->Position(), Point(500, 100));
  FramesToEnd();
  EXPECT_EQ(object->Position(), Point(400, 300));

  cAnimation::Move(object, {.x = 400, .y = 100, .speed = 10, .parabola = 200});
  RunFrames(10);
  EXPECT_EQ(object->Position(), Point(400, 200));
}

TEST_F(Tween, StretchesAlongTheObjectsOwnAxis) {
  object->SetRotation(90);
  cAnimation::Stretch(object, {.targetHeight = 10, .maxHeight = 50, .step = 2, .onEnd = End()});
  FramesToEnd();
  // The height grows from 10 to 50 before the rotation applies: (1, 10) becomes (1, 50), and the
  // quarter turn takes that to (-50, 1).
  EXPECT_LT((object->Transform().Map(Point(1, 10)) - Point(-50, 1)).Length(), 1e-6);
}

TEST_F(Tween, ChangesColoursAndFiltersOnTopOfTheObjectsOwn) {
  object->SetColors({.green = 0.8});
  object->AddFilter(BlurFilter());
  cAnimation::ColorMultiplierDown(object);
  cAnimation::GlowFilterBlur(object, End());
  RunFrames(2);
  EXPECT_EQ(std::get<GlowFilter>(object->GetFilters().at(1)).blurX, 1);
  FramesToEnd();
  EXPECT_EQ(object->GetFilters(), Filters{BlurFilter()});
  EXPECT_EQ(object->Colors().red, 1);
  // With no colour named, green and blue drop by 0.5, from 0.8 and 1, and red is spared.
  EXPECT_NEAR(object->Colors().green, 0.3, 1e-9);
  EXPECT_NEAR(object->Colors().blue, 0.5, 1e-9);

  cAnimation::MakeGreyscale(object, 3, End());
  FramesToEnd();
  EXPECT_EQ(object->GetFilters(), (Filters{BlurFilter(), cAnimation::GREY}));
}

}  // namespace
