/*
 * Carries out the toolbar's button presses and the ways out of the game. ButtonPressed sends most
 * presses straight to a module, while changing hero, going to Tactics and exiting first pass
 * through Confirm. Both hero changes then run Destroy, which takes down the game's screens, and
 * ReleaseGame, which drops models and the connection, before they ask for the new list. Exit goes
 * through AskAboutNotePad to LogOut, which uses the same two steps before ending the session.
 */
#include "brindlefen/pChat/cChat.h"
#include "brindlefen/pChat/cMessageBar.h"
#include "brindlefen/pChat/cNotePad.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pGame/account/cUser.h"
#include "brindlefen/pGame/battle/cBattle.h"
#include "brindlefen/pGame/city/cCity.h"
#include "brindlefen/pGame/clan/cClan.h"
#include "brindlefen/pGame/events/cApps.h"
#include "brindlefen/pGame/events/cTote.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/info/cHeroData.h"
#include "brindlefen/pGame/lobby/cLobby.h"
#include "brindlefen/pGame/lobby/cParty.h"
#include "brindlefen/pGame/lobby/cStatistic.h"
#include "brindlefen/pGame/lobby/cTournament.h"
#include "brindlefen/pGame/menu/cHelp.h"
#include "brindlefen/pGame/menu/cInfo.h"
#include "brindlefen/pGame/menu/cMenu.h"
#include "brindlefen/pGame/menu/cTutorial.h"
#include "brindlefen/pGame/tactics/cTacticHero.h"
#include "brindlefen/pGame/tavern/cTavern.h"
#include "brindlefen/pGame/trade/cAuction.h"
#include "brindlefen/pGame/trade/cShop.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pMap/cMap.h"
#include "brindlefen/pSocial/cSocial.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/system/Browser.h"

void cMenu::ButtonPressed(int button) {
  auto& user = main_.Module<cUser>();
  const auto track = [this](const char* page) { main_.TrackPageGoogle(page); };
  // Makes the action for both hero changes; they differ only in the cUser request, given as a
  // member pointer. The request comes last, after the old game's screens and connection are gone.
  // The false leaves the side menu's keys button as it is.
  const auto leaveFor = [this](void (cUser::*askForHeroes)()) {
    return Weak([this, askForHeroes] {
      Destroy(false);
      ReleaseGame();
      (main_.Module<cUser>().*askForHeroes)();
    });
  };

  // A number without a case does nothing. Presses that go through Confirm are not tracked here,
  // because they count only once the player agrees.
  switch (button) {
    case MENU_BUTTON_PARTY:
      track("menu/party");
      return ToggleParty();
    case MENU_BUTTON_MAIL:
      track("menu/mail");
      return main_.Module<cHero>().CommandGetPosts(0);
    case MENU_BUTTON_HEROES:
      return Confirm("Выбрать другого героя?", "menu/heroes", leaveFor(&cUser::CommandGetHeroes));
    case MENU_BUTTON_EXIT:
      return Confirm("Выйти из игры?", "menu/exit", Weak([this] { AskAboutNotePad(); }));
    case MENU_BUTTON_STAT:
      track("menu/ratings");
      // The old window is destroyed first, so the ratings are made anew instead of reusing one
      // that Destroy merely hid.
      main_.Module<cStatistic>().DestroyStatistic();
      return main_.Module<cStatistic>().ShowStat();
    case MENU_BUTTON_CLAN:
      track("menu/clan");
      return main_.Module<cClan>().CommandClanOpen();
    case MENU_BUTTON_AUCTION:
      track("menu/auction");
      main_.Module<cAuction>().DestroyAuctionWindow();
      return main_.Module<cAuction>().CommandOpen();
    case MENU_BUTTON_TOURNEY:
      track("menu/toournaments");
      return main_.Module<cTournament>().CommandGetList();
    case MENU_BUTTON_OPTIONS:
      track("menu/options");
      return user.ShowOptionsWindow();
    case MENU_BUTTON_SOCIAL:
      track("menu/social");
      return main_.GetSocial()->Show();
    case MENU_BUTTON_CASH:
      track("menu/cash");
      return user.ShowCashWindow();
    case MENU_BUTTON_HELP:
      track("menu/help");
      return main_.Module<cHelp>().ShowHelp();
    case MENU_BUTTON_TUTORIAL:
      track("menu/tutorial");
      return ToggleTutorial();
    case MENU_BUTTON_TACTIC:
      return Confirm("Выбрать тактического героя?", "menu/tactics", leaveFor(&cUser::CommandGetTacticHeroes));
    case MENU_BUTTON_POST:
      track("menu/forum");
      Browser::Open(main_.GetForumRoot());
      return;
    case MENU_BUTTON_TOTE:
      track("menu/tote");
      return main_.Module<cTote>().CommandGetToteTab();
    case MENU_BUTTON_EXPAND:
      return main_.ChangeScreen();
  }
}

