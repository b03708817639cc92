/*
 * Checks the hero area on two levels: the rules for prices and skills by plain calls, and the hero
 * module inside a running test client. The module tests feed payloads in and look at what the hero
 * then reports, who owns the army strip, and whether a closed window leaves objects or timers
 * behind. One rule test also compares running times, and a mobile client is used to check the
 * layout of a dialog.
 */
#include <chrono>
#include <functional>

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroArmy.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/text/TextField.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

namespace {

Value Json(const char* text) { return Value::FromJson(text).value(); }

// The price has two resources, the given amount of 31 and a single 32, so a test can see how
// amounts of one are treated.
XmlNode PricedAt(int gold) {
  return XmlNode::Parse(
      QString(R"(<X USE="100"><PRICE><ITEM ID="31" COUNT="%1"/><ITEM ID="32" COUNT="1"/></PRICE></X>)").arg(gold));
}

// Without a use value the sale brings 50 of 100, and with 30 it brings 15. The count goes in
// before the cut: one piece gives 0, yet three give 1, which three pieces cut one by one could
// not.
TEST(HeroRules, WearLowersASaleAndOnlyTheTotalIsRoundedDown) {
  EXPECT_EQ(hero::SalePrice(PricedAt(100), 30, 1)[0]["c"].Number(), 15);
  EXPECT_EQ(hero::SalePrice(PricedAt(100), {}, 1)[0]["c"].Number(), 50);
  EXPECT_EQ(hero::SalePrice(PricedAt(5), 10, 1)[0]["c"].Number(), 0);
  EXPECT_EQ(hero::SalePrice(PricedAt(5), 10, 3)[0]["c"].Number(), 1);
}

// 5 * 3 = 15 less 10 percent is 13.5, charged as 14. Discounting each piece first would give 2.7,
// rounded to 3, and 15 in all. Resource 32, with its count of 1, is left out of the price.
TEST(HeroRules, PackingIsDiscountedAsAWholeAndSkipsSingleResources) {
  EXPECT_EQ(hero::PackPrice(PricedAt(3), 10, 5).ToJson(), R"([{"id":"31","c":14}])");
}

TEST(HeroRules, PerkPricesGrowAndEverySearchEnds) {
  EXPECT_EQ(hero::GetPricePerk(10, 3, 1.5), 23);
  EXPECT_EQ(hero::GetPricePerk(10, 5, 1.5), 50);
  EXPECT_EQ(hero::GetPricePerks(4, 7, 1), 28);
  // The result is the count reached, not the number bought: starting from 2, a budget of 57
  // reaches 3 and one more reaches 4.
  EXPECT_EQ(hero::GetMaxCount(10, 2, 1.5, 57), 3);
  EXPECT_EQ(hero::GetMaxCount(10, 2, 1.5, 58), 4);
  // At a price of zero the budget never runs out, so the search is stopped after MAX_FREE_COUNT
  // steps.
  EXPECT_EQ(hero::GetMaxCount(0, 2, 1, 5), 2 + hero::MAX_FREE_COUNT);
  EXPECT_EQ(hero::MaxSpellCopies(7, 3, 2), 4);
  EXPECT_EQ(hero::MaxSpellCopies(7, 0, 2), 2 + hero::MAX_FREE_COUNT);
}

// An offer carries no level of its own; its place in its group of three gives it. School 1 has
// levels 1 and 2 learnt, so its third, at 2 of the 2 points, can be learnt. School 2's first costs
// 3, too much, and its cheaper later levels stay closed behind it. The ids 1 and "1" mean the same
// school.
TEST(HeroRules, OnlyTheNextAffordableLevelOfASchoolIsOnOffer) {
  const Value skills = Json(R"({"sp": {"spc": 2}, "s": [{"sid": 1, "l": 1}, {"sid": "1", "l": 2}], "ts": [
      {"sid": 1, "p": 1}, {"sid": 1, "p": 1}, {"sid": 1, "p": 2},
      {"sid": 2, "p": 3}, {"sid": 2, "p": 1}, {"sid": 2, "p": 1}, {"sid": 3, "p": 0}]})");
  using enum hero::SkillState;
  EXPECT_EQ(hero::SkillStates(skills), (std::vector{SKILL_LEARNED, SKILL_LEARNED, SKILL_LEARNABLE, SKILL_IMPOSSIBLE,
                                                    SKILL_IMPOSSIBLE, SKILL_IMPOSSIBLE, SKILL_LEARNABLE}));
}

