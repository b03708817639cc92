/*
 * Turns the server's entries into records and puts the figures of stacks, heroes, objects and
 * solid spells on the battlefield. Each figure is registered with the scene under its id, or a
 * hero's place, before its model has loaded, and the rest runs in callbacks tied to the figure.
 * Those callbacks end in `onReady`, which lets the caller continue. Entries that need no new
 * figure call it without loading anything.
 */
#include "brindlefen/areas/battle/BattleFigures.h"

#include "brindlefen/areas/battle/AprilSwap.h"
#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cServiceUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"

// The scene destroys its figures before it ends, so a callback that a figure owns may hold the scene by address.
namespace battle {
namespace {

// Falls back to 1 where no speed is stored.
double StoredSpeed() { return cGameOptions::GetOption("bf", "animationSpeed").Number(1); }

// Takes an earlier figure of the stack off the field, so that no stranger without a record stays there.
void DropFigure(cBattleScene& scene, const Value& id) {
  const auto earlier = scene.units.FindFigure(id);
  if (!earlier) return;
  // The field has to let go of the cells first, while the figure can still tell where its head is.
  scene.Field().PlaceUnit(earlier, earlier->GetHeadPosition(), false, false);
  earlier->Destroy();
}

// Builds and registers the figure but doesn't place it: the callers do so once the model is there.
// The code may be the first of April's, while size, flight and shadow still follow the record.
Ref<cNormalUnit> MakeStack(cBattleScene& scene, const Value& unit, bool isMachine) {
  const cUnit::Options options{.side = unit["owner"].Int(),
                               .team = unit["team"].Int(),
                               .direction = unit["direction"].Int(),
                               .type = unit["tid"],
                               .code = ReplaceUnitCodeForJoke(scene.main.GetData()->Unit(unit["tid"])["@CODE"].Text()),
                               .group = unit["group"].Int(),
                               .ubs = unit["ubs"].Truthy(),
                               .isDoubleSized = unit["wide"] == "t",
                               .isFlying = unit["fly"] == "t",
                               .noShadow = isMachine || unit["state"] == UNIT_STATE_DEAD,
                               .animationSpeed = StoredSpeed(),
                               .scale = scene.Field().GetFieldScale()};
  // Has to come before the registration below, which overwrites the entry through which the
  // earlier figure is found.
  DropFigure(scene, unit["id"]);
  const Ref<cNormalUnit> figure =
      isMachine ? Ref<cNormalUnit>(New<cServiceUnit>(scene.main, options)) : New<cNormalUnit>(scene.main, options);
  return scene.units.figures[unit["id"].Int()] = figure;
}

// Asks the figure, not the game data, for the code, so that a swapped code loads its own model.
QString ModelOf(const cNormalUnit& figure) { return ServerFile("pics/units/", figure.GetCode(), ".xml"); }

}  // namespace

// Each pair is the record's field, then the entry's key: with {"count", "cnt"}, a `cnt` of 20
// becomes a `count` of 20.
Value ReadEntry(const Value& entry, KeyMap keys) {
  const Value record = Value::Record();
  for (const auto& [field, key] : keys) record.Set(field, entry[key]);
  return record;
}

// Renamed fields come first, then those that keep their name, then the defaults, and `p` last. The
// record is only returned; storing it is left to the caller.
Value ReadUnitEntry(const cBattleScene& scene, const Value& entry) {
  const Value unit = ReadEntry(entry, {{"direction", "dir"},
                                       {"count", "cnt"},
                                       {"hp_left", "hpl"},
                                       {"casts_left", "castsl"},
                                       {"isDefense", "isDef"},
                                       {"effects", "e"},
                                       {"alt_abilities", "alt_ablt"}});
  for (const char* key : {"id", "tid", "owner", "ruler", "type", "row", "col", "shots", "state", "isCast", "isWait",
                          "isTurn", "siege", "ubs", "canRevive", "catt"}) {
    unit.Set(key, entry[key]);
  }
  // An entry without `grp` counts as alive.
  unit.Set("group", entry["grp"].Or(UNIT_GROUP_ALIVE));
  // A stack without a hero is a team of its own.
  unit.Set("team", scene.heroes.Find(entry["owner"])["team"].Int(entry["owner"].Int()));
  for (const auto& [key, value] : entry["p"].Entries()) {
    // `p` fills gaps and never overrides: with a `cnt` of 20, a `count` of 5 in `p` is ignored,
    // while a field that the record lacks is taken over.
    if (!unit[key].Exists()) unit.Set(key, value);
  }
  return unit;
}

// Loads the model, places the stack, then loads its sounds, and only then reports ready. Unlike
// AddNewcomer it doesn't store the record.
void AddUnitOnBattlefield(cBattleScene& scene, const Value& unit, Callback<> onReady) {
  const auto figure = MakeStack(scene, unit, unit["type"] == UNIT_TYPE_SERVICE);
  figure->SetImage(ModelOf(*figure), figure->Weak([&scene, &figure = *figure, unit, onReady] {
    scene.Field().AddUnit(&figure, CellOf(unit), unit["id"].Int());
    // Being a clone goes first, so a cloned stack that is also stoned gets the clone's look alone.
    if (unit["type"] == UNIT_TYPE_CLONE) {
      figure.Cloned();
    } else if (unit["state"] == UNIT_STATE_STONED) {
      figure.Stoned();
    }
    cSoundStore::LoadModelSounds(scene.main, figure.GetCode(), onReady);
  }));
}

// For a stack that joins during the battle. The callbacks are built from last to first, since each
// captures the one after it; they run as model, model sounds, spell sound, entry on the field,
// `onReady`.
void AddNewcomer(cBattleScene& scene, const Value& unit, const QString& sound,
                 Callback<const Ref<cNormalUnit>&> onReady) {
  const auto figure = MakeStack(scene, unit, false);
  // Stored before loading starts, so actions can find the record while the figure is still off the
  // field.
  scene.units.records[unit["id"].Int()] = unit;
  const Callback<> enter = figure->Weak([&scene, &figure = *figure, unit, onReady] {
    scene.Field().AddUnit(&figure, CellOf(unit), unit["id"].Int());
    onReady(&figure);
  });
  const Callback<> announce = figure->Weak([&scene, sound, enter] { scene.PlaySpellSound(sound, enter); });
  figure->SetImage(ModelOf(*figure), figure->Weak([&scene, code = figure->GetCode(), announce] {
    cSoundStore::LoadModelSounds(scene.main, code, announce);
  }));
}

void AddHeroOnBattlefield(cBattleScene& scene, const Value& hero, Callback<> onReady) {
  const int place = hero["place"].Int();
  // A place that has its figure already, or a hero id of 0, adds nothing, yet the caller is still
  // told to go on.
  if (scene.heroes.FindFigure(place) || hero["id"].Int() == 0) return onReady();
  const auto figure = New<cHeroUnit>(
      scene.main,
      {.side = place, .team = hero["team"].Int(), .direction = hero["direction"].Int(), .type = hero["type"]});
  scene.heroes.figures[place] = figure;
  figure->SetImage(cHeroUnit::GetModelPath(hero["type"].Text()),
                   figure->Weak([&scene, &figure = *figure, hero, onReady] {
                     // A hero holds no cell of the grid, hence -1, -1. The id is offset by the
                     // side, so the hero of side 1 gets FIRST_ID + 1.
                     scene.Field().AddUnit(&figure, {-1, -1}, cHeroUnit::FIRST_ID + figure.GetSide());
                     if (hero["status"] == HERO_STATUS_LOSE) figure.Stoned();
                     onReady();
                   }));
}

// An object that has its figure is left as it is, even if the entry now carries another state or
// cell.
void AddObjectOnBattlefield(cBattleScene& scene, const Value& object, Callback<> onReady) {
  if (scene.objects.FindFigure(object["id"])) return onReady();
  const XmlNode type = scene.main.GetData()->BattleObject(object["tid"]);
  const auto figure = New<cBattleObject>(scene.main, {.type = type["@NAME"].Text(),
                                                      .type_object = object["type_object"].Int(),
                                                      .map = object["map"].Text(),
                                                      .noShadow = type["@SHADOW"].Int() == 0,
                                                      .scale = scene.Field().GetFieldScale()});
  figure->SetId(object["id"].Int());
  scene.objects.figures[object["id"].Int()] = figure;

  // The battle need not wait for the pictures, only for the size.
  const Callback<> place = figure->Weak([&scene, &figure = *figure, object, onReady, isPlaced = false]() mutable {
    // std::exchange returns the old flag: false on the first run, which places the object, and
    // true on a repeat, which stops before a second AddObject and `onReady`.
    if (std::exchange(isPlaced, true)) return;
    scene.Field().AddObject(&figure, CellOf(object));
    onReady();
  });
  const Callback<> show = figure->Weak([&figure = *figure, object] {
    if (!object["state"].Truthy()) return;
    // Walls and bridge are set to their state by HoldState, while other objects start the
    // animation named by it.
    if (figure.IsCastleWalls() || figure.IsCastleBridge()) return HoldState(figure, object["state"].Text());
    figure.StartAnimation(object["state"].Text());
  });
  // `show` needs the finished pictures, while `place` goes in as the two later callbacks, so the
  // battle can continue before `show` runs.
  figure->SetImage(ServerFile("pics/objects/battle/", type["@NAME"].Text(), ".xml"), show, {}, place, place);
}

void AddSolidSpellOnBattlefield(cBattleScene& scene, const Value& spell, Callback<> onReady) {
  // A spell that already stands is played again at the entry's cell instead of being made twice.
  if (const auto standing = scene.spells.FindFigure(spell["id"])) return standing->PlaySpell(CellOf(spell), onReady);
  const Value owner = spell["owner"];
  // `owner` is a hero's place or a stack's id depending on `owner_type`, so the same number can
  // mean either.
  const Ref<cCaster> caster = spell["owner_type"].Int() == CASTER_TYPE_HERO
                                  ? Ref<cCaster>(scene.heroes.FindFigure(owner))
                                  : scene.units.FindFigure(owner);
  // A missing `len` means a single cell.
  const int length = spell["len"].Int(1);
  const auto figure = New<cSpellSolid>(
      scene.main, {.caster = caster,
                   .direction = spell["dir"].Exists() ? std::optional(spell["dir"].Int()) : std::nullopt,
                   .length = length,
                   .animationSpeed = StoredSpeed(),
                   .scale = scene.Field().GetFieldScale()});
  // Joins the field as a child before its model is loaded; PlaySpell gives it its cell afterwards.
  scene.spells.figures[spell["id"].Int()] = scene.Field().AddChild(figure);
  figure->SetNegative(spell["is_bad"].Truthy());
  figure->SetId(spell["id"].Int());
  const QString name = scene.main.GetData()->Spell(spell["tid"])["@NAME"].Text();
  // Longer spells have a model for each length: a length of 3 adds "_3" to the name, a length of 1
  // adds nothing.
  figure->Init(length > 1 ? name + "_" + QString::number(length) : name,
               figure->Weak([&figure = *figure, spell, onReady] { figure.PlaySpell(CellOf(spell), onReady); }));
}

// Passes an empty callback, so nothing waits for the state to be reached.
void HoldState(cBattleObject& object, const QString& state) {
  object.Perform(state, {}, {.needStay = false, .isFixed = true});
}

}  // namespace battle
