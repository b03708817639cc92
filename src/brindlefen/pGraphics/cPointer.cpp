/*
 * Builds a draggable ring inside the owner and turns what the finger does into events placed at or
 * near the ring's middle, not at the finger. A tap on the owner moves the ring there, a drag of
 * the disc reports moves, and touches on the cursor or a visible attack button become clicks. The
 * buttons lie in the disc, so their touches go on to its handlers unless stopped, while the cursor
 * is a child of the ring itself.
 */
#include "brindlefen/pGraphics/cPointer.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cModel.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace {

// A shorter drag is a tap.
constexpr double MOVE_THRESHOLD = 10;

int SizeOr(int size, int fallback) { return size > 0 ? size : fallback; }

// For size 180 and hole 56 the radius is 90, so the clear middle ends at 28/90 = 0.31 and the edge
// at 29/90 = 0.32, followed by stops at 0.5 and 1. The max keeps the stops in rising order when
// the hole takes up more than half the radius.
Picture DiscPicture(int size, int holeSize) {
  constexpr Color YELLOW = 0xFFFF00;
  constexpr Color ORANGE = 0xFF9900;
  const double radius = Round(size / 2.0);
  const double hole = Clamp(Round(holeSize / 2.0) / radius, 0, 1);
  // The hole is the fill's own clear middle, with an edge one pixel wide.
  const double edge = std::min(hole + 1 / radius, 1.0);
  const std::vector<Fill::Stop> stops = {
      {0, YELLOW, 0}, {hole, YELLOW, 0}, {edge, YELLOW, 0.1}, {std::max(edge, 0.5), YELLOW, 0.1}, {1, ORANGE, 0.2}};
  const Rect box(0, 0, size, size);
  const auto shape = New<Container>();
  shape->Draw().AddEllipse(box, Fill::Radial(box, stops));
  Picture picture(size, size);
  picture.Draw(*shape);
  return picture;
}

}  // namespace

cPointer::cPointer(cMain& main, const Options& options)
    : main_(main),
      owner_(options.owner ? options.owner : Ref<Container>(&main)),
      cursor_(main.GetCursor()),
      size_(SizeOr(options.size, Options().size)) {
  const Options defaults;
  SetName("ring");
  AddDisc(SizeOr(options.hole_size, defaults.hole_size));
  AddButtons(SizeOr(options.cellWidth, defaults.cellWidth), SizeOr(options.cellHeight, defaults.cellHeight));
  if (cursor_) AddCursor();

  owner_->AddChild(Ref(this));
  for (const EventType tap : {Event::TAP, Event::RIGHT_CLICK}) {
    subscriptions_.push_back(owner_->Listen(tap, Weak([this](const Event& event) { OnOwnerTap(event); })));
  }
  subscriptions_.push_back(owner_->Listen(Event::ADDED, Weak([this] { PlaceAbove(); })));
  // Wherever the finger is lifted, also on a button or on something that lies above the ring.
  subscriptions_.push_back(Stage::Get().Listen(Event::TOUCH_END, Weak([this] { StopDrag(); }), {.capture = true}));
}

void cPointer::AddDisc(int holeSize) {
  disc_ = AddChild(New<Container>());
  disc_->AddChild(New<Bitmap>(DiscPicture(size_, holeSize), true));
  disc_->On(Event::TOUCH_BEGIN, Weak([this](const Event& touch) { OnDiscTouchBegin(touch); }));
  disc_->On(Event::TOUCH_MOVE, Weak([this](const Event& touch) { ReportCenter(MoveHandler(), touch); }));
  disc_->On(Event::TOUCH_END, Weak([this](const Event& touch) { OnDiscTouchEnd(touch); }));
}

void cPointer::AddCursor() {
  // From here on it must not follow the finger by itself.
  cursor_->Hide(true);
  AddChild(cursor_, Round((size_ - cursor_->Width()) / 2), Round((size_ - cursor_->Height()) / 2));
  cursor_->SetVisible(true);
  cursor_->SetMouseEnabled(true);
  subscriptions_.push_back(cursor_->Listen(Event::TOUCH_BEGIN, [](Event& touch) { touch.Stop(); }));
  subscriptions_.push_back(cursor_->Listen(Event::TOUCH_END, Weak([this](Event& touch) { OnCursorTouchEnd(touch); })));
}

