/*
 * Connects the server's account messages to the client. EnumerateActions ties each incoming action
 * name to a method, which opens a window, changes local options or sends a command in reply; the
 * Command methods pack their arguments under the short keys of the request and pass them to
 * SendCommand. Menu buttons and the handlers for leaving a session are hooked up in the
 * constructor. The social identity is kept here as well, and SendSigned adds it to requests that
 * need it.
 */
#include "brindlefen/areas/account/cUser.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cHeroChoice.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/chat/cNotePad.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Guard.h"
#include "platform/storage/Digest.h"
#include "platform/system/Browser.h"

cUser::cUser(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // The hero choice is closed both when the session is lost and when only the hero's screens are
  // left. It may not be open, hence the test.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::HeroScreens}, Weak([this] {
            if (heroChoice_) heroChoice_->Destroy();
          }));
  // It stops the online poll and draws the login form; inside a page the base asks for a reload instead.
  OnLeave(LeavePhase::Next, {Leaving::SessionLost}, Weak([this] {
            if (!cUtils::IsInPage()) ActionAuth(Value::Record());
          }));
  cMenu& menu = main.Module<cMenu>();
  menu.OnPress(cMenu::MENU_BUTTON_OPTIONS, Weak([this] { ShowOptionsWindow(); }));
  menu.OnPress(cMenu::MENU_BUTTON_TACTIC, Weak([this] { CommandGetTacticHeroes(); }));
  menu.OnPress(cMenu::MENU_BUTTON_HEROES, Weak([this] { CommandGetHeroes(); }));
  menu.OnPress(cMenu::MENU_BUTTON_CASH, Weak([this] { ShowCashWindow(0); }));
}

// Without a note nothing is sent for it, while an empty text still counts as a note and is sent.
// The note goes before the logout, while the session is still there to take it.
void cUser::LogOut(const std::optional<QString>& note) {
  // Both at once: a note that is never answered must not keep the session open.
  if (note) CommandSetNote(*note);
  CommandLogout(true);
}

// The strings are the names under which actions arrive, so changing one here cuts its method off
// from the server's message.
void cUser::EnumerateActions() {
  AddAction("session_id", &cUser::ActionSid);
  AddAction("auth", &cUser::ActionAuth);
  AddAction("login", &cUser::ActionLogin);
  AddAction("gethero", &cUser::ActionGetHero);
  AddAction("sethero", &cUser::ActionSetHero);
  AddAction("newhero", &cUser::ActionNewHero);
  AddAction("reg", &cUser::ActionRegistration);
  AddAction("hero", &cUser::ActionHeroInfo);
  AddAction("getnote", &cUser::ActionNote);
  AddAction("online", &cUser::ActionUpdateOnline);
  AddAction("message", &cUser::ActionGetMessage);
  AddAction("cp", &cUser::ActionCP);
  AddAction("pchange", &cUser::ActionPchange);
  AddAction("cash", &cUser::ActionCash);
  AddAction("mhistory", &cUser::ActionMoneyHistory);
  AddAction("social", &cUser::ActionSocial);
  AddAction("as", &cUser::ActionAs);
  AddAction("rename", &cUser::ActionRename);
  AddAction("status", &cUser::ActionUpdateStatus);
  AddAction("rehero", &cUser::ActionReSetHero);
  AddAction("sn_exchanged", &cUser::ActionSNExchanged);
  AddAction("penalty_history", &cUser::ActionPenaltyHistory);
  AddAction("gettactichero", &cUser::ActionTacticHero);
  AddAction("settactichero", &cUser::ActionSetTacticHero);
  AddAction("ldialog", &cUser::ActionLocaleDialog);
  AddAction("gourl", &cUser::ActionGoUrl);
  AddAction("tlobbies", &cUser::ActionTacticLobbies);
  AddAction("BOSHconnect", &cUser::ActionBOSHconnect);
  AddAction("move_hero", &cUser::ActionMoveHero);
  // Asks for a list payload because ActionSetOptions walks over its params, one branch after
  // another.
  AddAction("setoptions", &cUser::ActionSetOptions, Payload::List);
  AddAction("getoptions", &cUser::ActionGetOptions);
  AddAction("success", &cUser::ActionSuccess);
  AddAction("unsuccess", &cUser::ActionUnSuccess);
  AddAction("auth_tab", &cUser::ActionAuthTab);
  AddAction("destroy_instance", &cUser::ActionDestroyInstanceByName);
}

