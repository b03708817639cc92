/*
 * Opens and closes the world map, sends its requests and hands the server's answers and errors to
 * the view and the other modules. ActionInit builds the view and asks for the first window; until
 * that arrives mapInfo_ is empty, and polling and quest targets do nothing. Whether land_ is there
 * tells the handlers if the map is open, and CloseMap is the common way out, for leaving, for a
 * battle and for a new entry. Many commands stay silent while a distant piece of the map is being
 * viewed.
 */
#include "brindlefen/areas/map/cMap.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/areas/fortress/cMine.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMiniMap.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cError.h"

using namespace world;

namespace {

constexpr int ERROR_MAP_HERO_IS_NOT_CHOOSED = 4002;
constexpr int ERROR_MAP_WRONG_REGION_COORDINATES = 4004;
constexpr int ERROR_MAP_HERO_IS_MOVE_NOW = 4005;
constexpr int ERROR_MAP_OBJECT_IS_AVAILABLE_FOR_HERO = 4017;

Value WindowKeys(Cell topLeft) { return {{"w", LAND_WIDTH}, {"h", LAND_HEIGHT}, {"x", topLeft.x}, {"y", topLeft.y}}; }

}  // namespace

cMap::cMap(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::EnterGame},
          Weak([this] { CloseMap(); }));
  main.Links().Register(link_kind::QUEST_TARGET, Weak([this](const Value& target) { ShowQuestTarget(target); }));
  main_.Module<cChat>().mapReplicaSaid.Listen(
      Weak([this](const QString& sender, const Markup& html) { AddMessage(sender, html); }));
}

cMap::~cMap() = default;

// Handlers added with plain AddAction get neither the lifting of the cover nor the test for an
// open map, and have to see to both themselves, as ActionDummy does for the cover. Both kinds of
// battle start share one handler.
void cMap::EnumerateActions() {
  AddAction("all", Weak([this](const Value& params) { ActionAll(params); }));
  AddAction("move", &cMap::ActionStartMove);
  AddMapAction("stop", &cMap::ActionStopMove);
  AddAction("edges", &cMap::ActionGetEdges);
  AddAction("pve", &cMap::ActionStartPve);
  AddAction("pvp", &cMap::ActionStartPve);
  AddMapAction("oinfo", &cMap::ActionGetInfo);
  AddMapAction("npcinfo", &cMap::ActionGetNPCInfo);
  AddMapAction("take", &cMap::ActionTake);
  AddMapAction("mpup", &cMap::ActionManaUp);
  AddMapAction("dialog", &cMap::ActionDialog);
  AddMapAction("trade", &cMap::ActionTradingPost);
  AddMapAction("fortress", &cMap::ActionFortress);
  AddMapAction("mine", &cMap::ActionMine);
  AddAction("dummy", &cMap::ActionDummy);
}

// An action that ends the waiting, and means nothing while the map is closed.
void cMap::AddMapAction(const char* id, Handler handler) {
  AddAction(id, Weak([this, handler](const Value& params) {
              HideCover();
              if (land_) (this->*handler)(params);
            }));
}

void cMap::ActionInit(const Value& params) {
  // A second entry starts from nothing: the old view, queue and figures go before the new hero's
  // data is read.
  CloseMap();
  mapInfo_ = {};
  const cHero& hero = main_.Module<cHero>();
  // Built in the same form as ObjectInfo::id, kind and server id, so that the hero's own record
  // can be recognised by it.
  currentHeroId_ = QString("%1_%2").arg(MAP_OBJECT_TYPE_HERO).arg(hero.GetHeroId());
  currentHeroFraction_ = hero.GetHeroFractionId();
  pointers_ = cGameData::GetPointersDataForObjects(currentHeroFraction_);
  land_ = main_.GetMapSprite()->AddChild(New<cLand>(main_, *this));

  // Puts the hero in the middle: at 100_60 the window starts at 88_49. Near the map's top left
  // corner it may be negative. It is kept for OfferRetry, which may have to ask for the same
  // window again.
  entryWindow_ = Cell::Of(params["h"]) - WINDOW_CENTER;
  CommandGetAll(entryWindow_);
  cTutorial& adviser = main_.Module<cMenu>().GetTutorial();
  adviser.ShowTutorial();
  adviser.Show();
}

