/*
 * Carries the account's session from check to login to logout. Commands go out with the client's
 * language and device data added, and the answers store what later commands need: the session
 * cookie in the gate, the stamp in the options, and the server's time. When the server asks for a
 * login, the login window replaces any earlier one and the online poll stops; a successful login
 * goes on to the hero choice.
 */
#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cLoginWindow.h"
#include "brindlefen/areas/account/cOAuth2.h"
#include "brindlefen/areas/menu/cHelp.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/storage/Digest.h"
#include "platform/system/HostSystem.h"

namespace {

// Reads back what ActionAs stored. Before the first such answer it gives an explicit null, so the
// commands still carry the key.
Value ClientStamp() {
  const Value stamp = cGameOptions::GetOption("ss", "ss");
  return stamp.Exists() ? stamp : nullptr;
}

}  // namespace

void cUser::CommandCheckSession(bool, bool sign) {
  // The record is copied because the keys added below belong to this command and not to the gate's
  // cookie.
  Value params = main_.GetGate()->GetCookie().Copy();
  params.Set("ss", ClientStamp());
  params.Set("qv_lang", main_.GetLaguage());
  // The network identity goes along only when the caller asks to sign in and there is one; the
  // referrer is sent only together with it.
  if (const Value identity = SocialIdentity(); sign && identity.Exists()) {
    params.Set("social", identity);
    if (!socialReferrer_.isEmpty()) params.Set("rid", socialReferrer_);
  }
  if (const Value automatic = cGameOptions::GetOption("auto_account"); automatic["is_use"].Truthy()) {
    params.Set("auto_account", {{"id", automatic["id"]}, {"create", automatic["create"]}});
  }
  params.Set("mobile", main_.IsOnMobile());
  params.Set("AIR", main_.IsAIR());
  SendCommand(COMMAND_CHECK_SESSION, params);
}

// Works on a copy, so the caller's record stays as it was.
Value cUser::WithClientData(const Value& params) const {
  Value whole = params.Copy();
  whole.Set("data", {{"mobile", main_.IsOnMobile()}, {"AIR", main_.IsAIR()}});
  whole.Set("qv_lang", main_.GetLaguage());
  return whole;
}

void cUser::CommandLogin(const QString& name, const QString& password) {
  // The command carries the MD5 digest of the password's UTF-8 bytes and not the text that was
  // typed.
  const Value login = {
      {"ss", ClientStamp()}, {"n", name}, {"p", Md5(password.toUtf8())}, {"cv", main_.GetClientVersion()}};
  SendCommand(COMMAND_LOGIN, WithClientData(login));
}

Ref<cOAuth2> cUser::MakeOAuth2() {
  // The sign-in object reaches the account only through these callbacks. The cookie is one too, so
  // it is read when needed and a cookie changed by ActionSid is seen.
  return New<cOAuth2>(
      main_, cOAuth2::Account{
                 .signIn = Weak([this](const QString& provider, const Value& id, const QString& code) {
                   CommandLoginOAuth2(provider, id, code);
                 }),
                 .replaceAuthForm = Weak([this](const Ref<DisplayObject>& form) { UpdateOAuth2FormContainer(form); }),
                 .refreshAuthTab = Weak([this] { CommandGetAuthTab(); }),
                 .cookie = Weak([this] { return main_.GetGate()->GetCookie()["value"].Text(); })});
}

void cUser::CommandLoginOAuth2(const QString& provider, const Value& id, const QString& code) {
  const Value login = {
      {"ss", ClientStamp()}, {"provider", provider}, {"id", id}, {"code", code}, {"cv", main_.GetClientVersion()}};
  SendCommand(COMMAND_LOGIN_OAUTH2, WithClientData(login));
}

void cUser::CommandRegistration(const Value& data) {
  main_.TrackPageGoogle("registration");
  SendCommand(COMMAND_REGISTRATION, WithClientData(data));
}

void cUser::CommandLogout(bool exit) {
  SendCommand(COMMAND_LOGOUT);
  // The application does not wait for the answer.
  if (exit && main_.GetSystemType() == cMain::SYSTEM_ANDROID) Services::System().Quit();
}

void cUser::ActionSid(const Value& params) {
  const Value sid = params["sid"];
  main_.GetGate()->SetCookie({{"name", sid["name"]}, {"value", sid["value"]}});
}

void cUser::ActionAs(const Value& params) { cGameOptions::SetOptions("ss", {{"ss", params["ss"]}}); }

void cUser::ActionAuth(const Value&) {
  // The poll would go on asking for the online count behind the login form; StartOnlineCounter
  // starts it again.
  cTimer::removeFunction(onlinePoll_);
  // The login form has no hero to advise, however the server came to ask for it.
  main_.Module<cMenu>().GetTutorial().Remove();
  DrawLoginForm();
}

void cUser::StoreServerTime(const Value& time) {
  if (!time.Exists()) return;
  cUtils::SetServerTime(time.Number());
  // The local clock is rounded up to whole seconds before the subtraction: server time 1000 and
  // local time 990.2 give 1000 - 991 = 9.
  cUtils::SetDifferenceServerTime(time.Number() - std::ceil(Clock::UnixMs() / 1000.0));
}

void cUser::ActionLogin(const Value& params) {
  StoreServerTime(params["t"]);
  ActionGetHero(params);
}

void cUser::DrawLoginForm() {
  if (loginWindow_) loginWindow_->Destroy();
  const auto window = New<cLoginWindow>(main_);
  loginWindow_ = window;
  ui::ShowOverClient(main_, window);

  // The tips open once: the option is switched off as soon as they have been shown.
  if (main_.IsOnMobile() && cGameOptions::GetOption("mobile", "show_tips").Truthy()) {
    main_.Module<cHelp>().ActionTopic({{"id", "0"}});
    cGameOptions::SetOptions("mobile", {{"show_tips", false}});
  }
}

Ref<cLoginWindow> cUser::GetLoginWindow() const { return loginWindow_.Lock(); }

void cUser::UpdateOAuth2FormContainer(const Ref<DisplayObject>& content) {
  if (loginWindow_) loginWindow_->SetOAuth2Form(content);
}
