/*
 * Runs the lobby: builds its window of six tabs, sends the requests that fill them and passes each
 * answer to the tab it concerns. Show creates the controls and starts the regular polling of
 * games; the actions then find their tab through a stored reference and do nothing when it is
 * absent. The window ends in one of two ways, by Close or by HandOver, which gives way to a
 * battle. Destroy stops only the polling, so both of them call CloseWindow as well.
 */
#include "brindlefen/areas/lobby/cLobby.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cKingOfHill.h"
#include "brindlefen/areas/lobby/cLobbyBattles.h"
#include "brindlefen/areas/lobby/cLobbyHall.h"
#include "brindlefen/areas/lobby/cLobbyHunt.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/areas/lobby/cTrainingTab.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cError.h"

namespace {

constexpr double CONTENT_WIDTH = 760, BODY_HEIGHT = 633;

// A null request means that opening the tab sends nothing by way of this table.
struct TabInfo {
  const char* name;
  const char* page;
  void (cLobby::*request)();
};

}  // namespace

cLobby::cLobby(cMain& main, QString moduleId)
    : cModuleBase(main, std::move(moduleId)), battleTypes_(lobby::MakeBattleTypes()) {
  // On these ways out only Destroy runs, which ends the polling; the window itself is not closed
  // here.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::EnterGame},
          Weak([this] { Destroy(); }));
  // Gives cUtils a callback that turns a battle's id and the `fs` flag into this module's observe
  // command.
  cUtils::SetBattleViewer(Weak([this](const Value& id, bool fs) { CommandObserveGame({{"id", id}, {"fs", fs}}); }));
}

cLobby::~cLobby() = default;

void cLobby::EnumerateActions() {
  AddAction("create", &cLobby::ActionCreate);
  AddAction("join", &cLobby::ActionJoin);
  AddAction("list", &cLobby::ActionList);
  AddAction("start", &cLobby::ActionStart);
  AddAction("remove", &cLobby::ActionRemove);
  AddAction("active", &cLobby::ActionListActive);
  AddAction("pve", &cLobby::ActionStartPvE);
  AddAction("training", &cLobby::ActionTraining);
  AddAction("koh_list", &cLobby::ActionKoHList);
  AddAction("koh_branches", &cLobby::ActionKoHBranches);
  AddAction("koh_branch", &cLobby::ActionKoHBranche);
}

void cLobby::ActionCreate(const Value&) {}
void cLobby::ActionJoin(const Value&) {}

// The answer may come when the hall is no longer there, so the reference is checked; the other
// actions that reach into a tab do the same.
void cLobby::ActionRemove(const Value&) {
  if (gamesSprite_) gamesSprite_->ActionRemove();
}

void cLobby::ActionListActive(const Value& params) { UpdateGamesListActive(params); }
void cLobby::ActionTraining(const Value& params) { MakeTraining(params); }

void cLobby::ActionKoHList(const Value& params) {
  if (KoHSprite_) KoHSprite_->UpdateKoHList(params);
}

void cLobby::ActionKoHBranches(const Value& params) {
  if (KoHSprite_) KoHSprite_->UpdateKoHBranches(params);
}

void cLobby::ActionKoHBranche(const Value& params) {
  if (KoHSprite_) KoHSprite_->UpdateKoHBranch(params);
}

// True means that the error was dealt with here and the base class never saw it. For other codes
// the base runs, its own result is dropped and the method gives false.
bool cLobby::HandleError(int code, const Value& details) {
  if (code == SERVER_UNAVAILABLE) {
    main_.Log(">>>>>>>>>> Лобби. Сервер временно недоступен.");
    return true;
  }
  if (code == ERROR_ADV_HERO_IS_NOT_UNDER_CONDITION || code == ERROR_TOURNEY_HERO_IS_NOT_UNDER_CONDITION) {
    main_.GetData()->ShowGameErrorDialog(main_.GetError()->GetErrorMsg(moduleId_, code), details["c"]);
    return true;
  }
  // This code only turns cancelling off and then still goes through the general handling below.
  if (code == ERROR_LOBBY_NOT_FOUNT && gamesSprite_) gamesSprite_->SetCancelEnabled(false);
  cModuleBase::HandleError(code, details);
  // A failed request must not leave the player without the create button, so it is enabled again,
  // but only while the hall is on the stage.
  if (gamesSprite_ && gamesSprite_->IsOnStage()) gamesSprite_->SetCreateEnabled(true);
  return false;
}

// Existing content is not enough: what Show returns counts as open only after the caller has put
// it into a container.
bool cLobby::IsOpen() const { return lobbySprite_ && lobbySprite_->Parent(); }

