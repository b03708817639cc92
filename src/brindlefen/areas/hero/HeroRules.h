#pragma once

#include <vector>

#include "platform/base/Value.h"
#include "platform/base/Xml.h"

// The figures that the hero's windows work out for the player. The server has the last word on all of them.
namespace hero {

// Prices are lists of {id, c}. A worn item fetches less, but at least a quarter.
Value SalePrice(const XmlNode& item, const Value& durability, double count);
// A resource of which a unit costs only one is left out.
Value PackPrice(const XmlNode& unit, double discountPercent, double count);

double HealthyCount(const Value& stack);
double WoundedCount(const Value& stack);

// Of a perk whose first level costs `price` and each further one q times the last: level n, and `count` levels.
double GetPricePerk(double price, double n, double q);
double GetPricePerks(double count, double price, double q);
// The highest level that `total` points reach from `level`; at most MAX_FREE_COUNT more.
double GetMaxCount(double price, double level, double q, double total);
// How many copies of a spell may be taken, those taken already included.
double MaxSpellCopies(double freePoints, double price, double taken);
// The limit for what costs nothing.
constexpr int MAX_FREE_COUNT = 9999;

enum SkillState { SKILL_LEARNABLE = 1, SKILL_LEARNED = 2, SKILL_IMPOSSIBLE = 3 };
// One for each entry of `ts` in a skills payload.
std::vector<SkillState> SkillStates(const Value& skills);
// Of each school the entry with the highest level, the schools in their order of appearance.
std::vector<Value> BestSkills(const Value& learnt);

// The spells taken into battle, `bs` of a spells payload, with those that the hero's items carry.
Value MergeBattleSpells(const Value& spells);

}  // namespace hero
