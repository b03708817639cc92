/*
 * Checks the hero area's small rules by feeding them literal JSON and comparing the text, order or
 * number that comes back. Most tests call free functions of the hero namespace. Others call static
 * functions of the spell-block, reborn and bookmarks windows, so none of those windows is built
 * here. Results that are lists go through Ids, which turns an order of records into strings that
 * one comparison can check. The bookmark tests run on the client fixture, and their records pass
 * through the window's own conversion before they are sorted.
 */
#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cBookmarksWindow.h"
#include "brindlefen/areas/hero/cRebornWindow.h"
#include "brindlefen/areas/hero/cSpellsBlockWindow.h"
#include "tests/support/ClientTest.h"

namespace {

Value Json(const char* text) { return Value::FromJson(text).value(); }

// Compares ids as text, so numeric ids in the JSON are matched against string literals; the key is
// a parameter because unit records spell theirs in capitals.
QStringList Ids(const std::vector<Value>& entries, const char* key = "id") {
  QStringList ids;
  for (const Value& entry : entries) ids << entry[key].Text();
  return ids;
}

TEST(ServiceRules, SignaturesBreakAfterBlanksOrEvery60Characters) {
  // The second text has 50 letters, a blank and 20 letters: the break comes after the blank, which
  // stays at the end of its line, and not at the 60th character. The fourth has 70 letters yet
  // gains no break, because its own line break starts the count again.
  const struct {
    QString text;
    QString wrapped;
  } cases[] = {
      {QString(150, 'x'), QString(60, 'x') + "\n" + QString(60, 'x') + "\n" + QString(30, 'x')},
      {QString(50, 'a') + " " + QString(20, 'b'), QString(50, 'a') + " \n" + QString(20, 'b')},
      {"short\nlines", "short\nlines"},
      {QString(30, 'a') + "\n" + QString(40, 'b'), QString(30, 'a') + "\n" + QString(40, 'b')},
      {"", ""},
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(hero::WrapSignature(text), wrapped) << text.toStdString();
}

TEST(ServiceRules, ASignatureKeepsAtMost101Lines) {
  const QString wrapped = hero::WrapSignature(QString(60 * 200, 'x'));
  // Unlimited, 12,000 characters would make 200 lines of 60. The number checked is that of line
  // breaks left in the result.
  EXPECT_EQ(wrapped.count('\n'), 101);
}

TEST(ServiceRules, BagCellsCountJewelsByLevelAndFacetsAndStacksWithoutGrouping) {
  // A single item shows no number at all, while a jewel shows its level and facets instead of its
  // count, even when that count is one.
  EXPECT_EQ(hero::BagCountText(Json(R"({"c": 1})")), "");
  EXPECT_EQ(hero::BagCountText(Json(R"({"c": 7})")), "7");
  EXPECT_EQ(hero::BagCountText(Json(R"({"c": 1500})")), "1500");
  EXPECT_EQ(hero::BagCountText(Json(R"({"c": 1, "jewelry": {"level": 5, "ups": 9}})")), "5/9");
}

TEST(ServiceRules, JewelsSortByLevelThenFacetsThenId) {
  const Value sorted = hero::SortedAsJewels(Json(R"([
      {"id": 1, "jewelry": {"level": 3, "ups": 2}}, {"id": 9, "jewelry": {"level": 5, "ups": 7}},
      {"id": 4, "jewelry": {"level": 5, "ups": 9}}, {"id": 2, "jewelry": {"level": 5, "ups": 7}}])"));
  // Level and facets run downwards and ids upwards: 4 leads with 5/9, then 2 and 9 tie at 5/7 and
  // go by id, and 1 comes last with level 3.
  EXPECT_EQ(Ids(sorted.Items()), QStringList({"4", "2", "9", "1"}));
}

TEST(ServiceRules, ALogTemplateIsCutBeforeItsFirstColonOrPlaceholderInItsVisibleText) {
  const struct {
    const char* html;
    const char* caption;
  } cases[] = {
      {"Получено за битву: %0", "Получено за битву"},
      {"Без двоеточия", "Без двоеточия"},
      {"Передан герою <a href='event:hero?id=%0'>%1</a>", "Передан герою"},
      {"<b>Куплено</b> у %1: %2", "Куплено у"},
      {"", ""},
  };
  // The link's address holds both a colon and %0, but neither cuts the caption, since only visible
  // text counts; the cut falls at %1. The fourth template shows that tags are dropped and that the
  // blank before the cut goes too.
  for (const auto& [html, caption] : cases) EXPECT_EQ(hero::TemplateCaption(html).Html(), caption) << html;
}

TEST(ServiceRules, DiceSeriesShowTheirThrowsSharesAndTotal) {
  // The listed throws count from zero, so 0, 5, 2 are written as 1 + 6 + 3.
  EXPECT_EQ(hero::DiceSeriesPlain(Json(R"({"n": 3, "h": [0, 5, 2]})")), "3 бросков\n1 + 6 + 3 = 10 очков\n\n\n");
  // Here the list holds how often each face fell: one 1 and three 3s make 1 + 9 = 10 points, and
  // each share is taken of the 4 throws.
  EXPECT_EQ(hero::DiceSeriesPlain(Json(R"({"n": 4, "r": [1, 0, 3]})")),
            "4 бросков\nВыпадали цифры:\n1: 1 (25%), 2: 0 (0%), 3: 3 (75%)\nВсего: 10 очков\n\n\n");
  // When a series carries both lists, the line with the total is left out.
  EXPECT_FALSE(hero::DiceSeriesHtml(Json(R"({"n": 2, "h": [1, 1], "r": [0, 2]})")).Html().contains("Всего"));
  // 12345 sixes make 74070, written with a grouping mark in the total.
  EXPECT_TRUE(
      hero::DiceSeriesHtml(Json(R"({"n": 1, "r": [0, 0, 0, 0, 0, 12345]})")).Html().contains("Всего: 74`070 очков"));
  // Shares keep one decimal and drop it when it is zero; a total of zero gives "0" and no
  // division.
  EXPECT_EQ(hero::Share(1, 3), "33.3");
  EXPECT_EQ(hero::Share(2, 3), "66.7");
  EXPECT_EQ(hero::Share(1, 2), "50");
  EXPECT_EQ(hero::Share(1, 0), "0");
}

TEST(ServiceRules, ParametersGrowInWholePointsAndTheLevelsSumRoundsHalfUp) {
  // Growth counts the levels above the first, in hundredths of a point: 3 + 150 * 20 / 100 = 33.
  // In the third check 45 * 2 / 100 is 0.9, and the unfinished point is dropped, so the value
  // stays 3.
  EXPECT_EQ(hero::ParameterAtLevel(3, 150, 21), 33);
  EXPECT_EQ(hero::ParameterAtLevel(3, 150, 1), 3);
  EXPECT_EQ(hero::ParameterAtLevel(3, 45, 3), 3);
  const Value levelup = Json(R"({"attack": 1.25, "defense": 1.25, "sp": 0, "kn": 0})");
  // The four parts add up to 2.5; the flag asks for rounding, which takes the half up to 3, and
  // without it the fraction is kept.
  EXPECT_EQ(hero::ParameterSum(levelup, true), 3);
  EXPECT_EQ(hero::ParameterSum(levelup, false), 2.5);
  EXPECT_EQ(hero::ParameterSum(Json(R"({"attack": 10, "defense": 8, "sp": 3, "kn": 4})"), false), 25);
}

TEST(ServiceRules, UnitsStandByPlaceAndTheLaterOfTwoKeepsIt) {
  const std::vector<Value> units = {
      Json(R"({"ID": 2, "LEVEL": 2, "SUBLEVEL": 1})"), Json(R"({"ID": 8, "LEVEL": 1, "SUBLEVEL": 2})"),
      Json(R"({"ID": 1, "LEVEL": 1, "SUBLEVEL": 1})"), Json(R"({"ID": 5, "LEVEL": 2, "SUBLEVEL": 1})")};
  // Places are ordered by SUBLEVEL first and LEVEL second, so 5 at 2/1 stands before 8 at 1/2.
  // Units 2 and 5 share a place, and 5, the later in the list, replaces 2.
  EXPECT_EQ(Ids(hero::UnitsByPlace(units), "ID"), QStringList({"1", "5", "8"}));
}

TEST(ServiceRules, RequestValuesAreLookedUpByPrefixAndMissingOnesKeepTheirPlaceholders) {
  // There are as many results as prefixes, so the third value is dropped. A prefix of false passes
  // its value through, and a text prefix is joined with the value to make a lookup key.
  const Vars values = hero::RequestValues(Json(R"(["5", "31", "7"])"), Json(R"([false, "item::name::"])"));
  ASSERT_EQ(values.size(), 2U);
  EXPECT_EQ(values[0].Text(), "5");
  EXPECT_EQ(values[1].Text(), "item::name::31");
  const Vars sparse = hero::RequestValues(Json(R"([null, "9"])"), Json(R"([false, false])"));
  // A null value becomes the placeholder of its own position, so putting it into a template leaves
  // that spot as it was.
  EXPECT_EQ(sparse[0].Text(), "%0");
  EXPECT_EQ(sparse[1].Text(), "9");
  // Without a prefix list, the number of results follows the values instead.
  EXPECT_EQ(hero::RequestValues(Json(R"(["a", "b"])"), {}).size(), 2U);
}

TEST(ServiceRules, ExchangeColumnsFitTheLongestListsAndRowsTheMostLines) {
  const struct {
    const char* offers;
    double giveWidth, rowHeight;
    std::vector<double> ownHeights;
  } cases[] = {
      {R"([{"iin": [1], "iout": [1]}, {"iin": [1, 2], "iout": [1]}])", 160, 50, {}},
      {R"([{"iin": [1,2,3,4,5,6,7,8,9,10,11,12], "iout": [1]}])", 510, 100, {}},
      {R"([{"iin": [1], "iout": [1, 2, 3, 4]}])", 160, 100, {}},
      {R"([])", 160, 50, {}},
      // Eight lines fill the view of 420 and are shared; nine would not, and that offer is as high as its own.
      {R"([{"iout": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24]}, {"iout": [1]}])", 160, 400, {}},
      {R"([{"iout": [1]}, {"iout": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25]},
           {"iout": [1, 2, 3, 4]}])",
       160,
       100,
       {100, 450, 100}},
  };
  // Received items stand three to a line of 50: 24 make eight lines, or 400, and 25 make nine, or
  // 450, which passes 420. In that last case the shared height comes from the tallest offer that
  // still fits, four items in two lines, and each offer then gets a height of its own.
  for (const auto& [offers, giveWidth, rowHeight, ownHeights] : cases) {
    const hero::ExchangeSizes sizes = hero::MeasureExchanges(Json(offers), 420);
    EXPECT_EQ(sizes.giveWidth, giveWidth) << offers;
    EXPECT_EQ(sizes.getWidth, 160) << offers;
    EXPECT_EQ(sizes.rowHeight, rowHeight) << offers;
    EXPECT_EQ(sizes.ownHeights, ownHeights) << offers;
  }
}

