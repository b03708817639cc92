#pragma once

#include "brindlefen/pWire/cModuleBase.h"

class cTacticHero;

// The Tactics arena's module. It sends nothing of its own: the account hands it the arena's payloads, through the hooks
// that it fills when it is made, and it takes its editors' answers on the hero module. It holds the arena's screens.
class cTactics : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TACTICS;

  cTactics(cMain& main, QString moduleId);
  ~cTactics() override;

 private:
  // Made on the first Tactics payload.
  cTacticHero& Screens();

  Ref<cTacticHero> screens_;
};
