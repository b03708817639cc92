#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/tavern/cTavern.h"

namespace {

Value Tab(int tabId, const Value& params) { return Value::List({{{"t", tabId}, {"p", params}}}); }

}  // namespace

// The lobby hands the tavern's campaign and adventure replies on, whether or not the tavern is open.
void cLobby::EnumerateTavernActions() {
  const auto forward = [this](void (*handler)(cTavern&, const Value&)) {
    return Weak([this, handler](const Value& params) { handler(main_.Module<cTavern>(), params); });
  };
  AddAction("campaign_list",
            forward([](cTavern& t, const Value& p) { t.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_CAMPAIGN, p)); }));
  AddAction("campaign_campaign", forward([](cTavern& t, const Value& p) { t.MakeCampaignTabPanel(p); }));
  for (const char* action : {"campaign_lobby", "campaign_started", "campaign_canceled", "campaign_joined"}) {
    AddAction(action, forward([](cTavern& t, const Value& p) {
                t.UpdateCampaignTabs(Tab(cTavern::CAMPAIGN_TAB_ID_LOBBY, p));
              }));
  }
  AddAction("campaign_result",
            forward([](cTavern& t, const Value& p) { t.UpdateCampaignTabs(Tab(cTavern::CAMPAIGN_TAB_ID_RESULT, p)); }));
  AddAction("campaign_battles", forward([](cTavern& t, const Value& p) { t.ShowCampaignBattles(p); }));
  AddAction("adv_maps",
            forward([](cTavern& t, const Value& p) { t.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_ADVENTURE, p)); }));
  AddAction("adv_active", forward([](cTavern& t, const Value& p) {
              t.UpdateAdventureTabs(Tab(cTavern::ADVENTURE_TAB_ID_ACTIVE, p), cTavern::ADVENTURE_TAB_ID_ACTIVE);
            }));
  AddAction("adv_history", forward([](cTavern& t, const Value& p) {
              t.UpdateAdventureTabs(Tab(cTavern::ADVENTURE_TAB_ID_HISTORY, p));
            }));
  AddAction("adv_join", [] {});
  AddAction("adv_start", Weak([this] {
              cDialog::ShowDialog(main_, {.text = _(this, "Приключение начинается!"), .buttons = cDialog::BUTTON_OK});
            }));
}
