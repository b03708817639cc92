/*
 * Checks the arithmetic behind hiring troops and giving things up at the altar, with no client
 * running. TroopPrice gives the price of the nth unit and the number of further units that a sum
 * of charisma covers, under two rounding rules. The altar functions take server-style values and
 * return experience, a chance in percent or whether an item may be offered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brindlefen/areas/city/AltarRules.h"
#include "brindlefen/areas/city/TroopPrice.h"
#include "brindlefen/pUtils/Budget.h"

namespace {

using city::TroopPrice;

constexpr TroopPrice FORT{10, 1.05, TroopPrice::Rule::Fort}, HIRE{10, 1.05, TroopPrice::Rule::Hire};

TEST(TroopPrice, TheFortAndTheHireWindowRoundDifferently) {
  std::vector<double> fort, hire;
  for (int ordinal = 1; ordinal <= 5; ++ordinal) {
    fort.push_back(FORT.GetPriceUnit(ordinal));
    hire.push_back(HIRE.GetPriceUnit(ordinal));
  }
  // Unit n costs 10 * 1.05^(n - 1): 10, 10.5, 11.025, 11.58, 12.16. The fort rounds up, the hire
  // window to the nearest.
  EXPECT_EQ(fort, (std::vector<double>{10, 11, 12, 12, 13}));
  EXPECT_EQ(hire, (std::vector<double>{10, 11, 11, 12, 12}));
}

TEST(TroopPrice, CountsWhatTheFreeCharismaPaysFor) {
  // With 100 the fort's first eight prices, 10 + 11 + 12 + 12 + 13 + 13 + 14 + 15, use up the sum
  // exactly. Charisma that is not a number buys nothing. A price of zero has no limit, also when a
  // factor of 0 makes it so from the second unit on.
  const struct {
    double lead, factor, hired, charisma, further;
  } cases[] = {{10, 1.05, 0, 100, 8},         {10, 1.05, 2, 100, 7}, {10, 1, 0, 35, 3},
               {10, 1.05, 0, 0, 0},           {10, 1.05, 0, NAN, 0}, {0, 1.05, 0, 5, UNLIMITED_COUNT},
               {10, 0, 1, 5, UNLIMITED_COUNT}};
  for (const auto& [lead, factor, hired, charisma, further] : cases) {
    for (const auto rule : {TroopPrice::Rule::Fort, TroopPrice::Rule::Hire}) {
      const TroopPrice price{lead, factor, rule};
      EXPECT_EQ(price.GetFurtherCount(hired, charisma), further) << lead << " " << factor << " " << charisma;
    }
  }
}

TEST(AltarRules, AnArtefactIsWorthItsDurability) {
  // 180 * 0.5 * 30 / 40 = 67.5. Durability above the base counts as full, and without a base the
  // result is 0.
  EXPECT_EQ(altar::ArtefactExperience({{"d", 30}, {"dmax_base", 40}}, 180, 0.5), 67.5);
  EXPECT_EQ(altar::ArtefactExperience({{"d", 55}, {"dmax_base", 40}}, 180, 0.5), 90);
  EXPECT_EQ(altar::ArtefactExperience({{"d", 30}}, 180, 0.5), 0);
}

Value Units(int count, int level, int subLevel) { return {{"c", count}, {"level", level}, {"sub_level", subLevel}}; }

TEST(AltarRules, TheChanceAddsUpOverTheGivenTypes) {
  // The sum stops at 100, and levels 8 and 0 add nothing.
  const std::pair<Value, double> cases[] = {{Value::List({Units(5, 7, 2)}), 26.13},
                                            {Value::List({Units(1, 7, 1)}), 11.67},
                                            {Value::List({Units(3, 5, 2), Units(2, 4, 1)}), 8.69},
                                            {Value::List({Units(30, 7, 2), Units(40, 7, 1), Units(50, 6, 2)}), 100},
                                            {Value::List({Units(5, 8, 1), Units(5, 0, 1)}), 0}};
  for (const auto& [given, chance] : cases) EXPECT_EQ(altar::MergeChance({{"tid", 941}}, given), chance);
}

TEST(AltarRules, TheUniversalSphereTakesExactlyNineOtherSpheres) {
  const Value universal = {{"tid", "945"}};
  const Value given = Value::List();
  // The list grows by one type each round, so 8 and 10 types are seen to fail on either side of 9.
  for (int types = 1; types <= 10; ++types) {
    given.Push({{"c", 1}});
    EXPECT_EQ(altar::MergeChance(universal, given), types == 9 ? 100 : 0);
  }
  EXPECT_TRUE(altar::IsOffered({{"tid", 941}, {"rid", 2}}, universal));
  // The sphere cannot be offered for itself, although its id is a number here and a string in
  // universal.
  EXPECT_FALSE(altar::IsOffered({{"tid", 945}}, universal));
  EXPECT_FALSE(altar::IsOffered({{"tid", 931}, {"level", 1}}, universal));
}

}  // namespace
