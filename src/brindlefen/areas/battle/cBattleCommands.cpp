// The module's commands, its turn clock and its polling.

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/areas/battle/cBattlePanel.h"
#include "brindlefen/areas/battle/cBattleScene.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cTimer.h"

using namespace battle;

namespace {

// Sends the player's commands and, on a tick each second, counts down the turn and decides whether
// to poll. Commands of a turn and polls lock the cursor; the answer comes back as a batch, whose
// last step, FinishBatch in cBattle.cpp, unlocks it and clears isRequest_. Two counters drive the
// polling: turnTimeLeft_, set by the server, and timeToNextRequest_, which spaces the requests. In
// a demo the commands go to demo_ and the clock does not start.
constexpr auto COMMAND_INIT = "Init", COMMAND_READY = "Ready", COMMAND_TURN = "Turn", COMMAND_GET = "G";

// In seconds.
constexpr int MAKE_REQUEST_DELAY = 5;
// The clock may run this far below zero before the server is asked why no new turn has come.
constexpr int OVERDUE = -5;
constexpr double DEMO_ANSWER_DELAY = 0.1;

}  // namespace

void cBattle::CommandInit(bool fromStart) {
  if (battleId_ > 0) SendCommand(COMMAND_INIT, {{"id", battleId_}, {"fs", fromStart}});
}

// Reports the head cell of each of the player's own stacks, leaving out arrow towers.
void cBattle::CommandReady() {
  if (GetMyHeroPlace() == -1) return;
  const Value stacks = Value::List();
  for (const auto& [id, figure] : scene_->units.figures) {
    if (GetUnitInfo(id)["owner"] != GetMyHeroPlace() || figure->IsArrowTower()) continue;
    const hex::Cell head = figure->GetHeadPosition();
    stacks.Push({{"id", id}, {"row", head.row}, {"col", head.col}});
  }
  // Disabled before sending, because the demo answers within the call. HandleError enables it
  // again if the server refuses the placement.
  if (const auto menu = GetBattleMenu()) menu->SetButtonDisabled(cBattleMenu::BATTLE_MENU_BUTTON_END_TACTIC);
  if (IsDemo()) return demo_->CommandTurn(COMMAND_READY, stacks);
  SendCommand(COMMAND_READY, {{"id", battleId_}, {"u", stacks}, {"t", cGameOptions::GetOption("bf", "tactic")}});
}

void cBattle::CommandCast(int spellId) {
  // The targets are gathered before the chosen spell is cleared; waiting and defending need none
  // and clear it first.
  CommandTurn("Cast", {{"hid", GetTurnOwnerUserId()}, {"sid", spellId}, {"p", GetSpellTargets()}});
  ClearChoosedSpell();
}

void cBattle::CommandWait() {
  ClearChoosedSpell();
  CommandTurn("Wait", {{"id", GetTurnOwnerUnitId()}});
}

void cBattle::CommandDefend() {
  ClearChoosedSpell();
  CommandTurn("Def", {{"id", GetTurnOwnerUnitId()}});
}

void cBattle::CommandTurn(const QString& method, const Value& params) {
  scene_->Field().RemoveAllOutlines();
  main_.GetCursor()->Lock();
  if (IsDemo()) {
    // The demo hands over its batch before its call returns, so the short delay keeps playback out
    // of the player's click. Bound to the scene, the call lapses if the battle closes first.
    const Callback<> ask = scene_->Weak([demo = demo_, method, params] { demo->CommandTurn(method, params); });
    return cTimer::addFunction({.interval = DEMO_ANSWER_DELAY, .func = ask, .delay = 1}).Detach();
  }
  // Puts off the regular poll, as the command's own answer is expected to bring the news.
  timeToNextRequest_ = MAKE_REQUEST_DELAY;
  SendCommand(COMMAND_TURN, {{"id", battleId_}, {"method", method}, {"list", params}});
}

