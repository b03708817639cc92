/*
 * Receives the server's clan messages and turns them into windows, tab pages and notices.
 * EnumerateActions binds message names to handlers; a handler passes the params to a builder in
 * the clan namespace and, for a window that must stay single, closes the previous one and keeps a
 * weak reference to the new one. MakeClanWindow is the centre: it reloads the clan id, rights and
 * storage sizes that screens and commands read later, and picks up the header and member list that
 * replies about the own clan update. Pages go only into windows that are still there, so a late
 * reply is dropped.
 */
#include "brindlefen/areas/clan/cClan.h"

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/chat/cLogs.h"
#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/clan/cClanBanner.h"
#include "brindlefen/areas/clan/cClanHeader.h"
#include "brindlefen/areas/clan/cClanInfoWindow.h"
#include "brindlefen/areas/clan/cClanMembers.h"
#include "brindlefen/areas/clan/cClanWindow.h"
#include "brindlefen/areas/clan/cClansList.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "platform/system/HostSystem.h"

// The menu module and the link router are used right here, so both must be reachable through main
// before this module is made. A clan link asks for the info of the clan whose `id` it carries, be
// it the own clan or another.
cClan::cClan(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_CLAN, Weak([this] { CommandClanOpen(); }));
  main.Links().Register(link_kind::CLAN, Weak([this](const Value& link) { CommandClanGetInfo(link["id"]); }));
}

// Defined here because the header only forward-declares the classes behind the Ref and WeakRef
// members; in this file the included headers make them complete.
cClan::~cClan() = default;

// The strings are names on the wire and must match the server's to the letter, whatever the
// handler is called. The handlers are private and are reached through their entries here.
void cClan::EnumerateActions() {
  AddAction("noclan", &cClan::ActionNoClan);
  AddAction("clan", &cClan::ActionClanOpen);
  AddAction("create", &cClan::ActionClanCreate);
  AddAction("invite", &cClan::ActionMakeInviteWindow);
  AddAction("rejected", &cClan::ActionRejected);
  AddAction("clan_you_kicked", &cClan::ActionYouKicked);
  AddAction("clan_exit", &cClan::ActionExit);
  AddAction("clan_dismissed", &cClan::ActionDismissed);
  AddAction("emblem", &cClan::ActionSetEmblem);
  AddAction("crest", &cClan::ActionSetCrest);
  AddAction("info", &cClan::ActionSetInfo);
  AddAction("clan_info", &cClan::ActionGetClanInfo);
  AddAction("set_note", &cClan::ActionSetNote);
  AddAction("list", &cClan::ActionList);
  AddAction("levelup", &cClan::ActionLevelup);
  AddAction("store", &cClan::ActionStore);
  // The payload is a list of entries and not one record; ActionSetRole loops over it.
  AddAction("set_role", &cClan::ActionSetRole, Payload::List);
  AddAction("objects", &cClan::ActionObjects);
  AddAction("object_army", &cClan::ActionObjectArmy);
  AddAction("object_rename", &cClan::ActionObjectRename);
  AddAction("object_ranamed", &cClan::ActionObjectRenamed);
  AddAction("logs", &cClan::ActionLogs);
  AddAction("war_called", &cClan::ActionWarCalled);
  AddAction("piece_called", &cClan::ActionPieceCalled);
  AddAction("wars", &cClan::ActionWars);
  AddAction("clanwars", &cClan::ActionClanWars);
  AddAction("clanwarbattles", &cClan::ActionClanWarBattles);
  AddAction("currentrating", &cClan::ActionCurrentClanRating);
  AddAction("cash", &cClan::ActionCash);
  AddAction("cash_income", &cClan::ActionCashIncome);
  AddAction("clan_settings", &cClan::ActionClanSettings);
  AddAction("clanmap_build_list", &cClan::ActionClanMapBuildList);
  AddAction("clanmap_tp_list", &cClan::ActionClanMapTPList);
  AddAction("clanmap_effects_list", &cClan::ActionClanMapEffectsList);
  AddAction("clanmap_plant", &cClan::ActionClanMapPlant);
  AddAction("items_for_plant", &cClan::ActionItemsForPlant);
  AddAction("recipies_for_plant_slot", &cClan::ActionRecipiesForPlantSlot);
  AddAction("clanmap_trade", &cClan::ActionClanMapTradePost);
  AddAction("clanmap_trade_credits", &cClan::ActionClanMapTradeCredits);
  AddAction("clanmap_trade_requests", &cClan::ActionClanMapTradeRequests);
  AddAction("clan_object_rob", &cClan::ActionClanObjectRob);
  AddAction("clan_banner_data", &cClan::ActionClanBannerData);
  AddAction("clan_banner_saved", &cClan::ActionClanBannerDataSaved);
  AddAction("clan_banner_for_buy", &cClan::ActionClanBannerForBuy);
  // The last six names lead to handlers with empty bodies: the messages are accepted, but nothing
  // is shown or changed.
  AddAction("new_invite", &cClan::ActionNewInvite);
  AddAction("invited", &cClan::ActionInvited);
  AddAction("iam_reject", &cClan::ActionIAmRejected);
  AddAction("iam_invite", &cClan::ActionIAmInvite);
  AddAction("clan_kicked", &cClan::ActionKicked);
  AddAction("clan_object_destruct", &cClan::ActionClanObjectDestruct);
}

