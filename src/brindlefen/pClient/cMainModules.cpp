// The end of the main object's start: its layers and its modules.

#include <QRegularExpression>

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/campaign/CampaignTabs.h"
#include "brindlefen/areas/campaign/LobbyTavernActions.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/demo/cDemo.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pClient/AreaModules.h"
#include "brindlefen/pClient/HotKeys.h"
#include "brindlefen/pClient/cCache.h"
#include "brindlefen/pClient/cStat.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/system/FrameMeter.h"
#include "platform/system/HostSystem.h"
#include "platform/system/InstanceChannel.h"

namespace {

// Both names must be the same in Send and in Listen, since a new client finds a running one by
// them.
constexpr auto INSTANCE_CHANNEL = "_BrindlefenClient";
constexpr auto INSTANCE_METHOD = "BrindlefenClientCheckMethod";

}  // namespace

// The comma fold makes the modules in the order of the type list and stores one before making the
// next. So a module's constructor and its EnumerateActions can already reach those listed before
// it, but not those after it.
template <class... Modules>
void cMain::AddModules() {
  const auto add = [this](const QString& id, const Ref<cModuleBase>& module) {
    module->EnumerateActions();
    modules_[id] = module;
  };
  (add(Modules::ID, New<Modules>(*this, Modules::ID)), ...);
}

// cStartUp needs this module while the start is still running, long before BuildLayersAndModules
// makes the others. The method also lets it do so without the template, whose body is in this
// file.
void cMain::AddCacheModule() { AddModules<cCache>(); }

// Runs once the start queue and its questions are done. The layers and modules must be built
// before the last line, because the session check is a command of cUser.
void cMain::OnFinishInit() {
  module_type = "main";
  Dispatch(FINISH);
  SetScaleMode(cGameOptions::GetOption("settings", "clientScale").Truthy());
  ApplyDebugOverride();
  // The label that showed the progress of the start is no longer needed; it is absent if no step
  // put one up.
  if (const Ref<DisplayObject> label = ChildByName("PreLoader")) label->Destroy();

  AttachKeyboard(*this);
  monitor_ = New<FrameMeter>({});
  log_->AttachTo(*monitor_);
  BuildLayersAndModules();
  Draw().AddRect({0, 0, WINDOW_WIDTH + CHAT_WIDTH, WINDOW_HEIGHT}, Fill::Solid(0x000000));

  TrackPageGoogle("main/from/" + GetProtocolType());
  Debug("Sandbox type: application, IsImagesRootRemote: " + Value(IsRemoteImagesRoot()).Text());
  IsCheckLC() ? CheckSingleInstance() : Module<cUser>().CommandCheckSession(true, true);
}

// Lets the client's own address override the configured level. "debug=3" gives "3", "debug=12"
// gives "1" because one digit is captured, and "debug=0" does not match, so the configured level
// stays.
void cMain::ApplyDebugOverride() {
  static const QRegularExpression option("debug=([1-9])");
  const QString level = option.match(Services::System().Info().ownAddress).captured(1);
  if (level.isEmpty()) return;
  Log("Переписали debug: " + level);
  SetConfigData("debug", level);
}

