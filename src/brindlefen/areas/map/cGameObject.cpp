/*
 * Keeps one figure's record, footprint and animation in step with each other while it stands or
 * walks. A step begins in StartMove, which registers a function on the view's timer under the
 * figure's id; each tick adds to walked_ and redraws, until EndMove writes the new cell into the
 * record and has the view place the figure again. SetParams is the way by which a record is
 * replaced, and it stops a running step and recomputes walked_ from the times.
 */
#include "brindlefen/areas/map/cGameObject.h"

#include <cmath>

#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "platform/base/Numbers.h"

using world::Cell;
using world::TILE_SIZE;

namespace {

constexpr int MAX_FOOTPRINT = 64;
constexpr int MESSAGE_LIVE_TIME_MS = 10'000;
constexpr double MESSAGE_ALPHA = 0.3;

int Side(const Value& cells) { return Clamp(cells.Int(), 0, MAX_FOOTPRINT); }

// Pads with zeros or cuts, so that a mask has exactly one digit for each cell and can be indexed
// without a check. A missing digit counts as blocked in map_ and as not active in activeArea_.
QString Mask(const Value& digits, int length) { return digits.Text().leftJustified(length, u'0', true); }

}  // namespace

cGameObject::cGameObject(cLand& land, const world::ObjectInfo& info, const XmlNode& descriptor)
    : cModel(land.GetMain(), {.noShadow = descriptor["@SHADOW"] != 1}),
      land_(&land),
      rows_(Side(descriptor["@H"])),
      cols_(Side(descriptor["@W"])),
      map_(Mask(descriptor["@MAP"], rows_ * cols_)),
      activeArea_(Mask(descriptor["@ACTIVE"], rows_ * cols_)),
      rightBottomCorner_(info.cell),
      isOverlaid_(descriptor["@OVL"] != "f"),
      considerBasePoint_(descriptor["@BP"] == "1") {
  SetParams(info);
}

cGameObject::~cGameObject() = default;

void cGameObject::TearDown() {
  StopMove();
  if (message_) message_->Destroy();
  cModel::TearDown();
  // Whoever still waits in AwaitPlacing is told here, even if the figure was never placed.
  NotePlaced();
}

void cGameObject::SetParams(const world::ObjectInfo& info) {
  info_ = info;
  StopMove();
  // A step met halfway starts partly walked: with ft 2 and et 0.5 the figure is already 1.5 * 32 /
  // 2 = 24 pixels along. Without times it starts at 0.
  walked_ = info.et > 0 && info.ft > 0 ? Clamp((info.ft - info.et) * TILE_SIZE / info.ft, 0, TILE_SIZE) : 0;
}

void cGameObject::SetDescription(const Markup& description, const Markup& info) {
  if (objectName_.isEmpty()) objectName_ = description;
  description_ = description;
  descriptionInfo_ = info;
}

// The new callback is stored before the old one runs, so a second waiter doesn't silently drop the
// first: the first is called at once.
void cGameObject::AwaitPlacing(Callback<> onPlaced) { std::exchange(onPlaced_, std::move(onPlaced))(); }

void cGameObject::NotePlaced() { AwaitPlacing({}); }

Cell cGameObject::GetCellCoord(bool checkMove) const {
  const bool isUpwardDiagonal = info_.step.y < 0 && info_.step.x != 0;
  return checkMove && isMoving_ && !isUpwardDiagonal ? info_.cell + info_.step : info_.cell;
}

std::optional<Cell> cGameObject::GetFirstActiveCell(bool checkMove) const {
  for (int index = 0; index < activeArea_.size(); ++index) {
    if (activeArea_[index] != u'0') return MaskCell(GetCellCoord(checkMove), index);
  }
  return {};
}

