#pragma once

#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Signal.h"

class cCashWindow;
class cContactsTab;
class cHeroChoice;
class cHeroCreate;
class cLoginWindow;
class cMoveHeroWindow;
class cOAuth2;
class cOptionsWindow;
class cPenaltyWindow;
class cTextF;

// The account: the session, the login, the choice of a hero and the account's windows.
class cUser : public cModuleBase, public cHero::Account, public cMenu::Session, public cMessageBar::Account {
 public:
  static constexpr auto ID = cMain::MODULE_ID_USER;

  // The account's commands, by the names the server knows them under.
  static constexpr auto COMMAND_CHECK_SESSION = "Check", COMMAND_LOGIN = "Login", COMMAND_LOGIN_OAUTH2 = "LoginOAuth2";
  static constexpr auto COMMAND_REGISTRATION = "Reg", COMMAND_LOGOUT = "Logout", COMMAND_GET_HEROES = "GetHeroes";
  static constexpr auto COMMAND_NEW_HERO = "NewHero", COMMAND_CREATE_HERO = "CreateHero", COMMAND_SET_HERO = "SetHero";
  static constexpr auto COMMAND_GET_HERO = "GetHero", COMMAND_DELETE_HERO = "DeleteHero";
  static constexpr auto COMMAND_RESTORE_HERO = "RestoreHero", COMMAND_ADD_HERO_PLACE = "AddHeroPlace";
  static constexpr auto COMMAND_MOVE_HERO = "MoveHero", COMMAND_MOVE_HERO_STEP_1 = "MoveHero1";
  static constexpr auto COMMAND_MOVE_HERO_STEP_2 = "MoveHero2", COMMAND_MOVE_HERO_STEP_3 = "MoveHero3";
  static constexpr auto COMMAND_STATUS = "Status", COMMAND_GET_ONLINE = "Online";
  static constexpr auto COMMAND_GET_TACTIC_HEROES = "GetTacticHeroes";
  static constexpr auto COMMAND_GET_NOTE = "GetNote";
  static constexpr auto COMMAND_SET_NOTE = "SetNote", COMMAND_GET_SOCIAL = "GetSocial";
  static constexpr auto COMMAND_SET_SOCIAL = "SetSocial", COMMAND_UN_SOCIAL = "UnSocial";
  static constexpr auto COMMAND_GET_PENALTY_HISTORY = "PHistory", COMMAND_CASH = "Cash";
  static constexpr auto COMMAND_MONEY_HISTORY = "MoneyHistory", COMMAND_MONEY_ALL_HISTORY = "MoneyAllHistory";
  static constexpr auto COMMAND_MONEY_TO_GOLD = "MoneyToGold", COMMAND_MONEY_TO_HARTHINGS = "MoneyToHarthings";
  static constexpr auto COMMAND_MONEY_TO_OTHER_USER = "MoneyToOtherUser", COMMAND_GET_BONUS_BY_CODE = "GetBonusByCode";
  static constexpr auto COMMAND_BUYITEM = "BuyItem", COMMAND_RENAME = "HeroRename";
  static constexpr auto COMMAND_BUY_BUILDING = "BuyBuilding", COMMAND_PASSWORD_INFO = "PasswordInfo";
  static constexpr auto COMMAND_NEW_PASSWORD = "NewPassword", COMMAND_GET_AUTH_TAB = "GetAuthTab";
  static constexpr auto COMMAND_GET_SET_AUTH_DATA = "SetAuthData", COMMAND_CANCEL_AUTO_ACCOUNT = "CancelAutoAccount";
  static constexpr auto COMMAND_RESTORE_AUTO_ACCOUNT = "RestoreAutoAccount", COMMAND_OPTIONS = "Options";

  static constexpr int SOCIAL_TYPE_WHITE = 0, SOCIAL_TYPE_BLACK = 1, SOCIAL_TYPE_MODERATOR = 2, SOCIAL_TYPE_MUTED = 3;

  // The screens of the areas above the account that entering the game changes to, which their modules implement.
  class CityScreen {
   public:
    virtual ~CityScreen() = default;
    // Shown, and made from these buildings unless its view is on the stage already.
    virtual void EnterCity(const Value& buildings) = 0;
    // Hidden, where it is made.
    virtual void HideCity() = 0;
  };
  class MapScreen {
   public:
    virtual ~MapScreen() = default;
    // Opens the world map from a `sethero` payload.
    virtual void EnterMap(const Value& params) = 0;
  };
  class BattleScreen {
   public:
    virtual ~BattleScreen() = default;
    // Makes way for a real battle: ends a demo battle that is watched.
    virtual void MakeWayForBattle() = 0;
    // Asks for that battle.
    virtual void JoinBattle(int id, bool fromStart) = 0;
  };
  // The Tactics arena's screens: the list of the account's Tactics heroes, and one hero's window.
  class TacticsScreens {
   public:
    virtual ~TacticsScreens() = default;
    virtual void ShowTacticHeroes(const Value& params) = 0;
    virtual void ShowTacticHero(const Value& params) = 0;
  };
  // The start-up hands them in once the modules are made.
  struct Parts {
    CityScreen& city;
    MapScreen& map;
    BattleScreen& battle;
    TacticsScreens& tactics;
  };