TEST(ServiceRules, BlockedSpellsSortBySchoolLevelAndPrice) {
  const std::vector<Value> sorted = cSpellsBlockWindow::SortedSpells(Json(R"([
      {"id": 5, "sid": 37, "l": 1, "p": 10}, {"id": 13, "sid": 34, "l": 2, "p": 25},
      {"id": 14, "sid": 34, "l": 2, "p": 5}, {"id": 51, "sid": 0, "l": 2, "p": 30}])"));
  // School decides first, so 5 comes last although its level is the lowest; 14 and 13 share school
  // and level, and the cheaper leads.
  EXPECT_EQ(Ids(sorted), QStringList({"51", "14", "13", "5"}));
}

TEST(ServiceRules, ATypeChangeCostsItsFactorTimesTheBasePriceRoundedUp) {
  const Value prices = Json(R"({"money": 1000, "gold": 333})");
  const Value type = Json(R"({"coeff": 1.25})");
  EXPECT_EQ(cRebornWindow::Price(type, prices, cRebornWindow::PAY_COINS), 1250);
  // 333 * 1.25 is 416.25, and any fraction costs a whole unit more.
  EXPECT_EQ(cRebornWindow::Price(type, prices, cRebornWindow::PAY_GOLD), 417);
}

// Sorts in place what SaveTeleports made of the raw records, so the tests see the same two steps
// in the same sequence: convert, then sort.
std::vector<Value> Bookmarks(const char* records, int order) {
  std::vector<Value> entries = cBookmarksWindow::SaveTeleports(Json(records));
  hero::SortBookmarks(entries, order);
  return entries;
}