int cGameObject::GetZone() const {
  const world::Grid& grid = land_->GetGrid();
  // The zone comes from the first active cell; if there is none or its zone is negative, the
  // footprint's cells are tried in turn until one has a zone.
  int zone = GetFirstActiveCell() ? grid.GetCellZoneByCoord(*GetFirstActiveCell()) : -1;
  for (int index = 0; zone < 0 && index < map_.size(); ++index)
    zone = grid.GetCellZoneByCoord(MaskCell(info_.cell, index));
  return zone;
}

bool cGameObject::IsMapCellPassability(Cell cell) const {
  const auto [column, row] = rightBottomCorner_ - cell;
  return column < 0 || column >= cols_ || row < 0 || row >= rows_ || map_[row * cols_ + column] == u'1';
}

void cGameObject::HoldPassabilityCells(world::Grid& grid, const world::Occupant& occupant, bool isOnFoot) const {
  // With 2 columns, index 3 is the cell one to the left of the corner and one above it. A cell may
  // be both blocked and active, so the two masks are tested separately.
  for (int index = 0; index < map_.size(); ++index) {
    if (map_[index] != u'1') grid.UpdateCellPassability(occupant, MaskCell(info_.cell, index), isOnFoot);
    if (activeArea_[index] != u'0') grid.UpdateCellActive(occupant, MaskCell(info_.cell, index));
  }
}

Point cGameObject::GetPixelCoordByCell(Cell cell) const {
  const ModelSize size = GetDimensions();
  // The record's cell is the bottom right one, so its far corner is the top left of the next cell
  // diagonally, and the figure's size is taken off from there.
  const Point corner = land_->PixelOf(cell + Cell{1, 1}) - Point(size.width, size.height);
  if (!considerBasePoint_) return corner;
  const Point base = GetBasePoint();
  // The base point's height lands on the cell's bottom edge. Sideways the figure moves by whole
  // tiles only: a base.x of 40 gives 32.
  return corner + Point(std::floor(base.x / TILE_SIZE) * TILE_SIZE, size.height - base.y);
}

void cGameObject::UpdatePosition() {
  MoveTo(GetPixelCoordByCell(info_.cell) + Point(info_.step.x, info_.step.y) * walked_);
  SetMessageCoord();
}

void cGameObject::SetIsMoving(bool value) {
  if (std::exchange(isMoving_, value) != value) onMovingChanged_();
}

void cGameObject::StartMove(Callback<> onArrival) {
  SetIsMoving(true);
  const double stride =
      info_.et > 0 && info_.step != Cell() ? TILE_SIZE / (info_.et * cMapTimer::TICKS_PER_SECOND) : TILE_SIZE;
  land_->GetTimer().TimerAddFunction(info_.id, Weak([this, stride, onArrival] {
                                       walked_ += stride;
                                       // The strides add up to a tile only within their rounding.
                                       if (walked_ < TILE_SIZE - 0.001) return UpdatePosition();
                                       // EndMove comes first, so that onArrival finds the record
                                       // already on the new cell with no step in it.
                                       EndMove();
                                       onArrival();
                                     }));
  PlayMoveAnimation();
}

void cGameObject::StopMove() {
  // The reference is weak, and the view may end before the figure does.
  if (land_) land_->GetTimer().TimerRemoveFunction(info_.id);
  SetIsMoving(false);
}

void cGameObject::EndMove() {
  PlayStayAnimation(info_.dir);
  world::ObjectInfo arrived = info_;
  // Cell 10_7 with the step 1, -1 becomes 11_6. The times are zeroed too, so that SetParams sets
  // walked_ to 0 and the figure isn't drawn a tile too far.
  arrived.cell = info_.cell + std::exchange(arrived.step, {});
  arrived.et = arrived.ft = 0;
  SetParams(arrived);
  land_->PlaceObject(this);
  land_->SortObjectsByDepth();
}

bool cGameObject::NeedMove() const {
  return isCanMove_ && land_ && land_->GetTargetPoint() && land_->GetTargetPoint() != info_.cell;
}

