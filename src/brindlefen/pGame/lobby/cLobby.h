#pragma once

#include "brindlefen/cModuleBase.h"
#include "brindlefen/pUtils/cTimer.h"

// The arena lobby.
class cLobby : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_LOBBY;

  using cModuleBase::cModuleBase;

  // Builds the lobby's panel, for a window of the caller's.
  Ref<cControlBase> Show();
  void CommandObserveGame(const Value& data) { SendCommand("Observe", {{"id", data["id"]}, {"fs", data["fs"]}}); }
  // Ends the lobby's timer entries.
  void Destroy() { timers_.clear(); }

  // The tavern's campaigns and adventures, whose replies go to the tavern.
  void CommandGetCampaignList() { SendCommand("GetCampaignList"); }
  void CommandGetCampaign(const Value& data) { SendCommand("GetCampaign", data); }
  void CommandGetCampaignLobby(const Value& data) { SendCommand("GetCampaignLobby", data); }
  void CommandGetCampaignResult(const Value& data) { SendCommand("GetCampaignResult", data); }
  void CommandGetCampaignBattles(const Value& data) { SendCommand("GetCampaignBattles", data); }
  void CommandCampaignStart(const Value& data) { SendCommand("CampaignStart", data); }
  void CommandCampaignCancel(const Value& data) { SendCommand("CampaignCancel", data); }
  void CommandCampaignJoin(const Value& data) { SendCommand("CampaignJoin", data); }
  void CommandCampaignTraining(const Value& data) { SendCommand("CampaignTraining", data); }
  void CommandAdvMaps() { SendCommand("AdvMaps"); }
  void CommandAdvActive() { SendCommand("AdvActive"); }
  void CommandAdvHistory(const Value& data) { SendCommand("AdvHistory", data); }
  void CommandAdvAdd(const Value& data) { SendCommand("AdvAdd", data); }
  void CommandAdvJoin(const Value& data) { SendCommand("AdvJoin", data); }

  void EnumerateActions() override { EnumerateTavernActions(); }

 private:
  // In the campaigns' folder.
  void EnumerateTavernActions();

  std::vector<cTimer::Entry> timers_;
};
