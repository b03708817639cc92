#pragma once

#include <map>
#include <optional>

#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pUtils/Registry.h"
#include "brindlefen/pWire/cModuleBase.h"

class cButton;
class cTextF;
class cTutorial;

// The main buttons of the top bar.
class cMenu : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MENU;

  // The buttons, by their numbers: a button that the toolbar does not have cannot be named.
  enum class Button {
    MENU_BUTTON_PARTY = 0,
    MENU_BUTTON_MAIL = 1,
    MENU_BUTTON_HEROES = 2,
    MENU_BUTTON_EXIT = 3,
    MENU_BUTTON_STAT = 4,
    MENU_BUTTON_CLAN = 5,
    MENU_BUTTON_AUCTION = 6,
    MENU_BUTTON_TOURNEY = 7,
    MENU_BUTTON_OPTIONS = 8,
    MENU_BUTTON_SOCIAL = 9,
    MENU_BUTTON_CASH = 10,
    MENU_BUTTON_HELP = 11,
    MENU_BUTTON_TUTORIAL = 12,
    MENU_BUTTON_TACTIC = 13,
    MENU_BUTTON_POST = 14,
    MENU_BUTTON_TOTE = 15,
    MENU_BUTTON_EXPAND = 16,
  };
  using enum Button;

  // What leaving the game asks of the areas above the toolbar.
  class NotePad {
   public:
    // The notepad's text, where it has changes not yet saved.
    virtual std::optional<QString> ChangedNote() const = 0;

   protected:
    ~NotePad() = default;
  };
  class Session {
   public:
    // Ends the session, saving the note first where there is one.
    virtual void LogOut(const std::optional<QString>& note) = 0;

   protected:
    ~Session() = default;
  };
  struct Parts {
    NotePad& notePad;
    Session& session;
  };

  cMenu(cMain& main, const QString& moduleId);

  // Once, when the modules are made; leaving the game before it throws std::logic_error.
  void Connect(const Parts& parts) { parts_.Connect(parts); }

  // The press of a button whose window an area above the toolbar owns: that area registers it as its module is made,
  // one for each button (a second throws std::logic_error). A press with none registered is logged and does nothing.
  void OnPress(Button button, Callback<> press) { presses_.Register(button, std::move(press)); }
  void RunPress(Button button) const { presses_.Run(button); }

  void Show(bool value = true);
  Ref<cControlBase> GetMenuSprite() const;
  void SetButtonEnabled(Button button);
  void SetButtonDisabled(Button button);
  // The client's own mark on a button; a text whose number is 0 clears the badge.
  void AddTextOnButton(Button button, const QString& text, Color color = 0xFF0000);
  // The count of unread letters `c`, which the server sends to the hero module, on the mail button.
  void ActionUnreaded(const Value& params) { ShowCountOnButton(MENU_BUTTON_MAIL, params["c"].Text()); }
  // A count of the server's, on a button; nothing, 0 or what is no number shows none.
  void ShowCountOnButton(Button button, const QString& count);
  // A number without a button is always enabled.
  bool IsEnabled(Button button) const;
  void EmulationButtonPressed(Button button);
  void ButtonPressed(Button button);
  // The buttons as a new list, for the side menu of mobile devices.
  Ref<cControlBase> GetMobileMenuSprite();

  // The adviser, made on first use.
  cTutorial& GetTutorial();

  // The teardown of the game's screens, before a change of hero or a change to the Tactics arena.
  void Destroy();

 private:
  struct Slot {
    Button number;
    int place;  // from the left
    Markup tip;
    QString skin;
    Ref<cButton> control;
    WeakRef<cTextF> badge;
  };

  void AddButton(Button number, int place, const char* tip, const QString& folder);
  void AddMobileMenuItem(cControlBase& list, const Slot& slot, double y);

  // Shows the party's window, or closes it where it is shown.
  void TakeOwnPresses();
  void ToggleTutorial();
  void Confirm(const char* question, const char* page, Callback<> action);
  void AskAboutNotePad();
  void LogOut(const std::optional<QString>& note);
  // What every way out of the game does last.
  void ReleaseGame();

  const Parts& GetParts() const { return *parts_; }

  Connected<Parts> parts_;
  Registry<Button> presses_;
  Ref<cControlBase> bar_;
  double width_;
  std::map<Button, Slot> buttons_;
  Ref<cTutorial> tutorial_;
};