  cUser(cMain& main, QString moduleId);

  void Connect(const Parts& parts) { parts_.Connect(parts); }

  void EnumerateActions() override;

  // The session. With `sign`, a check inside a social network's page carries the player's identity there.
  void CommandCheckSession(bool isCheckQueue = true, bool sign = false);
  void CommandLogin(const QString& name, const QString& password);
  void CommandLoginOAuth2(const QString& provider, const Value& id, const QString& code);
  // The sign-in through outside providers, for this account.
  Ref<cOAuth2> MakeOAuth2();
  void CommandRegistration(const Value& data);
  // With `exit` the Android client quits afterwards.
  void CommandLogout(bool exit = true);

  // Heroes. `fix` restores mana and health first, `BOSH` asks for the push channel.
  void CommandGetHeroes() { SendCommand(COMMAND_GET_HEROES); }
  void AskForHeroes() override { CommandGetHeroes(); }
  void CommandNewHero() { SendCommand(COMMAND_NEW_HERO); }
  void CommandCreateHero(const Value& id, const QString& name);
  void CommandSetHero(const Value& id, bool fix = false, bool BOSH = true, bool dailyquests = true,
                      const SendOptions& options = {});
  // By `id` or by `name`.
  void CommandGetHero(const Value& data);
  // `p` is the password as typed.
  void CommandDeleteHero(const Value& data);
  void CommandRestoreHero(const Value& data) { SendCommand(COMMAND_RESTORE_HERO, data); }
  void CommandAddHeroPlace() { SendCommand(COMMAND_ADD_HERO_PLACE); }
  void CommandMoveHero(const Value& data) { SendCommand(COMMAND_MOVE_HERO, data); }
  void CommandMoveHeroStep1(const Value& data) { SendCommand(COMMAND_MOVE_HERO_STEP_1, data); }
  void CommandMoveHeroStep2(const Value& data) { SendCommand(COMMAND_MOVE_HERO_STEP_2, data); }
  void CommandMoveHeroStep3(const Value& data) { SendCommand(COMMAND_MOVE_HERO_STEP_3, data); }
  void CommandUpdateHeroStatus() { SendCommand(COMMAND_STATUS); }
  void CommandGetTacticHeroes() { SendCommand(COMMAND_GET_TACTIC_HEROES); }

  // The notepad, contacts and penalties.
  void CommandGetNote() { SendCommand(COMMAND_GET_NOTE); }
  void CommandSetNote(const QString& text);
  void CommandGetSocial() { SendCommand(COMMAND_GET_SOCIAL); }

  // Leaving by the toolbar: the note that was not saved yet is stored as the session ends.
  void LogOut(const std::optional<QString>& note) override;
  // The side panel's notepad and contacts.
  void LoadNote() override { CommandGetNote(); }
  void SaveNote(const QString& text) override { CommandSetNote(text); }
  void LoadContacts() override { CommandGetSocial(); }
  // Asks first, and for a comment. `h` is the hero's name and `t` the list.
  void CommandSetSocial(const Value& data);
  void CommandUnSocial(const Value& data) { SendCommand(COMMAND_UN_SOCIAL, data); }
  void CommandPenaltyHistory(const Value& data) { SendCommand(COMMAND_GET_PENALTY_HISTORY, data); }

  // The purse.
  void CommandCash(const Value& hid);
  void CommandMoneyHistory() { SendCommand(COMMAND_MONEY_HISTORY); }
  void CommandMoneyAllHistory() { SendCommand(COMMAND_MONEY_ALL_HISTORY); }
  void CommandMoneyToGold(const Value& data) { SendCommand(COMMAND_MONEY_TO_GOLD, data); }
  void CommandMoneyToHarthings(const Value& data) { SendCommand(COMMAND_MONEY_TO_HARTHINGS, data); }
  void CommandMoneyToOtherUser(const Value& data) { SendCommand(COMMAND_MONEY_TO_OTHER_USER, data); }
  void CommandGetBonusByCode(const Value& data) { SendCommand(COMMAND_GET_BONUS_BY_CODE, data); }
  void CommandBuyItem(const Value& data) { SendCommand(COMMAND_BUYITEM, data); }
  void CommandRename(const Value& data) { SendCommand(COMMAND_RENAME, data); }
  void CommandBuyBuilding(const Value& data) { SendCommand(COMMAND_BUY_BUILDING, data); }

  // Credentials and options.
  void CommandPasswordInfo() { SendCommand(COMMAND_PASSWORD_INFO); }
  void CommandNewPassword(const Value& data) { SendCommand(COMMAND_NEW_PASSWORD, data); }
  void CommandGetAuthTab() { SendCommand(COMMAND_GET_AUTH_TAB); }
  void CommandSetAuthData(const Value& data) { SendCommand(COMMAND_GET_SET_AUTH_DATA, data); }
  void CommandCancelAutoAccount() { SendCommand(COMMAND_CANCEL_AUTO_ACCOUNT); }
  void CommandRestoreAutoAccount() { SendCommand(COMMAND_RESTORE_AUTO_ACCOUNT); }
  void CommandOptions(const Value& data) { SendCommand(COMMAND_OPTIONS, data); }

