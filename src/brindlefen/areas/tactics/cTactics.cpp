/*
 * Passes the Tactics arena's traffic between the account, hero and lobby modules and a single
 * cTacticHero that draws it. The constructor registers the reply handlers on the account and hero
 * modules. Payloads that open a screen go through Screens(), which makes the object when needed,
 * whereas the replies on the hero module reach it only if it exists. The command methods pack
 * their arguments under the wire's short keys and send them through the module that takes them.
 */
#include "brindlefen/areas/tactics/cTactics.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tactics/cTacticHero.h"

cTactics::cTactics(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  main.Module<cUser>().AddAction("newtactichero", Weak([this](const Value& params) { ActionNewTacticHero(params); }));
  // Any of these three ways of leaving takes the screens down, and a reply that comes while there
  // are none is dropped by the checks below.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::HeroScreens}, Weak([this] {
            if (screens_) screens_->Destroy();
          }));
  // The screens' editors send their commands through the hero module; its answers go to the screens while they exist.
  cHero& hero = main.Module<cHero>();
  // Turns a member function of the screens into a reply handler. The inner lambda copies the
  // member pointer, since it lives on in the hero module after this constructor has returned.
  const auto toScreens = [this](void (cTacticHero::*handler)(const Value&)) {
    return Weak([this, handler](const Value& params) {
      if (screens_) (*screens_.*handler)(params);
    });
  };
  hero.AddAction("tactic_saved", Weak([this] {
                   if (screens_) screens_->ActionTacticSaved();
                 }));
  hero.AddAction("tblist", toScreens(&cTacticHero::UpdateTacticBattleList));
  hero.AddAction("tactic_status", toScreens(&cTacticHero::ActionTacticStatus));
  const std::pair<const char*, int> parts[] = {{"get_tacticarmy", cTacticHero::TAB_ID_ARMY},
                                               {"get_tacticitems", cTacticHero::TAB_ID_ITEMS},
                                               {"get_tacticspells", cTacticHero::TAB_ID_SPELLS},
                                               {"get_tacticskills", cTacticHero::TAB_ID_SKILLS},
                                               {"get_tacticothers", cTacticHero::TAB_ID_OTHERS}};
  // One handler per tab, differing only in the tab number. The number is captured by value because
  // the table is gone once the constructor ends.
  for (const auto& [action, tab] : parts) {
    hero.AddAction(action, Weak([this, tab](const Value& params) {
                     if (screens_) screens_->SetTabContent(tab, params);
                   }));
  }
}

// Defined here because the header only declares cTacticHero, and screens_ is to be destroyed where
// the full type is known.
cTactics::~cTactics() = default;

void cTactics::ShowTacticHeroes(const Value& params) { Screens().ShowHeroList(params); }

void cTactics::ShowTacticHero(const Value& params) { Screens().ShowHero(params); }

void cTactics::ActionNewTacticHero(const Value& params) { Screens().ShowHeroCreator(params); }

// The reference holds only until the screens are destroyed on leaving, so callers use it at once
// and do not keep it.
cTacticHero& cTactics::Screens() {
  if (!screens_) screens_ = New<cTacticHero>(main_);
  return *screens_;
}

// Renames the fields for the wire and sends p one lower than given: 1 goes out as 0.
void cTactics::CommandGetTacticBattles(const Value& data) {
  main_.Module<cHero>().SendCommand(
      COMMAND_GET_TACTIC_BATTLES,
      {{"id", data["id"]}, {"m", data["month"]}, {"y", data["year"]}, {"p", data["p"].Number() - 1}});
}

void cTactics::CommandGetTacticHeroArmy() { main_.Module<cHero>().SendCommand(COMMAND_GET_TACTIC_HERO_ARMY); }

void cTactics::CommandGetTacticHeroItems() { main_.Module<cHero>().SendCommand(COMMAND_GET_TACTIC_HERO_ITEMS); }

void cTactics::CommandGetTacticHeroOthers() { main_.Module<cHero>().SendCommand(COMMAND_GET_TACTIC_HERO_OTHERS); }

void cTactics::CommandGetTacticHeroSkills() { main_.Module<cHero>().SendCommand(COMMAND_GET_TACTIC_HERO_SKILLS); }

void cTactics::CommandGetTacticHeroSpells() { main_.Module<cHero>().SendCommand(COMMAND_GET_TACTIC_HERO_SPELLS); }

void cTactics::CommandSetTacticHeroArmy(const Value& stacks) {
  main_.Module<cHero>().SendCommand(COMMAND_SET_TACTIC_HERO_ARMY, {{"a", stacks}});
}

void cTactics::CommandSetTacticHeroItems(const Value& items) {
  main_.Module<cHero>().SendCommand(COMMAND_SET_TACTIC_HERO_ITEMS, {{"i", items}});
}

// Others, skills and spells all travel under the same key "s", so only the command name tells them
// apart.
void cTactics::CommandSetTacticHeroOthers(const Value& spec) {
  main_.Module<cHero>().SendCommand(COMMAND_SET_TACTIC_HERO_OTHERS, {{"s", spec}});
}

void cTactics::CommandSetTacticHeroSkills(const Value& skills) {
  main_.Module<cHero>().SendCommand(COMMAND_SET_TACTIC_HERO_SKILLS, {{"s", skills}});
}

void cTactics::CommandSetTacticHeroSpells(const Value& spells) {
  main_.Module<cHero>().SendCommand(COMMAND_SET_TACTIC_HERO_SPELLS, {{"s", spells}});
}

// Goes through the account module, where the constructor also listens for newtactichero.
void cTactics::CommandCreateTacticHero(const Value& data) {
  main_.Module<cUser>().SendCommand(COMMAND_CREATE_TACTIC_HERO, data);
}

void cTactics::CommandNewTacticHero() { main_.Module<cUser>().SendCommand(COMMAND_NEW_TACTIC_HERO); }

void cTactics::CommandAddTactic(const Value& data) { main_.Module<cLobby>().SendCommand(COMMAND_ADD_TACTIC, data); }

void cTactics::CommandGetTacticStatus() { main_.Module<cLobby>().SendCommand(COMMAND_GET_TACTIC_STATUS); }

// Sends the same command as CommandGetTacticStatus, but as a poll. The tactic_status action is
// registered on the hero module, not on the lobby that sends this.
void cTactics::PollTacticStatus() { main_.Module<cLobby>().SendPoll(COMMAND_GET_TACTIC_STATUS); }
