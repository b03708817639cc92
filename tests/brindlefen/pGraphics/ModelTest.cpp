/*
 * Plays cModel's animations on a served figure and reads the outcome off the display: the cell on
 * top, its shadow, its place and its filters. Note and NoteStep log callbacks as they come, so one
 * string checks their order and number. Clock::Advance drives the frames of an animation, while
 * walks along a path are run with RunFrames. The AnimationQueue tests use the same fixture on
 * cModel's static queue, which the models share and which waits for StartAnimationQueue.
 */
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/base/Guard.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "tests/support/GraphicsFixture.h"

namespace {

class Model : public GraphicsFixture {
 protected:
  static Ref<Bitmap> Layer(const Ref<cModel>& model, int fromTop) {
    return model->ChildAt(model->ChildCount() - 1 - fromTop).As<Bitmap>();
  }
  static Picture Shown(const Ref<cModel>& model) { return Layer(model, 0)->GetPicture(); }
  static Picture Shadow(const Ref<cModel>& model) { return Layer(model, 1)->GetPicture(); }

  // The number of the cell that is shown, negative when it is mirrored.
  static int Cell(const Ref<cModel>& model) {
    // The low byte of a cell's colour is its number, and the edge opposite the mark reads 0: cell
    // 4 gives 4 - 0, and mirrored 0 - 4.
    const auto number = [&](int x) { return static_cast<int>(Shown(model).Pixel(x, 0) & 0xFF); };
    return number(0) - number(CELL - 1);
  }

  Callback<> Note(const QString& what) {
    return Weak([this, what] { notes << what; });
  }
  cModel::Step NoteStep(const QString& what) {
    return Weak([this, what](const Callback<>& next) {
      notes << what;
      next();
    });
  }
  QString Notes() const { return notes.join(' '); }

