/*
 * Builds the siege tab directly from one set of parameters and checks that none of its direct
 * children reaches below the panel's height.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/fortress/SiegeTab.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "tests/support/ClientTest.h"

namespace {

class SiegeTabTest : public ClientTest {
 protected:
  SiegeTabTest() : ClientTest({.start = "map"}) {}
};

// The fullest tab: a running siege with the hero's button, and both tables.
TEST_F(SiegeTabTest, TheFullestTabFitsItsPanel) {
  const Value params{{"f", {{"fid", 3}}},
                     {"siege", {{"tstart", 1699999000}, {"tfinish", 1700002600}, {"siege_id", 31}}},
                     {"fstate", cFortress::FORTRESS_STATE_UNDER_SIEGE},
                     {"hstate", cFortress::SIEGE_HERO_STATUS_ATTACKER},
                     {"clans", Value::List({{{"clan_id", 8}, {"type", 2}, {"status", 1}},
                                            {{"clan_id", 7}, {"type", 0}, {"status", 1}}})}};
  const auto tab = MakeSiegeInfo(Main(), params);
  // An empty tab would pass the loop without a single check.
  ASSERT_GT(tab->ChildCount(), 0);
  for (int index = 0; index < tab->ChildCount(); ++index) {
    // Bottom is measured within the tab, so it can be held against the tab height directly.
    EXPECT_LE(tab->ChildAt(index)->Bottom(), cFortress::tabHeight) << "child " << index;
  }
}

}  // namespace