void cClan::CommandUploadPicture(const PickedFile& file, const QString& field) {
  // A field other than the crest's counts as the emblem: "crest" gives SetCrest, "emblem" gives
  // SetEmblem.
  const QString command = field == CREST_POST_VAR_NAME ? COMMAND_SET_CREST : COMMAND_SET_EMBLEM;
  SendFile(file, {{"m", command}, {"p", {{"cid", clanId_}}}, {"name", field}});
}

void cClan::CommandGetLog(const Value& params) {
  // The row count is set on a copy, so the params that the caller holds are not changed by it.
  const Value page = params.Copy();
  page.Set("c", 26);
  SendCommand(COMMAND_GET_LOG, page);
}

void cClan::CommandClanMapTo() {
  cHero& hero = main_.Module<cHero>();
  // Checked before the map is touched: for a hero in another status or on the move, the call ends
  // silently and nothing is sent.
  if (hero.GetHeroStatus() != cHero::HERO_STATUS_ON_MAP || hero.IsWalking()) return;
  // GetParts relies on an earlier Connect. The map is made ready first, and the command goes out
  // last.
  GetParts().map.CallOffWalk();
  GetParts().map.Cover(false);
  SendCommand(COMMAND_CLANMAP_TO);
}

void cClan::Destroy() {
  DropLeaderFlags();
  // The window may be closed already, hence the lock; the flags above are dropped either way.
  // Other clan windows, such as the treasury or the clan info window, are left open.
  if (const auto window = clanWindow_.Lock()) window->Destroy();
}

void cClan::ShowHeroMenu(const QString& name) { main_.GetData()->ShowHeroInteractionMenu(name); }

// The field is handed over by reference so that the builder can store the window in it; ActionExit
// closes the window through the same field.
void cClan::ShowOptionsWindow(const Value& member) { clan::ShowMemberOptions(*this, member, optionsWindow_); }

void cClan::Notice(const Markup& text, bool isModal) {
  cDialog::ShowDialog(main_, {.text = text, .buttons = cDialog::BUTTON_OK, .isModal = isModal});
}

// Membership.

void cClan::ActionNoClan(const Value& params) { MakeClanWindow({{"price", params["p"]}, {"dialog", params["d"]}}); }

// Here the clan's record comes under `c`. ActionNoClan passes params without `c`, and that alone
// tells MakeClanWindow the two cases apart.
void cClan::ActionClanOpen(const Value& params) { MakeClanWindow(params); }

// The reply's contents are ignored: the clan is requested anew, so its window is built by the
// usual path.
void cClan::ActionClanCreate(const Value&) { CommandClanOpen(); }