// Builds everything anew and gives the content to the caller, who has to attach it; until then
// ActionList ignores its answers. The hall is the first tab shown, so its games are requested at
// once and not left to the first tick of the timer.
Ref<cControlBase> cLobby::Show() {
  heroId_ = main_.Module<cHero>().GetHeroId();
  const auto content = New<cControlBase>(main_, {.width = CONTENT_WIDTH});
  const auto tabs = content->Add<cTabPanel>({.box = {.y = 10, .width = CONTENT_WIDTH, .height = BODY_HEIGHT},
                                             .head_height = 40,
                                             .button_width = 100,
                                             .button_border = 6,
                                             .body_border = 5});
  lobbyTabs_ = tabs;
  // The position in this table is the tab's id, which MakeTab and the TAB_ID constants use too, so
  // the order must agree with them. The tournaments have no request here because theirs belongs to
  // cTournament and is sent in the callback below; the hunt sends none.
  static const TabInfo TABS[] = {
      {"Холл", "city/lobby/hall", &cLobby::CommandGetGames},
      {"Турниры", "city/lobby/tournaments", nullptr},
      {"Царь Горы", "city/lobby/koh", &cLobby::CommandGetKoHList},
      {"Охота", "city/lobby/hunt", nullptr},
      {"Битвы", "city/lobby/active", &cLobby::CommandGetActiveGames},
      {"Тренировка", "city/lobby/training", &cLobby::CommandMakeTraining},
  };
  for (int id = 0; id < std::ssize(TABS); ++id) {
    const TabInfo& info = TABS[id];
    tabs->AddTab({.name = _(this, info.name), .callBack = Weak([this, id, info] {
                                                main_.TrackPageGoogle(info.page);
                                                if (id == TAB_ID_TOURNAMENTS)
                                                  return main_.Module<cTournament>().CommandGetActiveTournaments();
                                                if (info.request) (this->*info.request)();
                                              })});
  }
  for (int id = 0; id < std::ssize(TABS); ++id) tabs->SetTabContent(id, MakeTab(id));
  tabs->ShowTab(TAB_ID_NEW_GAME);
  ui::CancelButton(*content, Weak([this] { Close(); }), {CONTENT_WIDTH - 54, 0});
  lobbySprite_ = content;

  CommandGetGames();
  // A second Show without a Destroy between would otherwise leave two timers polling.
  timers_.clear();
  timers_.push_back(cTimer::addFunction({.interval = REQUEST_TIME, .func = Weak([this] { PollGames(); })}));
  return content;
}

// A reference is stored for the tabs that answers have to reach later. The tournaments' content
// comes from their own module, and the hunt is handed over without one. Any id not named falls to
// the training tab.
Ref<DisplayObject> cLobby::MakeTab(int tabId) {
  switch (tabId) {
    case TAB_ID_NEW_GAME: {
      const auto hall = New<cLobbyHall>(main_);
      gamesSprite_ = hall;
      return hall;
    }
    case TAB_ID_TOURNAMENTS:
      return main_.Module<cTournament>().GetContent();
    case TAB_ID_KING_OF_HILL: {
      const auto koh = New<cKingOfHill>(main_);
      KoHSprite_ = koh;
      return koh;
    }
    case TAB_ID_HUNTER:
      return New<cLobbyHunt>(main_);
    case TAB_ID_GOING_GAMES: {
      const auto battles = New<cLobbyBattles>(main_);
      activeGamesSprite_ = battles;
      return battles;
    }
    default: {
      const auto training = New<cTrainingTab>(main_);
      trainingSprite_ = training;
      return training;
    }
  }
}

void cLobby::Destroy() { timers_.clear(); }

// The tournaments run timers of their own, which Destroy does not touch, so they are stopped
// separately.
void cLobby::Close() {
  main_.Module<cTournament>().RemoveAllTimers();
  Destroy();
  CloseWindow();
}

// The city's window holds the content, and goes with it.
void cLobby::CloseWindow() {
  if (!lobbySprite_) return;
  // The parent is taken before anything is destroyed. Content that was never attached has none and
  // is destroyed by itself.
  const Ref<Container> holder = lobbySprite_->Parent();
  holder ? holder->Destroy() : lobbySprite_->Destroy();
  // With the reference cleared IsOpen gives false, and another call returns at once.
  lobbySprite_ = {};
}

void cLobby::ActionList(const Value& params) {
  if (!IsOpen() || !gamesSprite_) return;
  // Creating a game is enabled only when `s` is 0, and each list that arrives sets this afresh.
  gamesSprite_->SetCreateEnabled(params["s"] == 0);
  UpdateGamesList(params);
}

void cLobby::UpdateGamesList(const Value& params) {
  if (gamesSprite_) gamesSprite_->UpdateGamesList(params);
}

void cLobby::UpdateGamesListActive(const Value& params) {
  if (activeGamesSprite_) activeGamesSprite_->Update(params);
}

void cLobby::MakeTraining(const Value& params) {
  if (trainingSprite_) trainingSprite_->Make(params);
}

void cLobby::ActionStart(const Value& params) { HandOver(params["id"], params["fs"].Truthy()); }

// This answer's flag is fixed at false, while ActionStart takes it from `fs`.
void cLobby::ActionStartPvE(const Value& params) { HandOver(params["id"], false); }

// The polling stops and the window closes before the battle starts, so that no request for games
// is sent from the timer during it. The check leaves alone content that has not been attached.
void cLobby::HandOver(const Value& id, bool fromStart) {
  Destroy();
  if (IsOpen()) CloseWindow();
  main_.Module<cUser>().StartBattle(id, fromStart);
}