  QStringList notes;
};

TEST_F(Model, PlaysAnAnimationAtItsSpeedAndThenRestsAtTheRestingPace) {
  const auto model = Figure({.animationSpeed = 2});
  model->StartAnimation("ATTACK_STR", {.OnAnimationEnd = Note("end")});
  // Speed 2 halves a frame to 50 ms, so the end comes at 150 ms instead of 300. The resting frames
  // stay 100 ms apart, hence cell 5 until 249 ms and cell 1 at 250.
  Clock::Advance(50);
  EXPECT_EQ(Cell(model), 3);
  EXPECT_TRUE(model->IsAnimationPlaying());
  Clock::Advance(100);
  EXPECT_EQ(Notes(), "end");
  EXPECT_FALSE(model->IsAnimationPlaying());
  Clock::Advance(99);
  EXPECT_EQ(Cell(model), 5);
  Clock::Advance(1);
  EXPECT_EQ(Cell(model), 1);
  Clock::Advance(1000);
  EXPECT_EQ(Notes(), "end");
}

TEST_F(Model, KeepsTheLastFrameWhenToldOrFixed) {
  const auto model = Figure();
  // isFixed outlasts the call that sets it: the empty options in the third round still keep cell
  // 5, until isFixed = false lets the model go back to rest.
  for (const cModel::PlayOptions& options : {cModel::PlayOptions{.needStay = false}, {.isFixed = true}, {}}) {
    model->StartAnimation("ATTACK_STR", options);
    Clock::Advance(1000);
    EXPECT_EQ(Cell(model), 5);
  }
  model->StartAnimation("ATTACK_STR", {.isFixed = false});
  Clock::Advance(400);
  EXPECT_EQ(Cell(model), 1);
}

TEST_F(Model, ReportsEveryPassOfALoopAndDropsARequestThatMustNotBreakIt) {
  const auto model = Figure();
  model->StartAnimation("ATTACK_STR", {.needLoop = true, .noBreak = true, .OnAnimationEnd = Note("pass")});
  model->StartAnimation("DIE", {.noBreak = true, .OnAnimationEnd = Note("dropped")});
  Clock::Advance(650);
  EXPECT_EQ(Notes(), "pass pass");
}

TEST_F(Model, TurnsAndSharesTheMirroredFrameAndItsShadow) {
  const auto first = Figure();
  const auto second = Figure({.direction = cModel::DIRECTION_LEFT});
  first->StartAnimation("TURN");
  Clock::Advance(200);
  // Started at 200 ms so that both models show the mirrored cell 1 at 300 ms and can share one
  // picture.
  second->StartAnimation("STAY");
  Clock::Advance(100);
  EXPECT_EQ(Cell(first), -1);
  EXPECT_EQ(first->GetBasePoint(), Point(CELL - 6, 18));
  EXPECT_TRUE(Shown(first).SharesPixelsWith(Shown(second)));
  EXPECT_TRUE(Shadow(first).SharesPixelsWith(Shadow(second)));
}

TEST_F(Model, CastsAFlatSlantedShadowOfHalfTheDarkness) {
  ServeFigure({.attributes = "SHADOW_SCALE_Y='0.5' SHADOW_TILT='0.5' SHADOW_TRANSLATE_X='2'"});
  const auto model = Figure();
  Clock::Advance(100);
  // The block from (0, 0) to (10, 10) lands on the rows 9 to 14, two to seven pixels further right.
  EXPECT_NEAR(Shadow(model).Pixel(9, 11) >> 24, 128, 2);
  EXPECT_EQ(Shadow(model).Pixel(9, 11) & 0xFFFFFF, 0u);
  // Half the height about the base line at 18 takes row 0 to 9 and row 10 to 14. So (9, 5) lies in
  // the block but above its shadow, and (2, 13) would be dark without the shift to the right.
  EXPECT_EQ(Shadow(model).Pixel(9, 5), 0u);
  EXPECT_EQ(Shadow(model).Pixel(2, 13), 0u);

  model->SetShadowOff();
  EXPECT_EQ(model->ChildCount(), 1);
  model->SetShadowOn();
  EXPECT_EQ(Cell(model), 1) << "the picture stays on top";
}

TEST_F(Model, IdlesNowAndThenUnlessOnlyOneFrameIsKept) {
  const auto cellsSeen = [&] {
    const auto model = Figure();
    model->ToggleIdleAnimation(true);
    std::set<int> cells;
    for (int tick = 0; tick < 600; ++tick) {
      Clock::Advance(100);
      cells.insert(Cell(model));
    }
    model->Remove(true);
    return cells;
  };
  EXPECT_EQ(cellsSeen(), (std::set{1, 2, 8}));
  SetSetting("onlyfirstframe", true);
  EXPECT_EQ(cellsSeen(), (std::set{2}));
}

TEST_F(Model, EndsAtOnceWhatItCannotPlayAndWhatIsStatic) {
  Figure()->StartAnimation("NONE", {.OnAnimationEnd = Note("missing")});
  const auto broken = New<cModel>(Main());
  ServeFailure("lost.xml");
  // A failed file reports loaded and then error, but not xml. The model stays empty, and an
  // animation started on it ends within the call.
  broken->SetImage("lost.xml", Note("loaded"), {}, Note("xml"), Note("error"));
  Clock::Advance(0);
  broken->StartAnimation("STAY", {.OnAnimationEnd = Note("empty")});

  // The store still holds the figure, so the new FRAMES would not be read without this.
  Store().UnloadModel(FIGURE);
  ServeFigure({.attributes = "FRAMES='1'"});
  const auto still = Figure();
  still->StartAnimation("ATTACK_STR", {.needStay = false, .OnAnimationEnd = Note("static")});
  EXPECT_EQ(Notes(), "missing loaded error empty static");
  EXPECT_EQ(Cell(still), 3);
}

TEST_F(Model, WalksItsBasePointAlongAPath) {
  const auto model = Figure();
  // The figure's base point starts at (6, 18), the first point, so a is noted before a frame has
  // run. The last point gives the position (56 - 6, 68 - 18) = (50, 50).
  const std::vector<cModel::PathPoint> path = {{{6, 18}, NoteStep("a")}, {{56, 18}, {}, NoteStep("b")}, {{56, 68}}};
  model->StartAnimation("MOVE", {.path = path, .OnAnimationEnd = Note("end")});
  EXPECT_EQ(Notes(), "a");
  RunFrames(30);
  EXPECT_EQ(Notes(), "a b end");
  EXPECT_EQ(model->Position(), Point(50, 50));
  EXPECT_FALSE(model->IsAnimationPlaying());
}

TEST_F(Model, LetsTheEndOfAPathThatNeedsNoMoveStartTheNextAnimation) {
  const auto model = Figure();
  const auto strike = [&] { model->StartAnimation("ATTACK_STR", {.OnAnimationEnd = Note("struck")}); };
  // The base already stands on the one point, so strike runs inside this very call, which must not
  // then overwrite the animation that strike has started.
  model->StartAnimation("MOVE", {.path = {{{.coords = {6, 18}}}}, .OnAnimationEnd = Weak(strike)});
  Clock::Advance(1000);
  EXPECT_EQ(Notes(), "struck");
}

TEST_F(Model, FallsSilentWhenRemovedInMidLoadOrMidWalk) {
  const auto loading = New<cModel>(Main());
  loading->SetImage(FIGURE, Note("loaded"));
  loading->Remove();

  const auto walking = Figure();
  walking->StartAnimation("MOVE", {.path = {{{{56, 18}}, {{56, 68}}}}, .OnAnimationEnd = Note("walked")});
  RunFrames(2);
  walking->Remove();
  RunFrames(30);
  EXPECT_EQ(Notes(), "");
  // (50, 0) is the first point less the base point; the leg to (56, 68) is not begun.
  EXPECT_EQ(walking->Position(), Point(50, 0)) << "the move under way runs to its end";
}

TEST_F(Model, PlaysOnWithoutPicturesWhenItsFileIsUnloaded) {
  const auto model = Figure();
  model->StartAnimation("ATTACK_STR", {.OnAnimationEnd = Note("end")});
  Clock::Advance(100);
  Store().UnloadModels();
  Clock::Advance(200);
  EXPECT_FALSE(Shown(model));
  EXPECT_EQ(Notes(), "end");
}

TEST_F(Model, KeepsTheLaterOfTwoFilesWhenTheEarlierComesLast) {
  Serve("slow.xml", FigureXml({.animations = {{"OTHER", "1"}}}), 100);
  const auto model = New<cModel>(Main());
  model->SetImage("slow.xml", Note("slow"));
  model->SetImage(FIGURE, Note("quick"));
  Clock::Advance(100);
  EXPECT_EQ(Notes(), "quick slow");
  EXPECT_FALSE(model->IsHasAnimation("OTHER"));
}

TEST_F(Model, MeasuresItselfScaledAndInTheMainObjectsCoordinates) {
  const auto model = Figure({.scale = 2});
  Main().SetScale(3);
  model->MoveTo(100, 200);
  EXPECT_EQ(model->GetDimensions().width, 2 * CELL);
  EXPECT_EQ(model->GetCenterPoint(false), Point(CELL, 18));
  model->SetTempCoords(1, 2);
  EXPECT_EQ(model->GetCoords(), Point(1, 2));
  // NAN in one coordinate drops the temporary pair. The base point, scaled by 2 to (12, 36), is
  // then added to (100, 200); the main object's scale of 3 does not enter.
  model->SetTempCoords(NAN, 2);
  EXPECT_LT((model->GetCoords() - Point(112, 236)).Length(), 1e-6);
}

TEST_F(Model, TurnsAboutItsBasePointTheOtherWayWhenFacingLeft) {
  for (const auto& [direction, drop] : {std::pair(cModel::DIRECTION_RIGHT, 10), {cModel::DIRECTION_LEFT, -10}}) {
    const auto model = Figure({.direction = direction});
    // acos(0) is a quarter turn in radians: a point 10 to the right of the base lands 10 below it,
    // or 10 above when facing left.
    model->SetAngle(std::acos(0));
    const Point base = model->GetBasePoint();
    EXPECT_LT((Layer(model, 0)->Transform().Map(base + Point(10, 0)) - base - Point(0, drop)).Length(), 0.1);
  }
}

TEST_F(Model, HasOneOutlineBesideItsOtherFilters) {
  const auto model = Figure();
  Layer(model, 0)->AddFilter(ColorMatrixFilter());
  model->SetOutline(0xFF0000);
  model->SetOutline(0x00FF00);
  ASSERT_EQ(Layer(model, 0)->GetFilters().size(), 2u);
  EXPECT_EQ(std::get<GlowFilter>(Layer(model, 0)->GetFilters()[1]).color, 0x00FF00u);
  model->SetOutline();
  EXPECT_EQ(Layer(model, 0)->GetFilters(), Filters{ColorMatrixFilter()});
}

TEST_F(Model, PassesTheAttentionPointerOnEvenAfterItsLayerWasEmptied) {
  const auto first = Figure();
  const auto second = Figure();
  second->MoveTo(300, 200);
  Clock::Advance(100);
  first->ShowPointer();
  Main().GetDialogSprite()->DiscardChildren();
  second->ShowPointer({.onShow = Note("shown")});

  const Ref<cModel> pointer = Main().GetPointer();
  const ModelSize size = pointer->GetDimensions();
  EXPECT_EQ(pointer->Position(), Point(300 + (CELL - size.width) / 2, 200 - size.height - 5));
  EXPECT_TRUE(second->IsHasPointer());
  EXPECT_EQ(Notes(), "shown");
  // The models share one pointer, so first takes it away although second had it by then.
  first->HidePointer();
  EXPECT_FALSE(second->IsHasPointer());
}

TEST_F(Model, CausesNoRepaintOffTheDisplay) {
  const auto model = Figure();
  model->RemoveFromParent();
  // Clears the repaint still due from the removal, so that NeedsRender afterwards speaks for the
  // animation alone.
  Stage::Get().Render();
  Clock::Advance(300);
  EXPECT_NE(Cell(model), 0);
  EXPECT_FALSE(Stage::Get().NeedsRender());
}

using AnimationQueue = Model;

TEST_F(AnimationQueue, WaitsForTheSlowestOfAGroup) {
  // At half speed DIE takes 400 ms, at full speed 200, and the step after the group waits for the
  // longer. The second start must change nothing.
  cModel::AddAnimation(Figure({.animationSpeed = 0.5}), "DIE", true, {.needStay = false});
  cModel::AddAnimation(Figure(), "DIE", true);
  cModel::AddCallback(NoteStep("next"));
  cModel::StartAnimationQueue();
  cModel::StartAnimationQueue();
  Clock::Advance(399);
  EXPECT_EQ(Notes(), "");
  Clock::Advance(1);
  EXPECT_EQ(Notes(), "next");
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
}

TEST_F(AnimationQueue, RunsOnInsideTheReportThatCompletesAGroup) {
  // next runs the rest of the queue before it returns, as NONE ends at once, so last is noted
  // first and the queue is already idle.
  cModel::AddCallback(Weak([this](const Callback<>& next) {
    next();
    notes << (cModel::IsAnimationQueuePlaying() ? "playing" : "idle");
  }));
  cModel::AddAnimation(Figure(), "NONE");
  cModel::AddCallback(NoteStep("last"));
  cModel::StartAnimationQueue();
  EXPECT_EQ(Notes(), "last idle");
}

TEST_F(AnimationQueue, TakesAnyNumberOfStepsThatEndAtOnce) {
  int count = 0;
  cModel::Step step;
  // Each pass but the last queues the step and starts the queue again. The steps must be worked
  // off in a loop, as 100,000 nested calls could use up the stack.
  step = Weak([&](const Callback<>& next) {
    next();
    if (++count == 100'000) return;
    cModel::AddCallback(step);
    cModel::StartAnimationQueue();
  });
  cModel::AddCallback(step);
  cModel::StartAnimationQueue();
  EXPECT_EQ(count, 100'000);
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
}

TEST_F(AnimationQueue, GoesOnAfterAStepThatFails) {
  SetErrorObserver(Note("reported"));
  // This step throws without calling next, so the queue itself has to move on.
  cModel::AddCallback([] { throw std::runtime_error("broken step"); });
  cModel::AddCallback(NoteStep("next"));
  cModel::StartAnimationQueue();
  EXPECT_EQ(Notes(), "reported next");
}

TEST_F(AnimationQueue, DropsOnlyWhatHasNotStartedWhenCleared) {
  const auto model = Figure();
  cModel::AddAnimation(model, "DIE", false, {.needStay = false});
  cModel::AddCallback(NoteStep("dropped"));
  cModel::StartAnimationQueue();
  cModel::ClearAnimationQueue();
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
  // The running DIE plays on to its last cell, 7, and needStay = false keeps it there.
  Clock::Advance(1000);
  EXPECT_EQ(Cell(model), 7);
  EXPECT_EQ(Notes(), "");
}

TEST_F(AnimationQueue, PlaysRandomAnimationsTogetherUntilCleared) {
  const std::vector models = {Figure(), Figure()};
  cModel::PlayRandomAnimation(models, {"ATTACK_STR"});
  Clock::Advance(3100);
  EXPECT_EQ(Cell(models[0]), 3);
  EXPECT_EQ(Cell(models[1]), 3);
  cModel::ClearAnimationQueue();
  Clock::Advance(300);
  EXPECT_FALSE(models[0]->IsAnimationPlaying());
}

TEST_F(AnimationQueue, DoesNotSpinWhenRandomPlayHasNothingToPlay) {
  // NONE ends at once, so a repeat without a pause would never give Advance back.
  cModel::PlayRandomAnimation({Figure()}, {"NONE"});
  Clock::Advance(2000);
  cModel::ClearAnimationQueue();
  // A timer left over from the random play would start this queue and note the step.
  cModel::AddCallback(NoteStep("unstarted"));
  Clock::Advance(2000);
  EXPECT_EQ(Notes(), "");
}

}  // namespace
