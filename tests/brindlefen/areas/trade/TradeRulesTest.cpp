/*
 * Checks the money and display rules of trade: market fees, credits, mine tax, rent, shop prices,
 * lot colours, statistics rows, the number filter and the printing of amounts. Each test feeds
 * literal values to free functions, and many cases sit on a rounding edge, since the rules differ
 * in whether they round up, cut or keep the fraction. FilterNumber also changes the text it is
 * given, so its test checks both the result and that text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brindlefen/areas/trade/TradeRules.h"
#include "brindlefen/areas/trade/TradeWidgets.h"

namespace {

using namespace trade;

TEST(TradeRules, TheMarketTakesItsFeeForEachDayTakenUp) {
  // The fee is rounded up once, on the whole sum: 10 at 5 percent for 3 days is 1.5 and gives 2,
  // where rounding each day would give 3. A fraction of a coin costs 1, but a price of 0 costs
  // nothing.
  const struct {
    double price, percent, count, days, fee;
  } cases[] = {{1000, 2, 3, 5, 300}, {7, 2, 1, 1, 1}, {10, 5, 1, 3, 2}, {0.1, 1, 1, 1, 1}, {0, 2, 3, 5, 0}};
  for (const auto& [price, percent, count, days, fee] : cases)
    EXPECT_EQ(MarketFee(price, percent, count, days), fee) << price << " " << count << " " << days;
}

TEST(TradeRules, ACreditIsOwedWholeButOfferedWithItsFraction) {
  EXPECT_EQ(CreditAmountDue({{"summa", 1000}, {"cpct", "7.5"}}), 1075);
  // 333 with 10 percent is 366.3. The amount due drops the fraction, while the payback keeps it.
  EXPECT_EQ(CreditAmountDue({{"summa", "333"}, {"cpct", 10}}), 366);
  EXPECT_DOUBLE_EQ(CreditPayback({{"summa", "333"}, {"cpct", 10}}), 366.3);
  EXPECT_EQ(CreditAmountDue({}), 0);
}

TEST(TradeRules, ACreditIsOverdueOnlyPastItsTimeAndUnpaid) {
  const Value late = {{"summa", 1000}, {"cpct", 10}, {"pays", 500}, {"dexpire", 100}};
  // 1100 is owed and 500 paid, so the credit is overdue at 101 but not yet at 100, its own expiry
  // time.
  EXPECT_TRUE(IsCreditOverdue(late, 101));
  EXPECT_FALSE(IsCreditOverdue(late, 100));
  late.Set("pays", 1100);
  EXPECT_FALSE(IsCreditOverdue(late, 101));
  // A credit without an expiry time does not become overdue, however late it is and however little
  // is paid.
  EXPECT_FALSE(IsCreditOverdue({{"summa", 1000}, {"pays", 0}}, 1e12));
}

TEST(TradeRules, TheApplicantsAreReadFromTheirBracedList) {
  using Applicants = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(CreditApplicants(R"({"4,Богдана","3,Всеволод"})"), (Applicants{{"4", "Богдана"}, {"3", "Всеволод"}}));
  // Only the first comma parts the id from the name, so a name may contain commas itself.
  EXPECT_EQ(CreditApplicants(R"({"7,Ждан, сын Ждана"})"), (Applicants{{"7", "Ждан, сын Ждана"}}));
  EXPECT_TRUE(CreditApplicants("{}").empty());
  EXPECT_TRUE(CreditApplicants(Value()).empty());
  EXPECT_TRUE(CreditApplicants("{broken").empty());
}

TEST(TradeRules, AMineChargesItsTaxToStrangersOnly) {
  EXPECT_EQ(MineLineAmount(10, 3, 2, 5, false), 63);
  // 2 × 3 × 2 = 12 with 5 percent tax is 12.6, and the fraction is kept. The last argument, when
  // true, leaves the tax out.
  EXPECT_DOUBLE_EQ(MineLineAmount(2, 3, 2, 5, false), 12.6);
  EXPECT_EQ(MineLineAmount(10, 3, 2, 5, true), 60);
  EXPECT_EQ(MineLineAmount(2, 3, 2, 5, true), 12);
}

TEST(TradeRules, AnArtefactsRentFollowsItsValueInGold) {
  const auto firstCount = [](int id) { return id == 32 ? 25.0 : 0.0; };
  // Resource 31 counts as it is and 32 at its rate of 25: 100 + 10 × 25 = 350.
  EXPECT_EQ(RentValue({{31, 100}, {32, 10}}, firstCount), 350);
  // Only the first eight entries count: eight of 1 make 8, and the ninth entry of 100 is ignored.
  EXPECT_EQ(RentValue({{31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 100}}, firstCount),
            8);
  EXPECT_EQ(RentCost(1000, 3, 5), 150);
  // 150 at 7 percent is 10.5, cut to 10.
  EXPECT_EQ(RentCost(150, 1, 7), 10);
  // An hour costs 5 percent of 1000, which is 50, so 100 pays for two hours and 40 for none. With
  // a percent or a value of 0 an hour costs nothing, and there is no price to divide by.
  EXPECT_EQ(RentHourLimit(100, 5, 1000), 2);
  EXPECT_EQ(RentHourLimit(40, 5, 1000), 0);
  EXPECT_FALSE(RentHourLimit(100, 0, 1000));
  EXPECT_FALSE(RentHourLimit(100, 5, 0));
}

TEST(TradeRules, AShopAddsItsTaxesThenTakesItsDiscount) {
  // The line is rounded once, after tax and discount: 3 × 100 × 1.05 × 0.9 = 283.5 gives 284. A
  // negative discount raises the price, as 105 × 1.1 = 115.5 gives 116.
  const struct {
    double count, tax, discount, price;
  } cases[] = {{1, 5, 10, 95}, {1, 5, -10, 116}, {3, 5, 10, 284}, {1, 8, 0, 108}, {6, 5, 10, 567}, {5, 5, 10, 473}};
  for (const auto& [count, tax, discount, price] : cases)
    EXPECT_EQ(ShopLinePrice(100, count, tax, discount), price) << count << " " << tax << " " << discount;
  EXPECT_EQ(ShopLinePrice(1, 1, 0, 50), 1);
  // Even a full discount leaves a price of 1.
  EXPECT_EQ(ShopLinePrice(1, 1, 0, 100), 1);
  // Six pieces for 567 cost 94.5 each, and 500 pays for five of them.
  EXPECT_EQ(AffordableCount(500, 567, 6), 5);
}

TEST(TradeRules, TheFirstRuleThatHoldsColoursALot) {
  const int hero = 1;
  // The order of precedence is own lot, limited life, added parameters, spells. An own lot that
  // also expires therefore keeps the colour of an own lot.
  EXPECT_EQ(LotColor({{"hid", 1}, {"expire", 100}}, hero, "expire"), OWN_LOT);
  EXPECT_EQ(LotColor({{"hid", 2}, {"expire", 100}, {"addparams", {{"luck", 1}}}}, hero, "expire"), LIMITED_LIFE);
  EXPECT_EQ(LotColor({{"hid", 2}, {"addparams", {{"luck", 1}}}, {"sp", Value::List({1})}}, hero, "expire"),
            ADDED_PARAMS);
  EXPECT_EQ(LotColor({{"hid", 2}, {"sp", Value::List({1})}}, hero, "expire"), WITH_SPELLS);
  // An empty spell list counts as having no spells.
  EXPECT_EQ(LotColor({{"hid", 2}, {"sp", Value::List()}}, hero, "expire"), PLAIN_LOT);
  EXPECT_EQ(LotColor({{"hid", 1}}, -1, "expire"), PLAIN_LOT);
}

TEST(TradeRules, ANameGlowsForMoreThanOneParameterBesidesMana) {
  const auto entries = [](std::initializer_list<Value> list) { return Value::List(list); };
  EXPECT_TRUE(IsNeedGlow(entries({{{"attack", 1}}, {{"luck", 1}}})));
  EXPECT_TRUE(IsNeedGlow(entries({{{"mana", 1}}, {{"attack", 1}, {"luck", 1}}})));
  EXPECT_FALSE(IsNeedGlow(entries({{{"mana", 1}}, {{"attack", 1}}})));
  // A single entry gives no glow, even with three parameters in it.
  EXPECT_FALSE(IsNeedGlow(entries({{{"attack", 1}, {"luck", 1}, {"speed", 1}}})));
  EXPECT_FALSE(IsNeedGlow(Value()));
}

TEST(TradeRules, StatisticsOfATypeGoByTheNamesCodeUnits) {
  // Without a catalogue an item's name is its key, "item::name::" and the type.
  const Value rows = Value::List({{{"sid", 5}, {"tid", 9}},
                                  {{"sid", 5}, {"tid", 12}, {"avg", 1}},
                                  {{"sid", 2}, {"tid", 10}},
                                  {{"sid", "5"}, {"tid", 100}},
                                  {{"sid", 5}, {"tid", 12}, {"avg", 2}}});
  QStringList shown;
  for (const Value& row : StatRowsOfType(rows, 5)) shown << row["tid"].Text() + "/" + row["avg"].Text();
  // Names are compared as text, so 100 comes before 12 and 12 before 9. The two rows of type 12
  // keep the order in which they were given, and the sid "5" matches the number 5.
  EXPECT_EQ(shown.join(' '), "100/ 12/1 12/2 9/");
  EXPECT_TRUE(StatRowsOfType(rows, 7).empty());
}

TEST(TradeRules, AFilterSendsOnlyANumberOfZeroOrMoreAsTyped) {
  // Text that is no number is cleared from the field, while a negative number stays in it; neither
  // is sent. A 0 is sent, unlike an empty field.
  const struct {
    QString typed, left;
    std::optional<QString> sent;
  } cases[] = {{"abc", "", std::nullopt}, {"-5", "-5", std::nullopt}, {"150", "150", "150"}, {"", "", std::nullopt},
               {"0", "0", "0"},           {"12.5", "12.5", "12.5"}};
  for (const auto& [typed, left, sent] : cases) {
    QString field = typed;
    EXPECT_EQ(FilterNumber(field), sent) << typed.toStdString();
    EXPECT_EQ(field, left) << typed.toStdString();
  }
}

}  // namespace

TEST(TradeRules, AnAmountPastCountingIsNotShown) {
  EXPECT_EQ(Amount(1234.5), "1`234.5");
  EXPECT_EQ(Amount(-1), "-1");
  EXPECT_EQ(Amount(9007199254740992.0), "9`007`199`254`740`992");
  // Not-a-number, infinity and values from 2^63 upwards, the first that a signed 64-bit integer
  // cannot hold, give an empty text.
  for (const double absurd : {double(NAN), double(INFINITY), 1e308, 9223372036854775808.0})
    EXPECT_EQ(Amount(absurd), "") << absurd;
}
