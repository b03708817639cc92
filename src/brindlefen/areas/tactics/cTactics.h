#pragma once

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/pWire/cModuleBase.h"

class cTacticHero;

// The Tactics arena's module. It sends nothing of its own: the account hands it the arena's payloads through the
// screens that it implements, and it takes its editors' answers on the hero module. It holds the arena's screens.
class cTactics : public cModuleBase, public cUser::TacticsScreens {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TACTICS;

  cTactics(cMain& main, QString moduleId);
  ~cTactics() override;

  void ShowTacticHeroes(const Value& params) override;
  void ShowTacticHero(const Value& params) override;
  // The account's answer to the creation of a Tactics hero.
  void ActionNewTacticHero(const Value& params);

 private:
  // Made on the first Tactics payload.
  cTacticHero& Screens();

  Ref<cTacticHero> screens_;
};
