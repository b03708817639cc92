#include "brindlefen/pGame/account/cUser.h"
#include "tests/support/ClientTest.h"

namespace {

class AccountTest : public ClientTest {
 protected:
  AccountTest() : ClientTest({.start = "city"}) {}
};

// A step of the entry into the game whose hook no area fills would be left out, silently. The network's hooks are
// filled only inside a page, where the social tests use them.
TEST_F(AccountTest, EveryStepOfTheEntryIsFilledOnceTheModulesAreMade) {
  const cUser::Hooks& hooks = Main().Module<cUser>().GetHooks();
#define HOOK(name) std::pair(#name, static_cast<bool>(hooks.name))
  const std::pair<const char*, bool> hooksFilled[] = {
      HOOK(showCity),      HOOK(hideCity),   HOOK(showMap),          HOOK(isBattleRunning),
      HOOK(claimBattle),   HOOK(joinBattle), HOOK(showTacticHeroes), HOOK(showTacticHeroCreator),
      HOOK(showTacticHero)};
#undef HOOK
  for (const auto& [name, filled] : hooksFilled) EXPECT_TRUE(filled) << name;
}

}  // namespace