void cGameObject::PlayLooping(const QString& name) {
  StartAnimation(IsHasAnimation(name) ? name : ANIM_TYPE_STAY, {.needLoop = true});
}

void cGameObject::PlayMoveAnimation() {
  constexpr const char* BY_STEP[3][2] = {{ANIM_TYPE_WALK_UP, ANIM_TYPE_WALK_UP_RIGHT},
                                         {ANIM_TYPE_STAY, ANIM_TYPE_WALK_RIGHT},
                                         {ANIM_TYPE_WALK_DOWN, ANIM_TYPE_WALK_DOWN_RIGHT}};
  SetDirection(info_.step.x < 0 ? DIRECTION_LEFT : DIRECTION_RIGHT);
  // The indexes need steps of -1 to 1, as SetStep gives them. Left has no animations of its own: a
  // step up and left plays the up-right one, turned to the left.
  PlayLooping(BY_STEP[info_.step.y + 1][std::abs(info_.step.x)]);
}

void cGameObject::PlayStayAnimation(int direction) {
  constexpr const char* RIGHT_HALF[] = {ANIM_TYPE_STAY_UP, ANIM_TYPE_STAY_UP_RIGHT, ANIM_TYPE_STAY_RIGHT,
                                        ANIM_TYPE_STAY_DOWN_RIGHT, ANIM_TYPE_STAY_DOWN};
  if (!info_.IsHero()) return;
  if (direction < 0 || direction > 7) return PlayLooping(ANIM_TYPE_STAY);
  // Straight up and down keep the present facing. The left half mirrors the right one: 5 turns
  // left and plays entry 8 - 5 = 3, down right.
  if (direction % 4 != 0) SetDirection(direction > 4 ? DIRECTION_LEFT : DIRECTION_RIGHT);
  PlayLooping(RIGHT_HALF[direction > 4 ? 8 - direction : direction]);
}

void cGameObject::AddMessage(const Markup& html) {
  if (message_) message_->Destroy();
  const auto bubble = land_->GetMessagesSprite()->AddChild(New<cControlBase>(main_));
  message_ = bubble;
  const auto backing = bubble->AddChild(New<Container>());
  const auto field = ui::Mini(*bubble, html, {1, 1}, 200);
  if (field->TextWidth() + 10 < field->Width()) field->SetWidth(field->TextWidth() + 10);
  backing->Draw().AddRect({-2, -2, field->Width() + 2, field->Height() + 5}, Fill::Solid(0x000000), Stroke());
  backing->SetAlpha(MESSAGE_ALPHA);
  SetMessageCoord();

  for (const EventType type : {Event::OVER, Event::OUT, Event::RELEASE}) {
    bubble->On(type, Weak([this, backing](Event& event) {
                 event.Stop();
                 const bool isOver = event.type == Event::OVER;
                 backing->SetAlpha(isOver ? 1 : MESSAGE_ALPHA);
                 main_.GetCursor()->SetType(isOver ? cCursor::TYPE_DEFAULT : cCursor::TYPE_WALK);
                 if (isOver && message_) land_->AddChild(message_.Lock());
                 if (event.type == Event::RELEASE) event.current->Destroy();
               }));
  }
  // The callback destroys the bubble it was made for, not whatever message_ holds by then, so a
  // later bubble can't be closed by it.
  messageLife_.StartOnce(MESSAGE_LIVE_TIME_MS, bubble->Weak([bubble = bubble.Get()] { bubble->Destroy(); }));
}

void cGameObject::SetMessageCoord() {
  if (!message_) return;
  // Centred above the figure: one 96 wide with a bubble of 60 puts it 18 pixels in. UpdatePosition
  // calls this at each move, so the bubble follows a walker.
  message_->MoveTo(std::ceil(X() + (GetDimensions().width - message_->Width()) / 2),
                   std::ceil(Y() - message_->Height()));
}
