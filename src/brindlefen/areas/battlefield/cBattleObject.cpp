/*
 * Answers for an obstacle's side, team and hit points by asking the battle's record anew on each
 * call, so no copy can grow stale. A missing battle or record field comes back as a default, such
 * as -1 for the team. The covered cells are kept here instead, and there are none until
 * SetPosition has run.
 */
#include "brindlefen/areas/battlefield/cBattleObject.h"

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

// currentState_ is set through IsCastleBridge, which reads kind_, so kind_ has to stay declared
// before it.
cBattleObject::cBattleObject(cMain& main, const Options& options)
    : cCaster(main, {.scale = options.scale, .noShadow = options.noShadow}),
      type_(options.type),
      kind_(options.type_object),
      map_(options.map),
      currentState_(IsCastleBridge() ? STATE_TYPE_CLOSE : "") {}

Value cBattleObject::GetRecord() const {
  const Ref<cFieldRecords> battle = GetRecords();
  return battle ? battle->GetObjectInfo(GetId()) : Value();
}

int cBattleObject::GetSide() const {
  const int side = GetRecord()["side"].Int(-1);
  return side != -1 ? side : GetTeam();
}

int cBattleObject::GetTeam() const { return GetRecord()["team"].Int(-1); }

std::optional<cBattleObject::HitPoints> cBattleObject::GetHP() const {
  const Value record = GetRecord();
  const HitPoints points{record["hp"].Number(), record["hp_left"].Number()};
  // A record with either number at zero counts as having none.
  return points.hp > 0 && points.hp_left > 0 ? std::optional(points) : std::nullopt;
}

bool cBattleObject::IsCanSieged() const { return (IsCastleWalls() || IsCastleBridge()) && GetHP(); }

bool cBattleObject::IsWall() const {
  // A record without is_wall counts as a wall; only a value that is present and false says
  // otherwise.
  const Value isWall = GetRecord()["is_wall"];
  return !isWall.Exists() || isWall.Truthy();
}

bool cBattleObject::IsNoWallForTeam(int team) const { return GetRecord()["team_no_wall"] == team; }

bool cBattleObject::IsSortDepthAsUnit() const {
  switch (kind_) {
    case TYPE_OBJECT_ID_CASTLE_WALL:
    case TYPE_OBJECT_ID_LAIR:
    case TYPE_OBJECT_ID_BUNKER:
    case TYPE_OBJECT_ID_WET_HOUSE:
    case TYPE_OBJECT_ID_ELKA:
    case TYPE_OBJECT_ID_FISHING_CONTROL:
      return true;
    default:
      return false;
  }
}

void cBattleObject::SetPosition(hex::Cell anchor) {
  const auto found = type_.isEmpty() ? std::vector<XmlNode>() : main_.GetData()->GetBattleObjectData({{"NAME", type_}});
  const XmlNode descriptor = found.empty() ? XmlNode() : found.front();
  // An own map replaces the descriptor's, but width and height still come from the descriptor.
  const QString map = map_.isEmpty() ? descriptor["@MAP"].Text() : map_;
  position_ = hex::GetShapeCells(anchor, map, descriptor["@W"].Int(), descriptor["@H"].Int());
  StandOn(GetBattlefield()->GetCellCoords(anchor, false));
}
