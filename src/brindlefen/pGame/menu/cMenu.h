#pragma once

#include "brindlefen/cModuleBase.h"

// The main buttons of the top bar.
class cMenu : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MENU;

  static constexpr int MENU_BUTTON_PARTY = 0, MENU_BUTTON_MAIL = 1, MENU_BUTTON_HEROES = 2, MENU_BUTTON_EXIT = 3;
  static constexpr int MENU_BUTTON_STAT = 4, MENU_BUTTON_CLAN = 5, MENU_BUTTON_AUCTION = 6, MENU_BUTTON_TOURNEY = 7;
  static constexpr int MENU_BUTTON_OPTIONS = 8, MENU_BUTTON_SOCIAL = 9, MENU_BUTTON_CASH = 10, MENU_BUTTON_HELP = 11;
  static constexpr int MENU_BUTTON_TUTORIAL = 12, MENU_BUTTON_TACTIC = 13, MENU_BUTTON_POST = 14;
  static constexpr int MENU_BUTTON_TOTE = 15, MENU_BUTTON_EXPAND = 16;

  using cModuleBase::cModuleBase;

  void Show(bool value = true);
  Ref<cControlBase> GetMenuSprite() const;
  void SetButtonEnabled(int button);
  void SetButtonDisabled(int button);
  // A text whose number is 0 clears the badge.
  void AddTextOnButton(int button, const QString& text, Color color = 0xFF0000);
  void EmulationButtonPressed(int button);
  // The buttons as a new list, for the side menu of mobile devices.
  Ref<cControlBase> GetMobileMenuSprite();
};
