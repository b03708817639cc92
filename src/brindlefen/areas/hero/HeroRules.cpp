/*
 * Works out prices, perk costs, skill states and the battle spell list from catalogue XML and
 * server payloads, with no state between calls. The perk functions build on one another:
 * GetMaxCount takes the next level's cost from GetPricePerk and adds up further levels with
 * GetPricePerks, and both rest on SeriesSum.
 */
#include "brindlefen/areas/hero/HeroRules.h"

#include <algorithm>
#include <cmath>

#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

namespace hero {
namespace {

constexpr double ITEM_SELLING_PCTS = 0.5, ITEM_MINIMUM_SELLING_PCTS_FOR_USED_ITEM = 0.25;
constexpr int SKILL_LEVELS = 3;

// Sum of a geometric series, rounded up: price 10, q 2 and count 3 give 10 * (8 - 1) / 1 = 70,
// that is 10 + 20 + 40. It divides by q - 1, so callers must handle q = 1 themselves.
double SeriesSum(double price, double count, double q) { return std::ceil(price * (std::pow(q, count) - 1) / (q - 1)); }

}  // namespace

Value SalePrice(const XmlNode& item, const Value& durability, double count) {
  // Without a durability, or with a full durability of 0, the item counts as unworn, which also
  // avoids dividing by 0.
  const double full = item["@USE"].Number();
  const bool isWorn = durability.Exists() && full > 0;
  const double wear = isWorn ? std::max(ITEM_MINIMUM_SELLING_PCTS_FOR_USED_ITEM, durability.Number() / full) : 1;
  Value price = Value::List();
  for (const XmlNode& resource : item.Child("PRICE").Children("ITEM")) {
    const double each = resource["@COUNT"].Number() * ITEM_SELLING_PCTS * wear;
    // Rounded down once, after multiplying by the count: a price of 100 at durability 10 of 40
    // gives 12.5 each, so three fetch 37 and not 36.
    price.Push({{"id", resource["@ID"]}, {"c", std::floor(each * count)}});
  }
  return price;
}

Value PackPrice(const XmlNode& unit, double discountPercent, double count) {
  Value price = Value::List();
  for (const XmlNode& resource : unit.Child("PRICE").Children("ITEM")) {
    const double each = resource["@COUNT"].Number();
    // Rounded up on the whole pack: 5 each, three units and a discount of 10 percent give 13.5, so
    // 14.
    if (each > 1) price.Push({{"id", resource["@ID"]}, {"c", std::ceil(each * count * (100 - discountPercent) / 100)}});
  }
  return price;
}

double HealthyCount(const Value& stack) { return std::floor(stack["c"].Number() - stack["d"].Number()); }

double WoundedCount(const Value& stack) { return std::ceil(stack["d"].Number()); }

// A difference of rounded sums, so that the levels' prices add up to what GetPricePerks gives:
// with price 10 and q 1.5 the sums are 10, 25 and 48, and level 3 costs 23.
double GetPricePerk(double price, double n, double q) {
  return q == 1 ? std::ceil(price) : SeriesSum(price, n, q) - SeriesSum(price, n - 1, q);
}

double GetPricePerks(double count, double price, double q) {
  return q > 1 ? SeriesSum(price, count, q) : price * count;
}

double GetMaxCount(double price, double level, double q, double total) {
  // The next level's cost becomes the first price of a new series. With price 10, level 1, q 2 and
  // total 70 it is 20; two levels cost 60, three 140, so the result is 3.
  const double next = GetPricePerk(price, level + 1, q);
  int more = 0;
  while (more < MAX_FREE_COUNT && GetPricePerks(more + 1, next, q) <= total) ++more;
  return level + more;
}

double MaxSpellCopies(double freePoints, double price, double taken) {
  return taken + (price > 0 ? std::floor(freePoints / price) : MAX_FREE_COUNT);
}

std::vector<SkillState> SkillStates(const Value& skills) {
  std::vector<SkillState> states;
  // The highest level learnt of each school, however the schools are written; beyond the last level, none.
  const LooseTotals highestOf(
      skills["s"], {"sid"}, [](const Value& learnt) { return learnt["l"].Int(); }, LooseTotals::Largest);
  int highest = 0;
  for (const Value& offer : skills["ts"]) {
    // The level follows from the position alone, so `ts` must list three offers for each school,
    // in rising order. `highest` is looked up at the first of them and holds for the other two.
    const int level = static_cast<int>(states.size() % SKILL_LEVELS) + 1;
    if (level == 1) {
      highest = static_cast<int>(highestOf.Of(offer));
      if (highest > SKILL_LEVELS) highest = 0;
    }
    const bool isOnOffer = level == highest + 1 && offer["p"].Number() <= skills["sp"]["spc"].Number();
    states.push_back(level <= highest ? SKILL_LEARNED : isOnOffer ? SKILL_LEARNABLE : SKILL_IMPOSSIBLE);
  }
  return states;
}

std::vector<Value> BestSkills(const Value& learnt) {
  return BestOfEachKey(learnt, "sid",
                       [](const Value& later, const Value& kept) { return later["l"].Number() > kept["l"].Number(); });
}

Value MergeBattleSpells(const Value& spells) {
  Value merged = Value::List();
  std::vector<Value> entries;
  LooseIndex byType;
  // The index stores the position the entry is about to get, so it must be added before the push.
  const auto add = [&](const Value& entry) {
    byType.Add(static_cast<int>(entries.size()), entry["tid"]);
    entries.push_back(entry);
    merged.Push(entry);
  };
  for (const Value& taken : spells["bs"]) add({{"tid", taken["tid"]}, {"c", taken["c"]}});
  const LooseIndex known(spells["s"], "tid");
  for (const Value& carried : spells["is"]) {
    const int at = byType.First(carried["tid"]);
    // A spell that was also taken keeps its count; one that is just carried starts from 0.
    Value entry = at >= 0 ? entries[at] : Value{{"tid", carried["tid"]}, {"c", 0}};
    if (at < 0) add(entry);
    entry.Set("iCount", carried["c"]);
    entry.Set("noClick", known.First(carried["tid"]) < 0);
  }
  return merged;
}

}  // namespace hero
