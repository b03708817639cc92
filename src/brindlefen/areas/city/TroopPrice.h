#pragma once

#include "platform/base/Value.h"
#include "platform/base/Xml.h"

namespace city {

// What units of one type cost in charisma: each further one is dearer by a fixed factor. The server does the real
// accounting; these figures are only shown.
struct TroopPrice {
  // The fort rounds each unit's price up, the hire window the sum of all; so they may differ for the same unit.
  enum class Rule { Fort, Hire };

  static TroopPrice Of(const XmlNode& unit, Rule rule) {
    return {unit["@LEAD"].Number(), unit["@HIRE"].Number(), rule};
  }

  // The first unit is number 1.
  double GetPriceUnit(double ordinal) const;
  double GetPriceUnits(double count, double startPrice) const;
  // How many units besides those hired the charisma pays for.
  double GetFurtherCount(double hired, double freeCharisma) const;

  double lead = 0;  // the first unit's price
  double factor = 0;
  Rule rule = Rule::Fort;
};

struct HiredCount {
  double total = 0;
  double largestStack = 0;
};

// Over the stacks of that unit type.
HiredCount CountHired(const Value& stacks, const Value& unitType);

}  // namespace city
