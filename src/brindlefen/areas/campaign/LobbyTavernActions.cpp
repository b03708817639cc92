/*
 * Turns the lobby's campaign and adventure replies into changes of the tavern's tabs.
 * AddLobbyTavernActions pairs each action name with a plain function; when a reply comes, the
 * registered callback looks up the tavern and passes it on with the parameters. The campaign and
 * map lists go to the tavern itself, while replies for an inner tab go to the content that holds
 * it and are dropped if that content is not on the stage.
 */
#include "brindlefen/areas/campaign/LobbyTavernActions.h"

#include "brindlefen/areas/campaign/cAdventureContent.h"
#include "brindlefen/areas/campaign/cCampaignBattles.h"
#include "brindlefen/areas/campaign/cCampaignContent.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"

namespace {

// Wraps one tab in the list that the update methods loop over: Tab(2, x) gives one entry with "t"
// 2 and "p" x.
Value Tab(int tabId, const Value& params) { return Value::List({{{"t", tabId}, {"p", params}}}); }

// The tavern's campaign or adventure content, while it is on the stage.
template <class Content>
Ref<Content> OnStage(const Ref<cControlBase>& content) {
  // One null stands for both content of another type and content that is not shown, so callers
  // make a single test.
  const auto typed = content.As<Content>();
  return typed && typed->IsOnStage() ? typed : Ref<Content>();
}

void UpdateCampaignTabs(cTavern& tavern, const Value& tabs) {
  if (const auto content = OnStage<cCampaignContent>(tavern.GetCampaignContent())) content->UpdateCampaignTabs(tabs);
}

// An active of -1 leaves the player on the tab that is showing.
void UpdateAdventureTabs(cTavern& tavern, const Value& tabs, int active = -1) {
  if (const auto content = OnStage<cAdventureContent>(tavern.GetAdventureContent()))
    content->UpdateAdventureTabs(tabs, active);
}

// The handlers, each given the tavern whatever its state.
void ActionCampaignList(cMain&, cTavern& tavern, const Value& params) {
  tavern.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_CAMPAIGN, params));
}

void ActionCampaign(cMain&, cTavern& tavern, const Value& params) {
  if (const auto content = OnStage<cCampaignContent>(tavern.GetCampaignContent()))
    content->MakeCampaignTabPanel(params);
}

// The campaign's applications, also after one was started, cancelled or joined.
void ActionCampaignLobby(cMain&, cTavern& tavern, const Value& params) {
  UpdateCampaignTabs(tavern, Tab(cTavern::CAMPAIGN_TAB_ID_LOBBY, params));
}

void ActionCampaignResult(cMain&, cTavern& tavern, const Value& params) {
  UpdateCampaignTabs(tavern, Tab(cTavern::CAMPAIGN_TAB_ID_RESULT, params));
}

// Needs no tavern content, so the battles are shown even when the tavern's tabs are not on the
// stage.
void ActionCampaignBattles(cMain& main, cTavern&, const Value& params) {
  ui::ShowCentered(main, New<cCampaignBattles>(main, params));
}

void ActionAdvMaps(cMain&, cTavern& tavern, const Value& params) {
  tavern.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_ADVENTURE, params));
}

void ActionAdvActive(cMain&, cTavern& tavern, const Value& params) {
  // Names the tab twice: once to fill it and once to bring it to the front.
  UpdateAdventureTabs(tavern, Tab(cTavern::ADVENTURE_TAB_ID_ACTIVE, params), cTavern::ADVENTURE_TAB_ID_ACTIVE);
}

void ActionAdvHistory(cMain&, cTavern& tavern, const Value& params) {
  UpdateAdventureTabs(tavern, Tab(cTavern::ADVENTURE_TAB_ID_HISTORY, params));
}

void ActionAdvJoin(cMain&, cTavern&, const Value&) {}

void ActionAdvStart(cMain& main, cTavern&, const Value&) {
  cDialog::ShowDialog(main, {.text = _<cLobby>("Приключение начинается!"), .buttons = cDialog::BUTTON_OK});
}

}  // namespace

// The lobby hands the tavern's campaign and adventure replies on, whether or not the tavern is open.
void AddLobbyTavernActions(cMain& main) {
  using Handler = void (*)(cMain&, cTavern&, const Value&);
  // Four actions share ActionCampaignLobby, so their replies must all carry the parameters that
  // the applications tab is built from.
  const std::pair<const char*, Handler> actions[] = {
      {"campaign_list", &ActionCampaignList},
      {"campaign_campaign", &ActionCampaign},
      {"campaign_lobby", &ActionCampaignLobby},
      {"campaign_started", &ActionCampaignLobby},
      {"campaign_canceled", &ActionCampaignLobby},
      {"campaign_joined", &ActionCampaignLobby},
      {"campaign_result", &ActionCampaignResult},
      {"campaign_battles", &ActionCampaignBattles},
      {"adv_maps", &ActionAdvMaps},
      {"adv_active", &ActionAdvActive},
      {"adv_history", &ActionAdvHistory},
      {"adv_join", &ActionAdvJoin},
      {"adv_start", &ActionAdvStart},
  };
  cLobby& lobby = main.Module<cLobby>();
  for (const auto& [action, handler] : actions) {
    // The handler is a plain pointer copied into the callback, so the table may go when this
    // function returns. main is held by reference and must outlive the callback.
    lobby.AddAction(
        action, lobby.Weak([&main, handler](const Value& params) { handler(main, main.Module<cTavern>(), params); }));
  }
}
