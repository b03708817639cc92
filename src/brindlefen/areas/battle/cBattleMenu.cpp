/*
 * Shows the set of buttons that fits the battle's state and turns presses into calls on the
 * battle. SetState picks the set: placement, a turn, playback, or the options button alone. The
 * buttons are made once, hidden, and are then only shown, hidden, enabled or disabled. Ending the
 * placement and leaving the battle go through a question first, and the menu keeps hold of it so
 * that it can be closed along with the menu.
 */
#include "brindlefen/areas/battle/cBattleMenu.h"

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

using namespace battle;

namespace {

// Names the button and also keys its pointer hint, for reading and for writing back, so the uses
// must stay the same.
constexpr auto PLACEMENT_BUTTON_NAME = "tactic";

// Buttons may share an x because they belong to sets that are not shown together. At 200 stand the
// end of placement, defend and exit, one for each set; at 150 stand wait, play and stop.
constexpr struct {
  cBattleMenu::Button number;
  const char* folder;
  double x;
  const char* tip;
} BUTTONS[] = {
    {cBattleMenu::BATTLE_MENU_BUTTON_END_TACTIC, "ready", 200,
     "Нажмите, чтобы зафиксировать расстановку<br>и начать битву"},
    {cBattleMenu::BATTLE_MENU_BUTTON_OPTIONS, "options", 50, "Настройки"},
    {cBattleMenu::BATTLE_MENU_BUTTON_CAST, "cast", 100, "Заклинания"},
    {cBattleMenu::BATTLE_MENU_BUTTON_WAIT, "wait", 150, "Ждать"},
    {cBattleMenu::BATTLE_MENU_BUTTON_DEFEND, "def", 200, "Занять оборону"},
    {cBattleMenu::BATTLE_MENU_BUTTON_NEXT_TURN, "next", 100, "Показать следующий ход"},
    {cBattleMenu::BATTLE_MENU_BUTTON_PLAY, "play", 150, "Воспроизвести"},
    {cBattleMenu::BATTLE_MENU_BUTTON_STOP, "stop", 150, "Остановить"},
    {cBattleMenu::BATTLE_MENU_BUTTON_EXIT, "exit", 200, "Закрыть"},
};

}  // namespace

cBattleMenu::cBattleMenu(cMain& main, cBattle& battle)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), battle_(battle) {
  // The strip's last button lies under the empty left end of this bar.
  SetMouseEnabled(false);
  for (const auto& entry : BUTTONS) {
    buttons_[entry.number] =
        ui::SkinButton(*this, QString("gui/buttons/battle/%1/").arg(entry.folder),
                       Weak([this, number = entry.number] { Press(number); }), {entry.x, 0}, _(this, entry.tip));
    // Nothing is visible until SetState chooses a set.
    buttons_[entry.number]->SetVisible(false);
  }
  buttons_[BATTLE_MENU_BUTTON_END_TACTIC]->SetName(PLACEMENT_BUTTON_NAME);
}

cBattleMenu::~cBattleMenu() = default;

void cBattleMenu::TearDown() {
  // A question about a battle that has gone would answer for nothing.
  if (question_) question_->Close();
  cControlBase::TearDown();
}

// Placement returns early because its set has no options button. Every other state first hides the
// pointer that placement may have left on its button.
void cBattleMenu::SetState(int state) {
  if (state == PLAY_MODE_WAITING_PARTY) return ShowPlacement();
  buttons_[BATTLE_MENU_BUTTON_END_TACTIC]->HidePointer();
  if (state == PLAY_MODE_NORMAL_PARTY) {
    ShowTurn();
  } else if (state == PLAY_MODE_OPENED_PARTY || state == PLAY_MODE_FINISHED_PARTY) {
    ShowPlayback(battle_.IsPause());
  } else {
    Show({BATTLE_MENU_BUTTON_OPTIONS});
  }
  // This enables the button even if the options window is open. A press then merely raises that
  // window, as MakeOptionsWindow does not build a second one.
  SetButtonEnabled(BATTLE_MENU_BUTTON_OPTIONS);
}

// The list is the whole set: a button missing from it is hidden. Whether a button is enabled is
// not touched.
void cBattleMenu::Show(std::initializer_list<Button> numbers) {
  for (const auto& [number, button] : buttons_)
    button->SetVisible(std::count(numbers.begin(), numbers.end(), number) > 0);
}

void cBattleMenu::ShowPlacement() {
  Show({BATTLE_MENU_BUTTON_END_TACTIC});
  // Once the hero's status is no longer WAIT the button stays in view but disabled, which also
  // makes CanPress refuse it.
  const bool isPlacing = battle_.GetHeroStatus() == HERO_STATUS_WAIT;
  if (isPlacing) PointAtEndOfPlacement();
  SetButtonEnabled(BATTLE_MENU_BUTTON_END_TACTIC, isPlacing);
}

