#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/campaign/cAdventureContent.h"
#include "brindlefen/pGame/campaign/cCampaignBattles.h"
#include "brindlefen/pGame/campaign/cCampaignContent.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/tavern/cTavern.h"

namespace {

Value Tab(int tabId, const Value& params) { return Value::List({{{"t", tabId}, {"p", params}}}); }

// The tavern's campaign or adventure content, while it is on the stage.
template <class Content>
Ref<Content> OnStage(const Ref<cControlBase>& content) {
  const auto typed = content.As<Content>();
  return typed && typed->IsOnStage() ? typed : Ref<Content>();
}

void UpdateCampaignTabs(cTavern& tavern, const Value& tabs) {
  if (const auto content = OnStage<cCampaignContent>(tavern.GetCampaignContent())) content->UpdateCampaignTabs(tabs);
}

void UpdateAdventureTabs(cTavern& tavern, const Value& tabs, int active = -1) {
  if (const auto content = OnStage<cAdventureContent>(tavern.GetAdventureContent()))
    content->UpdateAdventureTabs(tabs, active);
}

}  // namespace

// The lobby hands the tavern's campaign and adventure replies on, whether or not the tavern is open.
void cLobby::EnumerateTavernActions() {
  const auto forward = [this](void (*handler)(cMain&, cTavern&, const Value&)) {
    return Weak([this, handler](const Value& params) { handler(main_, main_.Module<cTavern>(), params); });
  };
  AddAction("campaign_list",
            forward([](cMain&, cTavern& t, const Value& p) { t.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_CAMPAIGN, p)); }));
  AddAction("campaign_campaign", forward([](cMain&, cTavern& t, const Value& p) {
              if (const auto content = OnStage<cCampaignContent>(t.GetCampaignContent()))
                content->MakeCampaignTabPanel(p);
            }));
  for (const char* action : {"campaign_lobby", "campaign_started", "campaign_canceled", "campaign_joined"}) {
    AddAction(action, forward([](cMain&, cTavern& t, const Value& p) {
                UpdateCampaignTabs(t, Tab(cTavern::CAMPAIGN_TAB_ID_LOBBY, p));
              }));
  }
  AddAction("campaign_result", forward([](cMain&, cTavern& t, const Value& p) {
              UpdateCampaignTabs(t, Tab(cTavern::CAMPAIGN_TAB_ID_RESULT, p));
            }));
  AddAction("campaign_battles", forward([](cMain& main, cTavern&, const Value& p) {
              ui::ShowCentered(main, New<cCampaignBattles>(main, p));
            }));
  AddAction("adv_maps", forward([](cMain&, cTavern& t, const Value& p) {
              t.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_ADVENTURE, p));
            }));
  AddAction("adv_active", forward([](cMain&, cTavern& t, const Value& p) {
              UpdateAdventureTabs(t, Tab(cTavern::ADVENTURE_TAB_ID_ACTIVE, p), cTavern::ADVENTURE_TAB_ID_ACTIVE);
            }));
  AddAction("adv_history", forward([](cMain&, cTavern& t, const Value& p) {
              UpdateAdventureTabs(t, Tab(cTavern::ADVENTURE_TAB_ID_HISTORY, p));
            }));
  AddAction("adv_join", [] {});
  AddAction("adv_start", Weak([this] {
              cDialog::ShowDialog(main_, {.text = _(this, "Приключение начинается!"), .buttons = cDialog::BUTTON_OK});
            }));
}