// Acknowledgements that change nothing here.
void cUser::ActionRegistration(const Value&) {}
void cUser::ActionRename(const Value&) {}

// The message's contents are not used; it only prompts a new request for the status.
void cUser::ActionUpdateStatus(const Value&) { CommandUpdateHeroStatus(); }

void cUser::ActionSuccess(const Value&) {
  cDialog::ShowDialog(main_, {.text = _(this, "Успешно!"), .buttons = cDialog::BUTTON_OK});
}

void cUser::ActionUnSuccess(const Value&) {
  cDialog::ShowDialog(main_, {.text = _(this, "Не получилось..."), .buttons = cDialog::BUTTON_OK});
}

void cUser::CommandCreateHero(const Value& id, const QString& name) {
  SendCommand(COMMAND_CREATE_HERO, {{"id", id}, {"name", name}});
}

// The id goes out as text whatever type it came in, and the client's version is sent along with
// each choice of a hero.
void cUser::CommandSetHero(const Value& id, bool fix, bool BOSH, bool dailyquests, const SendOptions& options) {
  SendCommand(
      COMMAND_SET_HERO,
      {{"id", id.Text()}, {"fix", fix}, {"BOSH", BOSH}, {"dailyquests", dailyquests}, {"cv", main_.GetClientVersion()}},
      options);
}

void cUser::CommandGetHero(const Value& data) {
  SendCommand(COMMAND_GET_HERO, {{"id", data["id"]}, {"n", data["name"]}});
}

// The text in "p" is not sent as it is: the request carries the MD5 digest of its UTF-8 bytes.
void cUser::CommandDeleteHero(const Value& data) {
  SendCommand(COMMAND_DELETE_HERO, {{"id", data["id"]}, {"p", Md5(data["p"].Text().toUtf8())}});
}

void cUser::CommandSetNote(const QString& text) { SendCommand(COMMAND_SET_NOTE, {{"n", text}}); }

void cUser::CommandCash(const Value& hid) { SendCommand(COMMAND_CASH, {{"hid", hid}}); }

void cUser::SetSocialIdentity(const Value& user, const QString& referrer) {
  socialUser_ = user;
  socialReferrer_ = referrer;
}

// Empty until SetSocialIdentity has supplied a user, which callers use as the test for being in a
// social network. The type is added to a copy, so the kept record stays as it was given.
Value cUser::SocialIdentity() const {
  if (!socialUser_.Exists()) return {};
  Value identity = socialUser_.Copy();
  identity.Set("type", cUtils::GetSocialNetworkType());
  return identity;
}

// Sends nothing, and doesn't report it, when there is no identity. The identity is added to a
// copy, so the caller's data does not gain a "social" entry.
void cUser::SendSigned(const QString& method, const Value& data) {
  const Value identity = SocialIdentity();
  if (!identity.Exists()) return;
  Value params = data.Copy();
  params.Set("social", identity);
  SendCommand(method, params);
}

void cUser::ActionSNExchanged(const Value& params) {
  if (!SocialIdentity().Exists()) return;  // outside a page there is no network to tell
  // Listeners hear of the new balance before the player sees the notice. With "c" at 50 the notice
  // ends in 50.
  socialBalanceChanged();
  ui::Notice(main_, _(this, "Получено монет: %0", {params["c"]}));
}

