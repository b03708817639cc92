/*
 * Signs the player in through an outside provider, or ties one to the account, by way of an
 * embedded web view. A provider's button leads through ExplainThenRequest to Request, which opens
 * the provider's page; OnPageLoaded then watches for the game site's result page and takes the
 * outcome from its parameters. A successful result is stored in two places, the account's details
 * in the game options and its code in the credential store, and MakeAuthForm needs both to offer
 * the remembered account. The calls to the game itself go through the callbacks in `account_`.
 */
#include "brindlefen/areas/account/cOAuth2.h"

#include <stdexcept>

#include "brindlefen/Settings.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cContainer.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cURL.h"
#include "platform/base/Html.h"
#include "platform/base/Url.h"
#include "platform/display/Stage.h"
#include "platform/storage/CredentialStore.h"
#include "platform/system/WebView.h"

namespace {

constexpr auto BRANCH = "oauth2";
constexpr auto RESULT_PAGE = "/sa_result.html";
constexpr double BUTTON_SIZE = 36;
constexpr int SHOWN_NAME_LENGTH = 20;

// What sets one provider's request apart from another's. Host and client id are pointers to
// members of Settings, so they are read when a request is made and not when this table is built.
struct Provider {
  // Identifies the provider in the switches, the stored options and the results; `returnName` is a
  // separate name and may differ from it.
  const char* key;
  const char* name;
  const char* returnName;  // also that of its pictures' folder
  // Counts only when the switches given to the constructor don't mention the key.
  bool isOn;
  QString Settings::*host;
  QString Settings::*clientId;
  const char* path;
  FormFields query;
};

// clang-format off
const Provider PROVIDERS[] = {
    {cOAuth2::OAUTH2_PROVIDER_VK, "ВКонтакте", "vk", true, &Settings::vkAuthHost, &Settings::vkClientId,
     "/authorize", {{"scope", "email"}, {"display", "mobile"}, {"v", "5.52"}}},
    {cOAuth2::OAUTH2_PROVIDER_OKDNOKLASSNIKI, "Одноклассники", "ok", true, &Settings::okAuthHost, &Settings::okClientId,
     "/oauth/authorize", {{"scope", "GET_EMAIL"}, {"layout", "w"}}},
    {cOAuth2::OAUTH2_PROVIDER_FACEBOOK, "Facebook", "facebook", false, &Settings::facebookAuthHost,
     &Settings::facebookClientId, "/v6.0/dialog/oauth", {{"scope", "email,public_profile"}}},
    {cOAuth2::OAUTH2_PROVIDER_GOOGLE, "Google", "google", false, &Settings::googleAuthHost, &Settings::googleClientId,
     "/o/oauth2/auth", {{"scope", "openid profile email"}, {"display", "page"}}},
};
// clang-format on

constexpr std::pair<int, const char*> ERRORS[] = {
    {1, "#%0 Не указан поставщик сервиса авторизации"},
    {2, "#%0 Неизвестный поставщик сервиса авторизации"},
    {3, "#%0 Поставщик сервиса авторизации не предоставил код доступа"},
    {4, "#%0 Пользователь не предоставил доступ к своим данным для авторизации"},
    {5, "#%0 Неизвестный поставщик сервиса авторизации"},
    {6, "#%0 Поставщик сервиса авторизации не предоставил данные пользователя"},
    {7, "#%0 Поставщик сервиса авторизации не предоставил идентификатор пользователя"},
    {10005, "#%0 Недостаточно параметров для запроса"},
    {20007, "#%0 Недоступно без авторизации"},
    {20306, "#%0 Эти параметры авторизации уже использует другой игрок"},
};

// Gives null for an unknown key, which IsRemembered uses to reject a stored provider that the
// table doesn't have.
const Provider* FindProvider(const QString& key) {
  for (const Provider& provider : PROVIDERS) {
    if (key == provider.key) return &provider;
  }
  return nullptr;
}

// Turns the exception that cURL throws for a malformed address into an absent value, so that
// callers can test for it.
std::optional<cURL> Parse(const QString& address) {
  try {
    return cURL(address);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

// The parameters of the game site's result page; absent for any other address.
Value ReadResult(const QString& text) {
  // In "http://site:80@elsewhere/" what looks like the domain is only a user's name; and cURL would also find
  // the site's address in the middle of another, such as "about:blank#http://site/".
  if (!text.startsWith("http") || text.section(u'/', 2, 2).contains(u'@')) return {};
  // Domain and path both have to equal those of the result page, so another page of the game site
  // gives no result either.
  const std::optional<cURL> address = Parse(text), site = Parse(Settings::Get().siteAddress);
  if (!address || !site || address->getDomain() != site->getDomain() || address->getPath() != RESULT_PAGE) return {};
  return address->getParameters();
}

// Needs the flag, an id, a name and a known provider together. The code is not checked here, as it
// lies in the credential store; MakeAuthForm reads it afterwards.
bool IsRemembered(const Value& stored) {
  return stored["is_use"].Truthy() && stored["id"].Truthy() && stored["name"].Truthy() &&
         FindProvider(stored["provider"].Text());
}

// Besides the account this turns `is_alert` off, so that later sign-ins on this device go straight
// to the provider without the explanation in ExplainThenRequest.
void Remember(const Value& result) {
  cGameOptions::SetOptions(BRANCH, {{"is_alert", false},
                                    {"is_use", true},
                                    {"provider", result["provider"].Text()},
                                    {"id", result["id"].Text()},
                                    {"name", result["name"].Text()}});
  Services::Credentials().Write(cOAuth2::CODE_KEY, result["code"].Text());
}

double AddCaption(cControlBase& form, double width, const Markup& html) {
  return form.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = html, .width = width, .align = Align::Center})
      ->Bottom();
}

void Ask(cMain& main, const Markup& html, Callback<> onOk) {
  cDialog::ShowDialog(main, {.text = html, .width = 350, .height = 200, .isModalFull = true, .OnOk = std::move(onOk)});
}

}  // namespace

