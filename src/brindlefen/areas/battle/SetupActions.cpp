// The actions that fill a battle with its heroes, stacks, objects and spells.

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleFigures.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battle/cBattleSpellbook.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFuncList.h"

namespace battle {
namespace {

// Rebuilds the map from nothing, so cells of an earlier message do not linger. An occupied cell
// stays in the map with the value false; it is not left out. The flag is a snapshot of this
// moment, and a stack placed later does not change it here.
void ActionSetTacticMap(cBattleScene& scene, const Value& params) {
  cBattlefield& field = scene.Field();
  scene.tacticMap.clear();
  for (const Value& pair : params["m"]) {
    const hex::Cell cell = hex::ReadCell(pair[0], pair[1]);
    scene.tacticMap[cell] = field.IsCellEmpty(cell);
  }
  if (scene.module.GetHeroStatus() == HERO_STATUS_WAIT) field.DrawActiveArea(scene.tacticMap);
}

// In each pair the record's own key comes first and the message's key second, so "pl" arrives and
// "place" is stored.
Value ReadHeroEntry(const Value& entry) {
  const Value hero = ReadEntry(entry, {{"place", "pl"},
                                       {"id", "id"},
                                       {"team", "t"},
                                       {"name", "n"},
                                       {"type", "m"},
                                       {"pic", "a"},
                                       {"status", "s"},
                                       {"mp", "mp"},
                                       {"isAI", "isAI"},
                                       {"isCast", "isCast"}});
  // Derived from the parity of the place: places 0 and 2 give direction 0, places 1 and 3 give 1.
  hero.Set("direction", entry["pl"].Int() % 2);
  // The message nests these under "p", while the record holds them at its top level, where the
  // rest of the code looks for them, as in hero["params"].
  for (const char* key : {"params", "skills", "specs", "perks", "talismans", "signs"}) hero.Set(key, entry["p"][key]);
  return hero;
}

// Works in two steps: the loop stores the records and finds the player's own place at once, and
// the figures are queued and made after Start(). The done callback is then passed on by the list's
// final function.
void ActionSetHeroes(cBattleScene& scene, const Value& params, Done done) {
  scene.RequireField();
  if (params["h"].IsEmpty()) return done();
  const bool isDemo = scene.module.GetGlobalStatus() == BATTLE_STATUS_DEMO;
  const int ownId = isDemo ? DEMO_HERO_ID : scene.main.Module<cHero>().GetHeroId();

  cFuncList figures(scene.Weak([&scene, done] {
    // Judged when the figures are finished, not when the action arrives. In a running fight the
    // spellbook's Init takes over done, hence the return: done must not be called a second time
    // below.
    const bool isFighting =
        scene.battleState == PLAY_MODE_NORMAL_PARTY && scene.module.GetGlobalStatus() != BATTLE_STATUS_VIEW;
    if (isFighting && scene.spellbook) return scene.spellbook->Init(done);
    done();
  }));
  for (const Value& entry : params["h"]) {
    const int place = entry["pl"].Int(-1);
    // A missing place reads as -1 and is skipped like one past the last. The other entries still
    // count.
    if (place < 0 || place >= PLACE_COUNT) continue;
    const Value hero = scene.heroes.records[place] = ReadHeroEntry(entry);
    // Both conditions must hold: a hero with the player's id that the AI plays does not set
    // myHeroPlace.
    if (hero["id"] == ownId && hero["isAI"] == false) {
      scene.myHeroPlace = place;
      if (!isDemo) scene.ShowOwnMana(hero["params"]["mpc"]);
    }
    figures.AddFunction(scene.Weak([&scene, hero](Done counted) { AddHeroOnBattlefield(scene, hero, counted); }));
  }
  figures.Start();
}

// Chooses the stack to be placed first: the first figure, in the order of the table, whose record
// belongs to the player's place. A stack already chosen is left alone, and when the player owns
// none, currentUnitId stays -1.
void PickStackToPlace(cBattleScene& scene) {
  const bool isPlacement = scene.battleState == PLAY_MODE_WAITING_PARTY || scene.battleState == PLAY_MODE_NONE;
  if (!isPlacement || scene.currentUnitId != -1) return;
  for (const auto& [id, figure] : scene.units.figures) {
    if (scene.units.Find(id)["owner"] != scene.myHeroPlace) continue;
    scene.currentUnitId = id;
    return scene.Field().SetCurrentUnit(figure);
  }
}

// A stack that is known already keeps its count, health and state.
Value TakeUnitEntry(cBattleScene& scene, const Value& entry) {
  const Value unit = scene.units.Find(entry["id"]);
  // An unknown id gets a full record; the lines below serve only stacks that are on record.
  if (!unit.Exists()) return scene.units.records[entry["id"].Int()] = ReadUnitEntry(scene, entry);
  unit.Set("row", entry["row"]);
  unit.Set("col", entry["col"]);
  unit.Set("effects", entry["e"]);
  // Whatever "p" carries overwrites the same key of the record, and the keys it leaves out keep
  // their values.
  for (const auto& [key, value] : entry["p"].Entries()) unit.Set(key, value);
  return unit;
}

// Unlike the heroes, a stack's record is taken inside the queued function, together with its
// figure, so nothing is on record before Start().
void ActionSetUnits(cBattleScene& scene, const Value& params, Done done) {
  scene.RequireField();
  if (params["u"].IsEmpty()) return done();
  cFuncList figures(scene.Weak([&scene, done] {
    // Has to wait until the figures are made, because it searches the table of figures.
    PickStackToPlace(scene);
    done();
  }));
  for (const Value& entry : params["u"]) {
    if (entry["id"].Int(-1) < 0) continue;
    figures.AddFunction(scene.Weak([&scene, entry](Done counted) {
      const Value unit = TakeUnitEntry(scene, entry);
      const auto figure = scene.units.FindFigure(entry["id"]);
      if (!figure) return AddUnitOnBattlefield(scene, unit, counted);
      // A known stack gets no second figure, it is only moved, and only if its figure stands on a
      // battlefield. Either way the entry must be counted below, as nothing else reports it
      // finished.
      if (figure->GetBattlefield()) scene.Field().PlaceUnit(figure, CellOf(unit), true, true, false);
      counted();
    }));
  }
  figures.Start();
}

Value ReadObjectEntry(const cBattleScene& scene, const Value& entry) {
  const Value object = ReadEntry(entry, {{"id", "id"},
                                         {"row", "r"},
                                         {"col", "c"},
                                         {"hp", "hp"},
                                         {"hp_left", "hpl"},
                                         {"type_object", "type"},
                                         {"side", "side"},
                                         {"team_no_wall", "tnw"},
                                         {"state", "s"},
                                         {"map", "map"}});
  // An object without a type id of its own goes by its id. This must be set before the removal
  // level, which looks the catalogue up by "tid".
  object.Set("tid", entry["tid"].Exists() ? entry["tid"] : entry["id"]);
  object.Set("team", entry["t"].Int(-1));
  object.Set("is_wall", entry["w"].Exists() ? entry["w"] : true);
  const double ownLevel = entry["rl"].Number();
  // A level in the message wins unless it is 0: with "rl" 3 the record gets 3, with 0 it gets the
  // catalogue's "@RL".
  object.Set("remove_level",
             ownLevel != 0 ? ownLevel : scene.main.GetData()->BattleObject(object["tid"])["@RL"].Number());
  return object;
}

// Replaces all objects, where the stacks are updated one by one: old figures and records go first,
// then the message's entries are built up anew.
void ActionSetObjects(cBattleScene& scene, const Value& params, Done done) {
  cBattlefield& field = scene.Field();
  // The exchange empties the table before the first removal, so the loop walks a map of its own
  // that nothing called from here can change.
  for (const auto& [id, figure] : std::exchange(scene.objects.figures, {})) field.RemoveObject(figure);
  scene.objects.records.clear();

  cFuncList figures(done);
  for (const Value& entry : params["o"]) {
    if (entry["id"].Int(-1) < 0) continue;
    const Value object = scene.objects.records[entry["id"].Int()] = ReadObjectEntry(scene, entry);
    figures.AddFunction(scene.Weak([&scene, object](Done counted) { AddObjectOnBattlefield(scene, object, counted); }));
  }
  figures.Start();
}

void ActionSetSpellsList(cBattleScene& scene, const Value& params) {
  scene.spellsList.clear();
  for (const Value& spell : params["s"]) scene.spellsList[spell["id"].Int()] = spell;
  // An empty list clears the known spells but leaves a spellbook that already exists as it is.
  if (scene.spellsList.empty()) return;
  if (scene.spellbook) scene.spellbook->Destroy();
  scene.spellbook = New<cBattleSpellbook>(scene.main, params["s"]);
}

// True when the hero has that spell.
bool SetCharges(cBattleScene& scene, const Value& id, const Value& count) {
  const auto spell = scene.spellsList.find(id.Int(-1));
  if (spell != scene.spellsList.end()) spell->second.Set("c", count);
  return spell != scene.spellsList.end();
}

// The entries map a spell id to its count. Only the stored list changes here, and ids that it
// lacks are passed over.
void ActionSetSpellsCount(cBattleScene& scene, const Value& params) {
  for (const auto& [id, count] : params["s"].Entries()) SetCharges(scene, id, count);
}

void ActionSetSpellCount(cBattleScene& scene, const Value& params) {
  // Without "hid" the count is taken as the player's own; a count for another hero's place is
  // ignored.
  if (params["hid"].Exists() && params["hid"] != scene.myHeroPlace) return;
  if (SetCharges(scene, params["id"], params["n"]) && scene.spellbook) {
    scene.spellbook->UpdateSpellCount(params["id"].Int(), params["n"]);
  }
}

}  // namespace

// Handlers that take a Done have figures or callbacks to wait for; the others finish their work
// before they return.
Actions SetupActions() {
  return {
      {"a14", ActionSetTacticMap},  {"a18", ActionSetUnits},      {"a23", ActionSetHeroes},
      {"a36", ActionSetObjects},    {"a38", ActionSetSpellsList}, {"a39", ActionSetSpellsCount},
      {"a42", ActionSetSpellCount},
  };
}

}  // namespace battle