// The server names the hero to choose again; all three flags are sent as false.
void cUser::ActionReSetHero(const Value& params) { CommandSetHero(params["id"], false, false, false); }

void cUser::ActionBOSHconnect(const Value& params) {
  // The parameters are set first, so that they are in place when the connection is created.
  main_.GetGate()->SetBOSHParams(params);
  main_.GetGate()->CreateBOSHConnection();
}

// Translates the message's short keys into the names that HeroInfoSprite is given. A hero without
// "hname" takes the "aihero" name that belongs to its "tid".
void cUser::ActionHeroInfo(const Value& params) {
  const Value hero = params["h"];
  Value input = {{"params", params["p"]},
                 {"units", params["u"]},
                 {"skills", params["s"]},
                 {"id", hero["hid"]},
                 {"name", hero["hname"].Or(NameOf("aihero", hero["tid"]))},
                 {"type", hero["thid"]},
                 {"level", hero["l"]},
                 {"portret", hero["thport"]}};
  // The two lists read from different places: the first from the hero's own record, the second
  // from the message around it.
  for (const char* key : {"crest", "clan_name", "clan_id", "suzerain"}) input.Set(key, hero[key]);
  for (const char* key : {"drop", "items", "cond", "specs", "talismans", "signs"}) input.Set(key, params[key]);
  main_.GetData()->ShowSomeContentWindow(main_.GetData()->HeroInfoSprite(input));
}

void cUser::ActionNote(const Value& params) {
  // The text is dropped when no notepad is there to show it.
  if (const auto notePad = main_.Module<cMessageBar>().GetNotePad()) notePad->AddText(params["n"].Text());
}

void cUser::ActionGetMessage(const Value& params) {
  const QString title = params["title"].Text(_(this, "Системное сообщение."));
  // Title and text are escaped together, so a "<b>" in either appears as those characters and not
  // as bold type.
  ui::Notice(main_, EscapeHtml(title + "\n\n" + params["text"].Text()), {300, 200});
}

void cUser::ActionLocaleDialog(const Value& params) {
  // The player's setting can silence these dialogs, but a message with "fixshow" set is shown
  // regardless.
  if (!params["fixshow"].Truthy() && !cGameOptions::GetOption("settings", "systemMessages").Truthy()) return;
  // The message brings only an id and variables, and the wording is looked up here: a "did" of 12
  // reads "dialog::text::12". Without sizes the dialog is 350 by 220. It is fully modal when "m"
  // is absent or true, and not when "m" is 0.
  cDialog::ShowDialog(main_, {.text = __("dialog::text::" + params["did"].Text(), PlainVars(params["vars"].Items())),
                              .width = params["w"].Number(350),
                              .height = params["h"].Number(220),
                              .buttons = cDialog::BUTTON_OK,
                              .isModalFull = !params["m"].Exists() || params["m"].Truthy()});
}

void cUser::ActionGoUrl(const Value& params) { Browser::Open(params["url"].Text()); }

// One guard covers the whole loop, so an exception in one branch leaves the later ones unwritten,
// while those before it stay written.
void cUser::ActionSetOptions(const Value& params) {
  const auto write = [&] {
    for (const Value& branch : params) cGameOptions::SetOptions(branch);
  };
  Guarded(write, "ERROR cUser.ActionSetOptions:\n");
}

// Answers with what the store holds for the branch. If it holds nothing, null is sent, so the
// reply still has its "options" entry.
void cUser::ActionGetOptions(const Value& params) {
  const Value branch = params["branch"];
  CommandOptions({{"branch", branch}, {"options", cGameOptions::GetOption(branch.Text()).Or(nullptr)}});
}

// Closes a window by the name it has among the dialog sprite's children. A message without a name,
// or with one that matches nothing, has no effect.
void cUser::ActionDestroyInstanceByName(const Value& params) {
  if (!params["name"].Exists()) return;
  if (const auto window = main_.GetDialogSprite()->ChildByName(params["name"].Text())) window->Destroy();
}
