/*
 * Sends each campaign or adventure command through the lobby's module, with the caller's data
 * passed on unchanged. No function waits for or returns an answer: replies arrive later as lobby
 * actions, which AddLobbyTavernActions hands on to the tavern's tabs.
 */
#include "brindlefen/areas/campaign/CampaignCommands.h"

#include "brindlefen/areas/lobby/cLobby.h"

namespace campaign {

// Takes no data. The adv_active reply fills the applications tab and also brings it to the front.
void CommandAdvActive(cMain& main) { main.Module<cLobby>().SendCommand(COMMAND_ADV_ACTIVE); }

void CommandAdvAdd(cMain& main, const Value& data) { main.Module<cLobby>().SendCommand(COMMAND_ADV_ADD, data); }

void CommandAdvHistory(cMain& main, const Value& data) { main.Module<cLobby>().SendCommand(COMMAND_ADV_HISTORY, data); }

void CommandAdvJoin(cMain& main, const Value& data) { main.Module<cLobby>().SendCommand(COMMAND_ADV_JOIN, data); }

void CommandCampaignCancel(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_CANCEL, data);
}

void CommandCampaignJoin(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_JOIN, data);
}

void CommandCampaignStart(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_START, data);
}

void CommandCampaignTraining(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_TRAINIG, data);
}

void CommandGetCampaign(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_CAMPAIGN, data);
}

// The campaign_battles reply opens a window of its own instead of filling a tab.
void CommandGetCampaignBattles(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_BATTLES, data);
}

// The campaign_lobby reply fills the same inner tab as those for a start, a cancel and a join.
void CommandGetCampaignLobby(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_LOBBY, data);
}

void CommandGetCampaignResult(cMain& main, const Value& data) {
  main.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_RESULT, data);
}

}  // namespace campaign
