#pragma once

#include <map>

#include "brindlefen/pWire/cModuleBase.h"

class cButton;
class cTextF;

// The main buttons of the top bar.
class cMenu : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MENU;

  static constexpr int MENU_BUTTON_PARTY = 0, MENU_BUTTON_MAIL = 1, MENU_BUTTON_HEROES = 2, MENU_BUTTON_EXIT = 3;
  static constexpr int MENU_BUTTON_STAT = 4, MENU_BUTTON_CLAN = 5, MENU_BUTTON_AUCTION = 6, MENU_BUTTON_TOURNEY = 7;
  static constexpr int MENU_BUTTON_OPTIONS = 8, MENU_BUTTON_SOCIAL = 9, MENU_BUTTON_CASH = 10, MENU_BUTTON_HELP = 11;
  static constexpr int MENU_BUTTON_TUTORIAL = 12, MENU_BUTTON_TACTIC = 13, MENU_BUTTON_POST = 14;
  static constexpr int MENU_BUTTON_TOTE = 15, MENU_BUTTON_EXPAND = 16;

  cMenu(cMain& main, const QString& moduleId);

  void Show(bool value = true);
  Ref<cControlBase> GetMenuSprite() const;
  void SetButtonEnabled(int button);
  void SetButtonDisabled(int button);
  // A text whose number is 0 clears the badge.
  void AddTextOnButton(int button, const QString& text, Color color = 0xFF0000);
  // A number without a button is always enabled.
  bool IsEnabled(int button) const;
  void EmulationButtonPressed(int button);
  void ButtonPressed(int button);
  // The buttons as a new list, for the side menu of mobile devices.
  Ref<cControlBase> GetMobileMenuSprite();

  // Tears every game screen down. With `keysDisable` the side menu's list of hot keys is disabled too.
  void Destroy(bool keysDisable = true);

 private:
  struct Button {
    int number;
    int place;  // from the left
    QString tip;
    QString skin;
    Ref<cButton> control;
    WeakRef<cTextF> badge;
  };

  void AddButton(int number, int place, const char* tip, const QString& folder);
  void AddMobileMenuItem(cControlBase& list, const Button& button, double y);

  void ToggleParty();
  void ToggleTutorial();
  void Confirm(const char* question, const char* page, Callback<> action);
  void AskAboutNotePad();
  void LogOut(const std::optional<QString>& note);
  // What every way out of the game does last.
  void ReleaseGame();

  Ref<cControlBase> bar_;
  double width_;
  std::map<int, Button> buttons_;
};
