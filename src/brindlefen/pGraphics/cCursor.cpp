/*
 * Draws the game's own pointer as a child of main_ and keeps it centred on the real one. On a
 * desktop the constructor attaches it to the stage at once; on mobile devices that waits for Show.
 * While it is attached, a mouse movement shows, moves and raises it, and an addition to main_
 * raises it again. The subscriptions in following_ also serve as the mark of being attached.
 */
#include "brindlefen/pGraphics/cCursor.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

cCursor::cCursor(cMain& main) : cCursor(main, Options()) {}

cCursor::cCursor(cMain& main, const Options& options)
    : main_(main), isOnMobile_(options.isOnMobile.value_or(main.IsOnMobile())), picture_(New<Bitmap>(Picture(), true)) {
  SetName("cursor");
  AddChild(picture_);
  // family_ is still empty here, so this call sets the first picture even though type_ already
  // holds the default.
  SetType(TYPE_DEFAULT);
  if (!isOnMobile_) Attach();
}

cCursor::~cCursor() = default;

Picture cCursor::ShapePicture(cMain& main, int type, const QString& family) {
  return main.GetStore()->GetFromCache("pics/cursors/" + family + ".png", {.col = type});
}

void cCursor::SetType(int type, const QString& family) {
  if (isLocked_) return;
  // Hover handlers ask for a shape at every movement.
  if (type != type_ || family != family_) picture_->SetPicture(ShapePicture(main_, type, family));
  type_ = type;
  family_ = family;
  if (isOnMobile_) return;
  Stage::Get().SetSystemCursorVisible(false);
  CenterOn(Stage::Get().Pointer());
}

void cCursor::Lock(int type, const QString& family) {
  // The shape comes first, because SetType does nothing once the flag is set; a second Lock
  // therefore keeps the first shape.
  if (!isOnMobile_) SetType(type, family);
  isLocked_ = true;
}

void cCursor::Unlock(bool setType) {
  isLocked_ = false;
  if (!isOnMobile_ || setType) SetType(TYPE_DEFAULT);
}

void cCursor::Show() {
  if (!IsAttached()) Attach();
  Stage::Get().SetSystemCursorVisible(false);
  SetVisible(true);
}

void cCursor::Hide(bool forced) {
  if (IsAttached() && (isOnMobile_ || forced)) Detach();
  Stage::Get().SetSystemCursorVisible(true);
  SetVisible(false);
}

void cCursor::PlaceAbove() {
  if (Parent() == &main_) Raise();
}

void cCursor::Attach() {
  SetMouseEnabled(false);
  main_.AddChild(Ref(this));
  SetFilters({ShadowFilter{.distance = 4, .angle = 45, .alpha = 0.5, .blurX = 4, .blurY = 4}});

  const auto follow = [this](const Event& move) {
    SetVisible(true);
    CenterOn(move.stage);
    PlaceAbove();
  };
  // A control that stops an event must not leave the cursor behind, so it listens on the way down too.
  Stage& stage = Stage::Get();
  for (const bool capture : {true, false}) {
    following_.push_back(stage.Listen(Event::MOVE, Weak(follow), {.capture = capture}));
  }
  following_.push_back(stage.Listen(Event::LEFT_WINDOW, Weak([this] { SetVisible(false); })));
  following_.push_back(main_.Listen(Event::ADDED, Weak([this] { PlaceAbove(); })));
}

void cCursor::Detach() {
  // Dropping the subscriptions also makes IsAttached false, so a later Show attaches anew.
  following_.clear();
  SetFilters({});
  RemoveFromParent();
}

// With the pointer at (100, 80) in main_, a cursor of 32 by 32 goes to (84, 64).
void cCursor::CenterOn(Point global) { MoveTo(main_.GlobalToLocal(global) - Point(Width(), Height()) / 2); }
