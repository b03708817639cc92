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

void cMenu::ButtonPressed(Button button) {
  const auto track = [this](const char* page) { main_.TrackPageGoogle(page); };
  const auto leaveFor = [this](Callback<> askForHeroes) {
    return Weak([this, askForHeroes] {
      Destroy();
      ReleaseGame();
      askForHeroes();
    });
  };

  switch (button) {
    case MENU_BUTTON_PARTY:
      track("menu/party");
      return ToggleParty();
    case MENU_BUTTON_MAIL:
      track("menu/mail");
      return main_.Module<cHero>().CommandGetPosts(0);
    case MENU_BUTTON_HEROES:
      return Confirm("Выбрать другого героя?", "menu/heroes", leaveFor(Weak([this] { RunPress(MENU_BUTTON_HEROES); })));
    case MENU_BUTTON_EXIT:
      return Confirm("Выйти из игры?", "menu/exit", Weak([this] { AskAboutNotePad(); }));
    case MENU_BUTTON_STAT:
      track("menu/ratings");
      return RunPress(MENU_BUTTON_STAT);
    case MENU_BUTTON_CLAN:
      track("menu/clan");
      return RunPress(MENU_BUTTON_CLAN);
    case MENU_BUTTON_AUCTION:
      track("menu/auction");
      return RunPress(MENU_BUTTON_AUCTION);
    case MENU_BUTTON_TOURNEY:
      track("menu/toournaments");
      return RunPress(MENU_BUTTON_TOURNEY);
    case MENU_BUTTON_OPTIONS:
      track("menu/options");
      return RunPress(MENU_BUTTON_OPTIONS);
    case MENU_BUTTON_SOCIAL:
      track("menu/social");
      return RunPress(MENU_BUTTON_SOCIAL);
    case MENU_BUTTON_CASH:
      track("menu/cash");
      return RunPress(MENU_BUTTON_CASH);
    case MENU_BUTTON_HELP:
      track("menu/help");
      return main_.Module<cHelp>().ShowHelp();
    case MENU_BUTTON_TUTORIAL:
      track("menu/tutorial");
      return ToggleTutorial();
    case MENU_BUTTON_TACTIC:
      return Confirm("Выбрать тактического героя?", "menu/tactics",
                     leaveFor(Weak([this] { RunPress(MENU_BUTTON_TACTIC); })));
    case MENU_BUTTON_POST:
      track("menu/forum");
      Browser::Open(main_.GetForumRoot());
      return;
    case MENU_BUTTON_TOTE:
      track("menu/tote");
      return RunPress(MENU_BUTTON_TOTE);
    case MENU_BUTTON_EXPAND:
      return main_.ChangeScreen();
  }
}

void cMenu::ToggleParty() {
  cHero& hero = main_.Module<cHero>();
  const bool wasShown = hero.IsPartyShown();
  cGameOptions::SetOptions("partyWindow", {{"containerVisible", !wasShown}});
  wasShown ? hero.partyPutAway() : hero.CommandPartyInfo();
}

void cMenu::ToggleTutorial() {
  if (main_.Module<cHero>().GetHeroId() <= 0) return;
  cTutorial& adviser = GetTutorial();
  if (adviser.IsVisible()) return adviser.Hide();
  adviser.ShowTutorial({.isUpdate = false, .show = true});
  adviser.Show(true);
}

void cMenu::Confirm(const char* question, const char* page, Callback<> action) {
  const auto proceed = [this, page, action] {
    main_.TrackPageGoogle(page);
    action();
  };
  cDialog::ShowDialog(main_, {.text = _(this, question), .isModalFull = true, .OnOk = Weak(proceed)});
}

void cMenu::AskAboutNotePad() {
  const std::optional<QString> note = GetParts().notePad.ChangedNote();
  if (!note) return LogOut({});
  cDialog::ShowDialog(main_, {.text = _(this, "Сохранить изменения в блокноте?"),
                              .height = 120,
                              .isModalFull = true,
                              .OnOk = Weak([this, note] { LogOut(note); }),
                              .OnCancel = Weak([this] { LogOut({}); })});
}

void cMenu::LogOut(const std::optional<QString>& note) {
  Leave(Leaving::LogOut);
  ReleaseGame();

  GetParts().session.LogOut(note);
}

void cMenu::ReleaseGame() {
  cModel::ClearAnimationQueue();
  main_.GetStore()->UnloadModels();
  main_.GetGate()->DestroyBOSHConnection();
  main_.GetGate()->ClearBOSHParams();
}

void cMenu::Destroy() { Leave(Leaving::GameScreens); }
