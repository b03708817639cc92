/*
 * Decides what a spell or a casting stack may be aimed at, and keeps the player's choice in the
 * scene. The chosen spell's stage names a target type, which a table turns into sets of accepted
 * relations for living stacks and for bodies. A stack's relation to the player is a single bit, so
 * most checks come down to one bitwise test. Cells, field objects and areas follow rules of their
 * own, taken from the stage's area and the spell's effect.
 */
#include "brindlefen/areas/battle/cBattleTargeting.h"

#include <set>

#include "brindlefen/areas/battle/cBattleScene.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace {

// Each relation is one bit, so sets are unions: TEAM is 1 | 2 = 3 and ANYONE is 7. An enemy tested
// against TEAM gives 4 & 3 = 0, a refusal.
enum Relation { NOBODY = 0, OWN = 1, ALLY = 2, ENEMY = 4, TEAM = OWN | ALLY, ANYONE = TEAM | ENEMY };

// What a spell's stage accepts.
struct TargetType {
  const char* name = "";
  int living = NOBODY;
  int dead = NOBODY;
  bool isCell = false;
};

// Fields left out of a row accept nothing: "myunit" takes the player's living stacks, but no
// bodies and no bare cell. The two cell types also list the bodies that may lie there.
constexpr TargetType TARGET_TYPES[] = {
    {"myunit", OWN},
    {"anyunit", ANYONE},
    {"teamunit", TEAM},
    {"enemyunit", ENEMY},
    {"mybody", NOBODY, TEAM},
    {"teambody", NOBODY, TEAM},
    {"enemybody", NOBODY, ENEMY},
    {"myany", OWN, TEAM},
    {"teamany", TEAM, TEAM},
    {"cell", ANYONE, ANYONE, true},
    {"emptycell", NOBODY, ANYONE, true},
};

// A type outside the table, such as "none" or "object", gives the default, which accepts no stack,
// body or cell.
TargetType Accepted(const QString& type) {
  for (const TargetType& known : TARGET_TYPES) {
    if (type == known.name) return known;
  }
  return {};
}

constexpr std::pair<int, const char*> RESISTANCES[] = {{cHero::SCHOOL_ID_WATER, "by_w"},
                                                       {cHero::SCHOOL_ID_AIR, "by_a"},
                                                       {cHero::SCHOOL_ID_EARTH, "by_e"},
                                                       {cHero::SCHOOL_ID_FIRE, "by_f"}};
// Also stands in for a missing resistance, so a stack without that field counts as fully
// resistant.
constexpr double FULL_RESISTANCE = -100;

// Spreads from the centre ring by ring, each pass adding the unseen neighbours of the last ring.
// Where every cell has six neighbours, radius 1 gives 7 cells and radius 2 gives 19. It stops
// early when a ring adds nothing.
hex::Cells Circle(const cBattlefield& field, hex::Cell center, int radius) {
  hex::Cells area = {center};
  std::set<hex::Cell> seen = {center};
  for (std::size_t ringStart = 0; radius > 0 && ringStart < area.size(); --radius) {
    // The end is fixed before the pass, since the area grows during it and the new cells belong to
    // the next ring.
    for (const std::size_t ringEnd = area.size(); ringStart < ringEnd; ++ringStart) {
      for (const hex::Cell next : field.GetRealNearestCells(area[ringStart])) {
        if (seen.insert(next).second) area.push_back(next);
      }
    }
  }
  return area;
}

}  // namespace

bool cBattleTargeting::IsHeroCanCast() const {
  return GetHeroInfo(GetTurnOwnerUserId())["isCast"] == false && !scene_->spellsList.empty();
}

int cBattleTargeting::GetChoosedSpellId() const { return scene_->choosedSpell; }

Value cBattleTargeting::GetChoosedSpell() const {
  const auto found = scene_->spellsList.find(scene_->choosedSpell);
  return found == scene_->spellsList.end() ? Value() : found->second;
}

// Gives the record of the new choice, or an empty value when the id is not in the list.
Value cBattleTargeting::SetChoosedSpell(int id) {
  scene_->choosedSpell = id;
  return GetChoosedSpell();
}

void cBattleTargeting::ClearChoosedSpell() {
  scene_->spellChooseTargetStage.clear();
  scene_->spellTargets = Value::Record();
  SetChoosedSpell();
  // The choice can be cleared while no field is up; then there are no marks to remove.
  if (scene_->bf) scene_->bf->ClearSubstrates(cBattlefield::SUBSTRATE_SPELLMARKS);
}

QString cBattleTargeting::GetSpellChooseTargetStage() const { return scene_->spellChooseTargetStage; }

void cBattleTargeting::SetSpellChooseTargetStage(const QString& stage) { scene_->spellChooseTargetStage = stage; }

Value cBattleTargeting::GetSpellTargets() const { return scene_->spellTargets; }

void cBattleTargeting::SetSpellTargets(const QString& stage, const Value& target) {
  scene_->spellTargets.Set(stage, target);
}

// True for "object" as well, although the three narrower checks below all refuse that type.
bool cBattleTargeting::IsNeedTargetForSpell(const QString& stage) const {
  return GetStage(stage).Exists() && GetSpellTargetType(stage) != "none";
}

bool cBattleTargeting::IsNeedUnitForSpell(const QString& stage) const {
  return Accepted(GetSpellTargetType(stage)).living != NOBODY;
}

bool cBattleTargeting::IsNeedBodyForSpell(const QString& stage) const {
  return Accepted(GetSpellTargetType(stage)).dead != NOBODY;
}

