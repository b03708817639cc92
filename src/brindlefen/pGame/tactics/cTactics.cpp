#include "brindlefen/pGame/tactics/cTactics.h"

#include "brindlefen/pGame/account/cUser.h"
#include "brindlefen/pGame/tactics/cTacticHero.h"

cTactics::cTactics(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  auto& account = main.Module<cUser>().GetHooks();
  account.showTacticHeroes = Weak([this](const Value& params) { Screens().ShowHeroList(params); });
  account.showTacticHeroCreator = Weak([this](const Value& params) { Screens().ShowHeroCreator(params); });
  account.showTacticHero = Weak([this](const Value& params) { Screens().ShowHero(params); });
  OnLeave(LeaveStep::TacticsScreens, Weak([this] {
            if (screens_) screens_->Destroy();
          }));
}

cTactics::~cTactics() = default;

cTacticHero& cTactics::Screens() {
  if (!screens_) screens_ = New<cTacticHero>(main_);
  return *screens_;
}
