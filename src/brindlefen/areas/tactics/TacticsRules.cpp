/*
 * Does the arithmetic of the Tactics windows: what the budgets still allow, how an army's slots
 * follow a chosen count, and which type and behaviour the creator offers first. The functions keep
 * no state between calls and work from their arguments alone. FollowCount and ChooseSpecialisation
 * change the object passed to them, and the others only return a result.
 */
#include "brindlefen/areas/tactics/TacticsRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "brindlefen/pGame/catalogue/cCatalogue.h"
#include "brindlefen/pUtils/Budget.h"
#include "platform/base/LooseIndex.h"

namespace tactics {

Spends Spends::Of(const Value& payload) {
  return {.army = payload["tap"].Number(),
          .items = payload["tip"].Number(),
          .spells = payload["tspp"].Number(),
          .skills = payload["tskp"].Number(),
          .others = payload["top"].Number()};
}

double Remaining(double total, const Spends& spends) { return total - spends.Sum(); }

double PriceOf(double count, double price, double q) { return cCatalogue::GetCharismaPriceUnits(count, price, q); }

double NextPrice(double count, double price, double q) { return cCatalogue::GetCharismaPriceUnit(price, count + 1, q); }

// The highest count reachable from n. Without a budget it stays n, and a free item gets at least
// FREE_LIMIT. Otherwise the search starts from the price of unit n + 1, because the n already held
// are paid for.
double Limit(double price, double n, double q, double budget) {
  if (budget <= 0) return n;
  if (price <= 0) return std::max(n, FREE_LIMIT);
  const double first = NextPrice(n, price, q);
  return n + std::min(LargestAffordableCount(budget, [=](double k) { return PriceOf(k, first, q); }), FREE_LIMIT);
}

int FirstEmptySlot(const Slots& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].Empty()) return static_cast<int>(i);
  }
  return -1;
}

bool HasEmptySlot(const Slots& slots) { return FirstEmptySlot(slots) >= 0; }

double CountInSlots(const Slots& slots, int tid) {
  double sum = 0;
  for (const Stack& stack : slots) {
    if (!stack.Empty() && stack.tid == tid) sum += stack.c;
  }
  return sum;
}

namespace {

// The largest stack of the type, the first in slot order among equals; -1 when there is none.
int LargestStack(const Slots& slots, int tid) {
  int best = -1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].Empty() || slots[i].tid != tid) continue;
    if (best < 0 || slots[i].c > slots[best].c) best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

// Makes the type's total equal count. Growth goes to the largest stack, or to the first empty slot
// for a new type; with no empty slot nothing changes. Reduction eats the largest stack first: from
// 10 and 6 down to 4, the 10 goes and then 2 of the 6.
void FollowCount(Slots& slots, int tid, double count) {
  const double held = CountInSlots(slots, tid);
  if (count == held) return;
  if (held == 0) {
    if (const int free = FirstEmptySlot(slots); free >= 0) slots[free] = {tid, count};
    return;
  }
  if (count > held) {
    slots[LargestStack(slots, tid)].c += count - held;
    return;
  }
  // Counts with fractions may leave a sliver to take once every stack is gone.
  for (double take = held - std::max(count, 0.0); take > 0;) {
    const int largest = LargestStack(slots, tid);
    if (largest < 0) break;
    Stack& stack = slots[largest];
    const double part = std::min(take, stack.c);
    stack.c -= part;
    take -= part;
    if (stack.Empty()) stack = {};
  }
}

// The stronger pair of growths leads: 45, 30, 15, 10 scores 450, 300, 0 and gives 1, 2, 3. With
// equal pairs the mage scores 0. Ties keep the order of the codes.
std::vector<int> CreateButtonOrder(double ap, double dp, double sp, double kp) {
  const double g = ap + dp, m = sp + kp;
  const double scores[] = {g > m ? ap * 10 : ap, g > m ? dp * 10 : dp, g < m ? 10 * m : 0};
  std::vector<int> order{1, 2, 3};
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a - 1] > scores[b - 1]; });
  return order;
}

// Rounds to the nearest index, so the first and last types get half the share of the others.
int DefaultTypeIndex(double r, int n) {
  if (n <= 1) return 0;
  return std::clamp(static_cast<int>(std::floor(r * (n - 1) + 0.5)), 0, n - 1);
}

double ParameterAtLevel(double base, double growth, double level) {
  return base + std::floor(growth * (level - 1) / 100);
}

double SkillsSpend(const Value& chosen, const Value& table) {
  const LooseTotals prices(table, {"sid", "tid", "l"}, [](const Value& entry) { return entry["p"].Number(); });
  double sum = 0;
  for (const Value& skill : chosen) sum += prices.Of(skill);
  return sum;
}

// The branch asked about is left out of the count, so one already chosen can still be developed at
// the limit.
bool HasRoomForBranch(const Value& chosen, const Value& sid) {
  std::set<QString> others;
  for (const Value& skill : chosen) {
    if (skill["sid"].Text() != sid.Text()) others.insert(skill["sid"].Text());
  }
  return std::ssize(others) < MAX_SKILL_BRANCHES;
}

// Choosing the current one again clears it and returns its price. A switch gives back the old
// price first: with total 10, old price 4 and new price 6 it needs 12, and with less available
// spec stays unchanged.
bool ChooseSpecialisation(Specialisation& spec, int tid, double price, double available) {
  if (tid == spec.tid && spec.tid > 0) {
    spec = {.total = spec.total - spec.price};
    return true;
  }
  const double total = spec.total - spec.price + price;
  if (total > available) return false;
  spec = {.total = total, .tid = tid, .price = price};
  return true;
}

}  // namespace tactics
