// The actions that play nothing: they tell of something in the battle log.

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleLines.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battlefield/cServiceUnit.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cTimer.h"

namespace battle {
namespace {

// Goes into the text of the defence notice; nothing here calculates with it.
constexpr int UNIT_DEFENCE_PERCENT = 20;
// The values are compared with the "t" of a passed turn, so their order matters: 0 is morale and 1
// is fear.
enum PassReason { PASS_BY_MORALE, PASS_BY_FEAR };

// The notices that differ only in their text.
template <const char* const& TEXT>
void Announce(cBattleScene& scene, const Value&) {
  Log(scene, TEXT);
}

// The text is a template argument rather than a parameter, so each instance has the plain
// signature of an action and can stand directly in the table of NoticeActions. The stack is the
// one named by "id".
template <const char* const& TEXT>
void TellOfStack(cBattleScene& scene, const Value& params) {
  Log(scene, TEXT, StackOf(scene, params["id"]));
}

// Tells of a stack and the spell that hinders it. The stack comes under "u" here, not under "id"
// as in TellOfStack, so the two templates cannot stand in for each other.
template <const char* const& TEXT>
void TellOfHindrance(cBattleScene& scene, const Value& params) {
  Log(scene, TEXT, StackOf(scene, params["u"]), SpellName(params["s"]));
}

void ActionDefend(cBattleScene& scene, const Value& params) {
  // Besides logging, this action changes the battle's state: both flags are set on the unit's
  // record before the line is written.
  for (const char* flag : {"isDefense", "isTurn"}) scene.units.Record(params["id"]).Set(flag, true);
  Log(scene, line::DEFEND, StackOf(scene, params["id"]), UNIT_DEFENCE_PERCENT);
}

// Marks the unit's record as waiting, then hands the same params to TellOfStack, which reads the
// same "id".
void ActionWait(cBattleScene& scene, const Value& params) {
  scene.units.Record(params["id"]).Set("isWait", true);
  TellOfStack<line::WAIT>(scene, params);
}

// At most one line is written, since "t" can match just one of the reasons; with another value the
// turn passes without a notice.
void ActionPassTurn(cBattleScene& scene, const Value& params) {
  if (params["t"].Int() == PASS_BY_MORALE) TellOfStack<line::BAD_MORALE>(scene, params);
  if (params["t"].Int() == PASS_BY_FEAR) TellOfStack<line::FEAR>(scene, params);
}

void ActionTakeLuck(cBattleScene& scene, const Value& params) {
  // A value of 1 means good luck, and whatever else arrives is told as bad luck.
  Log(scene, params["l"] == 1 ? line::GOOD_LUCK : line::BAD_LUCK, StackOf(scene, params["id"]));
}

void ActionPanic(cBattleScene& scene, const Value& params) {
  // One message may name several stacks, and each gets its own line; an empty list writes nothing.
  for (const Value& id : params["u"]) Log(scene, line::PANIC, StackOf(scene, id));
}

void ActionOneMoreAttack(cBattleScene& scene, const Value& params) {
  // Kept in a variable because the line needs it twice: its colour before the item's name, and the
  // stack itself after it.
  const Actor stack = StackOf(scene, params["u"]);
  Log(scene, line::ONE_MORE_ATTACK, stack.color, NameOf("item", params["i"].Int()), stack);
}

void ActionCountUp(cBattleScene& scene, const Value& params) {
  Log(scene, line::COUNT_UP, StackOf(scene, params["id"]), params["c"]);
}

void ActionAstrologersData(cBattleScene& scene, const Value& params) { AstrologersLine(params["d"]).Write(scene, ""); }

void ActionHeroTurnTimerDown(cBattleScene& scene, const Value& params) {
  // The seconds count is passed through NumberToTime, and the resulting text is escaped because it
  // enters the line as markup.
  Log(scene, line::HERO_TURN_TIMER_DOWN, HeroOf(scene, params["h"]),
      Markup::Escaped(cTimer::NumberToTime(params["t"].Number())));
}

void ActionUserPass(cBattleScene& scene, const Value& params) { Log(scene, line::PASS, HeroOf(scene, params["u"])); }

// Shared by the two mana notices, which differ in their text and in where the transfer lies. It
// needs the unit in "uid", the amount in "c" and the hero in "hid".
void TellOfMana(cBattleScene& scene, const char* text, const Value& transfer) {
  Log(scene, text, StackOf(scene, transfer["uid"]), transfer["c"], HeroOf(scene, transfer["hid"]));
}

void ActionMagicalChannel(cBattleScene& scene, const Value& params) {
  // Here "d" is a list of transfers with one line for each, whereas ActionDrainMana treats its
  // params as a single transfer.
  for (const Value& transfer : params["d"]) TellOfMana(scene, line::MAGICAL_CHANNEL, transfer);
}

void ActionDrainMana(cBattleScene& scene, const Value& params) { TellOfMana(scene, line::DRAIN_MANA, params); }

void ActionMagicalEvasion(cBattleScene& scene, const Value& params) {
  Log(scene, line::MAGICAL_EVASION, StackOf(scene, params["id"]), SpellName(params["s"]), params["n"], params["o"]);
}

void ActionPhysicalEvasion(cBattleScene& scene, const Value& params) {
  Log(scene, line::PHYSICAL_EVASION, StackOf(scene, params["id"]), params["n"], params["o"]);
}

void ActionProtectorProtect(cBattleScene& scene, const Value& params) {
  // The three stacks fill the text by position, so the order "pid", "uid", "tid" must agree with
  // the line's placeholders.
  Log(scene, line::PROTECTOR_PROTECT, StackOf(scene, params["pid"]), StackOf(scene, params["uid"]),
      StackOf(scene, params["tid"]));
}

void ActionRessurection(cBattleScene& scene, const Value& params) {
  // The caster's kind goes through AnyCaster here but through HeroUnlessSaid in
  // ActionUnitResistedSpell; keep each action's own reading of "tc".
  Line(line::RESURRECTION, CasterOf(scene, AnyCaster(params["tc"]), params["c"]), StackOf(scene, params["uid"]),
       params["hp"], SpellName(params["sid"]))
      .With(line::RAISED, params["cnt"])
      .Write(scene);
}

void ActionUnitResistedSpell(cBattleScene& scene, const Value& params) {
  const Caster caster = CasterOf(scene, HeroUnlessSaid(params["tc"]), params["hid"]);
  ResistLine(StackOf(scene, params["uid"]), params["sid"], caster, "юнита").Write(scene);
}

void ActionMagicMirror(cBattleScene& scene, const Value& params) {
  Log(scene, line::MAGIC_MIRROR, StackOf(scene, params["uid"]), SpellName(params["sid"]),
      StackOf(scene, params["mid"]));
}

void ActionHealByTent(cBattleScene& scene, const Value& params) {
  const Value healed = scene.units.Record(params["uid"]);
  const int turnOwner = scene.module.GetTurnOwnerUserId();
  // A message without "id" names no tent on the field, so the type of the service tent is used
  // instead.
  const Value tentType =
      params["id"].Exists() ? scene.units.Record(params["id"])["tid"] : cServiceUnit::SERVICE_TENT_UNIT_ID;
  // The tent is described by a record made up on the spot from its type and owner. The owner is
  // the user whose turn it is; when that is -1, the owner of the healed stack is taken.
  const Actor tent = Newcomer({{"tid", tentType}, {"owner", turnOwner != -1 ? turnOwner : healed["owner"]}});
  Line(line::HEAL_BY_TENT, tent, tent.color, Newcomer(healed).name, params["hp"])
      .With(line::RAISED, params["cnt"])
      .Write(scene);
}

void ActionRestoreHP(cBattleScene& scene, const Value& params) {
  Log(scene, line::RESTORE_HP, StackOf(scene, params["id"]), params["hp"]);
}

void ActionDrainHP(cBattleScene& scene, const Value& params) {
  Line(line::DRAIN, StackOf(scene, params["id"]), params["hp"]).With(line::RAISED, params["c"]).Write(scene);
}

}  // namespace

// Ties each action's code to its handler; the handlers are local to this file and are reached from
// outside through this table. A notice that differs from others just in its text needs a template
// instance here and no function of its own.
Actions NoticeActions() {
  return {
      {"a11", ActionUserPass},
      {"a26", TellOfStack<line::GOOD_MORALE>},
      {"a27", ActionPassTurn},
      {"a29", ActionDefend},
      {"a30", ActionWait},
      {"a32", ActionTakeLuck},
      {"a37", ActionDrainHP},
      {"a43", ActionUnitResistedSpell},
      {"a47", ActionRessurection},
      {"a56", Announce<line::AI_SPEED_UP>},
      {"a57", ActionRestoreHP},
      {"a58", ActionHealByTent},
      {"a62", ActionDrainMana},
      {"a67", TellOfHindrance<line::BREAK_MOVE>},
      {"a70", Announce<line::PLAYERS_SPEED_UP>},
      {"a75", ActionPhysicalEvasion},
      {"a76", ActionMagicalEvasion},
      {"a78", ActionMagicalChannel},
      {"a80", ActionPanic},
      {"a81", ActionMagicMirror},
      {"a83", ActionHeroTurnTimerDown},
      {"a84", Announce<line::DRAW>},
      {"a85", TellOfStack<line::FIRST_STRIKE>},
      {"a86", ActionOneMoreAttack},
      {"a87", ActionCountUp},
      {"a88", TellOfStack<line::FREE_WILL>},
      {"a90", ActionProtectorProtect},
      {"a91", TellOfHindrance<line::PASS_TURN_BY_SPELL>},
      {"a92", ActionAstrologersData},
      {"a93", TellOfStack<line::LAST_STAND>},
      {"a94", TellOfStack<line::SMART>},
  };
}

}  // namespace battle
