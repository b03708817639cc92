#pragma once

#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/cModuleBase.h"

class cControlBase;

// The party panel: the members of the hero's party, where they are and how far. It also tells the map which other
// heroes are members, so that they neither block the way nor count as targets.
class cParty : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_PARTY;
  static constexpr double REFRESH_INTERVAL = 60, WIDTH = 200, TITLE_HEIGHT = 32;

  cParty(cMain& main, QString moduleId);

  // Rebuilds the panel from a `party_info`, which the server sends to the hero module.
  void ActionShowPartyList(const Value& params);
  // Without a value the panel's own visibility is stored.
  void Destroy(std::optional<bool> containerVisible = {});
  void SetContentVisible();
  void KickHero(const Value& id);
  bool IsHeroInParty(const Value& id) const;
  bool GetPartyWindowVisible() const;

  // The party panel's commands, which the server takes on the hero module.
  static constexpr auto COMMAND_PARTY_DISMISS = "PartyDismiss";
  static constexpr auto COMMAND_PARTY_EXIT = "PartyExit";
  static constexpr auto COMMAND_PARTY_KICK = "PartyKick";
  void CommandPartyDismiss();
  void CommandPartyExit();
  void CommandPartyKick(const Value& heroId);

 private:
  void TogglePanel();
  Ref<cControlBase> MakeTitleBar();
  Ref<cControlBase> MakeMemberRow(const Value& row, int distance);
  void PlaceList();
  void StorePlace(bool containerVisible) const;
  void Leave();
  // What every way of taking the panel down does.
  void TearDown();

  cTimer::Entry refresh_;
  WeakRef<cControlBase> panel_;
  WeakRef<cControlBase> list_;
  WeakRef<cControlBase> titleBar_;
  Value owner_ = 0;
  Value heroId_;
};