void cClan::ActionMakeInviteWindow(const Value& params) { clan::ShowInviteWindow(*this, params); }

void cClan::ActionRejected(const Value& params) { clan::ShowRejectedNotice(*this, params); }

void cClan::ActionYouKicked(const Value&) { CommandIamKicked(); }

void cClan::ActionExit(const Value&) {
  // The options window is separate from the clan window, so Destroy would leave it standing with
  // actions for a clan the hero has left.
  if (const auto window = optionsWindow_.Lock()) window->Destroy();
  Destroy();
  main_.Module<cHero>().SetHeroClanId(0);
}

void cClan::ActionDismissed(const Value&) {
  Destroy();
  main_.Module<cHero>().SetHeroClanId(0);
}

void cClan::ActionLevelup(const Value& params) {
  // Overwriting the weak reference alone would leave the old window on the screen with nothing
  // here to close it, so it is destroyed first. The treasury and property windows below follow the
  // same order.
  if (const auto window = levelupWindow_.Lock()) window->Destroy();
  levelupWindow_ = clan::ShowLevelupWindow(*this, params);
}

// The replies about the own clan change the own clan's header and rows, whichever clan was looked at last.
void cClan::ActionSetRole(const Value& params) {
  // One reply can change several rows: entries for two heroes make two SetRole calls. When the
  // member list is gone the rows are skipped, but the notice still appears.
  if (const auto members = ownMembers_.Lock()) {
    for (const Value& entry : params) members->SetRole(entry["hid"], entry["rid"]);
  }
  Notice(_(this, "Роль изменена!"));
}

// Changes the row silently, unlike a role change, and does nothing when the list is gone.
void cClan::ActionSetNote(const Value& params) {
  if (const auto members = ownMembers_.Lock()) members->SetNote(params["hid"], params["note"]);
}

void cClan::ActionSetEmblem(const Value& params) {
  if (const auto header = ownHeader_.Lock()) header->SetClanEmblem(params["i"].Text());
  Notice(_(this, "Эмблема успешно установлена"));
}

void cClan::ActionSetCrest(const Value& params) {
  if (const auto header = ownHeader_.Lock()) header->SetClanCrest(params["i"].Text());
  Notice(_(this, "Иконка успешно установлена"));
}

void cClan::ActionSetInfo(const Value&) { Notice(_(this, "Информация успешно сохранена")); }

// The clan window and the clan info window.

void cClan::MakeClanWindow(const Value& params) {
  // Also clears both leader flags, so a hero without a clan ends up with no rights, as the block
  // below is then skipped.
  Destroy();
  // Has to come before the IsCanRule calls, which take this id.
  heroId_ = main_.Module<cHero>().GetHeroId();
  const Value record = params["c"];
  // False for the params of ActionNoClan, so that id, rights and sizes are not read from a record
  // that is not there.
  const bool hasClan = record.IsRecord();
  if (hasClan) {
    clanLeader_ = clan::IsCanRule(heroId_, params["h"]);
    reallyClanLeader_ = clan::IsCanRule(heroId_, params["h"], true);
    clanId_ = record["cid"].Int();
    store_ = record["store"].Int();
    mstore_ = record["mstore"].Int();
    // The hero module keeps a clan id of its own, which has to follow this one; leaving or
    // dismissal sets it to 0.
    main_.Module<cHero>().SetHeroClanId(clanId_);
  }
  // The old list belonged to the window just closed. Without this reset the next `list` could fill
  // it instead of building one for the new window.
  clansList_ = {};
  const auto window = New<cClanWindow>(main_, *this, params, clan::TabPositions(hasClan, record["store"].Number()));
  clanWindow_ = window;
  // Taken from the own clan's window and never from the info window, so looking at another clan
  // does not redirect the updates.
  ownHeader_ = window->GetHeader();
  ownMembers_ = window->GetMembers();
}

void cClan::SetTabContent(Tab tab, const Ref<cControlBase>& content) {
  if (const auto window = clanWindow_.Lock()) window->SetTabContent(tab, content);
}

