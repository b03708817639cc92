/*
 * Works out the figures and the refusal texts for repairing, enchanting, crafting, gem cutting,
 * alchemy and naming. Nothing here keeps state between calls: server records come in as Value or
 * as a parameter struct, and a number, a cost list or a text goes out. The gates return a Russian
 * source text for the caller to translate, with %0 still to be filled where there is one, and an
 * empty string when nothing bars the way. Only Stock holds data, so that one list of ingredients
 * can be searched by type for many costs.
 */
#include "brindlefen/areas/crafting/CraftingRules.h"

#include <cmath>
#include <limits>

#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace crafting {
namespace {

constexpr double LOWEST_LEVEL = 1, HIGHEST_LEVEL = 99;
constexpr double LEAST_CHANCE = 0.001, MOST_CHANCE = 100, MOST_CRAFT_CHANCE = 50;

// A quotient whose divisor is 0 counts as 0: a server that sends no divisor promises nothing.
double Share(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

double LevelOf(const Value& gem) { return gem["jewelry"]["level"].Number(); }
double UpsOf(const Value& gem) { return gem["jewelry"]["ups"].Number(); }

}  // namespace

double RoundHundredths(double value) { return Round(value * 100) / 100; }
double FloorHundredths(double value) { return std::floor(value * 100) / 100; }

PlaceParameters PlaceParameters::From(const Value& params) {
  return {.pmax = params["pmax"].Number(),
          .dbase = params["dbase"].Number(),
          .dmax = params["dmax"].Number(),
          .pprice = params["pprice"].Number(),
          .pstep = params["pstep"].Number(),
          .rtime = params["rtime"].Number(),
          .slevel = params["slevel"].Number()};
}

// Efficiency runs in a straight line from dbase at mastery 0 to dmax at mastery pmax. With dbase
// 50, dmax 90 and pmax 200, a mastery of 100 gives 50 + 100 * 40 / 200 = 70.
double Efficiency(const PlaceParameters& place, double power) {
  // Parameters past all measure overflow; the place then promises nothing, as one whose parameters are missing.
  const double efficiency = place.dbase + Share(power * (place.dmax - place.dbase), place.pmax);
  return std::isfinite(efficiency) ? efficiency : 0;
}

// With pstep 50 and slevel 2, a mastery of 120 gives 2.4 + 2 = 4.4, which reaches item level 4 but
// not 5.
bool MasteryReaches(const PlaceParameters& place, double power, double itemLevel) {
  return Share(power, place.pstep) + place.slevel >= itemLevel;
}

// Only a limit above 0 counts, so a negative one falls back to the default as well.
double LowestLevel(const Value& mi) { return mi.Number() > 0 ? mi.Number() : LOWEST_LEVEL; }
double HighestLevel(const Value& ma) { return ma.Number() > 0 ? ma.Number() : HIGHEST_LEVEL; }

RepairFigures Repair(const PlaceParameters& place, double power, double itemLevel, double use, double fullPrice,
                     double d, double dmax) {
  // The weight grows with mastery and so lowers the chance: mastery 100, pstep 50 and pprice 2
  // give (2 + 1) * 50 * 2 = 300.
  const double weight = (Share(power, place.pstep) + 1) * place.pstep * place.pprice;
  // The chance follows the price per point of use and the worn share of the durability. With
  // weight 300, price 600, use 100 and 20 of 40 left, it is 100 * (6 / 300) * 0.5 = 1 per cent.
  const double chance = 100 * Share(Share(fullPrice, use), weight) * Share(dmax - d, dmax);
  const double growth = RoundHundredths(Share(itemLevel, place.pstep));
  return {.chance = RoundHundredths(Clamp(chance, LEAST_CHANCE, MOST_CHANCE)),
          .growth = RoundHundredths(std::min(place.pmax - power, growth)),
          .durability = std::floor(dmax * Efficiency(place, power) / 100),
          .seconds = place.rtime * itemLevel};
}

// Each per cent rounds up on its own, so the order matters: 7 at 30 per cent is 2.1, hence 3, and
// 150 per cent of that is 4.5, hence 5. One rounding at the end would give 4.
double RepairCount(double count, double percentRate, std::optional<double> placePercent) {
  const double base = std::ceil(count * percentRate / 100);
  return placePercent ? std::ceil(base * *placePercent / 100) : base;
}

double ShareDone(double ts, double tf, double now) {
  if (tf <= ts) return 99.9;
  // The part still to do is rounded down, so the part done is rounded up: from 0 to 300 at time
  // 100, 66.67 becomes 66 and the result is 34. Past tf the clamp holds it at 99.9.
  return Clamp(100 - std::floor((tf - now) * 100 / (tf - ts)), 0, 99.9);
}

EnchantConstants EnchantConstants::From(const Value& params) {
  return {.cilevel = params["cilevel"].Number(),
          .cscrolls = params["cscrolls"].Number(),
          .cplevel = params["cplevel"].Number(),
          .cmaxspells = params["cmaxspells"].Number(),
          .cmaxlevel = params["cmaxlevel"].Number()};
}

bool TakesAnyArtefact(const EnchantConstants& constants, double placeLevel) {
  return placeLevel >= constants.cmaxlevel;
}

double HighestSpellLevel(double placeLevel, double artefactLevel) {
  // Spell levels rise by one for every three artefact levels: 1 to 3 allow level 1, 4 to 6 allow
  // level 2, and 7 allows level 3, unless the place's own level is lower.
  return std::min(placeLevel, 1 + std::floor((artefactLevel - 1) / 3));
}

double ScrollsPerSpell(const EnchantConstants& constants, double spellLevel) { return constants.cscrolls - spellLevel; }

double Capacity(const EnchantConstants& constants, double placeLevel, double artefactLevel) {
  // Place level 5 and artefact level 7 with a divisor of 10 give 3.5, hence 4. A divisor of 0
  // gives no capacity, and CanEnchant then reports the artefact as full.
  return std::ceil(Share(placeLevel * artefactLevel, constants.cmaxspells));
}

// A spell takes up its count times its level, so two of level 3 and one of level 4 use 10.
// MostSpells divides what is left by the spell level for the same reason.
double CapacityUsed(const Value& spells) {
  double used = 0;
  for (const Value& spell : spells) used += spell["c"].Number() * spell["l"].Number();
  return used;
}

double MasteryGain(const EnchantConstants& constants, double spellLevel, double levelO) {
  return Share(Share(spellLevel, levelO), constants.cplevel);
}

// The order decides which text the player sees, and it also guards the optionals: each is
// dereferenced only after the check that it holds a value. The spell level limit needs the
// artefact level, so the artefact is checked first.
QString CanEnchant(const EnchantConstants& constants, const EnchantChoice& choice) {
  const double level = choice.placeLevel;
  if (!choice.artefactLevel) return "Не выбран артефакт";
  const double artefact = *choice.artefactLevel;
  if (artefact > level * constants.cilevel && !TakesAnyArtefact(constants, level))
    return "Слишком высокий уровень артефакта";
  if (!choice.spellLevel) return "Не выбран свиток с заклинанием";
  const double spell = *choice.spellLevel;
  if (spell > HighestSpellLevel(level, artefact)) return "Слишком высокий уровень заклинания";
  if (ScrollsPerSpell(constants, spell) > choice.scrollCount) return "Не хватает свитков с заклинаниями";
  if (choice.artefactSpells.Size() >= level) return "Уже вставлено максимальное количество видов заклинаний";
  if (CapacityUsed(choice.artefactSpells) >= Capacity(constants, level, artefact))
    return "Уже вставлено максимальное количество заклинаний";
  return {};
}

// Absent choices count as 0 here, so this can be asked before anything is chosen. With 20 scrolls
// at 8 a spell and a capacity of 10 left for level 3, the bounds are 2 and 3, and the result is 2.
double MostSpells(const EnchantConstants& constants, const EnchantChoice& choice) {
  const double spell = choice.spellLevel.value_or(0), artefact = choice.artefactLevel.value_or(0);
  const double perSpell = ScrollsPerSpell(constants, spell);
  const double left = Capacity(constants, choice.placeLevel, artefact) - CapacityUsed(choice.artefactSpells);
  // A bound whose divisor is not above 0 bounds nothing.
  constexpr double NONE = std::numeric_limits<double>::infinity();
  const double byScrolls = perSpell > 0 ? std::floor(choice.scrollCount / perSpell) : NONE;
  const double byCapacity = spell > 0 ? std::floor(left / spell) : NONE;
  const double most = std::min(byScrolls, byCapacity);
  // When neither scrolls nor capacity set a bound, infinity would reach the caller, so 1 stands
  // in.
  return most == NONE ? 1 : most;
}

double CooldownLeft(double time, double difference, double now) {
  // Subtracting the difference puts the end time on the client's clock. Both sides are compared in
  // whole seconds: with now at 100, an end at 100.4 is already over, while one at 100.6 still
  // shows 1 second.
  if (Round(time - difference) <= Round(now)) return 0;
  return std::ceil(time - difference - now);
}

// The first failing condition wins, so a running cooldown is told before a missing recipe or
// ingredient.
QString CraftStateText(const CraftState& state) {
  if (!state.hasProfession) return "Профессия не получена";
  if (state.secondsLeft > 0) return "До восстановления: %0";
  if (!state.hasRecipe) return "Выберите рецепт";
  if (state.level < state.recipeLevel) return "Не хватает уровня профессии";
  if (!state.enoughIngredients) return "Недостаточно ингредиентов";
  return {};
}

double CraftMasteryChance(double level, double recipeLevel) {
  const double above = level - recipeLevel;
  if (above < 0) return MOST_CRAFT_CHANCE;
  // The chance halves with each level above the recipe and is cut to a whole number: 50 at the
  // same level, 25 one above, 12 two above, and 0 from six above on.
  return std::max(0.0, std::min(MOST_CRAFT_CHANCE, std::floor(100 / std::pow(2, above + 1))));
}

// The list and the index are built from the same stock, so a position found in byType_ is valid in
// kinds_. Both must stay unchanged together.
Stock::Stock(const Value& stock) : kinds_(stock.Items()), byType_(stock, "tid") {}

Value Stock::Of(const Value& tid) const {
  const int at = byType_.First(tid);
  return at >= 0 ? kinds_[at] : Value();
}

// An ingredient missing from the stock fails even when the cost asks for 0, and an empty cost list
// passes.
bool HasIngredients(const Value& costs, const Stock& stock) {
  for (const Value& cost : costs) {
    const Value have = stock.Of(cost["tid"]);
    if (!have.Exists() || have["c"].Number() < cost["c"].Number()) return false;
  }
  return true;
}

// The colour is decided by the exact numbers, not by the stock text, which cUtils formats for
// display.
Markup IngredientCount(const Value& cost, const Stock& stock) {
  const Value have = stock.Of(cost["tid"]);
  const double needed = cost["c"].Number();
  const bool enough = have.Exists() && have["c"].Number() >= needed;
  const QString stockText = have.Exists() ? cUtils::GetRankdeNumber(have["c"].Number()) : "0";
  return (enough ? Markup("<FONT COLOR='#00FF00'>") : Markup("<FONT COLOR='#FF0000'>")) +
         Markup::Escaped(NumberText(needed) + "/" + stockText) + "</FONT>";
}

void SortGems(std::vector<Value>& gems) {
  // Each field is compared only when those before it are equal, which keeps the order consistent.
  // Type and id ascend, while level and facets descend, so the best gem of a type comes first.
  StableSort(gems, [](const Value& a, const Value& b) {
    if (a["tid"].Number() != b["tid"].Number()) return a["tid"].Number() < b["tid"].Number();
    if (LevelOf(a) != LevelOf(b)) return LevelOf(a) > LevelOf(b);
    if (UpsOf(a) != UpsOf(b)) return UpsOf(a) > UpsOf(b);
    return a["id"].Number() < b["id"].Number();
  });
}

Value CutCost(const Value& gem, const Value& upPrice, const Value& upPriceAdd) {
  Value cost = Value::List();
  // The price is multiplied by the facets plus one, so a gem with 2 facets pays 30 where the entry
  // says 10.
  for (const Value& entry : upPrice) cost.Push({{"tid", entry["tid"]}, {"c", entry["c"].Number() * (UpsOf(gem) + 1)}});
  const Value extra = upPriceAdd["i" + gem["tid"].Text()];
  const double step = extra["l"].Number();
  if (step > 0) {
    // The extra grows by whole steps of the gem's level: level 7 with step 3 makes 2 steps, and
    // 1.5 a step gives 3. The check above keeps a step of 0 out of the division, and a count below
    // 1 adds no entry.
    const double count = std::floor(extra["i"]["c"].Number() * std::floor(LevelOf(gem) / step));
    if (count >= 1) cost.Push({{"tid", extra["i"]["tid"]}, {"c", count}});
  }
  return cost;
}

QString CreationGate(const Value& crafter, const Value& jewel, double serverTime) {
  if (crafter["level"].Number() < crafter["min"].Number()) return "Низкий уровень профессии Создатель";
  const double time = jewel["time"].Number();
  // A time of 0 means that creation has no date to wait for.
  if (time > 0 && time > serverTime) return "Создание камней доступо после %0";
  return {};
}

QString CuttingGate(const Value& crafter, const Value& jewel, const Value& gem) {
  if (!gem.Exists()) return "Выберите камень";
  if (crafter["level"].Number() < crafter["min"].Number()) return "Низкий уровень профессии Создатель";
  if (jewel["level"].Number() < LevelOf(gem)) return "Не хватает уровня профессии для этого камня";
  return {};
}

double ReplacementCoefficient(const Value& addparams, const Value& ccoeff) {
  double changed = 0;
  for (const Value& entry : addparams) changed += entry["changed"].Number();
  // The changes of all entries are added up: 3 changes at 1.5 cost 4.5 times the base price. The
  // lower bound of 1 keeps an artefact without changes from being free.
  return std::max(1.0, changed * ccoeff.Number());
}

bool ReachesCounter(const Value& addparams, const char* counter, const Value& limit) {
  for (const Value& entry : addparams) {
    // An entry without the counter is passed over, so even a limit of 0 is reached only where the
    // counter is present.
    if (entry[counter].Exists() && entry[counter].Number() >= limit.Number()) return true;
  }
  return false;
}

QString ReplaceHeading(bool hasArtefact, const Value& addparams, const Value& cmax) {
  if (!hasArtefact) return "Артефакт не выбран";
  // MakeReplaceSection in the alchemy hall compares the heading with this very text to learn that
  // the limit is reached, so both places must change together.
  if (ReachesCounter(addparams, "changed", cmax)) return "Заменено максимальное количество усилений";
  return "Заменить усиление";
}

QString AddGate(bool hasArtefact, const Value& alchemist, const Value& addparams) {
  if (!hasArtefact) return "Артефакт не выбран";
  if (!alchemist["level"].Exists() || alchemist["level"].Number() < alchemist["alevel"].Number())
    return "Добавление доступно на %0 уровне профессии";
  if (ReachesCounter(addparams, "added", alchemist["amax"])) return "Добавлено максимальное количество усилений";
  return {};
}

// Each failing check overwrites the message before it, so the checks stand from weakest to
// strongest. The last one needs an item because its limit is read from the item's own record.
QString NamingGate(const Value& item, const Value& profs) {
  QString message;
  if (!item.Exists()) message = "Артефакт не выбран";
  if (item["named"].Exists()) message = "Артефакт уже имеет имя";
  if (profs["crafter"]["level"].Number() < profs["crafter"]["min"].Number())
    message = "Низкий уровень профессии Создатель";
  if (item.Exists() && profs["namer"]["level"].Number() < item["named_data"]["levels"]["prof_min"].Number())
    message = "Низкий уровень профессии Мастер имён";
  return message;
}

QString ExperienceCoefficient(const Value& level) {
  // Fractions of a level do not count: 3.7 is taken as 3 and gives 0.3.
  const double whole = std::max(1.0, std::trunc(level.Number()));
  return NumberText(Round(whole) / 10);
}

}  // namespace crafting
