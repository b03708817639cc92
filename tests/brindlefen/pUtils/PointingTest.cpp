/*
 * Pointer and touch input goes in through the test client and the stage, and the tests read back
 * what the cursor and the touch ring did with it. The Cursor tests cover position, shape, locks
 * and visibility. The Ring tests turn touches given in field coordinates into one string of
 * handler notes, so a single comparison checks which handlers ran, in which order and where. Time
 * moves only when a test advances it, which makes delays exact to the millisecond.
 */
#include "brindlefen/pGraphics/cPointer.h"
#include "brindlefen/pWire/cGate.h"
#include "tests/support/GraphicsFixture.h"

namespace {

class Cursor : public GraphicsFixture {
 protected:
  Point Center() const { return cursor->StageBounds().Center(); }

  const Ref<cCursor> cursor = Main().GetCursor();
};

TEST_F(Cursor, FollowsThePointerAboveEverythingInEitherFamily) {
  const auto cover = Main().AddChild(New<Container>());
  // A clear fill still takes hits, as the target check below shows.
  cover->Draw().AddRect({0, 0, 500, 500}, Fill::Clear());
  // The cover stops the moves that reach it, so the cursor has to follow the pointer without
  // relying on events passing through the cover.
  cover->On(Event::MOVE, [](Event& move) { move.Stop(); });
  EXPECT_EQ(Main().IndexOf(cursor), Main().ChildCount() - 1);

  client.Hover(Point(200, 300));
  EXPECT_EQ(Center(), Point(200, 300));
  EXPECT_EQ(Stage::Get().TargetAt({200, 300}), cover);
  cursor->SetType(cCursor::TYPE_BF_SHOOT, cCursor::FAMILY_COMBAT);
  EXPECT_EQ(Center(), Point(200, 300));
}

// The reply is due after 500 ms: the shape is still busy at 499 and back to the default at 500.
TEST_F(Cursor, IsBusyFromACommandUntilItsReply) {
  client.Server().AnswerNext("rating", "Rating", Value::List(), 500);
  Main().GetGate()->Send("rating", {{"m", "Rating"}});
  client.Wait(499);
  client.ExpectCursor("adventure", cCursor::TYPE_BUSY);
  client.Wait(1);
  client.ExpectCursor("adventure", cCursor::TYPE_DEFAULT);
}

// Locks are not counted: one Unlock ends both. The type set in between is dropped rather than
// remembered, so the shape returns to the default and not to the pointer.
TEST_F(Cursor, KeepsTheShapeOfTheFirstLock) {
  cursor->Lock();
  cursor->Lock(cCursor::TYPE_WALK);
  cursor->SetType(cCursor::TYPE_POINTER);
  EXPECT_EQ(cursor->GetType(), cCursor::TYPE_BUSY);
  cursor->Unlock();
  EXPECT_EQ(cursor->GetType(), cCursor::TYPE_DEFAULT);
}

TEST_F(Cursor, ChangesItsShapeOnMobileOnlyWhenAsked) {
  const auto mobile = New<cCursor>(Main(), {.isOnMobile = true});
  EXPECT_FALSE(mobile->Parent());
  // An explicit type is taken on mobile, while a plain Lock and Unlock leave it alone; only the
  // forced Unlock resets it.
  mobile->SetType(cCursor::TYPE_WALK);
  mobile->Lock();
  mobile->Unlock();
  EXPECT_EQ(mobile->GetType(), cCursor::TYPE_WALK);
  mobile->Unlock(true);
  EXPECT_EQ(mobile->GetType(), cCursor::TYPE_DEFAULT);
}

TEST_F(Cursor, ComesBackWithTheNextMovementUnlessItWasForcedAway) {
  client.Hover(Point(10, 10));
  Stage::Get().InputLeave();
  EXPECT_FALSE(cursor->IsVisible());
  cursor->Hide();
  client.Hover(Point(50, 60));
  EXPECT_TRUE(cursor->IsVisible());

  // While forced away the cursor does not track either: after Show it is still at 50,60, not at
  // the 70,80 hovered meanwhile.
  cursor->Hide(true);
  client.Hover(Point(70, 80));
  EXPECT_FALSE(cursor->IsVisible());
  cursor->Show();
  EXPECT_EQ(Center(), Point(50, 60));
  client.Hover(Point(90, 90));
  EXPECT_EQ(Center(), Point(90, 90));
}

struct HeroFigure : cModel {
  using cModel::cModel;
  bool IsHeroFigure() const override { return true; }
};

struct MachineFigure : cModel {
  using cModel::cModel;
  bool IsWarMachineFigure() const override { return true; }
};

class Ring : public GraphicsFixture {
 protected:
  Ring() : GraphicsFixture({.start = "boot", .system = "AND", .screen = {1280, 780}}) {
    field->Draw().AddRect({0, 0, 800, 600}, Fill::Clear());
    field->SetClip(Rect(0, 0, 800, 600));
    ring->SetCenter({300, 300});
    ring->SetAllAttackedCursorVisible(false);
    ring->SetOnTouchEndHandler(Note("end"));
    cursor->SetHandlerFunc(Note("move"));
    cursor->SetClickHandlerFunc(Note("click"));
  }

