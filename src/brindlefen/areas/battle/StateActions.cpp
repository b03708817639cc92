// The actions that hand the turn on, count the rounds and change records in place.

#include <QSet>

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleFigures.h"
#include "brindlefen/areas/battle/BattleLines.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/areas/battle/cBattlePanel.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cFuncList.h"

namespace battle {
namespace {

// An effect with this duration is not counted down and so does not run out by rounds.
constexpr int ENDLESS = -1;

void RedrawBadge(const cBattleScene& scene, const Value& id) {
  if (const auto figure = scene.units.FindFigure(id)) figure->DrawPopulation();
}

// Each stack's badge once, however many of its effects the entries changed.
void RedrawBadges(const cBattleScene& scene, const std::vector<Value>& entries) {
  QSet<QString> drawn;
  for (const Value& entry : entries) {
    const QString id = entry["id"].Text();
    // Entries for the stacks 4, 4 and 9 redraw two badges.
    if (drawn.contains(id)) continue;
    drawn.insert(id);
    RedrawBadge(scene, entry["id"]);
  }
}

// Null when the change is allowed.
const char* RefusalOf(int state, int wanted) {
  // A finished battle refuses every change, even to the state it is in. An opened one refuses only
  // the normal state, and a running one refuses only the return to placement.
  if (state == PLAY_MODE_FINISHED_PARTY) return " но битва уже в состоянии просмотра после окончания...";
  if (state == PLAY_MODE_OPENED_PARTY && wanted == PLAY_MODE_NORMAL_PARTY)
    return " но битва уже в состоянии просмотра...";
  if (state == PLAY_MODE_NORMAL_PARTY && wanted == PLAY_MODE_WAITING_PARTY) return " но битва уже в состоянии игры...";
  return nullptr;
}

// A refused change is logged and otherwise ignored, but the menu is refreshed in both cases.
// Without "s" the present state is asked for.
void ActionSetBattleState(cBattleScene& scene, const Value& params) {
  const int wanted = params["s"].Int(scene.battleState);
  if (const char* refusal = RefusalOf(scene.battleState, wanted)) {
    scene.main.Log("Хотели установить статус битвы: " + QString::number(wanted) + refusal);
  } else {
    scene.battleState = wanted;
    scene.main.Log("Установили статус битвы: " + QString::number(wanted));
  }
  scene.RefreshMenu();

  const auto& sideMenu = scene.main.GetMobileMenu();
  // The side menu's buttons step through the stacks only while the player is still placing them,
  // so both the battle and the hero must be waiting. The test uses the state as it is now, which a
  // refusal may have left unchanged.
  if (!sideMenu || scene.battleState != PLAY_MODE_WAITING_PARTY || scene.module.GetHeroStatus() != HERO_STATUS_WAIT)
    return;
  cBattlefield& field = scene.Field();
  sideMenu->SetOnClickFunc(cMobileMenu::BUTTON_UP, field.Weak([&field] { field.PrevUnit(); }));
  sideMenu->SetOnClickFunc(cMobileMenu::BUTTON_DOWN, field.Weak([&field] { field.NextUnit(); }));
}

void ActionSetHeroStatus(cBattleScene& scene, const Value& params) {
  const Value place = params["h"];
  const auto figure = scene.heroes.FindFigure(place);
  // Without a figure the status is not stored either.
  if (!figure) return;
  int status = params["s"].Int();
  // A placement status that arrives after the fight has begun is turned into ready, so the record
  // cannot put the hero back into placement.
  if (status == HERO_STATUS_WAIT && scene.battleState == PLAY_MODE_NORMAL_PARTY) {
    scene.main.Log("Хотели установить статус героя: РАССТАНОВКА, но битва уже в состоянии игры. Ставим статус - ГОТОВ");
    status = HERO_STATUS_READY;
  }
  scene.heroes.Record(place).Set("status", status);
  if (place == scene.myHeroPlace) scene.RefreshMenu();
  // Only a hero who has lost or left turns to stone and gets a log line; for any other status the
  // work is done.
  if (status != HERO_STATUS_LOSE && status != HERO_STATUS_QUIT) return;
  figure->Stoned();
  Log(scene, status == HERO_STATUS_LOSE ? line::DEFEATED : line::QUIT, HeroOf(scene, place));
}

void ActionSetTurnNumber(cBattleScene& scene, const Value& params) {
  if (scene.controlsWindow) scene.controlsWindow->ShowTurn(params["n"].Int(-1));
}

// Round 0 marks the start of the battle and gets its own line. ActionNewRound calls this too, so a
// new round reaches the panel the same way.
void ActionSetRoundNumber(cBattleScene& scene, const Value& params) {
  if (params["n"] == 0) Log(scene, line::PARTY_START, scene.module.GetBattleId());
  if (scene.controlsWindow) scene.controlsWindow->ShowRound(params["n"].Int(-1));
}

// A duration of 3 becomes 2, a duration of 1 becomes 0 and the effect is removed in the same pass,
// and -1 stays as it is.
void CountDown(const Value& effects) {
  for (const auto& [key, effect] : effects.Entries()) {
    if (effect["t"] != ENDLESS) effect.Set("t", effect["t"].Number() - 1);
    if (effect["t"] == 0) effects.Remove(key);
  }
}

void ActionNewRound(cBattleScene& scene, const Value& params) {
  for (const auto& [id, unit] : scene.units.records) {
    for (const char* flag : {"isWait", "isTurn", "isCast"}) unit.Set(flag, false);
    CountDown(unit["effects"]);
    // Drawn after the countdown, so that the badge reflects the effects that are left.
    RedrawBadge(scene, id);
  }
  for (const auto& [place, hero] : scene.heroes.records) hero.Set("isCast", false);
  Line(line::CHANGE_ROUND, params["n"]).Write(scene, "<BR>&#x2022;&#x2022;&#x2022;&#x2022; ");
  ActionSetRoundNumber(scene, params);
}

// The queue is stored even when there is no panel to show it. Without "d" the damages of an
// earlier message stay in force.
void ActionUpdateUnitsQueue(cBattleScene& scene, const Value& params, Done done) {
  if (params["d"].Exists()) scene.currentUnitDamages = params["d"];
  scene.unitsQueue = params["u"];
  if (!scene.controlsWindow) return done();
  scene.controlsWindow->PrepareUnitsForQueue(done);
}

void ChangeOwner(cBattleScene& scene, const Value& unit, const Value& place) {
  const Value hero = scene.heroes.Find(place);
  // A place without a hero leaves the stack with its present owner, since there would be no team
  // to take over.
  if (!hero.Exists()) return;
  // The record changes before the figure is looked for, so a stack without a figure still gets its
  // new owner and team.
  unit.Set("owner", place);
  unit.Set("team", hero["team"]);
  const auto figure = scene.units.FindFigure(unit["id"]);
  if (!figure) return;
  figure->SetSide(place.Int());
  figure->SetTeam(hero["team"].Int());
  figure->DrawPopulation();
  // Comes before the drawing, so that the active area is not drawn from a walk map worked out for
  // the former owner.
  figure->ResetWalkMap();
  scene.Field().DrawActiveArea(figure, true);
}

// Finishes at once when the stack already faces that way or has no figure. The record turns
// immediately, the figure only when the turn animation is over.
void ChangeDirection(cBattleScene& scene, const Value& unit, int direction, Done done) {
  if (unit["direction"] == direction) return done();
  unit.Set("direction", direction);
  const auto figure = scene.units.FindFigure(unit["id"]);
  if (!figure) return done();

  const Callback<> face = figure->Weak([&figure = *figure, direction, done] {
    figure.SetDirection(direction);
    // A two-cell stack stays on the same cells, so its tail becomes its head.
    if (figure.IsDoubleSized()) figure.SetPosition(figure.GetTailPosition(), false, false, direction);
    figure.ResetWalkMap();
    figure.DrawPopulation();
    done();
  });
  // A dead stack plays no turn and is simply set the other way round.
  if (unit["state"] == UNIT_STATE_DEAD) return face();
  figure->Perform(cModel::ANIM_TYPE_TURN, face);
}

// Called after the record has changed, and brings the figure into line with it. Fields that no
// branch names need no redrawing here.
void ShowChange(cBattleScene& scene, const Value& unit, const QString& field) {
  const auto figure = scene.units.FindFigure(unit["id"]);
  if (!figure) return;
  const bool isDead = unit["state"] == UNIT_STATE_DEAD;
  const bool isOnBadge = field == "hp_left" || field == "hp" || field == "catt";
  // A count of 0 does not redraw the badge. The health fields and "catt" redraw it only for a
  // stack that is not dead.
  if ((field == "count" && unit["count"] != 0) || (isOnBadge && !isDead)) {
    figure->DrawPopulation();
  } else if (field == "speed") {
    figure->ResetWalkMap();
    // The walk map is dropped for any stack whose speed changes, but the area on the field belongs
    // to the current stack, so only that one redraws it.
    if (scene.Field().IsUnitCurrent(figure)) scene.Field().DrawActiveArea(figure, true);
  } else if (field == "state" && unit["state"] != UNIT_STATE_STONED && !isDead && figure->IsStoned()) {
    // Reached when the new state is neither stoned nor dead while the figure still looks stoned,
    // so it is brought back from stone.
    figure->Stoned(false);
  }
}

void DoUnitParamsChange(cBattleScene& scene, const Value& change, bool isLogged, Done done) {
  const Value unit = scene.units.Find(change["id"]);
  const QString field = change["n"].Text();
  const Value value = change["v"];
  if (!unit.Exists()) return done();
  // Turning takes time, so ChangeDirection takes over done; the other changes finish within this
  // call.
  if (field == "direction") return ChangeDirection(scene, unit, value.Int(), done);

  if (field == "owner") {
    ChangeOwner(scene, unit, value);
  } else if (unit[field].Exists()) {
    // Only fields that the record already has can change. An unknown name is ignored without a log
    // line.
    unit.Set(field, value);
    ShowChange(scene, unit, field);
    const Value bonus = scene.RulerParams(unit)[field];
    // The log shows the value with the bonus from RulerParams added, the record keeps the bare
    // one: with a value of 5 and a bonus of 2 the line says 7 and the record holds 5.
    const Value total = bonus.Exists() ? Value(value.Number() + bonus.Number()) : value;
    if (isLogged) Log(scene, line::UPDATE_UNIT_INFO, NameOf("param", field), Newcomer(unit), total);
  }
  done();
}

void ActionUpdateUnitInfo(cBattleScene& scene, const Value& params, Done done) {
  cFuncList changes(done);
  for (const Value& change : params["p"]) {
    changes.AddFunction(scene.Weak([&scene, change, isLogged = params["log"].Truthy()](Done changed) {
      DoUnitParamsChange(scene, change, isLogged, changed);
    }));
  }
  changes.Start();
}

void ActionUpdateHeroInfo(cBattleScene& scene, const Value& params) {
  const Value hero = scene.heroes.Record(params["id"]);
  for (const auto& [key, value] : params["p"].Entries()) hero.Set(key, value);
  const auto menu = scene.module.GetBattleMenu();
  // The button for casting follows "isCast" only when the message carries it and it is the
  // player's own hero.
  if (!menu || !params["p"].Has("isCast") || params["id"] != scene.myHeroPlace) return;
  if (hero["isCast"].Truthy()) {
    menu->SetButtonDisabled(cBattleMenu::BATTLE_MENU_BUTTON_CAST);
  } else {
    menu->SetButtonEnabled(cBattleMenu::BATTLE_MENU_BUTTON_CAST);
  }
}

// Writes into the nested "params" of the hero, while ActionUpdateHeroInfo writes into the record
// itself. The mana display follows only for the player's own hero in a running fight.
void ActionUpdateHeroParams(cBattleScene& scene, const Value& params) {
  const Value stored = scene.heroes.Record(params["id"])["params"];
  if (!stored.Exists()) return;
  for (const auto& [key, value] : params["p"].Entries()) stored.Set(key, value);
  const bool isOwnFight = params["id"] == scene.myHeroPlace && scene.battleState == PLAY_MODE_NORMAL_PARTY;
  if (isOwnFight && params["p"].Has("mpc")) scene.ShowOwnMana(stored["mpc"]);
}

// Effect 12 is kept under "e12". Adding and removing both build the key here, so they have to
// agree on it.
QString EffectKey(const Value& entry) { return "e" + entry["e"].Text(); }

void ActionAddLongEffects(cBattleScene& scene, const Value& params) {
  std::vector<Value> added;
  for (const Value& entry : params["p"]) {
    const Value effects = scene.units.Find(entry["id"])["effects"];
    // An unknown stack has no container of effects, and its entry is neither stored nor logged.
    if (!effects.IsContainer()) continue;
    // The same effect added again replaces the earlier one and its duration, as a stack holds one
    // entry for each key.
    effects.Set(EffectKey(entry), {{"id", entry["e"]}, {"t", entry["t"]}});
    added.push_back(entry);
  }
  RedrawBadges(scene, added);
  if (!params["c"].Exists()) return;
  const Caster caster = CasterOf(scene, AnyCaster(params["t"]), params["c"]);
  // Each line names its stack as it stands now; the lines themselves are made as the log shows them, from what is
  // kept here of each.
  struct Said {
    Actor stack;
    Value effect, duration;
  };
  // Shared because the function that makes the lines outlives this call, and its copies should all
  // read the one list.
  const auto said = std::make_shared<std::vector<Said>>();
  said->reserve(added.size());
  for (const Value& entry : added) said->push_back({StackOf(scene, entry["id"]), entry["e"], entry["t"]});
  Line::WriteEach(scene, static_cast<int>(said->size()), [caster, said](int index) {
    const Said& each = said->at(index);
    return Line(line::ADD_LONG_EFFECT, caster, SpellName(each.effect), each.stack).With(line::DURATION, each.duration);
  });
}

void ActionRemoveLongEffects(cBattleScene& scene, const Value& params) {
  std::vector<Value> removed;
  for (const Value& entry : params["p"]) {
    const Value effects = scene.units.Find(entry["id"])["effects"];
    // Only effects that the stack really has are removed, redrawn and logged, so a repeated
    // message does nothing the second time.
    if (!effects.Has(EffectKey(entry))) continue;
    effects.Remove(EffectKey(entry));
    removed.push_back(entry);
  }
  RedrawBadges(scene, removed);
  // Without the spell that caused it, the removal stays silent; with it, "c" decides whether a
  // hero is named as well.
  if (!params["sid"].Exists()) return;
  const Name spell = SpellName(params["sid"]);
  for (const Value& entry : removed) {
    const Name effect = SpellName(entry["e"]);
    const Actor stack = StackOf(scene, entry["id"]);
    if (params["c"].Exists()) {
      Log(scene, line::REMOVE_LONG_EFFECT_BY_HERO, HeroOf(scene, params["c"]), effect, stack, spell);
    } else {
      Log(scene, line::REMOVE_LONG_EFFECT, effect, stack, spell);
    }
  }
}

void ActionPlayStoned(cBattleScene& scene, const Value& params) {
  const bool toStone = params["t"].Truthy();
  // A sound plays only once at a time, so one serves all the stacks.
  if (toStone && !params["u"].IsEmpty()) scene.PlaySpellSound("stoned");
  for (const Value& id : params["u"]) {
    if (const auto figure = scene.units.FindFigure(id)) figure->Stoned(toStone);
  }
}

void ActionUpdateObjectInfo(cBattleScene& scene, const Value& params) {
  for (const Value& change : params["p"]) {
    const Value object = scene.objects.Find(change["id"]);
    const auto figure = scene.objects.FindFigure(change["id"]);
    const QString field = change["n"].Text();
    // A state is stored even if the record had none, and other fields only if they are there
    // already. The map is not stored at all: it goes straight to the figure below.
    if (field == "state" || (field != "map" && object[field].Exists())) object.Set(field, change["v"]);
    // The record is up to date by now, so an object without a figure loses only the visible part.
    if (!figure) continue;
    if (field == "state") {
      HoldState(*figure, change["v"].Text());
      cModel::StartAnimationQueue();
    } else if (field == "map") {
      figure->SetMap(change["v"].Text());
      // Placed again on the cell of its record, as the new map may cover other cells than the old
      // one.
      scene.Field().PlaceObject(figure, CellOf(object));
    }
  }
}

}  // namespace

// Stands outside the unnamed namespace, so other files can call it as well as the table below.
void ActionGiveTurn(cBattleScene& scene, const Value& params) {
  scene.currentUnitId = params["id"].Int(-1);
  // Cleared before the lookup, so that a turn which finds no figure does not keep the damages of
  // the previous stack. The id is kept even then.
  scene.currentUnitDamages = {};
  if (const auto figure = scene.units.FindFigure(params["id"])) {
    // The walk map is dropped before the stack becomes current, so that the turn does not start
    // from an old one.
    figure->ResetWalkMap();
    scene.Field().SetCurrentUnit(figure);
    scene.units.Record(params["id"]).Set("isDefense", false);
    scene.currentUnitDamages = params["d"];
  } else if (scene.main.IsLogging()) {
    // The list is put together only when logging is on, since it holds the record of every stack.
    const Value records = Value::List();
    for (const auto& [id, unit] : scene.units.records) records.Push(unit);
    scene.main.Log("!!!! Не смогли передать ход..." + records.ToJson());
  }
  scene.RefreshMenu();
}

Actions StateActions() {
  return {
      {"a3", ActionSetTurnNumber},   {"a9", ActionGiveTurn},          {"a10", ActionSetHeroStatus},
      {"a17", ActionSetBattleState}, {"a19", ActionSetRoundNumber},   {"a20", ActionUpdateHeroInfo},
      {"a21", ActionUpdateUnitInfo}, {"a22", ActionUpdateUnitsQueue}, {"a40", ActionUpdateHeroParams},
      {"a41", ActionNewRound},       {"a49", ActionAddLongEffects},   {"a50", ActionRemoveLongEffects},
      {"a59", ActionPlayStoned},     {"a73", ActionUpdateObjectInfo},
  };
}

}  // namespace battle