cOAuth2::cOAuth2(cMain& main, Account account, const Value& params)
    : main_(main), account_(std::move(account)), switches_(params["providers"]) {}

Markup cOAuth2::GetProviderNameByCode(const QString& provider) {
  const Provider* found = FindProvider(provider);
  return found ? _<cOAuth2>(found->name) : Markup("-");
}

// May return a block that is still empty: with a remembered account the content is added when the
// credential store hands over the code. Without one the providers are offered at once.
Ref<cControlBase> cOAuth2::MakeAuthForm(double width, double height) {
  const auto form = New<cControlBase>(main_, {.width = width, .height = height});
  if (!IsRemembered(cGameOptions::GetOption(BRANCH))) {
    OfferProviders(*form, width);
    return form;
  }
  // The form is held weakly, because the login form may have been replaced before the code
  // arrives. An empty code falls back to the row of providers, since the account can't be signed
  // in without it.
  Services::Credentials().Read(CODE_KEY, Keep([this, form = WeakRef(form), width](const QString& code) {
                                 if (!form) return;
                                 code.isEmpty() ? OfferProviders(*form.Lock(), width)
                                                : OfferRemembered(*form.Lock(), width, code);
                               }));
  return form;
}

Ref<cControlBase> cOAuth2::MakeSetForm(double width, double height) {
  const auto form = New<cControlBase>(main_, {.width = width, .height = height});
  AddProviderRow(*form, width, 5, REQUEST_MODE_SET);
  return form;
}

// Lays out a caption with two buttons under it, one that signs in with the stored details and one
// that forgets them.
void cOAuth2::OfferRemembered(cControlBase& form, double width, const QString& code) {
  const Value stored = cGameOptions::GetOption(BRANCH);
  const QString provider = stored["provider"].Text();
  const double top =
      AddCaption(form, width, _(this, "или войдите через %0 как", {GetProviderNameByCode(provider)})) + 10;
  // Copies the provider, the stored record and the code, so the button works with what was shown
  // even if the options change later.
  const auto signIn = [=, this] { account_.signIn(provider, stored["id"], code); };
  // Cuts a long name to 20 characters to fit the button; the question in AskToForget shows it in
  // full.
  ui::TextButton(form, stored["name"].Text().left(SHOWN_NAME_LENGTH), 120, Keep(signIn), {0, top});
  ui::TextButton(form, _(this, "Забыть"), 80, Keep([this] { AskToForget(); }), {width - 80, top});
}

void cOAuth2::AskToForget() {
  const Value stored = cGameOptions::GetOption(BRANCH);
  Ask(main_,
      _(this, "Забыть для этого устройства про авторизацию через %0 как %1?",
        {GetProviderNameByCode(stored["provider"].Text()), EscapeHtml(stored["name"].Text())}),
      Keep([this] {
        // Both stores are cleared before the new form is made, because MakeAuthForm looks at
        // `is_use` to choose what to offer; with the flag off it shows the providers.
        cGameOptions::SetOptions(BRANCH,
                                 {{"is_use", false}, {"provider", OAUTH2_PROVIDER_NONE}, {"id", ""}, {"name", ""}});
        Services::Credentials().Remove(CODE_KEY);
        account_.replaceAuthForm(MakeAuthForm());
      }));
}

void cOAuth2::OfferProviders(cControlBase& form, double width) {
  AddProviderRow(form, width, AddCaption(form, width, _(this, "или войдите с помощью")) + 5, REQUEST_MODE_LOGIN);
}