void cBattleMenu::ShowTurn() {
  Show({BATTLE_MENU_BUTTON_OPTIONS, BATTLE_MENU_BUTTON_CAST, BATTLE_MENU_BUTTON_WAIT, BATTLE_MENU_BUTTON_DEFEND});
  const Value unit = battle_.GetUnitInfo(battle_.GetTurnOwnerUnitId());
  // With no stack on turn the buttons keep the enabled state they had.
  if (!unit.Exists()) return;
  const bool isOwn = unit["owner"] == battle_.GetMyHeroPlace();
  SetButtonEnabled(BATTLE_MENU_BUTTON_DEFEND, isOwn);
  // A stack already marked isWait cannot be told to wait again, but it can still defend.
  SetButtonEnabled(BATTLE_MENU_BUTTON_WAIT, isOwn && !unit["isWait"].Truthy());
  SetButtonEnabled(BATTLE_MENU_BUTTON_CAST, isOwn && battle_.IsHeroCanCast());
}

void cBattleMenu::ShowPlayback(bool isPaused) {
  Show({BATTLE_MENU_BUTTON_OPTIONS, BATTLE_MENU_BUTTON_NEXT_TURN, BATTLE_MENU_BUTTON_EXIT,
        isPaused ? BATTLE_MENU_BUTTON_PLAY : BATTLE_MENU_BUTTON_STOP});
}

// Each fraction is shown the button once.
void cBattleMenu::PointAtEndOfPlacement() {
  const int fraction = main_.Module<cHero>().GetHeroFractionId();
  const Value hint = cGameData::GetPointersDataForButtons(fraction)[PLACEMENT_BUTTON_NAME];
  // A v of 1 means the hint is still due. It is set to 0 when the pointer appears, not when the
  // button is pressed, so a pointer that was seen but not followed does not return.
  if (hint["v"] != 1) return;
  const Callback<> remember = Unowned([hint, fraction] {
    hint.Set("v", 0);
    cGameData::SetPointerDataForButton(PLACEMENT_BUTTON_NAME, hint, fraction);
  });
  buttons_[BATTLE_MENU_BUTTON_END_TACTIC]->ShowPointer({.position = hint["p"].Int(),
                                                        .indent_v = hint["vi"].Number(),
                                                        .indent_h = hint["hi"].Number(),
                                                        .onShow = remember});
}

void cBattleMenu::SetButtonEnabled(int number, bool isEnabled) {
  // The check keeps operator[] from adding an empty entry for an unknown number, which Show would
  // then dereference.
  if (buttons_.contains(number)) buttons_[number]->SetEnabled(isEnabled);
}

// Visibility has to be tested too, because a hidden button keeps its enabled state from an earlier
// set.
bool cBattleMenu::CanPress(int number) const {
  return buttons_.contains(number) && buttons_.at(number)->IsVisible() && !buttons_.at(number)->IsDisabled();
}

// Reached both from the confirmed question and straight from PressMenuButton.
void cBattleMenu::EndPlacement() {
  // The placement may have ended while the question was open.
  if (!CanPress(BATTLE_MENU_BUTTON_END_TACTIC)) return;
  battle_.ReleaseSideButtons();
  buttons_[BATTLE_MENU_BUTTON_END_TACTIC]->HidePointer();
  battle_.CommandReady();
}

void cBattleMenu::Press(Button number) {
  switch (number) {
    case BATTLE_MENU_BUTTON_OPTIONS:
      // Stays disabled until the options window is torn down or the state is set again.
      SetButtonDisabled(number);
      return battle_.MakeOptionsWindow();
    case BATTLE_MENU_BUTTON_END_TACTIC:
      question_ = ui::Confirm(main_, _(this, "Закончить расстановку?"), Weak([this] { EndPlacement(); }));
      return;
    case BATTLE_MENU_BUTTON_CAST:
      return battle_.SwitchSpellbookVisible();
    case BATTLE_MENU_BUTTON_WAIT:
    case BATTLE_MENU_BUTTON_DEFEND:
      // Both go off before the command is sent, so one turn does not send two orders. ShowTurn
      // sets them afresh.
      SetButtonDisabled(BATTLE_MENU_BUTTON_WAIT);
      SetButtonDisabled(BATTLE_MENU_BUTTON_DEFEND);
      return number == BATTLE_MENU_BUTTON_WAIT ? battle_.CommandWait() : battle_.CommandDefend();
    case BATTLE_MENU_BUTTON_PLAY:
    case BATTLE_MENU_BUTTON_STOP:
      battle_.TriggerPlay();
      // Read after TriggerPlay, so the play or stop button matches the new state.
      return ShowPlayback(battle_.IsPause());
    case BATTLE_MENU_BUTTON_NEXT_TURN:
      return battle_.PlayNextTurn();
    case BATTLE_MENU_BUTTON_EXIT:
      question_ = ui::Confirm(main_, _(this, "Закрыть?"), Weak([this] { battle_.CloseBattle(); }));
      return;
  }
}