TEST(HeroRules, SchoolsOfOneNumberWrittenManyWaysCostNoMoreThanSchoolsWrittenAlike) {
  // A long list learnt of one school, and as many offered levels of it written alike as written each its own way.
  const auto skillsOffering = [](const std::function<Value(int)>& school) {
    Value learnt = Value::List(), offered = Value::List();
    for (int each = 0; each < 50'000; ++each) learnt.Push({{"sid", 1}, {"l", each % 2 + 1}});
    for (int triple = 0; triple < 1'000; ++triple) {
      for (int level = 0; level < 3; ++level) offered.Push({{"sid", school(triple)}, {"p", 0}});
    }
    return Value{{"sp", {{"spc", 0}}}, {"s", learnt}, {"ts", offered}};
  };
  const Value alike = skillsOffering([](int) { return Value("1.0"); });
  // Each triple spells the number 1 with its own run of zeros, before the digit or after the
  // point. Treating every spelling as a new school would mean going through the 50,000 learnt
  // entries up to a thousand times.
  const Value apart = skillsOffering([](int triple) {
    const QString zeros(triple, u'0');
    return Value(triple % 2 ? "1." + zeros : zeros + "1");
  });
  // The states are handed out along with the time, so that the timed call is also checked for its
  // result.
  const auto seconds = [](const Value& skills, std::vector<hero::SkillState>& states) {
    const auto start = std::chrono::steady_clock::now();
    states = hero::SkillStates(skills);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<hero::SkillState> statesAlike, statesApart;
  const double timeAlike = seconds(alike, statesAlike), timeApart = seconds(apart, statesApart);
  // Level 2 is the highest learnt, so each school's third level is on offer.
  using enum hero::SkillState;
  ASSERT_EQ(statesApart.size(), 3'000U);
  for (std::size_t at = 0; at < statesApart.size(); at += 3) ASSERT_EQ(statesApart[at + 2], SKILL_LEARNABLE) << at;
  EXPECT_EQ(statesApart, statesAlike);
  // A ratio between two runs on the same machine is compared, since a fixed limit in seconds would
  // depend on its speed.
  EXPECT_LT(timeApart, 3 * timeAlike) << timeApart << " s against " << timeAlike << " s";
}

class HeroTest : public ClientTest {
 protected:
  cHero& Hero() { return Main().Module<cHero>(); }
  // The hero's data goes in before the window's reply, so the window is built with a hero and one
  // unit to show.
  void OpenWindow() {
    Hero().SetHeroInfo(Json(R"({"h": {"hid": 1, "thport": 1}, "u": [{"s": 1, "id": 1, "tid": 1, "c": 5, "d": 0}]})"));
    Hero().Run("herow", Json(R"({"tabs": {"0": {}}})"));
  }
};

// The count has to be changed together with any action that is added or removed.
TEST_F(HeroTest, EveryActionIsRegistered) { EXPECT_EQ(Hero().GetActionIds().size(), 105); }

// What the hero's windows ask of the areas above is handed in by the start-up; a hero without it refuses, loudly, the
// deeds that need it, rather than doing nothing.
TEST_F(HeroTest, AHeroWhosePartsAreNotHandedInRefusesTheDeedsThatNeedThem) {
  EXPECT_NO_THROW(Hero().GetParts());
  const auto lone = New<cHero>(Main(), "hero");
  EXPECT_THROW(lone->GetParts(), std::logic_error);
  EXPECT_THROW(lone->OpenPurse(0), std::logic_error);
  EXPECT_THROW(lone->AskForHeroes(), std::logic_error);
}

TEST_F(HeroTest, PartsAreSharedReplacedOneByOneAndFallBackWhenCleared) {
  const Value payload = Json(R"({"h": {"hid": "7", "pid": 3, "th": 0}, "p": {"params": {"twalk": 1}},
                                 "u": [{"s": 2, "id": 1}, {"s": 2, "id": 9}]})");
  Hero().SetHeroInfo(payload);
  // Two units claim slot 2, and the later one in the list wins.
  EXPECT_EQ(Hero().GetUnitBySlotNumber(2)["id"].Int(), 9);
  // A payload replaces just the parts it names: the units become empty while the hero and its
  // parameters stay.
  Hero().SetHeroInfo(Json(R"({"u": []})"));
  Hero().SetWalkType(2);
  // The hero keeps the payload's own records, so changing the walk type writes through to them.
  EXPECT_EQ(payload["p"]["params"]["twalk"].Int(), 2);
  EXPECT_EQ(Hero().GetHeroId(), 7);
  EXPECT_TRUE(Hero().GetHeroUnits().IsEmpty());

  Hero().ClearHeroInfo();
  // With the hero's data cleared this setter has nothing to write to, and the party id keeps its
  // fallback of -1.
  Hero().SetHeroPartyId(5);
  EXPECT_EQ(Hero().GetHeroId(), -1);
  EXPECT_EQ(Hero().GetHeroPartyId(), -1);
  EXPECT_EQ(Hero().GetHeroType(), cHero::HERO_TYPE_TACTIC);
  EXPECT_FALSE(Hero().GetHeroArmy());
}

// Adding the strip to the borrower takes it out of the hero's window. Destroying the borrower must
// not destroy the strip with it, and ShowHeroArmy must bring the same strip back.
TEST_F(HeroTest, ALentArmyStripOutlivesNewPayloadsAndItsBorrower) {
  OpenWindow();
  const Ref<cHeroArmy> strip = Hero().GetHeroArmy();
  const auto borrower = Main().GetDialogSprite()->AddChild(New<cControlBase>(Main()));
  borrower->AddChild(strip);
  Hero().SetHeroInfo(Json(R"({"c": {"cp": 1}})"));
  borrower->Destroy();
  Hero().ShowHeroArmy();
  EXPECT_TRUE(strip->Parent() == Hero().GetHeroWindow());

  // Emptying the layer takes the window away, but the hero keeps the strip for the next one.
  cMain::ClearTarget(Main().GetDialogSprite());
  EXPECT_FALSE(Hero().GetHeroWindow());
  EXPECT_FALSE(strip->IsDestroyed());
}

TEST_F(HeroTest, AClosedWindowLeavesNothingBehind) {
  const Value containers = Json(R"([
      {"c": 0, "p": {"on": [{"id": 1, "tid": 113, "s": 4, "c": 1}]}},
      {"c": 6, "p": [{"id": 2, "tid": 201, "c": 5, "time": 1800000000}]},
      {"c": 1, "p": {"sp": {}, "ts": [{"tid": 1}]}}, {"c": 2, "p": {"ps": [{"tid": 1}]}},
      {"c": 3, "p": {"s": [{"tid": 1}]}}, {"c": 13, "p": {"l": [{"hid": 2, "t": 1}], "m": {"hid": 3}}},
      {"c": 14, "p": {"quests": [{"qid": 1, "state": 1}]}}, {"c": 15}, {"c": 17, "p": {"v": [{"vid": 1}]}}])");
  const auto leftAfter = [&](const Value& entries) {
    OpenWindow();
    Hero().Run("container", entries);
    client.Settle();
    Hero().Destroy();
    client.Settle();
    return std::pair(Object::LiveCount(), cTimer::GetEntryCount());
  };
  // The first round, with all containers, sets the baseline, so objects made once and kept are
  // already counted in it. Each container is then opened alone and must return to the same
  // numbers; a leak would raise them, and the message names the container.
  const auto atFirst = leftAfter(containers);
  for (const Value& entry : containers) EXPECT_EQ(leftAfter(Value::List({entry})), atFirst) << entry["c"].Int();
}

}  // namespace

class HeroOnMobile : public ClientTest {
 protected:
  HeroOnMobile() : ClientTest({.start = "city", .system = "AND"}) {}
};

TEST_F(HeroOnMobile, TheMentoringOfferMakesRoomForItsLargerTextAboveItsButtons) {
  client.Reply(Json(R"([{"m": "hero", "a": "mentoring_invite", "p": {"hero": {"hid": 7, "name": "Велимир", "thid": 2,
      "level": 12, "students": 3}, "level_finish": 10}}])"));
  client.See("У этого героя уже есть ученики: 3.");
  // Zero would pass the final comparison by itself, so the See above is what ensures that the text
  // is on the screen.
  double textBottom = 0;
  for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
    if (field->Text().contains("ученики: 3.")) textBottom = field->StageBounds().Bottom();
  }
  const auto buttons = scenario::VisibleOfType<cButtonOk>();
  // Exactly one button is required before front() is read, so the comparison cannot pick the
  // button of another dialog.
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_LE(textBottom, buttons.front()->StageBounds().y);
}
