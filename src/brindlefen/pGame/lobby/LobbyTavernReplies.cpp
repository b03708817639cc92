/*
 * Hands the lobby's adventure and campaign replies on to the tavern module. Most replies are
 * wrapped by Tab and passed to one of three updaters, for the main, adventure or campaign tabs,
 * with the tab's id telling the tavern which one to fill. Nothing is stored here.
 */
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/tavern/cTavern.h"

// The tavern draws what its own requests bring back through the lobby, each as one tab {t, p}.
namespace {

// The result is a list even for a single tab: an id of 2 with payload X becomes [{t: 2, p: X}].
Value Tab(int id, const Value& payload) { return Value::List({{{"t", id}, {"p", payload}}}); }

}  // namespace

void cLobby::ActionAdvMaps(const Value& params) {
  main_.Module<cTavern>().UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_ADVENTURE, params));
}

void cLobby::ActionAdvActive(const Value& params) {
  // The id goes along twice, inside the record and as a separate argument; the history reply below
  // passes only the record.
  main_.Module<cTavern>().UpdateAdventureTabs(Tab(cTavern::ADVENTURE_TAB_ID_ACTIVE, params),
                                              cTavern::ADVENTURE_TAB_ID_ACTIVE);
}

void cLobby::ActionAdvHistory(const Value& params) {
  main_.Module<cTavern>().UpdateAdventureTabs(Tab(cTavern::ADVENTURE_TAB_ID_HISTORY, params));
}

void cLobby::ActionAdvJoin(const Value&) {}

// The payload is ignored; the reply only brings up the message.
void cLobby::ActionAdvStart(const Value&) { ui::Message(main_, _(this, "Приключение начинается!")); }

void cLobby::ActionCampaignList(const Value& params) {
  main_.Module<cTavern>().UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_CAMPAIGN, params));
}

void cLobby::ActionCampaign(const Value& params) { main_.Module<cTavern>().MakeCampaignTabPanel(params); }

void cLobby::ActionCampaignLobby(const Value& params) {
  main_.Module<cTavern>().UpdateCampaignTabs(Tab(cTavern::CAMPAIGN_TAB_ID_LOBBY, params));
}

// These three replies redraw the lobby tab, so their params must have the same shape as those of
// ActionCampaignLobby.
void cLobby::ActionCampaignStarted(const Value& params) { ActionCampaignLobby(params); }
void cLobby::ActionCampaignCanceled(const Value& params) { ActionCampaignLobby(params); }
void cLobby::ActionCampaignJoined(const Value& params) { ActionCampaignLobby(params); }

void cLobby::ActionCampaignResult(const Value& params) {
  main_.Module<cTavern>().UpdateCampaignTabs(Tab(cTavern::CAMPAIGN_TAB_ID_RESULT, params));
}

void cLobby::ActionCampaignBattles(const Value& params) { main_.Module<cTavern>().ShowCampaignBattles(params); }

