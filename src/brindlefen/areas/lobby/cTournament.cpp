/*
 * Turns the server's tournament replies into windows and tab content, and keeps the chosen
 * tournament in the lobby tab up to date. Controls and links send commands; the answers arrive as
 * the actions bound in EnumerateActions and are passed to the view they belong to. Views are held
 * weakly, so updates for a closed one are dropped. One shared timer, branchRefresh_, repeats the
 * request for the chosen tournament until the choice, the tab or the screen goes away.
 */
#include "brindlefen/areas/lobby/cTournament.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cBranchInfoWindow.h"
#include "brindlefen/areas/lobby/cTournamentTab.h"
#include "brindlefen/areas/lobby/cTournamentsWindow.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pWire/cError.h"
#include "platform/base/Html.h"

cTournament::cTournament(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // Without this the refresh would go on sending GetBranch after the lobby screens or the session
  // are gone.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens}, Weak([this] { RemoveAllTimers(); }));
  // The button just sends the request; ActionList makes the window when the list arrives.
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_TOURNEY, Weak([this] { CommandGetList(); }));
  main.Links().Register(link_kind::TOURNAMENT_BRANCH,
                        Weak([this](const Value& link) { CommandGetBranchInfo(link["id"]); }));
}

cTournament::~cTournament() = default;

void cTournament::EnumerateActions() {
  AddAction("active", &cTournament::ActionActiveTournaments);
  AddAction("branch", &cTournament::ActionBranch);
  AddAction("info", &cTournament::ActionInfo);
  AddAction("list", &cTournament::ActionList);
  AddAction("branches", &cTournament::ActionBranches);
  AddAction("blist", &cTournament::ActionUpdateBattles);
  AddAction("disband", &cTournament::ActionDisband);
  AddAction("check_OK", &cTournament::ActionCheckOK);
}

void cTournament::ActionActiveTournaments(const Value& params) {
  // A new list drops the choice made in the old one. If the refresh went on, its next reply would
  // draw a panel for a tournament not chosen from this list.
  RemoveAllTimers();
  if (content_) content_->UpdateActive(params);
}

// A reply to a tab that is gone draws nothing, but the registration is still confirmed.
void cTournament::ActionBranch(const Value& params) {
  // Replies are ignored until GetContent has been called once. The flag is separate from content_,
  // which becomes empty again when the tab goes away.
  if (!hasHandedOutContent_) return;
  if (content_) content_->UpdateBranch(params);
  if (!params["j"].Truthy()) return;
  ui::Message(main_,
              _(this,
                "Регистрация на турнире прошла успешно.\n\nТеперь герой может подавать заявки на турнирные бои.\n"
                "Распределение заявок - \nкаждые 15 минут.")
                  .replace("\n", "<br>"),
              200);
}

void cTournament::ActionInfo(const Value& params) {
  // The old window goes first, so at most one info window made here is open; the tournaments
  // window is tracked separately and stays.
  if (infoWindow_) infoWindow_->Destroy();
  const auto window = New<cBranchInfoWindow>(main_, params);
  ui::ShowCentered(main_, window);
  infoWindow_ = window;
}

void cTournament::ActionList(const Value& params) {
  if (window_) window_->Destroy();
  const auto window = New<cTournamentsWindow>(main_, params);
  ui::ShowCentered(main_, window);
  window_ = window;
}

void cTournament::ActionBranches(const Value& params) {
  if (window_) window_->UpdateBranches(params);
}

void cTournament::ActionUpdateBattles(const Value& params) {
  if (infoWindow_) infoWindow_->UpdateBattles(params);
}

// The server's action is answered at once with the command of the same purpose, without asking the
// player.
void cTournament::ActionDisband(const Value&) { SendCommand(COMMAND_DISBAND); }

void cTournament::ActionCheckOK(const Value&) {
  ui::Message(main_, _(this, "Ваш герой удовлетворяет всем условиям турнира"));
}

// Returns true for the codes dealt with here and false for the rest, which are left to the caller.
bool cTournament::HandleError(int code, const Value& details) {
  switch (code) {
    case SERVER_UNAVAILABLE:
      // The refresh goes on while the question is open; one question is enough until it is answered.
      if (retryDialog_ && retryDialog_->IsOnStage()) return true;
      // Cancelling stops the refresh. No handler is needed for a retry, because a running timer
      // sends the next request by itself.
      retryDialog_ = cDialog::ShowDialog(
          main_, {.text = _(this, "Лобби. Сервер временно не доступен.\nПовторить попытку?").replace("\n", "<br>"),
                  .height = 120,
                  .isModalFull = true,
                  .OnCancel = Weak([this] { RemoveAllTimers(); })});
      return true;
    case ERROR_TOURNEY_HERO_IS_NOT_UNDER_CONDITION:
      main_.GetData()->ShowGameErrorDialog(main_.GetError()->GetErrorMsg(moduleId_, code), details["c"]);
      return true;
    case ERROR_TOURNEY_USER_CANT_PLAY_ON_TOURNEY:
      ui::Message(main_,
                  main_.GetError()->GetErrorMsg(moduleId_, code) + "<br><br>" + _(this, "До") + ": " +
                      Markup::Escaped(cTimer::GetDate(details["to"].Number())) + "<br>" + _(this, "Причина") + ":<br>" +
                      markup::Plain(details["r"]),
                  190);
      return true;
    default:
      return false;
  }
}

Ref<cControlBase> cTournament::GetContent() {
  // One timer serves whichever content is current, and the removal of a content stops it, so the
  // old content is removed before the new one is handed out and can start a refresh.
  if (content_ && content_->IsOnStage()) content_->Destroy();
  const auto content = New<cTournamentTab>(main_);
  content->On(Event::REMOVED_FROM_STAGE, Weak([this] { RemoveAllTimers(); }));
  content_ = content;
  hasHandedOutContent_ = true;
  return content;
}

void cTournament::RemoveAllTimers() { cTimer::removeFunction(branchRefresh_); }

void cTournament::StartBranchRefresh(const Value& tid) {
  CommandGetBranch(tid);
  // Choosing a second tournament must replace the first one's timer, or both would go on and their
  // replies would take turns in the panel.
  RemoveAllTimers();
  // An id of zero or less is asked for once, above, but not repeated.
  if (tid.Number() <= 0) return;
  branchRefresh_ = cTimer::addFunction({.interval = REFRESH_INTERVAL, .func = Weak([this, tid] { PollBranch(tid); })});
}

markup::ListBlock cTournament::MakeOpenTournamentsList(const Value& list) {
  std::vector<Value> rows = list.Items();
  // Read before the rows are moved into the lambda, as the local vector must not be relied on
  // afterwards.
  const int count = static_cast<int>(rows.size());
  // The lambda owns the rows, so it can be called after this function has returned. It makes one
  // line for an index from 0 to count - 1, numbered from 1: index 0 gives "1. ".
  return {_<cTournament>("Открытые турниры"), count, Unowned([rows = std::move(rows)](int index) {
            const Value& row = rows[static_cast<std::size_t>(index)];
            return markup::Plain(index + 1) + ". " + NameOf("tournament", row["ttype"]) + ". " +
                   _<cTournament>("Завершение") + ": " + Markup::Escaped(cTimer::GetFullTime(row["end"].Number())) +
                   ". " + _<cTournament>("Уровни") + ": " + markup::Plain(row["mi"]) + " / " +
                   markup::Plain(row["ma"]) + ". " + _<cTournament>("Героев") + ": " + markup::Plain(row["heroes"]) +
                   ". <br>";
          })};
}