void cMap::CloseMap() {
  // The queue is emptied before anything is destroyed, so that no waiting update starts on a map
  // that is going away. Each part is tested first, so closing a map that isn't open does no harm.
  actionsQueue_.clear();
  actionsQueueIsWorked_ = false;
  RemoveTimerFunctionUpdateDynamic();
  if (miniMap_) {
    // The place has to be stored while the minimap still exists.
    miniMap_->StorePlace();
    miniMap_->Destroy();
  }
  // The view goes first, and with it whatever still waits for a figure.
  if (land_) land_->Destroy();
  RemoveAllObjectsFromStage();
  currentHero_ = nullptr;
  PublishWalking();
}

void cMap::ShowCover() {
  // Requests that SendForWindow would drop get no answer to lift the cover, so it isn't shown
  // while a piece is viewed.
  if (land_ && !IsInViewPieceMode()) land_->SetDisableSpriteVisible(true);
}

void cMap::HideCover() { Cover(false); }

void cMap::Cover(bool shown) {
  if (land_) land_->SetDisableSpriteVisible(shown);
}

void cMap::ToggleDevelopPanel() {
  if (miniMap_) miniMap_->ChangeDevelopPanelVisivle();
}

void cMap::AddMessage(const QString& name, const Markup& html) {
  // A speaker who has no figure here is passed over without a bubble.
  if (const auto speaker = GetObjectByName(name)) speaker->AddMessage(html);
}

void cMap::ShowQuestTarget(const Value& target) {
  // A target on another map is ignored. One for this map is remembered even without a minimap.
  if (!mapInfo_.Exists() || target["m"].Text() != mapInfo_["mid"].Text()) return;
  questTargetData_ = target;
  if (!miniMap_) return;
  miniMap_->SetMapVisible(true);
  miniMap_->SetQuestTargetVisible(true);
}

std::optional<cMap::Clan> cMap::GetControllingClan(Cell cell) const {
  const Value politic = mapInfo_["politic"];
  // The cell's key, such as "12_7", leads to a clan's index, and the index to the clan. If either
  // is missing, nobody controls the cell.
  const Value index = politic["cells"][cell.Key()];
  if (!index.Exists() || !politic["clans"][index].Exists()) return {};
  return Clan{index.Int(), politic["clans"][index]["n"].Text()};
}

void cMap::SendForWindow(const char* command, const Value& params, bool locksCursor) {
  if (IsInViewPieceMode()) return;
  const Value all = WindowKeys(GetCoordTopLeftCell());
  // The caller's entries are set last and win over the window's own keys; that is how
  // CommandGetAll asks for a window other than the present one.
  for (const auto& [key, value] : params.Entries()) all.Set(key, value);
  SendCommand(command, all, {.isNeedLockCursor = locksCursor});
}

void cMap::PollDynamic() {
  // Nothing is polled before the first full window has come, as there is no map yet for the
  // changes to apply to.
  if (mapInfo_.Exists() && !IsInViewPieceMode()) SendPoll(COMMAND_GET_DYNAMIC, WindowKeys(GetCoordTopLeftCell()));
}

void cMap::CommandGetAll(Cell topLeft) { SendForWindow(COMMAND_GET_ALL, WindowKeys(topLeft)); }

// Goes around SendForWindow, whose test would stop it when the user moves on from one viewed piece
// to the next.
void cMap::CommandViewMapPiece(Cell topLeft) { SendCommand(COMMAND_VIEW_MAP_PIECE, WindowKeys(topLeft)); }

void cMap::CommandGetInfo(const Value& id, const Value& tid, int zone) {
  // `p` is 1 while a piece is viewed, and 0 otherwise.
  SendCommand(COMMAND_GET_INFO, {{"id", id}, {"tid", tid}, {"z", zone}, {"p", int(IsInViewPieceMode())}});
}

void cMap::CommandGetNPCInfo(const Value& id) {
  SendCommand(COMMAND_GET_NPC_INFO, {{"id", id}, {"p", int(IsInViewPieceMode())}});
}

void cMap::CommandGetAIHeroInfo(const Value& id, const Value& tid, int zone) {
  SendCommand(COMMAND_GET_AIHERO_INFO, {{"id", id}, {"tid", tid}, {"z", zone}, {"p", int(IsInViewPieceMode())}});
}

void cMap::CommandMakeStamp(const Value& id) {
  if (!IsInViewPieceMode()) SendCommand(COMMAND_MAKE_STAMP, {{"id", id}});
}

void cMap::ActionStopMove(const Value& params) { DropWalkParams(params["d"].Truthy()); }

void cMap::ActionStartPve(const Value& params) {
  // The map is closed before the battle begins, so its polling and queue don't run on behind it.
  CloseMap();
  main_.Module<cUser>().StartBattle(params["bid"], true);
  main_.Module<cFortress>().Destroy();
}