  // Each note reads like "move 500,100". The target is overwritten by every event, so after a
  // touch it holds the last one's.
  cCursor::Handler Note(const QString& what) {
    return Weak([this, what](const Event& event) {
      const Point at = field->GlobalToLocal(event.stage);
      notes << QString("%1 %2,%3").arg(what).arg(at.x).arg(at.y);
      target = event.target;
    });
  }

  // Gives what the handlers were told; the points are in the field.
  QString Touch(Point from, std::optional<Point> to = {}) {
    Stage& stage = Stage::Get();
    // Going through the stage to window pixels keeps a touch on the same field point when the
    // scale changes.
    const auto inWindow = [&](Point at) { return stage.ToWindow(field->LocalToGlobal(at)); };
    stage.InputTouch(Stage::TouchPhase::Begin, 1, inWindow(from));
    if (to) stage.InputTouch(Stage::TouchPhase::Move, 1, inWindow(*to));
    stage.InputTouch(Stage::TouchPhase::End, 1, inWindow(to.value_or(from)));
    Clock::Advance(1000);
    // Emptying the notes here lets each call report its own touch alone; the target stays for the
    // test to read.
    return std::exchange(notes, {}).join("; ");
  }

  const Ref<cCursor> cursor = Main().GetCursor();
  const Ref<Container> field = Main().GetDialogSprite()->AddChild(New<Container>());
  // Members are initialised in the order they are declared, so the field has to stay above the
  // ring that it owns.
  const Ref<cPointer> ring = New<cPointer>(Main(), {.owner = field});
  QStringList notes;
  Ref<DisplayObject> target;
};

TEST_F(Ring, JumpsToATapAndFollowsADrag) {
  EXPECT_EQ(Touch({500, 100}), "end 500,100; move 500,100");
  // A drag keeps the finger's distance from the centre: grabbed 60 to the right of 500,100 and let
  // go at 560,200, the ring ends at 500,200.
  EXPECT_EQ(Touch({560, 100}, Point(560, 200)), "move 500,200; end 500,200");
  EXPECT_EQ(Touch({560, 200}, Point(570, 200)), "move 510,200; end 510,200; end 570,200; move 570,200")
      << "a short drag is a tap as well";
}

TEST_F(Ring, MeasuresADragInDesignPixels) {
  Main().SetScale(2);
  ring->SetCenter({100, 100});
  Touch({160, 100}, Point(169, 100));
  // Nine design pixels still count as a tap at double scale, so the ring jumps to 169,100; a drag
  // would have left it at 109,100.
  EXPECT_EQ(ring->GetCenter(), Point(169, 100));
}

TEST_F(Ring, ClicksAtItsCentreOnAHeroRatherThanAWarMachine) {
  EXPECT_EQ(Touch({305, 305}), "click 300,300");
  EXPECT_EQ(target, cursor);

  const Ref<cModel> hero = field->AddChild(Figure<HeroFigure>(), 295, 295);
  // The machine is added last and lies over the hero, so the hero is not chosen merely for being
  // on top.
  const Ref<cModel> machine = field->AddChild(Figure<MachineFigure>(), 295, 295);
  Clock::Advance(100);
  EXPECT_EQ(field->IndexOf(ring), field->ChildCount() - 1);
  Touch({300, 300});
  EXPECT_EQ(target, hero);
  hero->Remove();
  Touch({300, 300});
  EXPECT_EQ(target, machine);
}

TEST_F(Ring, AttacksThroughAShownButtonWithoutMoving) {
  cPointer::AttackButton& button = ring->attackedCursors.at(cCursor::TYPE_BF_ATTACK_LEFT_TOP);
  button.bitmap->SetVisible(true);
  button.target = field;
  // The click is told at 310,310, though the finger is at 323,332 and the ring stays at 300,300.
  EXPECT_EQ(Touch({323, 332}), "click 310,310");
  EXPECT_EQ(target, field);
  Stage::Get().InputMove({700, 500});
  EXPECT_EQ(ring->GetCenter(), Point(300, 300)) << "the drag has ended with the touch";

  Touch({300, 230});
  EXPECT_FALSE(button.bitmap->IsVisible());
  EXPECT_FALSE(button.target);
}

TEST_F(Ring, GivesTheCursorBackWhenItIsDestroyed) {
  cursor->SetType(cCursor::TYPE_BF_SHOOT, cCursor::FAMILY_COMBAT);
  ring->Destroy();
  EXPECT_EQ(Touch({500, 100}), "");
  EXPECT_FALSE(cursor->GetClickHandlerFunc());
  EXPECT_FALSE(cursor->IsVisible());
  cursor->Show();
  // The combat shape set before the ring was destroyed is gone as well.
  client.ExpectCursor("adventure", cCursor::TYPE_DEFAULT);
  EXPECT_TRUE(cursor->IsOnStage());
  EXPECT_GT(cursor->Width(), 1);
}

}  // namespace