// The order of the AddChild calls is the stacking order, with later layers above earlier ones:
// map, main, menu, info, chat. The map and main layers start below the top strip.
void cMain::BuildLayersAndModules() {
  AddChild(mapLayer_, 0, TOP_HEIGHT);
  AddChild(mainLayer_, 0, TOP_HEIGHT);
  menuLayer_ = AddChild(New<cControlBase>(*this));
  AddChild(infoLayer_);
  dialogLayer_->SetName("dialog");
  dialogLayer_->SetClip(Rect(0, 0, WINDOW_WIDTH + CHAT_WIDTH, WINDOW_HEIGHT + TOP_HEIGHT));
  AddChild(chatLayer_);

  AddModules<cStat>();
  // From the lowest area up, so that each finds made the modules below it and registers on them; then each lower area
  // is handed what it asks of the areas above it.
  AddModules(AreaModules{});
  ConnectAreas();
  cSocial::AddActions(*this);
  if (const auto& social = cSocial::Current()) social->Connect();
  if (cUtils::IsInPage()) Module<cMenu>().SetButtonDisabled(cMenu::MENU_BUTTON_EXIT);
  if (IsOnMobile()) {
    // The menu gets callbacks instead of values, so it can ask for the key names and the menu
    // sprite when it needs them.
    mobileMenu_ = New<cMobileMenu>(
        *this, cMobileMenu::Options{.width = MOBILE_MENU_WIDTH, .height = MOBILE_MENU_HEIGHT},
        cMobileMenu::Sources{.keyNames = Weak([this] { return Module<cUser>().GetEventNames(); }),
                             .mainMenu = Weak([this] { return Module<cMenu>().GetMobileMenuSprite(); })});
    // Start widened the design size by MOBILE_MENU_WIDTH, and the menu fills that strip to the
    // right of the chat.
    AddChild(New<Container>(), WINDOW_WIDTH + CHAT_WIDTH, 0)->AddChild(mobileMenu_);
  }
  AddLobbyTavernActions(*this);
  // Passes cUtils a way to start a demo, so callers there need not know cDemo.
  cUtils::SetInnerDemo(Weak([this](const Value& params) { New<cDemo>(*this, params)->Start(); }));
}

// Hands each lower area what it asks of the areas above it.
void cMain::ConnectAreas() {
  // Runs after all area modules are made, so the order of these calls does not depend on which
  // area was built first. It also needs data_, which the LoadCatalogue step of cStartUp sets.
  cCommonItem::Connect({.itemTypes = *data_, .magnifiers = Module<cHero>()});
  Module<cMenu>().Connect({.notePad = Module<cMessageBar>(), .session = Module<cUser>()});
  Module<cMessageBar>().Connect({.account = Module<cUser>()});
  Module<cHero>().Connect({.recordPanels = Module<cHeroData>(),
                           .questPages = Module<cQuest>(),
                           .news = Module<cHong>(),
                           .chat = Module<cMessageBar>(),
                           .account = Module<cUser>(),
                           .shops = Module<cShop>(),
                           .map = Module<cMap>()});
  Module<cUser>().Connect(
      {.city = Module<cCity>(), .map = Module<cMap>(), .battle = Module<cBattle>(), .tactics = Module<cTactics>()});
  Module<cHeroData>().Connect({.clans = Module<cClan>(), .fiefs = Module<cMap>(), .matches = Module<cQuest>()});
  Module<cClan>().Connect({.auction = Module<cAuction>(), .map = Module<cMap>()});
  Module<cCity>().Connect({.arena = Module<cLobby>(), .market = Module<cShop>()});
  // The campaigns have no module of their own: the tavern's campaign and adventure tabs are their classes.
  const auto campaignTabs = New<cCampaignTabs>(*this);
  // The tabs are not in modules_, so the main object keeps them in this member, while the tavern
  // gets them by reference.
  campaignTabs_ = campaignTabs;
  Module<cTavern>().Connect({.campaigns = *campaignTabs});
}

// Uses a message as a probe: if it is delivered, another client is already listening.
void cMain::CheckSingleInstance() {
  Services::Instances().Send(INSTANCE_CHANNEL, INSTANCE_METHOD, instanceName_, Weak([this](bool isDelivered) {
                               if (isDelivered) {
                                 // The start ends with this message: no session is checked, and
                                 // this client does not begin to listen.
                                 ui::Message(*this, _(this, "Brindlefen уже запущен на этом компьютере"));
                                 return;
                               }
                               // Listening begins only after the probe has failed, so that the
                               // probe cannot be answered by this same client.
                               Services::Instances().Listen(INSTANCE_CHANNEL, INSTANCE_METHOD,
                                                            Weak([this](const QString& name) {
                                                              Log("Instance with name " + name + " try connect to me!");
                                                            }));
                               // The same call as in OnFinishInit, made here because the answer to
                               // the probe arrives later.
                               Module<cUser>().CommandCheckSession(true, true);
                             }));
}