void cMap::ActionGetInfo(const Value& params) { main_.GetData()->MakeObjectInfoWindow(params); }

void cMap::ActionGetNPCInfo(const Value& params) { main_.GetData()->MakeNPCInfoWindow(params); }

void cMap::ActionManaUp(const Value& params) {
  cDialog::ShowDialog(
      main_, {.text = _(this, "Запас маны героя увеличился до %0", {params["mp"]}), .buttons = cDialog::BUTTON_OK});
  DropWalkParams();
}

void cMap::ActionDialog(const Value& params) {
  // The walk ends even if the text is then not shown: with system messages off, only a dialog
  // marked `fixshow` appears.
  DropWalkParams();
  if (!cGameOptions::GetOption("settings", "systemMessages").Truthy() && !params["fixshow"].Truthy()) return;
  const QString nameKey = "dialog::name::" + params["id"].Text();
  const QString textKey = "dialog::text::" + params["id"].Text();
  const Markup title = HasCatalogueText(nameKey) ? __(nameKey) + "<br><br>" : Markup();
  cDialog::ShowDialog(main_,
                      {.text = title + (HasCatalogueText(textKey) ? __(textKey) : _(this, "Надпись неразборчива...")),
                       .width = params["w"].Or(350).Number(),
                       .height = params["h"].Or(220).Number() * (main_.IsOnMobile() ? 1.2 : 1),
                       .buttons = cDialog::BUTTON_OK,
                       .isModalFull = params["m"].Truthy()});
}

void cMap::ActionTradingPost(const Value& params) {
  main_.Module<cHero>().MakeTradingPost(params);
  DropWalkParams();
}

void cMap::ActionFortress(const Value& params) {
  DropWalkParams();
  main_.Module<cFortress>().ShowFortress(params);
}

void cMap::ActionMine(const Value& params) {
  DropWalkParams();
  main_.Module<cMine>().ShowMine(params);
}

void cMap::ActionDummy(const Value& params) {
  HideCover();
  // A missing `dwp` counts as yes; the walk goes on only if the server sends a false one.
  if (!params["dwp"].Exists() || params["dwp"].Truthy()) DropWalkParams();
}

bool cMap::HandleError(int code, const Value& details) {
  // With the map closed, a late error is reported as handled and goes no further, except for the
  // need to log in, which the base class still gets.
  if (!land_) return code != ERROR_AUTH_NEED || cModuleBase::HandleError(code, details);
  HideCover();
  switch (code) {
    case ERROR_MAP_HERO_IS_MOVE_NOW:
      CatchUpWithStep(details);
      return true;
    case ERROR_MAP_WRONG_REGION_COORDINATES:
      // Lifting the cover above is all this error needs; the walk is left as it is.
      return true;
    case ERROR_MAP_HERO_IS_NOT_CHOOSED:
      DropWalkParams(false);
      return true;
    case ERROR_MAP_OBJECT_IS_AVAILABLE_FOR_HERO:
      DropWalkParams();
      main_.GetData()->ShowGameErrorDialog(main_.GetError()->GetErrorMsg(ID, code), details["c"]);
      return true;
    case SERVER_UNAVAILABLE:
      OfferRetry();
      return true;
    default:
      DropWalkParams();
      return cModuleBase::HandleError(code, details);
  }
}

// The server is still walking the hero: his figure plays that step, and the walk goes on after it.
void cMap::CatchUpWithStep(const Value& step) {
  if (!currentHero_) return;
  // Only the cell, the step and its times come from the server; the rest of the record stays as it
  // was.
  ObjectInfo hero = currentHero_->GetParams();
  hero.SetStep(step);
  // Queued, so that it waits its turn behind updates already under way. FinishAction must run at
  // the end to let the queue go on, and it is bound to the view so that it doesn't run for a map
  // closed meanwhile.
  Enqueue(Weak([this, hero] { UpdateDynamicObjects({hero}, land_->Weak([this] { FinishAction(); })); }));
}

void cMap::OfferRetry() {
  // The walk is given up before the question is asked, whatever the answer.
  DropWalkParams(false);
  // Before the first window there is nothing to refresh, and the entry itself is tried again.
  const auto retry =
      land_->Weak([this] { mapInfo_.Exists() ? AddUpdateDynamicFunction() : CommandGetAll(entryWindow_); });
  // The retry is bound to this view, so an answer given after the map has closed starts nothing.
  cDialog::ShowDialog(main_, {.text = _(this, "Карта. Сервер временно не доступен.\nПовторить попытку?"),
                              .height = 120,
                              .isModalFull = true,
                              .OnOk = retry});
}
