#pragma once

#include "brindlefen/cModuleBase.h"

// A battle: its records, the playback of its actions and the player's commands.
class cBattle : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_BATTLE;

  using cModuleBase::cModuleBase;

  // Presses the battle menu's button for a hot key, when a battle runs and that button can be pressed.
  void PressMenuButton(int button);

  // True while a battle runs.
  bool GetBattleStatus() const;
  void SetBattleStatus(bool value);
  void SetBattleId(int id);
  void CommandInit(bool fromStart = false);
};