void cClan::ActionGetClanInfo(const Value& params) {
  if (const auto window = clanInfoWindow_.Lock()) window->Destroy();
  const Value own = params["oc"];
  if (own.Exists()) {
    // Each value is taken only when the reply holds it: without `cl` the flag stays, and a `cid`
    // of 0 keeps the earlier id while 12 replaces it. The stricter flag, reallyClanLeader_, is not
    // touched.
    if (own["cl"].Exists()) clanLeader_ = own["cl"].Truthy();
    if (own["cid"].Number() > 0) clanId_ = own["cid"].Int();
  }
  clanInfoWindow_ = New<cClanInfoWindow>(main_, *this, params);
}

void cClan::ActionStore(const Value& params) {
  const auto window = clanWindow_.Lock();
  // The tab is looked up first, so no page is built for a window that lacks it.
  if (window && window->HasTab(TAB_STORE)) window->SetTabContent(TAB_STORE, clan::MakeStore(*this, params));
}

void cClan::ActionList(const Value& params) {
  const auto window = clanWindow_.Lock();
  if (!window || !window->HasTab(TAB_CLANS)) return;
  // The field holds a plain control, so the list is cast back to its own type before use.
  auto list = clansList_.Lock().As<cClansList>();
  // A list still on the stage is kept and only gets new rows; one that has left it is replaced.
  if (!list || !list->IsOnStage()) {
    list = clan::MakeClansList(*this, params);
    window->SetTabContent(TAB_CLANS, list);
    clansList_ = list;
  }
  // Runs for a new list as well, with the same params it was made from.
  list->UpdateClanList(params);
}

void cClan::ActionClanSettings(const Value& params) {
  // Tested before the call because the page would otherwise be built even with no window to take
  // it; SetTabContent locks the window again.
  if (clanWindow_) SetTabContent(TAB_SETTINGS, clan::MakeSettings(*this, params));
}

// Rating and wars.

void cClan::ActionWars(const Value& params) {
  if (clanWindow_) SetTabContent(TAB_WARS, clan::MakeWarsPage(*this, params));
}

void cClan::ActionClanWars(const Value& params) {
  // This page goes to the info window, whereas ActionWars fills a tab of the own clan's window.
  if (const auto window = clanInfoWindow_.Lock()) {
    window->SetTabContent(TAB_ID_CLAN_INFO_WARS, clan::MakeClanWarsPage(*this, params));
  }
}

void cClan::ActionClanWarBattles(const Value& params) { clan::ShowWarBattles(*this, params); }

void cClan::ActionCurrentClanRating(const Value& params) { clan::ShowCurrentRating(*this, params); }

void cClan::ActionWarCalled(const Value&) { Notice(_(this, "Война объявлена!")); }

void cClan::ActionPieceCalled(const Value&) { Notice(_(this, "Мир предложен")); }

void cClan::ActionLogs(const Value& params) {
  const auto window = clanInfoWindow_.Lock();
  if (!window) return;
  auto logs = logs_.Lock();
  // The logs control is reused while it is shown, so its pager callback keeps the clan id captured
  // when it was made.
  if (!logs || !logs->IsOnStage()) {
    const Value list = params["l"];
    const Value clanId = params["id"];
    logs = New<cLogs>(main_, {.gridWidth = 700,
                              .height = 570,
                              .importantOnly = list["i"].Truthy(),
                              .PagerClick = Weak([this, clanId](int page) {
                                // The pager's numbers are one higher than the pages sent: a click
                                // on page 3 asks for `p` = 2. CommandGetLog adds the row count.
                                CommandGetLog({{"id", clanId}, {"p", page - 1}});
                              })});
    window->SetTabContent(TAB_ID_CLAN_INFO_LOG, logs);
    logs_ = logs;
  }
  logs->UpdateLogs(params);
}

// Treasury.

void cClan::ActionCash(const Value& params) {
  if (const auto window = cashWindow_.Lock()) window->Destroy();
  cashWindow_ = clan::ShowCashWindow(*this, params);
}

