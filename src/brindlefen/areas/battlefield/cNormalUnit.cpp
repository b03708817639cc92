// A stack's cells, badge and reach. Its answers to the pointer are in StackInput.cpp, its playback in
// StackAnimations.cpp.

#include "brindlefen/areas/battlefield/cNormalUnit.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/Reach.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cCountBadge.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "platform/base/Numbers.h"

cNormalUnit::cNormalUnit(cMain& main) : cNormalUnit(main, Options()) {}

cNormalUnit::cNormalUnit(cMain& main, const Options& options) : cUnit(main, options), isFlying_(options.isFlying) {}

cNormalUnit::~cNormalUnit() = default;

void cNormalUnit::TearDown() {
  // The walk sound could otherwise play on after the stack is gone.
  if (walkSound_) walkSound_->Stop();
  cUnit::TearDown();
}

// Takes the requested cell as the head, or as the tail when the cell behind it cannot be taken.
// The cached maps are not reset here, although they were worked out from the former position_.
void cNormalUnit::SetPosition(hex::Cell cell, bool checkMap, bool checkTail, int direction) {
  const int tailStep = hex::TailStep(direction == -1 ? GetSide() : direction);
  // With a tail step of -1 and column 5 asked for, a blocked column 4 makes the head 6 and the
  // tail 5. The first placement takes the cell as given. The check has to come before position_
  // changes, since CanTakeUpCell reads it.
  if (IsDoubleSized() && checkTail && !position_.empty() && !CanTakeUpCell(cell.Beside(tailStep), checkMap)) {
    cell = cell.Beside(-tailStep);
  }
  position_ = {cell};
  if (IsDoubleSized()) position_.push_back(cell.Beside(tailStep));

  const Ref<cBattlefield> field = GetBattlefield();
  // The base point is midway between head and tail.
  StandOn((field->GetCellCoords(cell, false) + field->GetCellCoords(GetTailPosition(), false)) / 2);
}

void cNormalUnit::DrawPopulation(bool needShow) {
  if (!badge_) badge_ = AddChild(New<cCountBadge>(main_.IsOnMobile()));
  badge_->Raise();
  const Ref<cFieldRecords> battle = GetRecords();
  badge_->SetVisible(needShow && battle && !IsDead());
  if (!badge_->IsVisible()) return;

  const Value record = GetRecord();
  const Value ruler = GetRulerParams();
  // With 10 of its own, 2 from the ruler and 9 left, the health shown is 9 / 12 = 0.75. A missing
  // hp_left counts as full health, and so does a total of zero, which could not be divided by.
  const double fullHealth = record["hp"].Number() + ruler["hp"].Number();
  const Value strikesMade = record["catt"], strikesAllowed = record["num_catt"];
  badge_->Show({
      .count = record["count"].Text(),
      .color = battle::ColorsOfPlace(GetSide()).color,
      .hasEffects = battle->GetUnitEffectsCount(GetId()) > 0,
      .health = ruler.Exists() && fullHealth > 0 ? record["hp_left"].Number(fullHealth) / fullHealth : 1,
      .canStrikeBack = strikesMade.Exists() && strikesMade.Number() < strikesAllowed.Number(),
  });
  // Comes after Show, as the placing measures the filled badge.
  PlaceBadge();
}

// At the feet, or in the cell in front when there is room.
void cNormalUnit::PlaceBadge() {
  constexpr int INSET = 7, LIFT = 3;
  const Ref<cBattlefield> field = GetBattlefield();
  const hex::Cell head = GetHeadPosition();
  const Rect box = badge_->GetBox();
  // From the base point to the head: half a cell when head and tail are in neighbouring columns,
  // zero when they share one.
  const double toHead = (head.col - GetTailPosition().col) * field->GetCellWidth() / 2;
  Point corner = GetBasePoint() + Point(toHead - box.width / 2, 0);

  const int forward = -hex::TailStep(GetSide());
  const hex::Cell front = head.Beside(forward);
  if (field->IsCellFound(front) && field->IsCellEmpty(front, this)) {
    corner.x += forward * (field->GetCellWidth() - INSET);
    // When the stack faces left, the badge's lower edge ends 3 above the base point.
    if (forward < 0) corner.y -= box.Bottom() + LIFT;
  }
  badge_->MoveTo(Round(corner.x), Round(corner.y));
}

Value cNormalUnit::GetRulerParams() const {
  const Ref<cFieldRecords> battle = GetRecords();
  return battle ? battle->GetHeroInfo(GetRecord()["ruler"].Int(-1))["params"] : Value();
}

