/*
 * Turns a forecast record into translated phrases by matching its type against a fixed table. The
 * place is worked out first and does not depend on the type. The matching row then supplies the
 * hour, subject and effect, and tells Scope whether the choice is about spells or troops.
 */
#include "brindlefen/pUtils/AstrologersHour.h"

namespace {

constexpr int PLACE_ARENA = 0, PLACE_WORLD_MAP = 1;

struct Hour {
  const char *type, *hour, *subject, *effect;
  bool isOfSpells;  // else of troops
};

// Each type stands here once, so the constructor's loop sets the words at most once though it runs
// through the whole table.
constexpr Hour HOURS[] = {
    {"power", "Силы", "урон войск", "повышен", false},
    {"weakness", "Слабости", "урон войск", "понижен", false},
    {"spells_block", "Подавления магии", "заклинания", "заблокированы", true},
    {"spells_expert", "Экспертных эффектов", "многие заклинания эффектов",
     "всегда произносятся героями на экспертном уровне", true},
};

// The magic schools by their ids.
constexpr std::pair<int, const char*> SCHOOLS[] = {{34, "Воды"}, {37, "Воздуха"}, {40, "Земли"}, {43, "Огня"}};

Markup Place(ClassKey owner, const Value& places, AstrologersHour::ArenaAlone arenaAlone) {
  const bool isOnArena = places.Contains(PLACE_ARENA);
  // The world map's words lead when both places are given, and the Arena's are joined to them
  // whatever arenaAlone says; that setting counts only when the map is absent.
  if (places.Contains(PLACE_WORLD_MAP))
    return _(owner, "на карте мира") + (isOnArena ? u' ' + _(owner, "и на Арене") : Markup());
  if (!isOnArena) return {};
  return arenaAlone == AstrologersHour::ArenaAlone::RUNS_ON ? u' ' + _(owner, "и на Арене") : _(owner, "на Арене");
}

// Troops are chosen by level, race or type, spells by level, school or the spell itself.
Markup Scope(ClassKey owner, const Hour& hour, const Value& forecast) {
  const Value choice = forecast["choice"], value = forecast["value"];
  if (choice == "by_level") return _(owner, "%0 уровня", {value});
  if (choice == "specific") return NameOf(hour.isOfSpells ? "spell" : "unit", value);
  if (choice == "by_race" && !hour.isOfSpells) return _(owner, "расы %0", {NameOf("race", value)});
  // A choice that does not suit the kind of hour, such as a race for spells or a school for
  // troops, gives an empty scope.
  if (choice != "by_school" || !hour.isOfSpells) return {};
  for (const auto& [id, school] : SCHOOLS) {
    if (value == id) return _(owner, "школы магии") + u' ' + _(owner, school);
  }
  // A school whose id is not in the table is still told as a school, without its name, whereas 34
  // gives "школы магии Воды".
  return _(owner, "школы магии");
}

}  // namespace

AstrologersHour::AstrologersHour(ClassKey owner, const Value& forecast, ArenaAlone arenaAlone)
    : place(Place(owner, forecast["battle"]["place"], arenaAlone)) {
  for (const Hour& known : HOURS) {
    if (forecast["type"] != known.type) continue;
    hour = _(owner, known.hour);
    subject = _(owner, known.subject);
    scope = Scope(owner, known, forecast);
    effect = _(owner, known.effect);
  }
}