// A suite name of its own is needed, because GoogleTest does not let TEST and TEST_F share one.
class BookmarksTest : public ClientTest {};

TEST_F(BookmarksTest, TheFirstRecordAndTheFortressesLeadEveryOrder) {
  const char* records = R"([{"bid": 4, "x": 1, "y": 1}, {"bid": 12, "fid": 2, "x": 5, "y": 5},
                            {"bid": -2, "x": 9, "y": 9}, {"bid": 11, "fid": 1, "x": 3, "y": 3},
                            {"bid": -2, "x": 8, "y": 8}, {"bid": 5, "x": 0, "y": 2}])";
  for (int order = 1; order <= 3; ++order) {
    const QStringList ids = Ids(Bookmarks(records, order));
    // Only the first four places are checked, since the two plain bookmarks behind them may change
    // places from one order to the next.
    EXPECT_EQ(ids.mid(0, 2), QStringList({"-2", "-2"})) << order;
    EXPECT_EQ(ids.mid(2, 2), QStringList({"11", "12"})) << order;
  }
}

TEST_F(BookmarksTest, EachOrderComparesItsOwnKeys) {
  const char* records = R"([{"bid": 7, "x": 3, "y": 1}, {"bid": 1, "x": 1, "y": 5, "note": "b"},
                            {"bid": 3, "x": 1, "y": 2}])";
  // Order 1 puts the record with a note behind those without one. Order 2 goes by x and then y:
  // 1/2, 1/5, 3/1.
  EXPECT_EQ(Ids(Bookmarks(records, 1)), QStringList({"3", "7", "1"}));
  EXPECT_EQ(Ids(Bookmarks(records, 2)), QStringList({"3", "1", "7"}));
}

TEST_F(BookmarksTest, ALineBeginsWithItsOwnPlaceAndWritesItsNoteAsText) {
  const std::vector<Value> entries =
      cBookmarksWindow::SaveTeleports(Json(R"([{"bid": 1, "mid": 3, "x": 4, "y": 5, "c": 1, "note": "<b>a</b>"},
                                                {"bid": 2, "x": 0, "y": 0}])"));
  EXPECT_TRUE(cBookmarksWindow::TeleportLine(entries[0]).Html().contains("minimap?m=3^x=4^y=5"));
  // The note is typed by a player, so its tags must come out as visible characters and not as
  // markup.
  EXPECT_TRUE(cBookmarksWindow::TeleportLine(entries[0]).Html().contains("&lt;b&gt;a&lt;/b&gt;"));
  EXPECT_EQ(cBookmarksWindow::TeleportLine(entries[1]).Html(), "");
}

}  // namespace