int cNormalUnit::GetPopulation() const { return GetRecord()["count"].Int(); }

bool cNormalUnit::CanAttackWall() const { return GetRecord()["siege"].Truthy(); }

bool cNormalUnit::IsCanSieged() const { return IsArrowTower() && !IsDead(); }

Value cNormalUnit::GetAltAbilities() const { return GetRecord()["alt_abilities"].Or(Value::List()); }

int cNormalUnit::GetWalkRange() const { return GetRecords()->GetUnitWalkRange(GetId()); }

// The result refers to a member, so a reset or a later call can change what the caller holds.
// During placement the map is fetched anew on each call, while waiting for the other party it is
// empty, and otherwise it is built once and kept.
const hex::Area& cNormalUnit::GetWalkMap() {
  const Ref<cBattlefield> field = GetBattlefield();
  const Ref<cFieldRecords> battle = GetRecords();
  const int status = battle->GetHeroStatus();
  if (status == battle::HERO_STATUS_WAIT) return placementMap_ = field->GetPlacementMap();
  if (status == battle::HERO_STATUS_READY && battle->GetBattleState() == battle::PLAY_MODE_WAITING_PARTY) {
    return placementMap_ = {};
  }

  if (!walkMap_) {
    const hex::Walker walker{position_, GetWalkRange(), isFlying_, GetDirection(), GetSide()};
    walkMap_ =
        hex::GenerateMap(field->GetGeometry(), walker, [&](hex::Cell cell) { return field->IsCellEmpty(cell, this); });
  }
  return *walkMap_;
}

bool cNormalUnit::CanTakeUpCell(hex::Cell cell, bool checkMap) {
  const Ref<cBattlefield> field = GetBattlefield();
  // Without checkMap it is enough that the cell exists on the field.
  return field && field->IsCellFound(cell) && (!checkMap || hex::CanTakeUpCell(GetWalkMap(), position_, cell));
}

int cNormalUnit::GetShootingRange() const {
  const Value range = GetRecord()["range"];
  // A range of 6 with 1 from the ruler gives 7; a record without a range gives 11 - 1 = 10.
  return range.Exists() ? ToInt(range.Number() + GetRulerParams()["range"].Number()) : DISTANCE_FOR_LONG_SHOOT - 1;
}

const hex::Area& cNormalUnit::GetShootingMap() {
  if (!shootingMap_) shootingMap_ = hex::GetCellsWithin(GetBattlefield()->GetGeometry(), position_, GetShootingRange());
  return *shootingMap_;
}

bool cNormalUnit::CanShootNormal(const hex::Cells& target) const {
  return CanShootLong(target) && hex::GetDistanceBetween(position_, target) <= GetShootingRange();
}

// Needs a missile, shots left, no enemy blocking the stack, and a target that does not overlap the
// stack's own cells, where the distance would be 0.
bool cNormalUnit::CanShootLong(const hex::Cells& target) const {
  if (missile_.isEmpty() || GetRecord()["shots"].Number() <= 0) return false;
  return !(CanBeBlocked() && IsBlocked()) && hex::GetDistanceBetween(position_, target) > 0;
}

bool cNormalUnit::IsBlocked() const {
  const Ref<cBattlefield> field = GetBattlefield();
  const auto hasEnemyBeside = [&](hex::Cell cell, bool countsTowers) {
    for (const hex::Cell neighbour : hex::GetNearestCells(cell)) {
      const Ref<cNormalUnit> unit = field->GetUnitInCell(neighbour);
      if (unit && unit->GetTeam() != GetTeam() && (countsTowers || !unit->IsArrowTower())) return true;
    }
    return false;
  };
  // An enemy arrow tower beside the head does not block, but one beside the tail does. The tail of
  // a war machine is not looked at.
  return hasEnemyBeside(GetHeadPosition(), false) ||
         (IsDoubleSized() && !IsWarMachineFigure() && hasEnemyBeside(GetTailPosition(), true));
}

void cNormalUnit::Fall() {
  const Ref<cFieldRecords> battle = GetRecords();
  if (!battle) return;
  battle->SetUnitState(GetId(), battle::UNIT_STATE_DEAD);
  GetBattlefield()->PlaceUnit(this, GetHeadPosition(), true, battle->IsUnitCanRevive(GetId()));
  SetShadowOff();
}

void cNormalUnit::PlaySound(const QString& action) {
  cSoundStore::GetModelSound(main_, GetCode(), action, Weak([](const Ref<cSound>& sound) {
                               if (sound) sound->Play();
                             }));
}