// With a cell of 45 by 50, reach is floor(22.5 - 8) = 14 and slant is 10, so a click lands off the
// middle but within half a cell of it. Dividing by 1.4, about the root of 2, makes the slanted
// offsets nearly as long as the straight ones.
void cPointer::AddButtons(int cellWidth, int cellHeight) {
  constexpr int LIFT = 3;
  const double halfCell = Round(cellWidth / 2.0);
  const double row = Round(0.7 * cellHeight);
  const double reach = std::floor(cellWidth / 2.0 - 8);
  const double slant = reach / 1.4;
  // A type names the direction of the blow, so its button sits on the opposite side.
  const AttackButton buttons[] = {
      {.type = cCursor::TYPE_BF_ATTACK_LEFT, .clickOffset = {reach, 0}, .placeOffset = {cellWidth, -LIFT}},
      {.type = cCursor::TYPE_BF_ATTACK_LEFT_TOP, .clickOffset = {slant, slant}, .placeOffset = {halfCell, row - LIFT}},
      {.type = cCursor::TYPE_BF_ATTACK_RIGHT_TOP,
       .clickOffset = {-slant, slant},
       .placeOffset = {-halfCell, row - LIFT}},
      {.type = cCursor::TYPE_BF_ATTACK_RIGHT, .clickOffset = {-reach, 0}, .placeOffset = {-cellWidth, -LIFT}},
      {.type = cCursor::TYPE_BF_ATTACK_RIGHT_BOTTOM,
       .clickOffset = {-slant, -slant},
       .placeOffset = {-halfCell, -row - LIFT}},
      {.type = cCursor::TYPE_BF_ATTACK_LEFT_BOTTOM,
       .clickOffset = {slant, -slant},
       .placeOffset = {halfCell, -row - LIFT}},
  };
  for (AttackButton button : buttons) {
    const Picture picture = cCursor::ShapePicture(main_, button.type, cCursor::FAMILY_COMBAT);
    // Puts the picture's own centre on the offset: in a ring of 180 with cells 45 wide, the first
    // button is centred at (90 + 45, 90 - 3) = (135, 87), before rounding.
    const Point corner = Point(size_, size_) / 2 + button.placeOffset - picture.Bounds().Center();
    button.bitmap = disc_->AddChild(New<Container>(), Round(corner.x), Round(corner.y));
    button.bitmap->AddChild(New<Bitmap>(picture, true));
    button.bitmap->On(Event::TOUCH_END,
                      Weak([this, type = button.type](Event& touch) { OnButtonTouchEnd(type, touch); }));
    attackedCursors[button.type] = button;
  }
}

void cPointer::TearDown() {
  subscriptions_.clear();
  onTouchEnd_ = {};
  if (cursor_) {
    cursor_->SetHandlerFunc({});
    cursor_->SetClickHandlerFunc({});
    cursor_->SetType(cCursor::TYPE_DEFAULT);
    cursor_->Hide();
  }
  disc_->Destroy();
  Container::TearDown();
}

void cPointer::SetAllAttackedCursorVisible(bool visible) {
  for (auto& [type, button] : attackedCursors) {
    button.bitmap->SetVisible(visible);
    button.target = nullptr;
  }
}

void cPointer::SetAttackedCursorVisible(int type, bool visible) {
  // A type without a button is ignored; indexing with brackets would add an empty entry whose
  // bitmap is null.
  if (attackedCursors.contains(type)) attackedCursors.at(type).bitmap->SetVisible(visible);
}

void cPointer::PlaceAbove() { Raise(); }

Point cPointer::GetCenter() const { return Position() + Point(size_, size_) / 2; }

void cPointer::SetCenter(Point center) { MoveTo(center - Point(size_, size_) / 2); }

bool cPointer::IsButton(const Ref<DisplayObject>& object) const { return object && object->Parent() == disc_; }

