/*
 * Prices troops as a geometric series and finds how many more the free charisma buys. The rule
 * changes only the price of a single unit; sums use the same formula for both.
 */
#include "brindlefen/areas/city/TroopPrice.h"

#include "brindlefen/pGame/catalogue/cCatalogue.h"
#include "brindlefen/pUtils/Budget.h"
#include "brindlefen/pUtils/cUtils.h"

namespace city {

double TroopPrice::GetPriceUnit(double ordinal) const {
  return rule == Rule::Fort ? cCatalogue::GetCharismaPriceUnit(lead, ordinal, factor)
                            : cUtils::GetGeomValue(lead, ordinal, factor);
}

double TroopPrice::GetPriceUnits(double count, double startPrice) const {
  return cUtils::GetGeomValues(count, startPrice, factor);
}

double TroopPrice::GetFurtherCount(double hired, double freeCharisma) const {
  // Units count from 1, so with 4 hired the further ones start at the price of the 5th.
  const double next = GetPriceUnit(hired + 1);
  return LargestAffordableCount(freeCharisma, [&](double count) { return GetPriceUnits(count, next); });
}

// Stacks of 10 and 25 of the type give a total of 35 and a largest of 25; no match leaves both 0.
HiredCount CountHired(const Value& stacks, const Value& unitType) {
  HiredCount hired;
  for (const Value& stack : stacks) {
    if (stack["tid"] != unitType) continue;
    hired.total += stack["c"].Number();
    hired.largestStack = std::max(hired.largestStack, stack["c"].Number());
  }
  return hired;
}

}  // namespace city
