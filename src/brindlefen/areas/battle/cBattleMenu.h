/*
 * Declares the battle's button bar, which the battle drives through SetState and which calls back
 * into the battle when a button is pressed.
 */
#pragma once

#include <map>

#include "brindlefen/pControls/cControlBase.h"

class cBattle;
class cButton;
class cDialog;

// The battle's buttons. Its states are the battle's own.
class cBattleMenu : public cControlBase {
 public:
  // The numbers are the keys of buttons_ and are also what PressMenuButton receives, so they need
  // not be consecutive.
  enum Button {
    BATTLE_MENU_BUTTON_CAST = 0,
    BATTLE_MENU_BUTTON_DEFEND = 1,
    BATTLE_MENU_BUTTON_WAIT = 2,
    BATTLE_MENU_BUTTON_PLAY = 6,
    BATTLE_MENU_BUTTON_NEXT_TURN = 7,
    BATTLE_MENU_BUTTON_EXIT = 8,
    BATTLE_MENU_BUTTON_END_TACTIC = 9,
    BATTLE_MENU_BUTTON_STOP = 10,
    BATTLE_MENU_BUTTON_OPTIONS = 11,
  };

  static constexpr double WIDTH = 248, HEIGHT = 36;

  cBattleMenu(cMain& main, cBattle& battle);
  ~cBattleMenu() override;

  void SetState(int state);
  void SetButtonEnabled(int number, bool isEnabled = true);
  void SetButtonDisabled(int number) { SetButtonEnabled(number, false); }
  // Shown and enabled.
  bool CanPress(int number) const;
  void EndPlacement();

 protected:
  void TearDown() override;

 private:
  void Show(std::initializer_list<Button> numbers);
  void ShowPlacement();
  void ShowTurn();
  void ShowPlayback(bool isPaused);
  void PointAtEndOfPlacement();
  void Press(Button number);

  // Held by reference, so the battle must outlive the menu.
  cBattle& battle_;
  // Filled in the constructor and not added to afterwards.
  std::map<int, Ref<cButton>> buttons_;
  WeakRef<cDialog> question_;  // the confirmation the menu has open
};
