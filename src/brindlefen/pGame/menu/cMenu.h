#pragma once

#include <map>
#include <optional>

#include "brindlefen/pWire/cModuleBase.h"

class cButton;
class cTextF;
class cTutorial;

// The main buttons of the top bar.
class cMenu : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MENU;

  static constexpr int MENU_BUTTON_PARTY = 0, MENU_BUTTON_MAIL = 1, MENU_BUTTON_HEROES = 2, MENU_BUTTON_EXIT = 3;
  static constexpr int MENU_BUTTON_STAT = 4, MENU_BUTTON_CLAN = 5, MENU_BUTTON_AUCTION = 6, MENU_BUTTON_TOURNEY = 7;
  static constexpr int MENU_BUTTON_OPTIONS = 8, MENU_BUTTON_SOCIAL = 9, MENU_BUTTON_CASH = 10, MENU_BUTTON_HELP = 11;
  static constexpr int MENU_BUTTON_TUTORIAL = 12, MENU_BUTTON_TACTIC = 13, MENU_BUTTON_POST = 14;
  static constexpr int MENU_BUTTON_TOTE = 15, MENU_BUTTON_EXPAND = 16;

  // How the ratings are shown: made afresh, or else opened, or hidden again when they are shown; centred over the game
  // window, or over the game window and the chat column together.
  struct RatingsOpening {
    bool afresh = false;
    bool overChat = false;
  };

  // What the presses of the buttons and the logout need of the areas above the toolbar. Each area fills
  // in its own deeds when its module is made; a hook that nothing has filled does nothing.
  struct Hooks {
    // The presses, and the same deeds where the areas above ask for them. The toolbar's ratings are made afresh.
    Function<void(const RatingsOpening& how)> showRatings;
    Function<void()> openClan;         // the hero's clan, or the offer to found one
    Function<void()> openAuction;      // the auction, made afresh
    Function<void()> openTournaments;  // the history of the tournaments
    Function<void()> openOptions;      // the account's options at their first tab
    Function<void()> showSocial;       // the window of the network whose page the client runs in
    // The gambling house; a link to it asks with an empty record, where the toolbar asks with none.
    Function<void(const Value& params)> openTote;
    Function<void()> askForTacticHeroes;  // the list of the account's Tactics heroes
    // Leaving the game.
    Function<std::optional<QString>()> changedNote;  // the notepad's text, where it has changes not yet saved
    // Ends the session, saving the note first where there is one.
    Function<void(const std::optional<QString>& note)> logOut;
  };

  cMenu(cMain& main, const QString& moduleId);

  Hooks& GetHooks() { return hooks_; }

  void Show(bool value = true);
  Ref<cControlBase> GetMenuSprite() const;
  void SetButtonEnabled(int button);
  void SetButtonDisabled(int button);
  // The client's own mark on a button; a text whose number is 0 clears the badge.
  void AddTextOnButton(int button, const QString& text, Color color = 0xFF0000);
  // The count of unread letters `c`, which the server sends to the hero module, on the mail button.
  void ActionUnreaded(const Value& params) { ShowCountOnButton(MENU_BUTTON_MAIL, params["c"].Text()); }
  // A count of the server's, on a button; nothing, 0 or what is no number shows none.
  void ShowCountOnButton(int button, const QString& count);
  // A number without a button is always enabled.
  bool IsEnabled(int button) const;
  void EmulationButtonPressed(int button);
  void ButtonPressed(int button);
  // The buttons as a new list, for the side menu of mobile devices.
  Ref<cControlBase> GetMobileMenuSprite();

  // The adviser, made on first use.
  cTutorial& GetTutorial();

  // The teardown of the game's screens, before a change of hero or a change to the Tactics arena.
  void Destroy();

 private:
  struct Button {
    int number;
    int place;  // from the left
    Markup tip;
    QString skin;
    Ref<cButton> control;
    WeakRef<cTextF> badge;
  };

  void AddButton(int number, int place, const char* tip, const QString& folder);
  void AddMobileMenuItem(cControlBase& list, const Button& button, double y);

  // Shows the party's window, or closes it where it is shown.
  void ToggleParty();
  void ToggleTutorial();
  void Confirm(const char* question, const char* page, Callback<> action);
  void AskAboutNotePad();
  void LogOut(const std::optional<QString>& note);
  // What every way out of the game does last.
  void ReleaseGame();

  Hooks hooks_;
  Ref<cControlBase> bar_;
  double width_;
  std::map<int, Button> buttons_;
  Ref<cTutorial> tutorial_;
};
