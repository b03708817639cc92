#pragma once

#include <array>
#include <vector>

#include "platform/base/Value.h"

// The arithmetic of the Tactics hero's point budget, free of display. The server prices and checks everything again;
// these figures only guide the player and enable or disable controls.
namespace tactics {

// The five spends of a budget, under the keys that every Tactics payload carries.
struct Spends {
  double army = 0;    // tap
  double items = 0;   // tip
  double spells = 0;  // tspp
  double skills = 0;  // tskp
  double others = 0;  // top

  static Spends Of(const Value& payload);
  double Sum() const { return army + items + spells + skills + others; }
};

// Total less all five spends.
double Remaining(double total, const Spends& spends);

// How many units (or casts) in all a budget allows when n are taken already, for a price series that starts at
// `price` and grows by `q`. With a budget at or below 0 there is no headroom: the limit is n. A price of 0 would allow
// any number; it is held at FREE_LIMIT.
constexpr double FREE_LIMIT = 9999;
double Limit(double price, double n, double q, double budget);
// The price of the first `count`, and of the next one after `count`.
double PriceOf(double count, double price, double q);
double NextPrice(double count, double price, double q);

// The seven army slots, slot 1 at index 0. An empty slot has a count of 0.
struct Stack {
  int tid = 0;
  double c = 0;
  bool Empty() const { return c <= 0; }
};
using Slots = std::array<Stack, 7>;

// The first empty slot's index, or -1.
int FirstEmptySlot(const Slots& slots);
bool HasEmptySlot(const Slots& slots);
double CountInSlots(const Slots& slots, int tid);
// Makes the stacks of the type hold `count` in all: the largest stack (the first among equals) grows or gives first;
// a type without a stack gets one in the first empty slot, when there is one.
void FollowCount(Slots& slots, int tid, double count);

// The order of the creator's buttons for a type's growth figures: behaviour codes 1 attacker, 2 defender, 3 mage, by
// descending score; equal scores keep that order.
std::vector<int> CreateButtonOrder(double ap, double dp, double sp, double kp);
// The default row of n types for a uniform r in [0, 1).
int DefaultTypeIndex(double r, int n);
// A primary parameter at a level: base + floor(growth × (level − 1) / 100).
double ParameterAtLevel(double base, double growth, double level);

// Skills: the price of the chosen levels by the table {sid, tid, l, p}; what matches no entry costs nothing.
double SkillsSpend(const Value& chosen, const Value& table);
constexpr int MAX_SKILL_BRANCHES = 6;
// Whether a level of the branch `sid` may join the chosen list: a held branch always, a new one while fewer than six
// are held.
bool HasRoomForBranch(const Value& chosen, const Value& sid);

// The specialisation: the Others total O, the chosen one's id and price, and what a click on an offer makes of them.
struct Specialisation {
  double total = 0;  // O
  int tid = 0;
  double price = 0;
};
// Gives whether anything changed. `available` is the points that the Others category may spend.
bool ChooseSpecialisation(Specialisation& spec, int tid, double price, double available);

}  // namespace tactics
