/*
 * Checks when cParty still counts a hero as a member: after its window is destroyed, after a kick,
 * and once the own hero has lost his party id. ShowParty feeds in the invite and the member list
 * as server replies, and the tests then question the live modules.
 */
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cParty.h"
#include "tests/support/ClientTest.h"

namespace {

class PartyPanel : public ClientTest {
 protected:
  PartyPanel() : ClientTest({.start = "map"}) {}

  void Reply(const char* action, const Value& params) {
    client.Reply(Value::List({{{"m", "hero"}, {"a", action}, {"p", params}}}));
  }

  // The own hero on the map with one member beside him.
  void ShowParty() {
    Reply("iam_invite", {{"pid", 7}});
    Reply("party_info", {{"owner", 1},
                         {"h", Value::List({{{"hid", 1}, {"x", 50}, {"y", 50}, {"mid", 1}, {"status", 1}},
                                            {{"hid", 30}, {"x", 52}, {"y", 50}, {"mid", 1}, {"status", 1}}})}});
  }

  cParty& Module() { return Main().Module<cParty>(); }
};

TEST_F(PartyPanel, AMemberStaysKnownToTheMapWhileTheHeroKeepsHisParty) {
  ShowParty();
  EXPECT_TRUE(Module().IsHeroInParty(30));
  EXPECT_FALSE(Module().IsHeroInParty(1));
  Module().Destroy();
  EXPECT_FALSE(Module().GetPartyWindowVisible());
  // Destroy takes the window away but keeps the members while the party id holds; the id is
  // accepted as text too.
  EXPECT_TRUE(Module().IsHeroInParty("30"));
  Module().KickHero(30);
  EXPECT_FALSE(Module().IsHeroInParty(30));
}

TEST_F(PartyPanel, NoMemberStaysPassableForAHeroWithoutAParty) {
  for (const Value& partyId : {Value(0), Value()}) {
    ShowParty();
    auto& hero = Main().Module<cHero>();
    // A closed party leaves 0; a change of hero leaves no party id at all.
    partyId.Exists() ? hero.SetHeroPartyId(partyId) : hero.ClearHeroInfo();
    // An absent id must also read as zero or less, so in both rounds Destroy drops member 30.
    EXPECT_LE(hero.GetHeroPartyId(), 0);
    Module().Destroy();
    EXPECT_FALSE(Module().IsHeroInParty(30)) << partyId.ToJson().toStdString();
  }
}

}  // namespace
