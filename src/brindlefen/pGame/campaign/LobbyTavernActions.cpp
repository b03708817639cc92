/*
 * Registers with the lobby a handler for each campaign and adventure reply. Most handlers wrap the
 * reply's params as a tab record and pass it to the tavern or to its campaign or adventure
 * content. Updates meant for a content are dropped while that content isn't on the stage, whereas
 * the two replies that list campaigns and adventure maps go to the tavern itself.
 */
#include "brindlefen/pGame/campaign/LobbyTavernActions.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/campaign/cAdventureContent.h"
#include "brindlefen/pGame/campaign/cCampaignBattles.h"
#include "brindlefen/pGame/campaign/cCampaignContent.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/tavern/cTavern.h"

namespace {

// A list of one record, the shape that the tab updates take: Tab(2, p) gives [{t: 2, p: p}].
Value Tab(int tabId, const Value& params) { return Value::List({{{"t", tabId}, {"p", params}}}); }

// The tavern's campaign or adventure content, while it is on the stage.
template <class Content>
Ref<Content> OnStage(const Ref<cControlBase>& content) {
  // Content of another type and content that is off the stage both give an empty reference, so
  // callers need one test.
  const auto typed = content.As<Content>();
  return typed && typed->IsOnStage() ? typed : Ref<Content>();
}

void UpdateCampaignTabs(cTavern& tavern, const Value& tabs) {
  if (const auto content = OnStage<cCampaignContent>(tavern.GetCampaignContent())) content->UpdateCampaignTabs(tabs);
}

// The default of -1 names no tab; among the replies here, adv_active alone passes a tab of its
// own.
void UpdateAdventureTabs(cTavern& tavern, const Value& tabs, int active = -1) {
  if (const auto content = OnStage<cAdventureContent>(tavern.GetAdventureContent()))
    content->UpdateAdventureTabs(tabs, active);
}

}  // namespace

// The lobby hands the tavern's campaign and adventure replies on, whether or not the tavern is open.
void AddLobbyTavernActions(cMain& main) {
  cLobby& lobby = main.Module<cLobby>();
  // The handler is a plain function pointer, so the lambdas given to it can't capture and get all
  // they need as arguments. The tavern module is looked up when a reply arrives, not when the
  // action is registered.
  const auto forward = [&main, &lobby](void (*handler)(cMain&, cTavern&, const Value&)) {
    return lobby.Weak([&main, handler](const Value& params) { handler(main, main.Module<cTavern>(), params); });
  };
  lobby.AddTavernAction("campaign_list", forward([](cMain&, cTavern& t, const Value& p) {
                          t.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_CAMPAIGN, p));
                        }));
  lobby.AddTavernAction("campaign_campaign", forward([](cMain&, cTavern& t, const Value& p) {
                          if (const auto content = OnStage<cCampaignContent>(t.GetCampaignContent()))
                            content->MakeCampaignTabPanel(p);
                        }));
  // All four replies carry the state of the same lobby tab, so they share one handler.
  for (const char* action : {"campaign_lobby", "campaign_started", "campaign_canceled", "campaign_joined"}) {
    lobby.AddTavernAction(action, forward([](cMain&, cTavern& t, const Value& p) {
                            UpdateCampaignTabs(t, Tab(cTavern::CAMPAIGN_TAB_ID_LOBBY, p));
                          }));
  }
  lobby.AddTavernAction("campaign_result", forward([](cMain&, cTavern& t, const Value& p) {
                          UpdateCampaignTabs(t, Tab(cTavern::CAMPAIGN_TAB_ID_RESULT, p));
                        }));
  // Opens a window of its own, so it doesn't depend on what the tavern shows.
  lobby.AddTavernAction("campaign_battles", forward([](cMain& main, cTavern&, const Value& p) {
                          ui::ShowCentered(main, New<cCampaignBattles>(main, p));
                        }));
  lobby.AddTavernAction("adv_maps", forward([](cMain&, cTavern& t, const Value& p) {
                          t.UpdateTabs(Tab(cTavern::TAVERN_TAB_ID_ADVENTURE, p));
                        }));
  lobby.AddTavernAction("adv_active", forward([](cMain&, cTavern& t, const Value& p) {
                          UpdateAdventureTabs(t, Tab(cTavern::ADVENTURE_TAB_ID_ACTIVE, p),
                                              cTavern::ADVENTURE_TAB_ID_ACTIVE);
                        }));
  lobby.AddTavernAction("adv_history", forward([](cMain&, cTavern& t, const Value& p) {
                          UpdateAdventureTabs(t, Tab(cTavern::ADVENTURE_TAB_ID_HISTORY, p));
                        }));
  lobby.AddTavernAction("adv_join", [] {});
  lobby.AddTavernAction("adv_start", lobby.Weak([&main, &lobby] {
    cDialog::ShowDialog(main, {.text = _(&lobby, "Приключение начинается!"), .buttons = cDialog::BUTTON_OK});
  }));
}
