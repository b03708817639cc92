// The actions that show spells and abilities at work: damage, new and risen stacks, teleports.

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleFigures.h"
#include "brindlefen/areas/battle/BattleLines.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cAnimation.h"

namespace battle {
namespace {

// Used only to name the spell in the log; the animation goes by the model name "removeobstacle".
constexpr int SPELL_REMOVE_OBSTACLE = 51;
constexpr double FADE_STEP = 0.05;
constexpr double CLONE_SPEED = 3;

// Whatever is neither hero nor unit is looked up among the objects. The handlers use the result of
// FigureOf without a null test, and call FindFigure where a missing figure is tolerated.
Ref<cCaster> CasterFigure(const cBattleScene& scene, CasterType type, const Value& id) {
  if (type == CASTER_TYPE_HERO) return scene.heroes.FigureOf(id);
  if (type == CASTER_TYPE_UNIT) return scene.units.FigureOf(id);
  return scene.objects.FigureOf(id);
}

// A stack takes precedence over a cell, and a cell needs both coordinates. With neither, the
// target stays empty, which ActionMagicDamage tests for.
SpellTarget TargetOf(const cBattleScene& scene, const Value& params) {
  if (params["t"].Exists()) return Ref<cUnit>(scene.units.FigureOf(params["t"]));
  if (params["row"].Exists() && params["col"].Exists()) return CellOf(params);
  return {};
}

void ActionMagicDamage(cBattleScene& scene, const Value& params, Done done) {
  const CasterType type = AnyCaster(params["tc"]);
  const auto figure = CasterFigure(scene, type, params["c"]);
  const SpellTarget target = TargetOf(scene, params);
  Caster caster = CasterOf(scene, type, params["c"]);
  // Objects get their actor from ObjectOf, which replaces the one that CasterOf filled in.
  if (type == CASTER_TYPE_OBJECT) caster.actor = ObjectOf(scene, params["c"]);
  for (const Line& line : MagicDamageLines(scene, caster, params["s"], params["r"])) line.Write(scene);

  const QString model = scene.main.GetData()->Spell(params["s"])["@NAME"].Text();
  // Without "ps" the mode is 1. Any mode but 0 plays the whole spell, and the last argument is
  // true for 1 alone, so 2 plays it with false. Mode 0 plays only the result.
  const int pictureMode = params["ps"].Int(1);
  if (pictureMode != 0) return figure->PlayDamagingSpell(model, target, params["r"], done, false, pictureMode == 1);
  // The model's name goes along only when there is neither a target stack nor a target cell;
  // otherwise an empty string does.
  figure->PlayResult(params["r"], done, std::holds_alternative<std::monostate>(target) ? model : QString());
}

// Writes no log line and passes no results, only the caster's figure and the target. The last
// argument is false for a hero and true for other casters.
void ActionPlayDisruptiveRay(cBattleScene& scene, const Value& params, Done done) {
  const CasterType type = HeroUnlessSaid(params["tc"]);
  const Ref<cUnit> target = scene.units.FigureOf(params["t"]);
  CasterFigure(scene, type, params["c"])
      ->PlayDamagingSpell("disruptiveray", target, {}, done, type != CASTER_TYPE_HERO);
}

// Here "r" and "c" are the row and column of the cell, so the caster comes as "cid", not as "c"
// like in ActionMagicDamage.
void ActionPlayRemoveObject(cBattleScene& scene, const Value& params, Done done) {
  const CasterType type = HeroUnlessSaid(params["tc"]);
  const auto figure = CasterFigure(scene, type, params["cid"]);
  Log(scene, line::CAST_REMOVE_OBJECTS_SPELL, CasterOf(scene, type, params["cid"]), SpellName(SPELL_REMOVE_OBSTACLE),
      params["r"], params["c"]);
  figure->PlayDamagingSpell("removeobstacle", hex::ReadCell(params["r"], params["c"]), {}, done, true);
}

void ActionRemoveObjects(cBattleScene& scene, const Value& params, Done done) {
  const Value id = params["r"][0]["id"];
  const auto figure = scene.objects.FindFigure(id);
  if (!figure) {
    scene.main.Log("ОШИБКА! Не найден объект " + id.Text());
    return done();
  }
  // The callback captures a plain reference, so the figure does not hold a counted reference to
  // itself. The object stays in both tables until the fade has ended.
  cAnimation::FadeOut(figure, FADE_STEP, figure->Weak([&scene, &figure = *figure, done] {
    // The id is read first because erasing the table's entry may release the figure. The redraw
    // comes after both erasures, so that it finds the object gone.
    const int removed = figure.GetId();
    scene.Field().RemoveObject(&figure);
    scene.objects.figures.erase(removed);
    scene.objects.records.erase(removed);
    scene.RedrawCurrentArea();
    done();
  }));
}

// The record of the stack that an action brings; nothing holds it yet.
Value NewStack(const cBattleScene& scene, const Value& entry) {
  scene.RequireField();
  // Callers read the new stack before they log or animate anything, so a bad id throws without
  // leaving a line about a stack that never appears.
  if (entry["id"].Int(-1) < 0) throw Missing("new stack", entry["id"]);
  return ReadUnitEntry(scene, entry);
}

// For the actions that bring a stack the caster's id is "hid"; "c" and "cid" belong to other
// actions.
Caster Summoner(const cBattleScene& scene, const Value& params) {
  return CasterOf(scene, StackUnlessSaid(params["tc"]), params["hid"]);
}

// The figure is made transparent in the callback, when it exists but its fade has not begun, so it
// does not show at full strength first.
void FadeIn(cBattleScene& scene, const Value& unit, Done done) {
  AddNewcomer(scene, unit, "summon", Unowned([done](const Ref<cNormalUnit>& figure) {
                figure->SetAlpha(0);
                cAnimation::FadeIn(figure, FADE_STEP, done);
              }));
}

// The counterpart of FadeIn for stacks that take the place of a fallen one: the newcomer gets up
// with PlayUnDie, which also receives done.
void Rise(cBattleScene& scene, const Value& unit, Done done) {
  AddNewcomer(scene, unit, "resurrection",
              Unowned([done](const Ref<cNormalUnit>& figure) { figure->PlayUnDie(done, false); }));
}

void ActionSummon(cBattleScene& scene, const Value& params, Done done) {
  const Value unit = NewStack(scene, params["u"]);
  Log(scene, line::SUMMON, Summoner(scene, params), unit["count"], Newcomer(unit));
  FadeIn(scene, unit, done);
}

void ActionAutoSummon(cBattleScene& scene, const Value& params, Done done) {
  const Value unit = NewStack(scene, params["u"]);
  Log(scene, line::AUTO_SUMMON, unit["count"], Newcomer(unit));
  FadeIn(scene, unit, done);
}

void ActionAddProtectorForUnit(cBattleScene& scene, const Value& params, Done done) {
  const Value unit = NewStack(scene, params["u"]);
  Log(scene, line::ADD_PROTECTOR, Summoner(scene, params), Newcomer(unit).color, StackOf(scene, params["uid"]).name);
  FadeIn(scene, unit, done);
}

void ActionCloneUnit(cBattleScene& scene, const Value& params, Done done) {
  const Value unit = NewStack(scene, params["u"]);
  // Where the original stands; the clone will set out from here.
  const Point start = scene.units.FigureOf(params["uid"])->Position();
  Log(scene, line::CLONE, Summoner(scene, params), Newcomer(unit));
  AddNewcomer(scene, unit, "clone", Unowned([start, done](const Ref<cNormalUnit>& clone) {
                // AddNewcomer has already put the clone on its own cell, so this position is the
                // goal and must be read before MoveTo. With the original at x 100 and the clone's
                // cell at x 180, the clone jumps back to 100 and then slides to 180.
                const Point goal = clone->Position();
                clone->SetShadowOn();
                clone->Cloned();
                clone->MoveTo(start);
                cAnimation::Move(clone, {.x = goal.x, .y = goal.y, .speed = CLONE_SPEED, .onEnd = done});
              }));
}

// Runs as a chain of callbacks built from its end: the optional effect, then the old stack's
// death, then the newcomer's rise, then done. Each link starts the next, so dropping one would
// leave done uncalled.
void ActionUnitReplace(cBattleScene& scene, const Value& params, Done done) {
  const auto old = scene.units.FigureOf(params["t"]);
  const Value unit = NewStack(scene, params["u"]);
  // Set over what NewStack has read, straight from the message's "p".
  for (const char* key : {"canRevive", "catt"}) unit.Set(key, params["u"]["p"][key]);
  Log(scene, line::UNIT_REPLACE, StackOf(scene, params["t"]), Newcomer(unit));

  // Runs only when the death animation is over. The old figure must stop idling and lose its
  // shadow before the new one rises.
  const Callback<> replace = old->Weak([&scene, &old = *old, unit, done] {
    old.ToggleIdleAnimation(false);
    old.SetShadowOff();
    Rise(scene, unit, done);
  });
  const Callback<> die = old->Weak([&old = *old, replace] {
    old.PlayDie(replace);
    cModel::StartAnimationQueue();
  });
  // Without an effect the death starts at once; otherwise PlayEffect receives it as its closing
  // callback.
  if (!params["te"].Exists()) return die();
  scene.Field().PlayEffect(params["te"].Int(), Value::List({params["t"]}), die);
}

// Two cases: with "u" a different stack rises and the log names both, without it the fallen
// stack's own figure gets up again. The fallen one is read first because both lines need it.
void ActionReborn(cBattleScene& scene, const Value& params, Done done) {
  const Actor fallen = StackOf(scene, params["uid"]);
  if (params["u"].Exists()) {
    const Value unit = NewStack(scene, params["u"]);
    Log(scene, line::REBORN_AS_ANOTHER, fallen.color, Newcomer(unit).name, params["c"], fallen.name, fallen.color);
    return Rise(scene, unit, done);
  }
  const auto figure = scene.units.FigureOf(params["uid"]);
  // A reborn stack does not keep its defence, the same reset that ActionGiveTurn makes.
  scene.units.Record(params["uid"]).Set("isDefense", false);
  Log(scene, line::REBORN, fallen, params["c"]);
  figure->PlayUnDie(done, false);
}

void ActionRevive(cBattleScene& scene, const Value& params, Done done) {
  const int effect = params["eid"].Int();
  // An effect id of 0 stands for none given and falls back to the default revival effect.
  scene.units.FigureOf(params["id"])->PlayUnDie(done, true, effect != 0 ? effect : cNormalUnit::EFFECT_REVIVAL);
}

void ActionTeleport(cBattleScene& scene, const Value& params, Done done) {
  const auto figure = scene.units.FigureOf(params["t"]);
  Log(scene, line::TELEPORT, CasterOf(scene, HeroUnlessSaid(params["tc"]), params["c"]), StackOf(scene, params["t"]),
      params["row"], params["col"]);
  // The record gets the new cell before the animation begins, so during the teleport it already
  // names the destination.
  for (const char* key : {"row", "col"}) scene.units.Record(params["t"]).Set(key, params[key]);
  figure->Teleport(CellOf(params), done);
}

// A missing figure is no error here: the cast is skipped and the action finishes at once. That is
// why both callers use FindFigure.
void PlayCast(const Ref<cUnit>& figure, Done done) {
  if (!figure) return done();
  figure->PlayCastAnimation(done);
  cModel::StartAnimationQueue();
}

void ActionPlayUnitCast(cBattleScene& scene, const Value& params, Done done) {
  PlayCast(scene.units.FindFigure(params["id"]), done);
}

void ActionPlayHeroCast(cBattleScene& scene, const Value& params, Done done) {
  PlayCast(scene.heroes.FindFigure(params["id"]), done);
}

// The ids in "u" are places of heroes, not ids of stacks, which the last argument tells
// PlayEffect.
void ActionPlayEffectOnHeroes(cBattleScene& scene, const Value& params, Done done) {
  scene.Field().PlayEffect(params["id"].Int(), params["u"], AfterEffects(scene, done),
                           cBattlefield::Targets::HeroPlaces);
}

void ActionSyncModels(cBattleScene& scene, const Value& params, Done done) {
  // The stack itself is looked up with FigureOf, but the one it is matched to may be missing, and
  // null is then passed on.
  scene.units.FigureOf(params["id"])->SyncDirectionsOnFinish(scene.units.FindFigure(params["aim"]), done);
}

}  // namespace

Actions SpellActions() {
  return {
      {"a34", ActionSyncModels},
      {"a44", ActionMagicDamage},
      {"a45", ActionTeleport},
      {"a46", ActionSummon},
      {"a48", ActionRevive},
      {"a51", ActionPlayHeroCast},
      {"a53", ActionPlayDisruptiveRay},
      {"a60", ActionPlayUnitCast},
      {"a61", ActionReborn},
      {"a68", ActionPlayRemoveObject},
      {"a69", ActionRemoveObjects},
      {"a74", ActionAutoSummon},
      {"a77", ActionPlayEffectOnHeroes},
      {"a79", ActionCloneUnit},
      {"a82", ActionUnitReplace},
      {"a89", ActionAddProtectorForUnit},
  };
}

}  // namespace battle