void cBattle::CommandGet(const char* reason) {
  main_.Log(reason);
  timeToNextRequest_ = MAKE_REQUEST_DELAY;
  isRequest_ = true;
  main_.GetCursor()->Lock();
  SendCommand(COMMAND_GET, {{"id", battleId_}, {"turn", turnNumberForGet_}});
}

void cBattle::ActionSetTurnTimeleft(const Value& params) {
  turnTimeLeft_ = params["tl"].Int();
  TimerStart();
}

void cBattle::TimerStart() {
  // A running timer is left alone, so the repeated calls from Play and FinishBatch do not stretch
  // the current second.
  if (GetBattleState() == PLAY_MODE_FINISHED_PARTY || IsDemo() || turnTimer_.IsRunning()) return;
  // A reply that was under way when the battle closed must not set it polling again.
  const bool isClosed = battleId_ == 0 && !scene_->bf;
  const bool hasLostScreen = scene_->battleWindow && !scene_->bf;
  if (isClosed || hasLostScreen) return;
  main_.Log("\tstart timer");
  turnTimer_.Start(1000, Weak([this] { OnTimerTick(); }));
}

void cBattle::TimerStop() {
  main_.Log("\tstop timer");
  turnTimer_.Stop();
}

// Resets the playback queue as well as stopping the clock; TimerStop leaves the queue playing.
void cBattle::DestroyTimer() {
  main_.Log("\tdestroy Play timer");
  turnQueue_.Reset();
  main_.Log("\tdestroy timer");
  turnTimer_.Stop();
}

void cBattle::OnTimerTick() {
  if (GetBattleState() == PLAY_MODE_FINISHED_PARTY) TimerStop();
  UpdateTurnTimeLeft(1);

  const bool hasClock =
      turnTimeLeft_ != TURN_TIME_LEFT_FOR_HUNT_1x1 && turnTimeLeft_ != 3 * TURN_TIME_LEFT_FOR_HUNT_1x1;
  // A pause holds back polling but not the countdown above. In a battle without a clock, a player
  // who has a place never polls.
  if (IsPause() || (!hasClock && GetMyHeroPlace() != -1)) return;
  --timeToNextRequest_;
  if (turnQueue_.IsTurnPlaying() || isRequest_) return;
  // With 2 seconds left, the seventh tick reaches -5 and asks at once. Starting again from 0
  // leaves five more ticks before the next such request, unless "a15" brings a new time.
  if (turnTimeLeft_ <= OVERDUE) {
    turnTimeLeft_ = 0;
    CommandGet("\tПропуск хода - идем на сервер вне очереди...");
  } else if (timeToNextRequest_ <= 0 && IsWaitingForOthers()) {
    CommandGet("\tРегулярный запрос на сервер...");
  }
}

void cBattle::UpdateTurnTimeLeft(int seconds) {
  // At -5 one more tick gives -6, where counting stops while the value still counts as overdue.
  // The marks for no clock lie below that too, so they are neither changed nor shown.
  if (GetBattleState() == PLAY_MODE_FINISHED_PARTY || turnTimeLeft_ < OVERDUE) return;
  turnTimeLeft_ -= seconds;
  if (scene_->controlsWindow) scene_->controlsWindow->ShowTimeLeft(turnTimeLeft_);
}

// Tells whether the next news depends on someone else: during placement once the player is ready
// or only watching, in play while another place has the turn, and throughout an opened party.
bool cBattle::IsWaitingForOthers() const {
  switch (GetBattleState()) {
    case PLAY_MODE_WAITING_PARTY:
      return GetHeroStatus() == HERO_STATUS_READY || GetHeroStatus() == HERO_STATUS_VIEWER;
    case PLAY_MODE_NORMAL_PARTY:
      return GetMyHeroPlace() != GetTurnOwnerUserId();
    default:
      return GetBattleState() == PLAY_MODE_OPENED_PARTY;
  }
}