  // The social network's page that the client runs in: absent outside one. The social area's commands carry it,
  // and are sent only inside a page, but for the invitation.
  Value SocialIdentity() const;
  void SendSigned(const QString& method, const Value& data = {});

  void ActionAuth(const Value& params);
  void DrawLoginForm();
  // Empty while there is none.
  Ref<cLoginWindow> GetLoginWindow() const;
  void UpdateOAuth2FormContainer(const Ref<DisplayObject>& content);
  // Destroys the hero choice and the Tactics hero screen, where they exist.
  void CloseHeroScreens();
  // Ignored while a battle runs.
  void StartBattle(const Value& id, bool fromStart = false);
  // True while a battle of the server runs; the battle sets it.
  bool IsBattleRunning() const { return isBattleRunning_; }
  void SetBattleRunning(bool value) { isBattleRunning_ = value; }

  // The social network whose page the client runs in tells the player's identity there and the id of whoever invited
  // them; outside a page there is neither.
  void SetSocialIdentity(const Value& user, const QString& referrer);
  // The player's balance on that network has changed.
  Signal<> socialBalanceChanged;

  void ShowCashWindow(int startTab = 0);
  void OpenPurse(int tab) override { ShowCashWindow(tab); }
  void ShowOptionsWindow(int startTab = 0);
  void UpdateMutedList();

  // True while a key combination is being captured.
  bool IsChangeHotKeys() const { return static_cast<bool>(hotkeyCapture_); }
  // By hot-key action: its translated `text`, and as `id` its row in the options window.
  Value GetEventNames() const;
  // One capture runs at a time; `onSaved` follows a stored combination.
  void ShowChangeHotkeysDialog(const QString& action, Callback<> onSaved);

 private:
  void CommandGetOnline() { SendPoll(COMMAND_GET_ONLINE); }
  // Adds what every login and registration says about this client.
  Value WithClientData(const Value& params) const;

  void ActionSid(const Value& params);
  void ActionAs(const Value& params);
  void ActionLogin(const Value& params);
  void ActionGetHero(const Value& params);
  void ActionNewHero(const Value& params);
  void ActionSetHero(const Value& params);
  void ActionReSetHero(const Value& params);
  void ActionTacticHero(const Value& params);
  void ActionSetTacticHero(const Value& params);
  void ActionTacticLobbies(const Value& params);
  void ActionBOSHconnect(const Value& params);
  void ActionUpdateOnline(const Value& params);
  void ActionHeroInfo(const Value& params);
  void ActionNote(const Value& params);
  void ActionGetMessage(const Value& params);
  void ActionLocaleDialog(const Value& params);
  void ActionGoUrl(const Value& params);
  void ActionSetOptions(const Value& params);
  void ActionGetOptions(const Value& params);
  void ActionDestroyInstanceByName(const Value& params);
  void ActionCP(const Value& params);
  void ActionPchange(const Value& params);
  void ActionAuthTab(const Value& params);
  void ActionCash(const Value& params);
  void ActionMoneyHistory(const Value& params);
  void ActionSocial(const Value& params);
  void ActionPenaltyHistory(const Value& params);
  void ActionMoveHero(const Value& params);
  void ActionSNExchanged(const Value& params);
  void ActionRegistration(const Value& params);
  void ActionRename(const Value& params);
  void ActionUpdateStatus(const Value& params);
  void ActionSuccess(const Value& params);
  void ActionUnSuccess(const Value& params);

  static void StoreServerTime(const Value& time);
  void CloseChoiceAndWizard();
  // Empties the screen for a list of heroes.
  void LeaveGameScreens();
  void ShowHeroInTopBar(const Value& params);
  void HandOver(const Value& params);
  void ShowSidePanel();
  void StartChat();
  void StartOnlineCounter(double x);
  Markup OnlineTooltip() const;

  Connected<Parts> parts_;
  bool isBattleRunning_ = false;
  Value socialUser_;
  QString socialReferrer_;
  WeakRef<cLoginWindow> loginWindow_;
  WeakRef<cHeroChoice> heroChoice_;
  WeakRef<cHeroCreate> newHero_;
  WeakRef<cCashWindow> cashWindow_;
  WeakRef<cOptionsWindow> optionsWindow_;
  WeakRef<cControlBase> hotkeyCapture_;
  WeakRef<cContactsTab> contacts_;
  WeakRef<cPenaltyWindow> userPenaltyWindow_;
  WeakRef<cMoveHeroWindow> moveHeroWindow_;

  WeakRef<cTextF> onlineTextField_;
  Value onlineSocial_;  // {t, c} for each social network
  int onlineMobile_ = 0;
  cTimer::Entry onlinePoll_;
};
