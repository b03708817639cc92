/*
 * Routes the arena's payloads to one screens object, which is made on first use and then kept.
 * Leaving the arena destroys the screens only if a payload has already made them.
 */
#include "brindlefen/pGame/tactics/cTactics.h"

#include "brindlefen/pGame/account/cUser.h"
#include "brindlefen/pGame/tactics/cTacticHero.h"

cTactics::cTactics(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  main.Module<cUser>().AddAction("newtactichero", Weak([this](const Value& params) { ActionNewTacticHero(params); }));
  OnLeave(LeaveStep::TacticsScreens, Weak([this] {
            if (screens_) screens_->Destroy();
          }));
}

// Defined here because the header only declares cTacticHero, whose full type the Ref member may
// need on destruction.
cTactics::~cTactics() = default;

void cTactics::ShowTacticHeroes(const Value& params) { Screens().ShowHeroList(params); }

void cTactics::ShowTacticHero(const Value& params) { Screens().ShowHero(params); }

void cTactics::ActionNewTacticHero(const Value& params) { Screens().ShowHeroCreator(params); }

cTacticHero& cTactics::Screens() {
  if (!screens_) screens_ = New<cTacticHero>(main_);
  return *screens_;
}
