/*
 * Holds the command names as they go to the server, and declares one sending function for each.
 * Callers need only the main object and the command's data, and do not touch the lobby themselves.
 */
#pragma once

#include "brindlefen/cMain.h"
#include "platform/base/Value.h"

// The campaigns' and adventures' commands, which the server takes on the lobby's module.
namespace campaign {

// The server matches the text, so a constant can be renamed here alone, but its string cannot be
// changed alone.
constexpr auto COMMAND_ADV_ACTIVE = "AdvActive";
constexpr auto COMMAND_ADV_ADD = "AdvAdd";
constexpr auto COMMAND_ADV_HISTORY = "AdvHistory";
constexpr auto COMMAND_ADV_JOIN = "AdvJoin";
// A campaign fetch has Get in its text but not in its constant; the adventures' fetches have it in
// neither.
constexpr auto COMMAND_CAMPAIGN_BATTLES = "GetCampaignBattles";
constexpr auto COMMAND_CAMPAIGN_CAMPAIGN = "GetCampaign";
constexpr auto COMMAND_CAMPAIGN_CANCEL = "CampaignCancel";
constexpr auto COMMAND_CAMPAIGN_JOIN = "CampaignJoin";
constexpr auto COMMAND_CAMPAIGN_LOBBY = "GetCampaignLobby";
constexpr auto COMMAND_CAMPAIGN_RESULT = "GetCampaignResult";
constexpr auto COMMAND_CAMPAIGN_START = "CampaignStart";
constexpr auto COMMAND_CAMPAIGN_TRAINIG = "CampaignTraining";

void CommandAdvActive(cMain& main);
void CommandAdvAdd(cMain& main, const Value& data);
void CommandAdvHistory(cMain& main, const Value& data);
void CommandAdvJoin(cMain& main, const Value& data);
void CommandCampaignCancel(cMain& main, const Value& data);
void CommandCampaignJoin(cMain& main, const Value& data);
void CommandCampaignStart(cMain& main, const Value& data);
void CommandCampaignTraining(cMain& main, const Value& data);
void CommandGetCampaign(cMain& main, const Value& data);
void CommandGetCampaignBattles(cMain& main, const Value& data);
void CommandGetCampaignLobby(cMain& main, const Value& data);
void CommandGetCampaignResult(cMain& main, const Value& data);

}  // namespace campaign
