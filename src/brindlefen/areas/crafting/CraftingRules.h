#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/base/Html.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Value.h"

// What the smithy and the grail promise before the player confirms. The server decides what happens.
namespace crafting {

// To the nearest hundredth, halves upward; and cut down to hundredths.
double RoundHundredths(double value);
double FloorHundredths(double value);

// What the server tells of every repair place.
struct PlaceParameters {
  double pmax = 0;    ///< the highest mastery a place reaches
  double dbase = 0;   ///< efficiency in per cent at mastery 0
  double dmax = 0;    ///< and at mastery pmax
  double pprice = 0;  ///< the price factor of mastery in the chance of its growth
  double pstep = 0;   ///< mastery divided by it counts in item levels
  double rtime = 0;   ///< repair seconds per item level
  double slevel = 0;  ///< item levels repaired beyond those that mastery gives

  static PlaceParameters From(const Value& params);
};

// The per cent of an item's durability that a repair at a place of that mastery restores, unrounded.
double Efficiency(const PlaceParameters& place, double power);
// Whether the mastery reaches the item level.
bool MasteryReaches(const PlaceParameters& place, double power, double itemLevel);
// The item level range that a place shows and accepts: 1 and 99 stand for a missing or zero limit.
double LowestLevel(const Value& mi);
double HighestLevel(const Value& ma);

// What the repair confirmation shows for an item of that level, full durability `use` and full price, repaired from
// `d` of `dmax` at a place of that mastery.
struct RepairFigures {
  double chance = 0;      // that the mastery grows, in per cent, to hundredths
  double growth = 0;      // of the mastery, to hundredths
  double durability = 0;  // after the repair
  double seconds = 0;     // that the repair takes
};
RepairFigures Repair(const PlaceParameters& place, double power, double itemLevel, double use, double fullPrice,
                     double d, double dmax);
// One count of a repair price, from the count of the item's price list, the state smithy's per cent and, at another
// smith's place, that place's per cent.
double RepairCount(double count, double percentRate, std::optional<double> placePercent = {});

// The share of a running piece of work that is done, in per cent, at the server time `now`; never 100.
double ShareDone(double ts, double tf, double now);

// The enchanting constants of the last reply.
struct EnchantConstants {
  double cilevel = 0;     ///< artefact levels per enchanter level
  double cscrolls = 0;    ///< one spell of level S takes cscrolls - S scrolls
  double cplevel = 0;     ///< the divisor of the enchanter's mastery gain
  double cmaxspells = 0;  ///< the divisor of an artefact's spell capacity
  double cmaxlevel = 0;   ///< the enchanter level from which any artefact level is taken

  static EnchantConstants From(const Value& params);
};

// What an enchanting is done with: the place's level L, the artefact's level A and its spells, the scroll's spell
// level S and how many scrolls the hero has. Absent choices are empty.
struct EnchantChoice {
  double placeLevel = 0;
  std::optional<double> artefactLevel;
  Value artefactSpells;
  std::optional<double> spellLevel;
  double scrollCount = 0;
};

bool TakesAnyArtefact(const EnchantConstants& constants, double placeLevel);
double HighestSpellLevel(double placeLevel, double artefactLevel);
double ScrollsPerSpell(const EnchantConstants& constants, double spellLevel);
double Capacity(const EnchantConstants& constants, double placeLevel, double artefactLevel);
double CapacityUsed(const Value& spells);
double MasteryGain(const EnchantConstants& constants, double spellLevel, double levelO);
// The source text of the first limit that fails, or "".
QString CanEnchant(const EnchantConstants& constants, const EnchantChoice& choice);
// The most spells that the scrolls and the artefact's capacity allow.
double MostSpells(const EnchantConstants& constants, const EnchantChoice& choice);

// Crafting: the seconds until the cooldown ends, at the client's clock `now`; 0 when it is over.
double CooldownLeft(double time, double difference, double now);
// Why a recipe cannot be made, as a source text with its %0, or "" when it can.
struct CraftState {
  bool hasProfession = false;
  double secondsLeft = 0;
  bool hasRecipe = false;
  double level = 0;
  double recipeLevel = 0;
  bool enoughIngredients = false;
};
QString CraftStateText(const CraftState& state);
// In per cent, for the profession level K and the recipe's level.
double CraftMasteryChance(double level, double recipeLevel);
// The hero's stock of ingredients, a list of {tid, c}, looked up by item type.
class Stock {
 public:
  explicit Stock(const Value& stock);
  // The first entry of that type, or absent.
  Value Of(const Value& tid) const;

 private:
  std::vector<Value> kinds_;
  LooseIndex byType_;
};
bool HasIngredients(const Value& costs, const Stock& stock);
// "needed/stock" in green or red.
Markup IngredientCount(const Value& cost, const Stock& stock);

// Gems in the order the jeweller shows them.
void SortGems(std::vector<Value>& gems);
// The cost of one cut of that gem: `up_price` counted for its facets, then the extra of its type, if any.
Value CutCost(const Value& gem, const Value& upPrice, const Value& upPriceAdd);
// The first failing gate of gem creation, as a source text, with the time it names.
QString CreationGate(const Value& crafter, const Value& jewel, double serverTime);
QString CuttingGate(const Value& crafter, const Value& jewel, const Value& gem);

// Alchemy: what a replacement costs for an artefact's boosts.
double ReplacementCoefficient(const Value& addparams, const Value& ccoeff);
bool ReachesCounter(const Value& addparams, const char* counter, const Value& limit);
QString ReplaceHeading(bool hasArtefact, const Value& addparams, const Value& cmax);
QString AddGate(bool hasArtefact, const Value& alchemist, const Value& addparams);

// Names: the message of the last naming rule that holds, or "" when naming is allowed.
QString NamingGate(const Value& item, const Value& profs);
// The experience coefficient of a Name Master of that level, in per cent: "0.1" to "1".
QString ExperienceCoefficient(const Value& level);

}  // namespace crafting