// Makes one button for each provider that is switched on; `mode` travels with the button and
// decides in the end whether the result signs in or ties the provider to the account.
void cOAuth2::AddProviderRow(cControlBase& form, double width, double top, const QString& mode) {
  const auto row = form.Add<cContainer>({.y = top, .width = width});
  for (const Provider& provider : PROVIDERS) {
    // A switch from the params outweighs the table: Facebook is off there but appears if its
    // switch is truthy, and VK disappears if its switch is present and falsy.
    if (!(switches_.Has(provider.key) ? switches_[provider.key].Truthy() : provider.isOn)) continue;
    const auto button = New<cControlBase>(main_);
    // Gives the button its 36 by 36 area before the picture has loaded.
    button->Draw().AddRect({0, 0, BUTTON_SIZE, BUTTON_SIZE}, Fill::Clear());
    button->On(Event::RELEASE, Keep([this, key = provider.key, mode] { ExplainThenRequest(key, mode); }));
    // The callback is bound weakly to the button, so a picture that arrives after the button is
    // gone is not added to it.
    const auto show = [button = button.Get()](const LoadedFile& file) { button->AddChild(New<Bitmap>(file.picture)); };
    cFileLoader::Load(main_.GetImagesRoot() + "pics/oauth2/" + provider.returnName + "/up.png",
                      {.onSuccess = button->Weak(show)});
    row->AddElement(button);
  }
}

// Warns that a new game account will be created, which concerns signing in alone; tying a provider
// to an existing account skips the question.
void cOAuth2::ExplainThenRequest(const QString& provider, const QString& mode) {
  if (mode == REQUEST_MODE_SET || !cGameOptions::GetOption(BRANCH, "is_alert").Truthy()) return Request(provider, mode);
  const Vars name = {GetProviderNameByCode(provider)};
  Ask(main_,
      _(this, "Для Вас будет создан игровой аккаунт,") + "<br>" +
          _(this, "настроенный на авторизацию через %0.", name) + "<br><br>" +
          _(this, "Если у Вас уже есть аккаунт, сначала войдите в него и установите доступ через %0 в Настройках.",
            name),
      Keep([=, this] { Request(provider, mode); }));
}

// The key must be in the table, as the lookup is dereferenced directly. AddProviderRow, where the
// keys come from, takes them from that table.
void cOAuth2::Request(const QString& key, const QString& mode) {
  const Settings& settings = Settings::Get();
  const Provider& provider = *FindProvider(key);
  FormFields query = {{"client_id", settings.*provider.clientId},
                      {"redirect_uri", settings.siteAddress + "sa.php?provider=" + provider.returnName},
                      {"response_type", "code"}};
  // Adds the provider's own parameters to the common ones; for VK these are `scope`, `display` and
  // `v`.
  query.insert(query.end(), provider.query.begin(), provider.query.end());
  // Joins mode, language and session cookie with underscores, as in "login_<language>_<cookie>".
  // The cookie is asked for now, so it is the current one.
  query.push_back({"state", mode + "_" + main_.GetLaguage() + "_" + account_.cookie()});

  Services::EmbeddedWebView().Open({
      .address = "https://" + settings.*provider.host + provider.path + "?" + EncodeForm(query),
      .viewPort = {0, 0, main_.SCREEN_WIDTH / main_.SCALE_FACTOR, main_.SCREEN_HEIGHT / main_.SCALE_FACTOR},
      .onLoaded = Keep([this] { OnPageLoaded(); }),
      .onError = Keep([this] { OnLoadError(); }),
  });
}

// Leaves the view open on any page without a known `mode`, such as the provider's own login pages,
// so the player can go on there.
void cOAuth2::OnPageLoaded() {
  Stage::Get().SetSystemCursorVisible(true);
  const Value result = ReadResult(Services::EmbeddedWebView().Address());
  const QString mode = result["mode"].Text();
  if (mode == "error") {
    CloseView();
    ShowError(result["error"]);
  } else if (mode == "login_success" || mode == "set_success") {
    // Stores the result in both modes, so a provider that was just tied to the account is also
    // offered at the next login.
    Remember(result);
    CloseView();
    // The player is already in the game when tying a provider, so the tab is refreshed and no
    // sign-in is sent.
    if (mode == "set_success") return account_.refreshAuthTab();
    account_.signIn(result["provider"].Text(), result["id"], result["code"].Text());
  }
}

void cOAuth2::OnLoadError() {
  // The address is read before CloseView, while the view still has its page.
  const std::optional<cURL> address = Parse(Services::EmbeddedWebView().Address());
  CloseView();
  ShowError(address ? address->getParameters()["error"] : Value());
}

// Undoes the cursor change of OnPageLoaded along with closing the view, so both ways out of the
// request, result and failure, go through here.
void cOAuth2::CloseView() {
  Services::EmbeddedWebView().Close();
  Stage::Get().SetSystemCursorVisible(false);
}

// Falls back to the general text for a code that the table lacks: 8 gives "Ошибка #8", while 3
// gives its own message starting with "#3".
void cOAuth2::ShowError(const Value& code) const {
  const char* text = "Ошибка #%0";
  for (const auto& [known, message] : ERRORS) {
    if (code == known) text = message;
  }
  // The code comes from a page's address, so it is escaped before it goes into the markup.
  ui::Message(main_, _(this, text, {EscapeHtml(code.Text("0"))}));
}