void cClan::ActionCashIncome(const Value& params) { clan::ShowCashIncome(*this, params); }

// Property.

void cClan::ActionObjects(const Value& params) {
  if (const auto window = objectsWindow_.Lock()) window->Destroy();
  objectsWindow_ = clan::ShowObjectsList(*this, params);
}

void cClan::ActionObjectArmy(const Value& params) {
  // The army and rename dialogs share this one field, so opening either closes the other.
  if (const auto window = objectArmyWindow_.Lock()) window->Destroy();
  objectArmyWindow_ = clan::ShowObjectArmyDialog(*this, params);
}

void cClan::ActionObjectRename(const Value& params) {
  if (const auto window = objectArmyWindow_.Lock()) window->Destroy();
  objectArmyWindow_ = clan::ShowObjectRenameDialog(*this, params);
}

void cClan::ActionObjectRenamed(const Value&) { Notice(_(this, "Объект переименован.")); }

// The clan map.

void cClan::ActionClanMapBuildList(const Value& params) { clan::ShowBuildList(*this, params); }

void cClan::ActionClanMapTPList(const Value& params) { clan::ShowTeleports(*this, params); }

void cClan::ActionClanMapEffectsList(const Value& params) { clan::ShowEffects(*this, params); }

void cClan::ActionClanObjectRob(const Value& params) { clan::ShowRobWindow(*this, params); }

// The old reference is passed in and read before the assignment replaces it, which lets the new
// factory take the old one's place. No Destroy is needed here, since the builder does the
// replacing.
void cClan::ActionClanMapPlant(const Value& params) { plantWindow_ = clan::ShowFactory(*this, params, plantWindow_); }

void cClan::ActionItemsForPlant(const Value& params) { clan::ShowPlantItems(*this, params); }

void cClan::ActionRecipiesForPlantSlot(const Value& params) { clan::ShowPlantRecipes(*this, params); }

void cClan::ActionClanMapTradePost(const Value& params) {
  // An earlier chamber goes, as an earlier factory does: its tabs would no longer be filled.
  if (const auto window = tradeWindow_.Lock()) window->Destroy();
  // Emptied first, as the builder sets it only for a chamber in order. After a damaged chamber it
  // stays empty, and replies for the tabs are dropped.
  tradeTabs_ = {};
  tradeWindow_ = clan::ShowTradeChamber(*this, params, tradeTabs_);
}

void cClan::ActionClanMapTradeCredits(const Value& params) { UpdateCreditsTab(params); }

void cClan::ActionClanMapTradeRequests(const Value& params) { UpdateRequestTab(params); }

void cClan::UpdateCreditsTab(const Value& params) {
  const auto tabs = tradeTabs_.Lock();
  // Takes the part under `data`, while the requests tab below gets the whole params.
  if (tabs && tabs->IsOnStage()) tabs->SetTabContent(TRADE_TAB_ID_CREDITS, clan::MakeCreditsTab(*this, params["data"]));
}

void cClan::UpdateRequestTab(const Value& params) {
  const auto tabs = tradeTabs_.Lock();
  if (tabs && tabs->IsOnStage()) tabs->SetTabContent(TRADE_TAB_ID_REQUESTS, clan::MakeRequestsTab(*this, params));
}

// The banner.

void cClan::ActionClanBannerData(const Value& params) {
  // Made on first need and then kept; the editor and the buy window share the one banner object.
  if (!banner_) banner_ = New<cClanBanner>(main_, *this);
  banner_->ShowEditor(params);
}

void cClan::ActionClanBannerDataSaved(const Value&) {
  // The confirmation may arrive when no banner object was made; the notice is then all that
  // happens.
  if (banner_) banner_->MarkSaved();
  Notice(_(this, "Параметры Знамени сохранены"), false);
}

void cClan::ActionClanBannerForBuy(const Value& params) {
  if (!banner_) banner_ = New<cClanBanner>(main_, *this);
  banner_->ShowBuyWindow(params);
}
