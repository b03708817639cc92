/*
 * Holds one side's hero record and prepares the views of it that are sent out: spell book, hero
 * entry and result entry. Spent mana and spell counts are written back into the loaded data, so
 * later views show them, while startMana_ keeps the amount from the beginning.
 */
#include "brindlefen/areas/demo/cDemoUser.h"

#include <cmath>

using namespace demo;

// The initialisers build on each other in the order of declaration: status needs id, params_ needs
// record_, and startMana_ needs params_. A computer side starts out ready, a human one waits.
cDemoUser::cDemoUser(const Value& record)
    : id(record["id"].Int()),
      place(record["place"].Int()),
      team(record["team"].Int()),
      status(IsAI() ? USER_STATUS_READY : USER_STATUS_WAIT),
      record_(record.DeepCopy()),
      params_(record_["params"]["params"].Or(Value::Record())),
      startMana_(std::floor(GetManaPoints())) {}

double cDemoUser::GetSkillData(SkillId skill) const {
  return record_["params"]["skills"].Find("sid", skill)["c"].Number();
}

Value cDemoUser::GetSpellBook() const {
  const Value book = Value::List();
  for (const Value& spell : record_["spells"]) {
    // The id is the size of the book before the push, that is, the spell's position in the record:
    // the third spell gets 2.
    book.Push({{"id", book.Size()},
               {"tid", spell["id"]},
               {"effect", spell["power"]},
               {"target", spell["target"]},
               {"c", spell["count"]},
               {"mp", spell["mp"]},
               {"ico", spell["ico"]},
               {"level", spell["school_level"]}});
  }
  return book;
}

void cDemoUser::ChangeSpellCount(const Value& index, int delta) const {
  const Value spell = GetSpell(index);
  spell.Set("count", spell["count"].Number() + delta);
}

void cDemoUser::ChangeManaPoints(double delta) const { params_.Set("mpc", GetManaPoints() + delta); }

// "mp" carries the starting mana, and the current amount is in "params" as "mpc". lastCastRound
// starts at -1, so "isCast" is false in round 0 until a cast is noted.
Value cDemoUser::ToHeroEntry(int round) const {
  const Value sheets = record_["params"];
  return {{"id", id},
          {"pl", place},
          {"t", team},
          {"n", record_["name"]},
          {"m", record_["model"]},
          {"a", record_["avatar"]},
          {"s", status},
          {"mp", startMana_},
          {"status", status},
          {"isAI", IsAI()},
          {"isCast", lastCastRound == round},
          {"p", {{"params", params_}, {"skills", sheets["skills"]}, {"perks", sheets["perks"]}}}};
}

Value cDemoUser::ToResultEntry() const {
  return {{"level", params_["level"]}, {"name", record_["name"]}, {"place", place},          {"id", id},
          {"rid", params_["rid"]},     {"side", place},           {"thid", params_["thid"]}, {"pic", record_["avatar"]},
          {"status", status}};
}
