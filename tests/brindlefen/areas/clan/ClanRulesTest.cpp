/*
 * Checks the clan rules as plain functions: who may rule, which tabs, answers and storage moves
 * are offered, and how credits, banners and pages are reckoned. The tests pass in records built on
 * the spot and compare what comes back, so they share no state and can run in any order. Members
 * and Labels cut the input and the output down to what a test is about. Labels and messages are
 * compared as whole Russian texts, so a change of wording in the rules has to be repeated here.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/clan/cClanBanner.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

using namespace clan;

Value Members(std::initializer_list<std::pair<int, int>> heroesAndRoles) {
  Value members = Value::List();
  for (const auto& [hero, role] : heroesAndRoles) members.Push({{"hid", hero}, {"role", role}});
  return members;
}

TEST(ClanRules, OnlyTheRulerAndTheSubRulerMayRule) {
  // Hero 1 has role 8 and fails once the third argument is set, while hero 2 with role 1 still
  // passes. The id "2" is text and the record holds a number, so ids must match by value and not
  // by type. A hero missing from the list gives false, as does an empty list.
  const Value members = Members({{1, 8}, {2, 1}, {3, 3}});
  EXPECT_TRUE(IsCanRule(1, members));
  EXPECT_FALSE(IsCanRule(1, members, true));
  EXPECT_TRUE(IsCanRule("2", members, true));
  EXPECT_FALSE(IsCanRule(3, members));
  EXPECT_FALSE(IsCanRule(4, members));
  EXPECT_FALSE(IsCanRule(1, Value::List()));
}

TEST(ClanRules, TheStorageTabMovesTheOthersAndAHeroWithoutAClanHasThreeTabs) {
  // Each number is the position of the tab with that index, and -1 means the tab has no place.
  // When the second argument is 0 or less, tab 1 drops out and the later tabs move down by one.
  // Without a clan tabs 1 to 3 drop out, so tab 4 lands on position 1.
  EXPECT_EQ(TabPositions(true, 12), (std::array{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(TabPositions(true, 0), (std::array{0, -1, 1, 2, 3, 4}));
  EXPECT_EQ(TabPositions(true, -3), (std::array{0, -1, 1, 2, 3, 4}));
  EXPECT_EQ(TabPositions(false, 12), (std::array{0, -1, -1, -1, 1, 2}));
}

// The own clan is 7; each row lists the labels its leader is offered.
TEST(ClanRules, ALeaderMayAnswerOnlyWhatTheRelationAndItsSideAllow) {
  // The same state offers different labels to the two sides: in state 0 clan 7 may capitulate when
  // it is the caller, but accept when it is the other. In the last row it is on neither side and
  // is offered nothing.
  const struct {
    int state, caller, other;
    std::vector<QString> labels;
  } cases[] = {
      {0, 7, 9, {"Капитулировать"}},
      {0, 9, 7, {"Принять"}},
      {1, 7, 9, {"Капитулировать"}},
      {1, 9, 7, {"Капитулировать"}},
      {2, 7, 9, {}},
      {7, 9, 7, {}},
      {100, 7, 9, {"Разорвать"}},
      {100, 9, 7, {"Принять", "Отклонить"}},
      {101, 9, 7, {"Разорвать"}},
      {102, 9, 7, {}},
      {200, 9, 7, {"Принять", "Отклонить"}},
      {201, 7, 9, {"Разорвать"}},
      {204, 7, 9, {}},
      {300, 7, 9, {}},
      {0, 8, 9, {}},
  };
  for (const auto& [state, caller, other, labels] : cases) {
    std::vector<QString> offered;
    for (const Answer& answer : AnswersTo({{"wstate", state}, {"cid", caller}, {"aid", other}}, 7, true)) {
      offered.push_back(answer.text);
    }
    EXPECT_EQ(offered, labels) << state << " " << caller << " " << other;
    // The last argument alone can close every answer: with false, even the rows that list labels
    // above give an empty result.
    EXPECT_TRUE(AnswersTo({{"wstate", state}, {"cid", caller}, {"aid", other}}, 7, false).empty());
  }
  EXPECT_EQ(QString(AnswersTo({{"wstate", 0}, {"cid", 9}, {"aid", 7}}, 7, true).at(0).question), "Принять войну?");
  EXPECT_EQ(QString(AnswersTo({{"wstate", 100}, {"cid", 9}, {"aid", 7}}, 7, true).at(1).command), "ClanPieceReject");
}

TEST(ClanRules, ARelationsTypeFollowsTheRangeOfItsState) {
  EXPECT_EQ(RelationOf(5), RELATION_WAR);
  EXPECT_EQ(RelationOf(104), RELATION_PIECE);
  EXPECT_EQ(RelationOf(200), RELATION_JOINT);
  EXPECT_EQ(RelationOf(301), RELATION_MAP_ATTACK);
  // States 8 and -1 fall into no range and give no type, instead of the nearest one.
  EXPECT_EQ(RelationOf(8), std::nullopt);
  EXPECT_EQ(RelationOf(-1), std::nullopt);
}

std::vector<QString> Labels(const StoreCell& cell) {
  std::vector<QString> labels;
  for (const Move& move : MovesOf(cell)) labels.push_back(move.label);
  return labels;
}

TEST(ClanRules, TheStorageOffersTheMovesOfItsKindOfCell) {
  using Labels_ = std::vector<QString>;
  EXPECT_EQ(Labels({.kind = cClan::ITEM_TYPE_BACKPACK}), Labels_{"Поместить в хранилище"});
  EXPECT_EQ(Labels({.kind = cClan::ITEM_TYPE_STORAGE, .hasRight = true}), Labels_{"Забрать из хранилища"});
  // A chosen member adds the transfer only together with the right. Without the right the same
  // cell offers the move from the personal cell instead.
  EXPECT_EQ(Labels({.kind = cClan::ITEM_TYPE_STORAGE, .hasRight = true, .memberChosen = true}),
            (Labels_{"Забрать из хранилища", "Передать герою"}));
  EXPECT_EQ(Labels({.kind = cClan::ITEM_TYPE_STORAGE, .memberChosen = true}),
            Labels_{"Забрать из персональной ячейки"});
  EXPECT_EQ(Labels({.kind = cClan::ITEM_TYPE_CELL, .hasRight = true, .memberChosen = true}),
            Labels_{"Забрать у героя в хранилище"});
  EXPECT_EQ(Labels({.kind = cClan::ITEM_TYPE_CELL, .hasRight = true, .memberChosen = true, .chosenIsHero = true}),
            (Labels_{"Забрать у героя в хранилище", "Забрать из персональной ячейки"}));

  // The buttons over a desktop cell: take or put, and transfer only with the right.
  EXPECT_FALSE(TransferMove({.kind = cClan::ITEM_TYPE_STORAGE}));
  EXPECT_EQ(QString(TransferMove({.kind = cClan::ITEM_TYPE_STORAGE, .hasRight = true})->command), "StoreToCell");
  EXPECT_FALSE(TakeOrPutMove({.kind = cClan::ITEM_TYPE_CELL, .hasRight = true, .memberChosen = true}));
  EXPECT_EQ(QString(TakeOrPutMove({.kind = cClan::ITEM_TYPE_STORAGE})->command), "CellToBackpack");
}

TEST(ClanRules, ACreditsDueAmountIsRoundedDownAndIsOverdueOnlyWhileUnpaid) {
  // 999 with 10 percent on top is 1098.9, cut to 1098.
  EXPECT_EQ(AmountDue({{"summa", 999}, {"cpct", 10}}), 1098);
  EXPECT_EQ(AmountDue({{"summa", "1000"}, {"cpct", "15"}}), 1150);
  // The amount due is 1150 and 300 is paid, so at 101 the credit is overdue. At 100, the moment of
  // dexpire itself, it is not yet. Paying the full 1150 ends it, and a credit without dexpire is
  // not overdue even with nothing paid.
  const Value credit{{"summa", 1000}, {"cpct", 15}, {"dexpire", 100}, {"pays", 300}};
  EXPECT_TRUE(IsOverdue(credit, 101));
  EXPECT_FALSE(IsOverdue(credit, 100));
  EXPECT_FALSE(IsOverdue({{"summa", 1000}, {"cpct", 15}, {"dexpire", 100}, {"pays", 1150}}, 101));
  EXPECT_FALSE(IsOverdue({{"summa", 1000}, {"cpct", 15}, {"pays", 0}}, 101));
}

TEST(ClanRules, ApplicantsAreReadFromTheirText) {
  // An entry splits at its first comma, so the second name keeps the comma of its own.
  const auto applicants = Applicants(R"({"13,Ратибор","16,Забава, младшая"})");
  ASSERT_EQ(applicants.size(), 2U);
  EXPECT_EQ(applicants[0], (std::pair<QString, QString>{"13", "Ратибор"}));
  EXPECT_EQ(applicants[1], (std::pair<QString, QString>{"16", "Забава, младшая"}));
  EXPECT_TRUE(Applicants("{}").empty());
  EXPECT_TRUE(Applicants(Value()).empty());
  EXPECT_TRUE(Applicants("{broken").empty());
}

TEST(ClanRules, TheCreditFormStopsAtTheFirstRowThatFails) {
  const auto field = [](const QString& text, double lower = 1, double upper = 10) {
    return CreditField{text, lower, upper};
  };
  EXPECT_EQ(CheckCreditForm({field(""), field("99")}), "Заполните все поля");
  // 99 is above the upper limit of 10 and its row comes before the empty one, so the limits are
  // named. In the line above, the empty row comes first.
  EXPECT_EQ(CheckCreditForm({field("99"), field("")}), "Проверьте ограничения значений");
  EXPECT_EQ(CheckCreditForm({field("7 монет"), field("1.5")}), "");
  // A comma does not continue a number: "0,5" reads as 0, below the lower limit of 1, while "1.5"
  // passed above.
  EXPECT_EQ(CheckCreditForm({field("0,5"), field("5")}), "Проверьте ограничения значений");
  // A text without a leading number is no value within the limits.
  EXPECT_EQ(CheckCreditForm({field("сто"), field("5")}), "Проверьте ограничения значений");
  // Empty bounds set no limit.
  EXPECT_EQ(CheckCreditForm({{"100000", Value(), Value()}}), "");
  EXPECT_EQ(LeadingInteger("15 штук"), 15);
  EXPECT_EQ(LeadingInteger("штук"), 0);
}

TEST(ClanRules, TheBannersStepperBoundIsAnEstimateFromTheNextPointsPrice) {
  // Points of p 10 and q 2 cost 10, 20, 40, 80.
  EXPECT_EQ(BannerStepperMax({.price = 10, .ratio = 2, .points = 0}, 100), 3);
  EXPECT_EQ(BannerPointsSpent({{.price = 10, .ratio = 2, .points = 4}}), 150);
  // With q 1.5, four points held and 125 left the estimate reaches 6, though points 5 and 6 cost 126.
  EXPECT_EQ(BannerStepperMax({.price = 10, .ratio = 1.5, .points = 4}, 125), 6);
  // Six points sum to 207.8125 and are counted as 208. The 82 is the cost of the four points held,
  // whose sum is 81.25.
  EXPECT_EQ(BannerPointsSpent({{.price = 10, .ratio = 1.5, .points = 6}}) - 82, 126);
  // The estimate can also stay low: points 3 and 4 cost 82 - 25 = 57, exactly what is left, yet
  // the bound is 3.
  EXPECT_EQ(BannerStepperMax({.price = 10, .ratio = 1.5, .points = 2}, 57), 3);
  // A bound never lies below the points held, even overspent.
  EXPECT_EQ(BannerStepperMax({.price = 10, .ratio = 2, .points = 5}, -40), 5);
  // A ratio of 1 costs p a point, and a price of 0 gives a bound all the same.
  EXPECT_EQ(BannerPointsSpent({{.price = 2.5, .ratio = 1, .points = 3}}), 7.5);
  // The closed form of a geometric sum divides by q - 1, so a ratio of 1 needs a plain division:
  // 100000 / 1.
  EXPECT_EQ(BannerStepperMax({.price = 1, .ratio = 1, .points = 0}, 100000), 100000);
  EXPECT_GT(BannerStepperMax({.price = 0, .ratio = 2, .points = 0}, 10), 0);
}

TEST(ClanRules, BonusesAreSummedByKeyAndShownWithTheirSigns) {
  // A bonus counts as often as the number paired with its list says: attack is 1 * 3 + 2 * 1 = 5
  // and hp is -2 * 3 = -6.
  const Value totals =
      SumBonuses({{Value::List({{{"attack", 1}, {"hp", -2}}}), 3}, {Value::List({{{"attack", 2}}}), 1}});
  EXPECT_EQ(totals["attack"], 5);
  EXPECT_EQ(totals["hp"], -6);
  EXPECT_EQ(cClanBanner::BonusSummary({{"nameless", 4}}), "");
}

TEST(ClanRules, OnlyWebAddressesOfAClanSiteOpen) {
  EXPECT_EQ(SiteAddress("bolota.example.org"), "http://bolota.example.org");
  EXPECT_EQ(SiteAddress("https://bolota.example.org/forum"), "https://bolota.example.org/forum");
  EXPECT_EQ(SiteAddress("HTTP://bolota.example.org"), "HTTP://bolota.example.org");
  // The colon before a port must not be taken for the end of a scheme, while javascript: and file:
  // are schemes and give an empty address.
  EXPECT_EQ(SiteAddress("bolota.example.org:8080/x"), "http://bolota.example.org:8080/x");
  EXPECT_EQ(SiteAddress("javascript:alert(1)"), "");
  EXPECT_EQ(SiteAddress("file:///etc/passwd"), "");
  EXPECT_EQ(SiteAddress("  "), "");
}

TEST(ClanRules, APageHoldsItsShareOfTheList) {
  Value records = Value::List();
  for (int index = 0; index < 15; ++index) records.Push(index);
  // Pages count from 1. Fifteen records make pages of 7, 7 and 1, so page 3 starts at index 14,
  // and a page past the end is empty instead of repeating the last.
  EXPECT_EQ(PageOf(records, 1, 7).Size(), 7);
  EXPECT_EQ(PageOf(records, 3, 7).Size(), 1);
  EXPECT_EQ(PageOf(records, 3, 7)[0], 14);
  EXPECT_EQ(PageOf(records, 4, 7).Size(), 0);
  EXPECT_EQ(PageOf(Value::List(), 1, 7).Size(), 0);
}

}  // namespace
