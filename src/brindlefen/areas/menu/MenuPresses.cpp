/*
 * Handles presses on the toolbar: it counts the page, asks for confirmation where the game would
 * be left, and runs the action registered for the button. Leaving passes through Confirm, and
 * logging out also through the question about an unsaved note. Both ways close the screens first
 * and then let ReleaseGame drop models and connection.
 */
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cHelp.h"
#include "brindlefen/areas/menu/cInfo.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/system/Browser.h"

namespace {

// The page that a press of the button counts as, when it counts as one.
const char* PageOf(cMenu::Button button) {
  using enum cMenu::Button;
  switch (button) {
    case MENU_BUTTON_PARTY:
      return "menu/party";
    case MENU_BUTTON_MAIL:
      return "menu/mail";
    case MENU_BUTTON_STAT:
      return "menu/ratings";
    case MENU_BUTTON_CLAN:
      return "menu/clan";
    case MENU_BUTTON_AUCTION:
      return "menu/auction";
    case MENU_BUTTON_TOURNEY:
      return "menu/toournaments";
    case MENU_BUTTON_OPTIONS:
      return "menu/options";
    case MENU_BUTTON_SOCIAL:
      return "menu/social";
    case MENU_BUTTON_CASH:
      return "menu/cash";
    case MENU_BUTTON_HELP:
      return "menu/help";
    case MENU_BUTTON_TUTORIAL:
      return "menu/tutorial";
    case MENU_BUTTON_POST:
      return "menu/forum";
    case MENU_BUTTON_TOTE:
      return "menu/tote";
    default:
      // Null means that the press is not counted.
      return nullptr;
  }
}

}  // namespace

// Each button's press is registered by the area that owns its window; the toolbar asks first before a press that
// leaves the game for another hero.
void cMenu::ButtonPressed(Button button) {
  if (button == MENU_BUTTON_HEROES || button == MENU_BUTTON_TACTIC) {
    const bool tactics = button == MENU_BUTTON_TACTIC;
    // Returns before the counting below, because Confirm counts the page itself, and only after
    // the player agrees.
    return Confirm(tactics ? "Выбрать тактического героя?" : "Выбрать другого героя?",
                   tactics ? "menu/tactics" : "menu/heroes", Weak([this, button] {
                     // The screens are left before the models and the connection are released, and
                     // the registered press runs last, when the old game is gone.
                     Destroy();
                     ReleaseGame();
                     RunPress(button);
                   }));
  }
  if (const char* page = PageOf(button)) main_.TrackPageGoogle(page);
  RunPress(button);
}

// The toolbar's own presses.
void cMenu::TakeOwnPresses() {
  OnPress(MENU_BUTTON_EXIT,
          Weak([this] { Confirm("Выйти из игры?", "menu/exit", Weak([this] { AskAboutNotePad(); })); }));
  // These handlers are bound weakly, so they don't act once the menu no longer exists.
  OnPress(MENU_BUTTON_TUTORIAL, Weak([this] { ToggleTutorial(); }));
  OnPress(MENU_BUTTON_POST, Weak([this] { Browser::Open(main_.GetForumRoot()); }));
  OnPress(MENU_BUTTON_EXPAND, Weak([this] { main_.ChangeScreen(); }));
}

void cMenu::ToggleTutorial() {
  // Without a chosen hero, when the id is zero or less, the button does nothing.
  if (main_.Module<cHero>().GetHeroId() <= 0) return;
  cTutorial& adviser = GetTutorial();
  if (adviser.IsVisible()) return adviser.Hide();
  adviser.ShowTutorial({.isUpdate = false, .show = true});
  adviser.Show(true);
}

void cMenu::Confirm(const char* question, const char* page, Callback<> action) {
  const auto proceed = [this, page, action] {
    // Counted before the action, which may tear down the game.
    main_.TrackPageGoogle(page);
    action();
  };
  cDialog::ShowDialog(main_, {.text = _(this, question), .isModalFull = true, .OnOk = Weak(proceed)});
}

void cMenu::AskAboutNotePad() {
  const std::optional<QString> note = GetParts().notePad.ChangedNote();
  // An unchanged note needs no question, and the logout follows at once. Otherwise both answers
  // log out: OK hands the note over to be saved, Cancel passes none.
  if (!note) return LogOut({});
  cDialog::ShowDialog(main_, {.text = _(this, "Сохранить изменения в блокноте?"),
                              .height = 120,
                              .isModalFull = true,
                              .OnOk = Weak([this, note] { LogOut(note); }),
                              .OnCancel = Weak([this] { LogOut({}); })});
}

void cMenu::LogOut(const std::optional<QString>& note) {
  // The session's logout comes last, after the screens have been left and the game's resources
  // released.
  Leave(Leaving::LogOut);
  ReleaseGame();

  GetParts().session.LogOut(note);
}

void cMenu::ReleaseGame() {
  // Queued animations are dropped before the models that they might use are unloaded.
  cModel::ClearAnimationQueue();
  main_.GetStore()->UnloadModels();
  // The connection is closed while its parameters still exist; clearing them afterwards keeps a
  // later hero from starting with the old ones.
  main_.GetGate()->DestroyBOSHConnection();
  main_.GetGate()->ClearBOSHParams();
}

// Leaves the game's screens only; LogOut passes a different kind of leaving.
void cMenu::Destroy() { Leave(Leaving::GameScreens); }
