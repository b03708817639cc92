/*
 * Checks the arithmetic and the messages behind repair, timed work, enchanting, crafting, jewels,
 * alchemy and names. The tests call the rules directly, mostly with figures small enough to work
 * out by hand, and several walk through a table of cases. PLACE and ENCHANTING are constants
 * shared by several tests, so altering a field there can move expected numbers in more than one of
 * them. The message tests also fix the order in which conditions are checked, because several
 * conditions can fail at once and one message is returned.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Xml.h"

namespace {

using namespace crafting;

constexpr PlaceParameters PLACE{
    .pmax = 1000, .dbase = 50, .dmax = 90, .pprice = 2, .pstep = 10, .rtime = 60, .slevel = 2};

TEST(RepairPlace, ShowsWhatARepairPromises) {
  // The efficiency goes from dbase towards dmax by the share that 250 has of pmax: 50 + (90 - 50)
  // * 250 / 1000 = 60.
  EXPECT_EQ(Efficiency(PLACE, 250), 60);
  const XmlNode price = XmlNode::Parse("<PRICE><ITEM ID='31' COUNT='1000'/><ITEM ID='32' COUNT='5'/></PRICE>");
  const RepairFigures figures = Repair(PLACE, 250, 12, 40, cUtils::CalculateItemFullPrice(price, 0), 10, 40);
  EXPECT_EQ(figures.chance, 3.97);
  EXPECT_EQ(figures.growth, 1.2);
  // At the efficiency of 60 percent from above, 40 gives 24.
  EXPECT_EQ(figures.durability, 24);
  EXPECT_EQ(figures.seconds, 720);
  // The growth never passes the mastery that is left.
  EXPECT_EQ(Repair(PLACE, 999, 12, 40, 1100, 10, 40).growth, 1);
}

TEST(RepairPlace, PricesByTheStateShareAndAtAnotherSmithsByHisToo) {
  // The result is rounded up after each percentage, not once at the end. For 5 at another smith's,
  // 30 percent is 1.5, which becomes 2, and 120 percent of that is 2.4, which becomes 3. A single
  // rounding of 1.8 would give 2.
  const struct {
    double count;
    std::optional<double> placePercent;
    double shown;
  } cases[] = {{1000, {}, 300}, {5, {}, 2}, {1000, 120, 360}, {5, 120, 3}, {7, {}, 3}, {250, {}, 75}};
  for (const auto& [count, placePercent, shown] : cases)
    EXPECT_EQ(RepairCount(count, 30, placePercent), shown) << count;
  EXPECT_EQ(RepairCount(7, 0), 0);
}

TEST(RepairPlace, TakesTheLevelsThatItsCardShows) {
  EXPECT_EQ(LowestLevel(0), 1);
  EXPECT_EQ(HighestLevel(0), 99);
  // A missing upper level means the same as 0: no limit below 99.
  EXPECT_EQ(HighestLevel({}), 99);
  EXPECT_EQ(HighestLevel(20), 20);
  // Each full pstep of 10 adds a level to slevel 2, so 100 reaches 2 + 10 = 12, while 90 stops at
  // 11.
  EXPECT_TRUE(MasteryReaches(PLACE, 100, 12));
  EXPECT_FALSE(MasteryReaches(PLACE, 90, 12));
}

TEST(RepairPlace, AServerThatSendsNoDivisorsPromisesNothing) {
  const PlaceParameters none{};
  // Without pmax there is no share to take, and the efficiency stays at dbase instead of dividing
  // by zero.
  EXPECT_EQ(Efficiency({.dbase = 50, .dmax = 90}, 500), 50);
  // 1e308 times 600 is beyond the range of a double. The efficiency still has to come out as a
  // number that can be shown, here 0.
  EXPECT_EQ(Efficiency({.pmax = 9.2e18, .dbase = 1e308}, 600), 0);
  const RepairFigures figures = Repair(none, 250, 12, 0, 1100, 10, 0);
  // A division by zero in doubles gives infinity or NaN without any error, so each figure is
  // tested for being finite.
  for (const double figure : {figures.chance, figures.growth, figures.durability, figures.seconds})
    EXPECT_TRUE(std::isfinite(figure));
  EXPECT_FALSE(MasteryReaches(none, 250, 1));
}

TEST(RepairPlace, ValuesOnlyResourcesInTheFullPrice) {
  const XmlNode price = XmlNode::Parse("<PRICE><ITEM ID='31' COUNT='100'/><ITEM ID='1070' COUNT='3'/></PRICE>");
  // The second argument stands in for the value of an item that has none: 100 + 3 * 0 = 100. Left
  // out, such an item turns the whole sum into NaN, which has to be tested with isnan because NaN
  // equals nothing, itself included.
  EXPECT_EQ(cUtils::CalculateItemFullPrice(price, 0), 100);
  EXPECT_TRUE(std::isnan(cUtils::CalculateItemFullPrice(price)));
}

TEST(Work, IsDoneByItsShareOfTheTimeAndNeverWholly) {
  // The arguments are start, finish and now: 90 of 360 seconds are done, which is 25 percent.
  EXPECT_EQ(ShareDone(100, 460, 190), 25);
  EXPECT_EQ(ShareDone(100, 460, 460), 99.9);
  EXPECT_EQ(ShareDone(100, 460, 9000), 99.9);
  // Equal start and finish leave no span to divide by, and count as finished work, at the cap of
  // 99.9.
  EXPECT_EQ(ShareDone(100, 100, 50), 99.9);
  EXPECT_EQ(ShareDone(100, 460, 0), 0);
}

constexpr EnchantConstants ENCHANTING{.cilevel = 3, .cscrolls = 6, .cplevel = 2, .cmaxspells = 4, .cmaxlevel = 10};

// Each record is one kind of spell, inserted once at level 1.
Value Spells(int kinds) {
  Value spells = Value::List();
  for (int i = 0; i < kinds; ++i) spells.Push({{"c", 1}, {"l", 1}});
  return spells;
}

TEST(Enchanting, NamesTheFirstLimitThatFails) {
  // Several rows fail more than one test, which fixes the order. The first has a spell level of 9
  // but still reports the missing artefact, and the fourth has no scrolls but reports the spell
  // level. The artefact limit is the place level times cilevel, so place level 2 takes an artefact
  // of level 6 and refuses 7.
  const struct {
    EnchantChoice choice;
    const char* message;
  } cases[] = {
      {{.placeLevel = 2, .spellLevel = 9}, "Не выбран артефакт"},
      {{.placeLevel = 2, .artefactLevel = 7, .spellLevel = 9}, "Слишком высокий уровень артефакта"},
      {{.placeLevel = 2, .artefactLevel = 6}, "Не выбран свиток с заклинанием"},
      {{.placeLevel = 2, .artefactLevel = 6, .spellLevel = 3, .scrollCount = 0}, "Слишком высокий уровень заклинания"},
      {{.placeLevel = 2, .artefactLevel = 6, .spellLevel = 2, .scrollCount = 3}, "Не хватает свитков с заклинаниями"},
      {{.placeLevel = 1, .artefactLevel = 3, .artefactSpells = Spells(1), .spellLevel = 1, .scrollCount = 5},
       "Уже вставлено максимальное количество видов заклинаний"},
      {{.placeLevel = 2, .artefactLevel = 3, .artefactSpells = Spells(1), .spellLevel = 1, .scrollCount = 5}, ""},
      {{.placeLevel = 3, .artefactLevel = 1, .artefactSpells = Spells(1), .spellLevel = 1, .scrollCount = 5},
       "Уже вставлено максимальное количество заклинаний"},
      // From the highest level on, any artefact is taken.
      {{.placeLevel = 10, .artefactLevel = 90, .spellLevel = 1, .scrollCount = 5}, ""},
  };
  for (const auto& [choice, message] : cases) EXPECT_EQ(CanEnchant(ENCHANTING, choice), message) << message;
}

TEST(Enchanting, SpellLevelsFollowTheArtefactLevel) {
  // Three artefact levels allow one spell level, with a started three counting as whole: 1 gives
  // 1, 4 gives 2 and 7 gives 3. The first argument caps this, so 2 with artefact level 7 gives 2.
  EXPECT_EQ(HighestSpellLevel(5, 1), 1);
  EXPECT_EQ(HighestSpellLevel(5, 4), 2);
  EXPECT_EQ(HighestSpellLevel(5, 7), 3);
  EXPECT_EQ(HighestSpellLevel(2, 7), 2);
}

TEST(Enchanting, CountsSpellsByScrollsAndCapacity) {
  EXPECT_EQ(MostSpells(ENCHANTING, {.placeLevel = 2, .artefactLevel = 3, .spellLevel = 1, .scrollCount = 12}), 2);
  // Less capacity left than the spell's level: none fit.
  EXPECT_EQ(MostSpells(
                ENCHANTING,
                {.placeLevel = 2, .artefactLevel = 3, .artefactSpells = Spells(1), .spellLevel = 2, .scrollCount = 12}),
            0);
  // A spell that takes no scrolls is bounded by the capacity alone, and one of no level by nothing.
  EXPECT_EQ(MostSpells(ENCHANTING, {.placeLevel = 4, .artefactLevel = 4, .spellLevel = 6, .scrollCount = 0}), 0);
  EXPECT_EQ(MostSpells({}, {.placeLevel = 4, .artefactLevel = 4, .spellLevel = 0, .scrollCount = 2}), 1);
}

TEST(Enchanting, GainsMasteryByTheSpellsLevel) {
  const double gain = MasteryGain(ENCHANTING, 1, 4);
  // 0.125 is exact in binary, so it lies truly halfway between 0.12 and 0.13 and shows the
  // difference between rounding and cutting off.
  EXPECT_EQ(gain, 0.125);
  EXPECT_EQ(RoundHundredths(gain), 0.13);
  EXPECT_EQ(FloorHundredths(gain), 0.12);
  // A spell level of 0 gives no gain, and neither do constants that are all left at their
  // defaults.
  EXPECT_EQ(MasteryGain(ENCHANTING, 1, 0), 0);
  EXPECT_EQ(MasteryGain({}, 1, 4), 0);
}

TEST(Crafting, TellsTheFirstReasonThatHolds) {
  // The checks run in the order profession, cooldown, recipe, level, ingredients. The second row
  // also lacks the level, yet names the cooldown. The %0 stays in the text for the caller to fill.
  const struct {
    CraftState state;
    const char* text;
  } cases[] = {
      {{.hasProfession = false, .secondsLeft = 5}, "Профессия не получена"},
      {{.hasProfession = true, .secondsLeft = 5, .hasRecipe = true, .level = 1, .recipeLevel = 5},
       "До восстановления: %0"},
      {{.hasProfession = true}, "Выберите рецепт"},
      {{.hasProfession = true, .hasRecipe = true, .level = 1, .recipeLevel = 5}, "Не хватает уровня профессии"},
      {{.hasProfession = true, .hasRecipe = true, .level = 5, .recipeLevel = 5}, "Недостаточно ингредиентов"},
      {{.hasProfession = true, .hasRecipe = true, .level = 5, .recipeLevel = 5, .enoughIngredients = true}, ""},
  };
  for (const auto& [state, text] : cases) EXPECT_EQ(CraftStateText(state), text) << text;
}

TEST(Crafting, HalvesTheMasteryChanceWithEachLevelAbove) {
  // Each halving drops the fraction, so 25 goes to 12 and not 12.5, and the chance reaches 0 from
  // six levels above on.
  const double chances[] = {50, 25, 12, 6, 3, 1, 0, 0};
  for (int above = 0; above < 8; ++above) EXPECT_EQ(CraftMasteryChance(3 + above, 3), chances[above]) << above;
  // Below the recipe's level the chance stays at 50 and is not doubled.
  EXPECT_EQ(CraftMasteryChance(1, 3), 50);
}

TEST(Crafting, CountsTheCooldownInWholeSeconds) {
  EXPECT_EQ(CooldownLeft(1010, 0, 1000), 10);
  // 1010 - 5 - 1000.5 leaves 4.5 seconds, rounded up to 5, so the wait does not end early.
  EXPECT_EQ(CooldownLeft(1010, 5, 1000.5), 5);
  EXPECT_EQ(CooldownLeft(1000, 0, 1000), 0);
  // A finish of 0 means no cooldown, not one that lies 1000 seconds back.
  EXPECT_EQ(CooldownLeft(0, 0, 1000), 0);
}

TEST(Crafting, MarksWhatTheStockCovers) {
  const Stock stock(Value::List({{{"tid", 216}, {"c", 1500}}, {{"tid", 217}, {"c", 1}}}));
  // The need comes before the stock, and the stock is shortened: 1500 becomes 1K. The comparison
  // still uses the full amounts.
  EXPECT_EQ(IngredientCount({{"tid", 216}, {"c", 3}}, stock), "<FONT COLOR='#00FF00'>3/1K</FONT>");
  EXPECT_EQ(IngredientCount({{"tid", 217}, {"c", 3}}, stock), "<FONT COLOR='#FF0000'>3/1</FONT>");
  // A type that the stock does not list counts as 0.
  EXPECT_EQ(IngredientCount({{"tid", 218}, {"c", 3}}, stock), "<FONT COLOR='#FF0000'>3/0</FONT>");
  EXPECT_TRUE(HasIngredients(Value::List({{{"tid", 216}, {"c", 3}}}), stock));
  EXPECT_FALSE(HasIngredients(Value::List({{{"tid", 216}, {"c", 3}}, {{"tid", 218}, {"c", 1}}}), stock));
}

Value Gem(int id, int tid, int level, int ups) {
  return {{"id", id}, {"tid", tid}, {"jewelry", {{"level", level}, {"ups", ups}}}};
}

TEST(Jewels, AreSortedByTypeThenLevelThenFacetsThenId) {
  // Types and ids ascend, levels and facets descend. Gems 2 and 4 differ only by id, which settles
  // their order whatever order they came in.
  std::vector<Value> gems = {Gem(5, 223, 1, 0), Gem(4, 222, 3, 0), Gem(3, 222, 3, 2), Gem(2, 222, 3, 0),
                             Gem(1, 222, 5, 0)};
  SortGems(gems);
  std::vector<int> ids;
  for (const Value& gem : gems) ids.push_back(gem["id"].Int());
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 2, 4, 5}));
}

TEST(Jewels, CutCostsGrowWithFacetsAndLevelSteps) {
  const Value upPrice = Value::List({{{"tid", 31}, {"c", 10}}});
  // The key is the letter i followed by the gem's tid, so this extra price concerns gems of type
  // 222 only.
  const Value extra = {{"i222", {{"i", {{"tid", 227}, {"c", 2}}}, {"l", 5}}}};
  const Value high = CutCost(Gem(1, 222, 12, 2), upPrice, extra);
  ASSERT_EQ(high.Size(), 2);
  // Two facets are cut already, so the next one costs 10 * (2 + 1) = 30.
  EXPECT_EQ(high[0]["c"].Number(), 30);
  EXPECT_EQ(high[1]["tid"].Int(), 227);
  // Level 12 holds two whole steps of 5, so the extra item costs 2 * 2 = 4. Level 4 below holds
  // none, and the item is left out of the list altogether.
  EXPECT_EQ(high[1]["c"].Number(), 4);
  EXPECT_EQ(CutCost(Gem(1, 222, 4, 2), upPrice, extra).Size(), 1);
  // A step of no levels adds nothing.
  EXPECT_EQ(CutCost(Gem(1, 222, 12, 0), upPrice, {{"i222", {{"i", {{"tid", 227}, {"c", 2}}}, {"l", 0}}}}).Size(), 1);
}

TEST(Jewels, GatesNameTheFirstFailingTest) {
  const Value crafter = {{"level", 5}, {"min", 3}}, low = {{"level", 2}, {"min", 3}};
  const Value jewel = {{"level", 3}, {"time", 2000}};
  EXPECT_EQ(CreationGate(low, jewel, 3000), "Низкий уровень профессии Создатель");
  EXPECT_EQ(CreationGate(crafter, jewel, 1000), "Создание камней доступо после %0");
  EXPECT_EQ(CreationGate(crafter, jewel, 3000), "");
  // The missing gem is named first, although this crafter's level is too low as well.
  EXPECT_EQ(CuttingGate(low, jewel, {}), "Выберите камень");
  EXPECT_EQ(CuttingGate(low, jewel, Gem(1, 222, 5, 0)), "Низкий уровень профессии Создатель");
  // The crafter's own level passes here. The gem's level 5 is above the 3 that the jewel record
  // allows.
  EXPECT_EQ(CuttingGate(crafter, jewel, Gem(1, 222, 5, 0)), "Не хватает уровня профессии для этого камня");
  EXPECT_EQ(CuttingGate(crafter, jewel, Gem(1, 222, 3, 0)), "");
}

TEST(Alchemy, PricesReplacementsByThoseMade) {
  EXPECT_EQ(ReplacementCoefficient(Value::List({{{"attack", 2}}}), 0.5), 1);
  // Two boosts are marked as changed. That fills a limit of 2 and leaves room under a limit of 3,
  // as the headings below show.
  const Value boosts = Value::List({{{"attack", 2}, {"changed", 1}}, {{"luck", -1}, {"changed", 2}}});
  EXPECT_EQ(ReplacementCoefficient(boosts, 0.5), 1.5);
  EXPECT_EQ(ReplaceHeading(false, boosts, 3), "Артефакт не выбран");
  EXPECT_EQ(ReplaceHeading(true, boosts, 2), "Заменено максимальное количество усилений");
  EXPECT_EQ(ReplaceHeading(true, boosts, 3), "Заменить усиление");
}

TEST(Alchemy, AddsFromTheProfessionLevelUpToTheLimit) {
  const Value added = Value::List({{{"hp", 1}, {"added", 2}}});
  const Value alchemist = {{"level", 4}, {"alevel", 3}, {"amax", 2}};
  EXPECT_EQ(AddGate(false, alchemist, added), "Артефакт не выбран");
  // An alevel of 0 does not open adding to everyone: with no level at all the gate stays shut.
  EXPECT_EQ(AddGate(true, {{"alevel", 0}, {"amax", 2}}, {}), "Добавление доступно на %0 уровне профессии");
  EXPECT_EQ(AddGate(true, alchemist, added), "Добавлено максимальное количество усилений");
  EXPECT_EQ(AddGate(true, alchemist, Value::List({{{"hp", 1}}})), "");
}

TEST(Names, TheLastRuleThatHoldsIsNamed) {
  // A later rule replaces the message of an earlier one, in the order no artefact, already named,
  // crafter's level, namer's level. So a named artefact with a weak crafter reports the crafter,
  // and one that needs prof_min 4 from a namer of level 2 reports the namer.
  const Value profs = {{"crafter", {{"level", 5}, {"min", 3}}}, {"namer", {{"level", 2}}}};
  const Value weak = {{"crafter", {{"level", 1}, {"min", 3}}}, {"namer", {{"level", 2}}}};
  const Value item = {{"id", 1}, {"named_data", {{"levels", {{"prof_min", 1}}}}}};
  const Value named = {{"id", 1}, {"named", {{"name", "Страж"}}}, {"named_data", {{"levels", {{"prof_min", 1}}}}}};
  const Value demanding = {{"id", 1}, {"named_data", {{"levels", {{"prof_min", 4}}}}}};
  EXPECT_EQ(NamingGate({}, profs), "Артефакт не выбран");
  EXPECT_EQ(NamingGate(item, profs), "");
  EXPECT_EQ(NamingGate(named, profs), "Артефакт уже имеет имя");
  EXPECT_EQ(NamingGate(named, weak), "Низкий уровень профессии Создатель");
  EXPECT_EQ(NamingGate(demanding, weak), "Низкий уровень профессии Мастер имён");
  EXPECT_EQ(NamingGate({}, weak), "Низкий уровень профессии Создатель");
}

TEST(Names, TheExperienceFactorIsATenthOfTheLevel) {
  EXPECT_EQ(ExperienceCoefficient(1), "0.1");
  EXPECT_EQ(ExperienceCoefficient(3), "0.3");
  // The fraction of a level is dropped before the division, and a missing level counts as 1.
  EXPECT_EQ(ExperienceCoefficient(3.7), "0.3");
  EXPECT_EQ(ExperienceCoefficient(10), "1");
  EXPECT_EQ(ExperienceCoefficient({}), "0.1");
}

}  // namespace