void cMenu::ToggleParty() {
  auto& party = main_.Module<cParty>();
  // Read before anything changes, since both the saved option and the branch depend on the old
  // state: a shown window saves containerVisible as false.
  const bool wasShown = party.GetPartyWindowVisible();
  cGameOptions::SetOptions("partyWindow", {{"containerVisible", !wasShown}});
  wasShown ? party.Destroy(false) : main_.Module<cHero>().CommandPartyInfo();
}

void cMenu::ToggleTutorial() {
  // Without a chosen hero, that is with an id of 0 or less, the press does nothing.
  if (main_.Module<cHero>().GetHeroId() <= 0) return;
  cTutorial& adviser = *main_.GetTutorial();
  if (adviser.IsVisible()) return adviser.Hide();
  adviser.ShowTutorial({.isUpdate = false, .show = true});
  adviser.Show(true);
}

// Tracking and action both wait for OK, so a cancelled dialog leaves no trace. The page is kept as
// a bare pointer until then, so pass a string literal or something else that outlives the dialog.
void cMenu::Confirm(const char* question, const char* page, Callback<> action) {
  const auto proceed = [this, page, action] {
    main_.TrackPageGoogle(page);
    action();
  };
  cDialog::ShowDialog(main_, {.text = _(this, question), .isModalFull = true, .OnOk = Weak(proceed)});
}

// The second step of exit, after the player has confirmed. With no notepad or no changed text it
// logs out at once.
void cMenu::AskAboutNotePad() {
  const auto notePad = main_.Module<cMessageBar>().GetNotePad();
  if (!notePad || !notePad->TextChanged()) return LogOut({});
  // Cancel refuses only the saving and still logs out. The note's text is taken when the dialog
  // opens, not when OK is pressed.
  cDialog::ShowDialog(main_, {.text = _(this, "Сохранить изменения в блокноте?"),
                              .height = 120,
                              .isModalFull = true,
                              .OnOk = Weak([this, note = notePad->GetText()] { LogOut(note); }),
                              .OnCancel = Weak([this] { LogOut({}); })});
}

// No value means that nothing is to be saved. An empty string is still a note and is sent, so a
// notepad the player has emptied is saved as empty.
void cMenu::LogOut(const std::optional<QString>& note) {
  main_.RemoveMonitor();
  Destroy();
  main_.Module<cChat>().ClearMessagesArray();
  cMain::ClearTarget(main_.GetChatSprite());
  main_.Module<cInfo>().Show(false);
  Show(false);
  ReleaseGame();

  // Both at once: a note that is never answered must not keep the session open.
  if (note) main_.Module<cUser>().CommandSetNote(*note);
  main_.Module<cUser>().CommandLogout(true);
}

// Called after Destroy on each way out. The animation queue is emptied before the models are
// unloaded, so no queued animation outlasts its model.
void cMenu::ReleaseGame() {
  cModel::ClearAnimationQueue();
  main_.GetStore()->UnloadModels();
  main_.GetGate()->DestroyBOSHConnection();
  main_.GetGate()->ClearBOSHParams();
}

void cMenu::Destroy(bool keysDisable) {
  // The side menu may be absent, so it is tested together with the flag.
  if (const auto& sideMenu = main_.GetMobileMenu(); sideMenu && keysDisable) {
    sideMenu->SetButtonEnable(cMobileMenu::BUTTON_KEYS, false);
  }
  // An id of 0 stands for no battle, and then there is nothing to close.
  if (auto& battle = main_.Module<cBattle>(); battle.GetBattleId() != 0) battle.CloseBattle();
  main_.Module<cLobby>().Destroy();
  main_.Module<cShop>().Destroy();
  // Must run before the sprites below are cleared: the party reads the position and visibility to
  // save from its live panel, and with the panel gone it would save nothing.
  main_.Module<cParty>().Destroy();
  cMain::ClearTarget(main_.GetDialogSprite());
  cMain::ClearTarget(main_.GetMainSprite());
  // Only hidden here; the next press of the ratings button destroys it.
  main_.Module<cStatistic>().Hide();

  auto& hero = main_.Module<cHero>();
  hero.ClearHeroInfo();
  hero.Hide();
  main_.Module<cCity>().DestroyCity();
  main_.Module<cChat>().Hide();
  main_.Module<cMap>().CloseMap();
  hero.ClearHeroInfo();

  main_.Module<cApps>().RemoveAllApps();
  main_.Module<cTavern>().Destroy();
  main_.GetStore()->ClearStore();
  main_.GetTutorial()->Remove();
  main_.Module<cTournament>().RemoveAllTimers();
  main_.Module<cHeroData>().Destroy();
  // The Tactics hero is optional, hence the pointer test.
  if (cTacticHero* tactics = main_.Module<cUser>().GetTacticHero()) tactics->Destroy();
}