bool cBattleTargeting::IsNeedCellForSpell(const QString& stage) const {
  return Accepted(GetSpellTargetType(stage)).isCell;
}

// Ownership is tested before the team, so the player's own stacks never count as allies. An
// unknown stack is NOBODY, which fails every bitwise test.
int cBattleTargeting::RelationTo(const Value& unit) const {
  if (!unit.Exists()) return NOBODY;
  if (unit["owner"] == GetMyHeroPlace()) return OWN;
  return scene_->heroes.Find(unit["owner"])["team"] == GetHeroInfo(GetMyHeroPlace())["team"] ? ALLY : ENEMY;
}

bool cBattleTargeting::IsUnitAppropriateForSpell(int id, const QString& stage) const {
  return Accepted(GetSpellTargetType(stage)).living & RelationTo(GetUnitInfo(id));
}

// One fitting body in the pile is enough. Immunity rules out a body only when the body itself is
// the target, not when the spell is aimed at the cell.
bool cBattleTargeting::IsBodyAppropriateForSpell(const std::vector<Ref<cNormalUnit>>& bodies,
                                                 const QString& stage) const {
  const TargetType accepted = Accepted(GetSpellTargetType(stage));
  return std::any_of(bodies.begin(), bodies.end(), [&](const Ref<cNormalUnit>& body) {
    const Value unit = GetUnitInfo(body->GetId());
    return (accepted.dead & RelationTo(unit)) && (accepted.isCell || !IsImmune(unit));
  });
}

// "cell" takes any cell, so the rest applies to "emptycell". There a circle must have size 0, a
// line of size 1 needs just an empty cell, and a longer one must fit from the current stack.
bool cBattleTargeting::IsCellAppropriateForSpell(hex::Cell cell, const QString& stage) const {
  if (!IsNeedCellForSpell(stage)) return false;
  if (GetSpellTargetType(stage) == "cell") return true;

  const cBattlefield& field = scene_->Field();
  const Value area = GetStage(stage)["area"];
  const int size = area["size"].Int();
  if (area["type"] == "circle") return size == 0 && field.IsCellEmpty(cell);
  if (area["type"] != "line") return false;
  if (size == 1) return field.IsCellEmpty(cell);
  return field.GetCurrentUnit() && field.CanBeLineSpellAppliedToCell(cell, *field.GetCurrentUnit(), size);
}

// The effect has to reach the object's level: an effect of 2 removes level 2 but not level 3.
bool cBattleTargeting::IsObjectAppropriateForSpell(int id, const QString& stage) const {
  return GetSpellTargetType(stage) == "object" && GetChoosedSpell()["effect"].Number() >= GetObjectRemoveLevel(id);
}

// Refuses a stack whose record lacks the immunity or the minimum level, one that is immune, and
// one whose minimum is above the spell's level.
bool cBattleTargeting::IsUnitAppropriateForSpellOutline(const cNormalUnit& figure) const {
  const Value unit = GetUnitInfo(figure.GetId());
  const XmlNode spell = main_.GetData()->Spell(GetChoosedSpell()["tid"]);
  if (!unit["immune"].Exists() || !unit["min_spell_level"].Exists() || IsImmune(unit)) return false;
  if (spell["@LEVEL"].Number() < unit["min_spell_level"].Number()) return false;
  for (const auto& [school, key] : RESISTANCES) {
    // A resistance of -100 is refused and -99 passes; only the spell's own school is looked at.
    if (spell["@SCHOOL"] == school) return unit[key].Number(FULL_RESISTANCE) > FULL_RESISTANCE;
  }
  return false;
}

// Falls back to the single cell when the stage has no area, its size is 0, its type is unknown, or
// a line has no current stack to start from.
hex::Cells cBattleTargeting::GetSpellArea(hex::Cell cell) const {
  const Value area = GetStage(GetSpellChooseTargetStage())["area"];
  const int size = area["size"].Int();
  if (size <= 0) return {cell};
  const cBattlefield& field = scene_->Field();
  if (area["type"] == "circle") return Circle(field, cell, size);
  if (area["type"] == "line" && field.GetCurrentUnit()) return field.GetLineArea(cell, *field.GetCurrentUnit(), size);
  return {cell};
}

// Empty once the stack has no casts left, which makes both checks below refuse every target.
QString cBattleTargeting::GetCastsTarget(const cNormalUnit& caster) const {
  const Value unit = GetUnitInfo(caster.GetId());
  return unit["casts_left"].Number() > 0 ? unit["casts_target"].Text() : QString();
}

// Gives -1 for a fitting target of another team, 1 for a fitting one of the caster's team and 0
// for none, so a plain truth test accepts both kinds.
int cBattleTargeting::IsUnitCanCast(const cNormalUnit& caster, const cNormalUnit& target) const {
  const QString type = GetCastsTarget(caster);
  if (caster.GetTeam() != target.GetTeam()) return type == "cell" || type == "enemyunit" ? -1 : 0;
  if (type == "self") return &caster == &target;
  if (type == "myany") return caster.GetSide() == target.GetSide();
  return type == "teamunit" || type == "cell";
}

// For "myany" the cell counts only if a body of the caster's side lies there; "cell" accepts it
// outright, and the other types refuse it.
int cBattleTargeting::IsUnitCanCast(const cNormalUnit& caster, hex::Cell cell) const {
  const QString type = GetCastsTarget(caster);
  if (type != "myany") return type == "cell";
  const auto bodies = scene_->Field().GetBodies(cell);
  return std::any_of(bodies.begin(), bodies.end(),
                     [&](const Ref<cNormalUnit>& body) { return body->GetSide() == caster.GetSide(); });
}
