/*
 * Turns condition records, which map a key to a value, into text and, for some keys, a list of
 * items. Explain looks the key up in WORDINGS and lets the row's form decide how the value is
 * written; keys without a row go to SpecialText. ExplainFirst finds the first present key of a
 * list. ExplainAll runs it over each group of WINDOW_ORDER and collects the results, whereas
 * ExplainRefusal runs it once over REFUSAL_ORDER. The isRefusal flag passes down from there and
 * changes separators and the format of numbers.
 */
#include "brindlefen/areas/info/Conditions.h"

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace conditions {
namespace {

// How a condition's value is read: as a list of catalogue ids, as a list of items, as one number
// with its unit, or as a switch between two texts.
enum class Form { Names, Items, Number, Experience, Duration, Charisma, Stacks, Flag };

// One row of the table. `text` and a flag's `extra` go through the translation, so they must match
// the catalogue's source strings exactly; for names, `extra` is passed to NameOf instead.
struct Wording {
  const char* key;
  Form form;
  const char* text = "";
  const char* extra = "";  // the catalogue type of the names, or a flag's text when it is off
};

// A row alone does not make a condition visible: its key must also stand in WINDOW_ORDER,
// REFUSAL_ORDER or both. For example, "on_map" and "max_students" are told in refusals but not in
// the window.
constexpr Wording WORDINGS[] = {
    {"race_in", Form::Names, "Доступно только для рас", "race"},
    {"race_not_in", Form::Names, "Не доступно для рас", "race"},
    {"type_in", Form::Names, "Доступно только для героев", "hero"},
    {"type_not_in", Form::Names, "Не доступно для героев", "hero"},
    {"no_bspells", Form::Names, "Герой не должен иметь", "spell"},
    {"no_units", Form::Names, "Герой не должен иметь", "unit"},
    {"exclude_regions", Form::Names, "Герой НЕ должен находиться в регионах", "region"},
    {"include_regions", Form::Names, "Герой должен находиться в одном из регионов", "region"},
    {"no_itemgroups", Form::Names, "На герое не должно быть артефактов из групп", "itemgroup"},
    {"fill_slots", Form::Names, "У героя должны быть артефакты в слотах", "slot"},
    {"items", Form::Items, "Герой должен иметь"},
    {"no_items", Form::Items, "Герой не должен иметь"},
    {"party_items", Form::Items, "Герои Вашей партии должны иметь"},
    {"party_no_items", Form::Items, "Герои Вашей партии не должны иметь"},
    {"min_level", Form::Number, "Минимальный уровень героя"},
    {"max_level", Form::Number, "Максимальный уровень героя"},
    {"max_students", Form::Number, "Максимальное количество учеников"},
    {"min_exp", Form::Experience, "Минимальный опыт героя"},
    {"max_exp", Form::Experience, "Максимальный опыт героя"},
    {"min_user_age", Form::Duration, "Минимальный возраст игрока"},
    {"max_user_age", Form::Duration, "Максимальный возраст игрока"},
    {"min_cp", Form::Charisma, "Нанято слишком мало войск.\nДолжно быть потрачено"},
    {"max_cp", Form::Charisma, "Нанято слишком много войск.\nМожет быть потрачено"},
    {"max_not_home_army", Form::Stacks, "Слишком много войск не из замка.\nРазрешено"},
    {"min_not_home_army", Form::Stacks, "Слишком мало войск не из замка.\nТребуется"},
    {"donate_units", Form::Flag, "В армии должны быть 'ранние' войска", "В армии не должно быть 'ранних' войск"},
    {"on_map", Form::Flag, "Герой должен находиться на карте.", "Герой должен находиться в городе."},
    {"is_items_broke", Form::Flag, "Артефакты должны ломаться при поражении в битве.",
     "Артефакты не должны ломаться при поражении в битве."},
};

// The window's order. Of two keys that stand together only the first that is present is told.
const std::vector<std::vector<const char*>> WINDOW_ORDER = {{"fortress_owner"},
                                                            {"race_in", "race_not_in"},
                                                            {"no_items", "items"},
                                                            {"min_level"},
                                                            {"max_level"},
                                                            {"max_user_age"},
                                                            {"min_user_age"},
                                                            {"min_exp"},
                                                            {"max_exp"},
                                                            {"min_cp"},
                                                            {"max_cp"},
                                                            {"donate_units"},
                                                            {"type_in", "type_not_in"},
                                                            {"no_bspells"},
                                                            {"no_units"},
                                                            {"army_sets"},
                                                            {"max_not_home_army", "min_not_home_army"},
                                                            {"party_no_items", "party_items"},
                                                            {"no_itemgroups"},
                                                            {"only_shop_items"},
                                                            {"fill_slots"},
                                                            {"clan_level"},
                                                            {"unit_levels"},
                                                            {"is_items_broke"}};

// Here the order is a priority, since only the first key present is told. A record with both
// "min_level" and "items" is explained by the level alone.
const std::vector<const char*> REFUSAL_ORDER = {"big_hunt_avail",
                                                "fortress_owner",
                                                "max_user_age",
                                                "min_user_age",
                                                "max_students",
                                                "min_level",
                                                "max_level",
                                                "min_exp",
                                                "max_exp",
                                                "min_cp",
                                                "max_cp",
                                                "donate_units",
                                                "race_in",
                                                "race_not_in",
                                                "type_in",
                                                "no_bspells",
                                                "exclude_regions",
                                                "include_regions",
                                                "no_units",
                                                "army_sets",
                                                "max_not_home_army",
                                                "min_not_home_army",
                                                "no_items",
                                                "items",
                                                "party_no_items",
                                                "party_items",
                                                "no_itemgroups",
                                                "only_shop_items",
                                                "only_base_points",
                                                "fill_slots",
                                                "clan_level",
                                                "unit_levels",
                                                "on_map",
                                                "is_items_broke"};

// Looks each id up in the catalogue of the given type and puts the separator between names only,
// so an empty list gives an empty text.
Markup Names(const char* type, const Value& ids, const Markup& separator) {
  MarkupList names;
  for (const Value& id : ids) names << NameOf(type, id);
  return Joined(names, separator);
}

// The fields are tried in order: `nope` wins over a time span, and a span wins over a fraction.
Markup GreatHunt(const Value& hunt) {
  if (hunt["nope"].Exists()) return _<cGameData>("Великая Охота недоступна");
  if (hunt["from"].Exists()) {
    return _<cGameData>("Время ближайшей Великой Охоты:") + "\n" +
           Markup::Escaped(cTimer::GetFullTime(hunt["from"].Number())) + " - " +
           Markup::Escaped(cTimer::GetFullTime(hunt["to"].Number()));
  }
  // With none of the three fields the text is empty, and the refusal dialog then leaves the
  // explanation out.
  if (!hunt["fid"].Exists()) return {};
  return _<cGameData>("Портал сейчас доступен только героям фракции") + "\n" + NameOf("fraction", hunt["fid"]);
}

// Each set is a list of units that belong together. Sets {A, B} and {C} become "A, B" and "C" on
// lines of their own, with the word for "or" on a line between them.
Markup ArmySets(const Value& sets) {
  MarkupList armies;
  for (const Value& set : sets) armies << Names("unit", set, ", ");
  return _<cGameData>("Состав армии героя должен быть одним из") + ":\n" +
         Joined(armies, "\n" + _<cGameData>("или") + "\n");
}

// Each entry is keyed by a parameter and tells the points that may be spent, `must`, and in
// brackets those spent now, `used`.
Markup BasePoints(const Value& parameters) {
  Markup text = _<cGameData>("Может быть потрачено только") + ":";
  for (const auto& [key, points] : parameters.Entries()) {
    text += "\n" + NameOf("param", key) + ": " + Markup::Escaped(Grouped(points["must"])) + " (" +
            _<cGameData>("сейчас") + " " + Markup::Escaped(Grouped(points["used"])) + ")";
  }
  return text;
}

// The keys that have a form of their own.
Markup SpecialText(const QString& key, const Value& value, bool isRefusal) {
  if (key == "big_hunt_avail") return GreatHunt(value);
  if (key == "army_sets") return ArmySets(value);
  if (key == "only_base_points") return BasePoints(value);
  if (key == "clan_level")
    return _<cGameData>("Герой должен состоять в клане минимум %0 уровня", {markup::Plain(value)});
  if (key == "only_shop_items") return _<cGameData>("Можно использовать только артефакты из магазина\nи боевые машины");
  if (key == "unit_levels") {
    // The value comes as a text with commas; "1,2,3" is shown as "1, 2, 3".
    return _<cGameData>("В армии героя должны быть только юниты уровней") + ":\n" +
           markup::Plain(value).replace(',', ", ");
  }
  // This is the text for "fortress_owner", reached without a test of the key. A new key that has
  // no row in WORDINGS therefore needs a branch above this line, or it would be worded as a
  // fortress.
  return _<cGameData>("Клан героя должен контролировать Крепость") + (isRefusal ? " " : "\n") +
         NameOf("fortress", value);
}

// Gives the whole explanation of one key. Only the Items form fills `items`; the others put
// everything into the text.
Explanation Explain(const QString& key, const Value& value, bool isRefusal) {
  const auto wording = std::ranges::find_if(WORDINGS, [&](const Wording& row) { return key == row.key; });
  // The key has no row, so its wording is built by code. This must come before the switch, which
  // reads the row.
  if (wording == std::end(WORDINGS)) return {SpecialText(key, value, isRefusal)};
  const Markup text = _<cGameData>(wording->text);
  switch (wording->form) {
    case Form::Names:
      // A refusal puts each name on its own line, while the window, which may hold many
      // conditions, runs them together with commas.
      return {text + ":\n" + Names(wording->extra, value, isRefusal ? Markup("\n") : Markup(", "))};
    case Form::Items:
      // The value is itself the list of {tid, c}, so it is passed on as it is and drawn as cells
      // below the text.
      return {text + ":", value};
    case Form::Number:
      return {text + ": " + markup::Plain(value)};
    case Form::Experience:
      // The window groups the digits of the experience, and a refusal prints the number as it
      // came.
      return {text + ": " + (isRefusal ? markup::Plain(value) : Markup::Escaped(Grouped(value)))};
    case Form::Duration:
      return {text + ": " + Markup::Escaped(cTimer::GetTime(value.Number()))};
    case Form::Charisma:
      // The value is a percentage: 80 is shown as "80%" followed by the word for charisma.
      return {text + " " + markup::Plain(value) + "% " + _<cGameData>("харизмы")};
    case Form::Stacks:
      return {text + ": " + markup::Plain(value) + " " + _<cGameData>("стеков")};
    case Form::Flag:
      // A flag that is off is a condition too: "on_map" set to false says that the hero must be in
      // a town.
      return {value == true ? text : _<cGameData>(wording->extra)};
  }
  // Every form returns above; this line only gives the function a result after the switch.
  return {};
}

// The test is for presence, not for truth, so a flag set to false or a limit of 0 is still told.
// The search ends at the first present key, even if its text turns out empty. No value at all
// means that none of the keys is there.
std::optional<Explanation> ExplainFirst(const Value& record, const std::vector<const char*>& keys, bool isRefusal) {
  for (const char* key : keys) {
    if (record[key].Exists()) return Explain(key, record[key], isRefusal);
  }
  return {};
}

}  // namespace

std::vector<Explanation> ExplainAll(const Value& record) {
  std::vector<Explanation> all;
  for (const auto& keys : WINDOW_ORDER) {
    // A group adds one explanation at most. A record with "race_in", "race_not_in" and "min_level"
    // gives two: the first race key and the level.
    if (const auto explanation = ExplainFirst(record, keys, false)) all.push_back(*explanation);
  }
  return all;
}

Explanation ExplainRefusal(const Value& record) {
  // The whole order is treated as a single group. When no key is present, the default Explanation
  // stands in, and its empty text tells the caller so.
  return ExplainFirst(record, REFUSAL_ORDER, true).value_or(Explanation());
}

}  // namespace conditions