void cPointer::OnOwnerTap(const Event& tap) {
  // The cursor and the buttons answer their own touches, and the end of a drag was reported by
  // OnDiscTouchEnd. A tap on the disc that did not move it passes, and centres the ring on the
  // finger.
  if (tap.target == cursor_ || IsButton(tap.target) || (tap.target == disc_ && isMoved_)) return;
  SetCenter(owner_->GlobalToLocal(tap.stage));
  PlaceAbove();
  // One event serves both, although the first handler may move the ring.
  Event event = CenterEvent(Event::MOVE, FigureUnderCenter(false, tap.target));
  GetOnTouchEndHandler()(event);
  MoveHandler()(event);
}

void cPointer::OnDiscTouchBegin(const Event& touch) {
  // Dividing by the main scale makes the threshold independent of it: at a scale of 2, a finger
  // that goes 18 stage pixels has moved 9 and still taps.
  touchStart_ = touch.stage / main_.GetMainScale();
  isMoved_ = false;
  // A touch on a button must leave it visible and its target in place, because OnButtonTouchEnd
  // needs both.
  if (!IsButton(touch.target)) SetAllAttackedCursorVisible(false);
  const std::optional<Rect> window = owner_->Clip();
  // The bounds reach a ring's size past the window, because the ring's corner has to leave it for
  // the middle to get to the border.
  StartDrag(window ? std::optional(window->Inflated(size_, size_)) : std::nullopt);
}

void cPointer::OnDiscTouchEnd(const Event& touch) {
  const Point moved = touch.stage / main_.GetMainScale() - touchStart_;
  isMoved_ = std::abs(moved.x) > MOVE_THRESHOLD || std::abs(moved.y) > MOVE_THRESHOLD;
  PlaceAbove();
  ReportCenter(onTouchEnd_, touch);
}

void cPointer::OnCursorTouchEnd(Event& touch) {
  touch.Stop();
  // War machines count here, unlike in moves, and the cursor itself is the target when no figure
  // lies beneath.
  Event click = CenterEvent(Event::CLICK, FigureUnderCenter(true, cursor_));
  cursor_->GetClickHandlerFunc()(click);
}

void cPointer::OnButtonTouchEnd(int type, Event& touch) {
  touch.Stop();
  const AttackButton& button = attackedCursors.at(type);
  if (!cursor_ || !button.bitmap->IsVisible()) return;
  Event click = CenterEvent(Event::CLICK, button.target.Lock(), button.clickOffset);
  cursor_->GetClickHandlerFunc()(click);
}

// The topmost hero wins over any war machine, and of these the lowest.
Ref<DisplayObject> cPointer::FigureUnderCenter(bool withWarMachines, Ref<DisplayObject> otherwise) const {
  // The list is walked from its end, the top. With war machine A below B and no hero, B is found
  // first and A then replaces it; a hero ends the search at once.
  const auto objects = owner_->ObjectsUnderPoint(owner_->LocalToGlobal(GetCenter()));
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    const Ref<cModel> figure = (*object)->Parent().As<cModel>();
    if (figure && figure->IsHeroFigure()) return figure;
    if (figure && withWarMachines && figure->IsWarMachineFigure()) otherwise = figure;
  }
  return otherwise;
}

Event cPointer::CenterEvent(EventType type, const Ref<DisplayObject>& target, Point offset) const {
  Event event(type);
  // The offset is added before the conversion, so it is in the owner's coordinates and scales with
  // them.
  event.stage = owner_->LocalToGlobal(GetCenter() + offset);
  event.target = target;
  return event;
}

// The handler is taken by value, so it outlives a call that replaces or clears the ring's own
// copy.
void cPointer::ReportCenter(cCursor::Handler handler, const Event& touch) const {
  if (!handler) return;
  Event event = CenterEvent(Event::MOVE, FigureUnderCenter(false, touch.target));
  handler(event);
}

cCursor::Handler cPointer::MoveHandler() const { return cursor_ ? cursor_->GetHandlerFunc() : cCursor::Handler(); }
