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

  // The tactics screens' commands, which the server takes on the hero module.
  static constexpr auto COMMAND_GET_TACTIC_BATTLES = "GetTacticBattles";
  static constexpr auto COMMAND_GET_TACTIC_HERO_ARMY = "GetTacticHeroArmy";
  static constexpr auto COMMAND_GET_TACTIC_HERO_ITEMS = "GetTacticHeroItems";
  static constexpr auto COMMAND_GET_TACTIC_HERO_OTHERS = "GetTacticHeroOthers";
  static constexpr auto COMMAND_GET_TACTIC_HERO_SKILLS = "GetTacticHeroSkills";
  static constexpr auto COMMAND_GET_TACTIC_HERO_SPELLS = "GetTacticHeroSpells";
  static constexpr auto COMMAND_SET_TACTIC_HERO_ARMY = "SetTacticHeroArmy";
  static constexpr auto COMMAND_SET_TACTIC_HERO_ITEMS = "SetTacticHeroItems";
  static constexpr auto COMMAND_SET_TACTIC_HERO_OTHERS = "SetTacticHeroOthers";
  static constexpr auto COMMAND_SET_TACTIC_HERO_SKILLS = "SetTacticHeroSkills";
  static constexpr auto COMMAND_SET_TACTIC_HERO_SPELLS = "SetTacticHeroSpells";
  void CommandGetTacticBattles(const Value& data);
  void CommandGetTacticHeroArmy();
  void CommandGetTacticHeroItems();
  void CommandGetTacticHeroOthers();
  void CommandGetTacticHeroSkills();
  void CommandGetTacticHeroSpells();
  void CommandSetTacticHeroArmy(const Value& stacks);
  void CommandSetTacticHeroItems(const Value& items);
  void CommandSetTacticHeroOthers(const Value& spec);
  void CommandSetTacticHeroSkills(const Value& skills);
  void CommandSetTacticHeroSpells(const Value& spells);

  // The Tactics screens' commands, which the server takes on the account's and the lobby's modules.
  static constexpr auto COMMAND_ADD_TACTIC = "AddTactic";
  static constexpr auto COMMAND_CREATE_TACTIC_HERO = "CreateTacticHero";
  static constexpr auto COMMAND_GET_TACTIC_STATUS = "TacticStatus";
  static constexpr auto COMMAND_NEW_TACTIC_HERO = "NewTacticHero";
  void CommandCreateTacticHero(const Value& data);
  void CommandNewTacticHero();
  void CommandAddTactic(const Value& data);
  void CommandGetTacticStatus();
  void PollTacticStatus();

 private:
  // Made on the first Tactics payload.
  cTacticHero& Screens();

  Ref<cTacticHero> screens_;
};
