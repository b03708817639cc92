/*
 * Answers questions about the battle from the records in the scene and changes none of them.
 * Lookups by id or place return a Value that callers test with Exists, and the other methods work
 * out ranges, forecasts and statuses from those lookups. They reach through scene_ without a test,
 * so a scene must be present.
 */
#include "brindlefen/areas/battle/cBattleRecords.h"

#include <cmath>

#include "brindlefen/areas/battle/cBattleScene.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

// Equal ends collapse into one number: 5 and 5 give "5", 5 and 9 give "5 - 9".
QString Range(double least, double most) {
  const QString end = cUtils::GetSeparatedText(most);
  return least == most ? end : cUtils::GetSeparatedText(least) + " - " + end;
}

}  // namespace

cBattleRecords::cBattleRecords(cMain& main, const QString& moduleId) : cModuleBase(main, moduleId) {}

cBattleRecords::~cBattleRecords() = default;

Value cBattleRecords::GetUnitInfo(int id) const { return scene_->units.Find(id); }

Value cBattleRecords::GetHeroInfo(int place) const { return scene_->heroes.Find(place); }

Value cBattleRecords::GetObjectInfo(int id) const { return scene_->objects.Find(id); }

Value cBattleRecords::GetSolidSpellInfo(int id) const { return scene_->spells.Find(id); }

const hex::Area& cBattleRecords::GetTacticMap() const { return scene_->tacticMap; }

bool cBattleRecords::IsUnitCanRevive(int id) const {
  const Value canRevive = GetUnitInfo(id)["canRevive"];
  // A record that lacks the field counts as able to revive.
  return !canRevive.Exists() || canRevive.Truthy();
}

int cBattleRecords::GetUnitWalkRange(int id) const {
  const Value unit = GetUnitInfo(id);
  const auto figure = scene_->units.FindFigure(id);
  // War machines and stacks whose owner has no hero record go by their own speed alone.
  const bool hasBonus = !(figure && figure->IsWarMachineFigure()) && scene_->heroes.Find(unit["owner"]).Exists();
  return unit["speed"].Int() + (hasBonus ? scene_->RulerParams(unit)["speed"].Int() : 0);
}

Markup cBattleRecords::GetTargetUnitDamage(int id) const {
  const Value forecast = scene_->currentUnitDamages.Find("t", id);
  const Value target = GetUnitInfo(id);
  if (!forecast.Exists() || !target.Exists()) return {};

  const double count = target["count"].Number();
  const double full = target["hp"].Number() + scene_->RulerParams(target)["hp"].Number();
  // The first unit may be wounded and the others are whole: 10 units of 20 with 5 left on the
  // first make 185.
  const double pool = target["hp_left"].Number() + full * (count - 1);
  const auto killedBy = [&](double damage) {
    const double rest = (pool - damage) / full;
    // Rounding down spares a wounded unit. From a pool of 185, damage of 45 leaves 7 whole units
    // and kills 3, while 44 leaves 7.05 and kills 2. Damage beyond the pool is capped at the
    // count.
    return rest > 0 ? std::floor(count - rest) : count;
  };
  const double least = forecast["mi"].Number();
  const double most = forecast["ma"].Number();
  Markup killed = killedBy(most) > 0 ? Markup::Escaped(Range(killedBy(least), killedBy(most))) : "0";
  // If even the least damage kills the whole stack, a word replaces the numbers.
  if (killedBy(least) >= count) killed = _(this, "Всех");
  return _(this, "Урон") + ": " + Markup::Escaped(Range(least, most)) + "<br>" + _(this, "Убьет") + ": " + killed;
}

int cBattleRecords::GetMyHeroPlace() const { return scene_->myHeroPlace; }

int cBattleRecords::GetHeroStatus(int place) const {
  // -1 asks about the player's own place. Without a status the answer is that of a viewer.
  return GetHeroInfo(place == -1 ? GetMyHeroPlace() : place)["status"].Int(battle::HERO_STATUS_VIEWER);
}

int cBattleRecords::GetBattleState() const { return scene_->battleState; }

int cBattleRecords::GetTurnOwnerUnitId() const { return scene_->currentUnitId; }
