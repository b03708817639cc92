/*
 * Builds the login form with its logo, row of links and corner controls, and passes what the
 * player enters to cUser. The remembered login lives in the "settings" options and the password in
 * the credential store; Recall reads both back, Submit writes them and Forget erases them. The
 * checkbox links the three: its state decides what Submit keeps, and clearing it erases at once.
 * With sign-in through a provider switched on, the form also has a holder whose content can be
 * swapped later.
 */
#include "brindlefen/areas/account/cLoginWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cOAuth2.h"
#include "brindlefen/areas/account/cRegistrationWindow.h"
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cHelp.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cSwitcher.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/storage/CredentialStore.h"
#include "platform/system/Browser.h"

namespace {

constexpr double WIDTH = 600, MARGIN = 30;

// The extra 70 makes room for the provider block under the form.
double PanelHeight(const cMain& main) { return main.IsOAuth2() ? 470 : 400; }

}  // namespace

cLoginWindow::cLoginWindow(cMain& main)
    : cWindow(main,
              {.flags = FLAG_NEED_CENTER, .box = {.width = WIDTH + MARGIN, .height = PanelHeight(main) + MARGIN}}) {
  const double height = PanelHeight(main);
  const auto panel = account::Panel(main, WIDTH, height);
  ui::LoadImage(*panel, "pics/others/logo_01.png", {0, 40}, [](Bitmap& logo) {
    logo.SetSmooth(true);
    ui::CenterX(logo, WIDTH);
  });

  // The frame's first position is only provisional. It is centred in an area that starts 40 down,
  // which puts it 40 below the middle of the panel, and the buttons then follow from its bottom
  // edge.
  const auto frame = panel->AddChild(ui::Framed(MakeCredentialsForm(), {50, 40}, {.border = 11, .shadow = true}));
  ui::Center(*frame, {0, 40, WIDTH, height});
  AddButtons(*panel, frame->Bottom() + 30);
  AddCorners(*panel, height);
  SetContents(panel);
  // Needs the inputs and the checkbox, so it comes after MakeCredentialsForm.
  Recall();
  account::FocusWhenShown(*login_);
}

// Defined here because the header only declares cCheckbox, while its full type is known in this
// place.
cLoginWindow::~cLoginWindow() = default;

Ref<cControlBase> cLoginWindow::MakeCredentialsForm() {
  const auto form = New<cControlBase>(main_);
  ui::Label(*form, _(this, "E-mail"));
  ui::Label(*form, _(this, "Пароль"), {0, 25});
  login_ = account::HoldingInput(*form, {70, 0}, 150);
  password_ = account::HoldingInput(*form, {70, 25}, 150, true);
  for (const auto& input : {login_, password_}) account::OnEnter(*input, Weak([this] { Submit(Trigger::Enter); }));

  const auto ok = ui::OkButton(*form, Weak([this] { Submit(Trigger::Button); }), {0, 55});
  ok->SetX(password_->Right() - ok->Width());
  // Ticking the box stores nothing until the form is submitted; clearing it runs Forget, which
  // also empties both inputs.
  remember_ = form->Add<cCheckbox>(
      {.box = {.y = 55}, .text = _(this, "Запомнить"), .fontSize = 10, .callBack = Weak([this] {
                                                                         if (!remember_->IsChecked()) Forget();
                                                                       })});

  if (main_.IsOAuth2()) {
    // The holder must exist before SetOAuth2Form, which does nothing without it.
    oauthHolder_ = form->Add<cControlBase>({.y = remember_->Bottom() + 10});
    SetOAuth2Form(main_.Module<cUser>().MakeOAuth2()->MakeAuthForm());
  }
  return form;
}

void cLoginWindow::ShowAgain() {
  SetVisible(true);
  account::FocusWhenShown(*login_);
}

void cLoginWindow::SetOAuth2Form(const Ref<DisplayObject>& content) {
  // Without provider sign-in no holder was made, so callers need not check for that themselves.
  if (!oauthHolder_) return;
  oauthHolder_->DiscardChildren();
  oauthHolder_->AddChild(content);
}

void cLoginWindow::AddButtons(cControlBase& panel, double y) {
  // The hero id is read at the click, not when the window is built.
  const auto startDemo = [this] { cUtils::OpenInnerDemo(main_, {{"hero_id", main_.Module<cHero>().GetHeroId()}}); };
  const auto showRatings = [this] { main_.Links().Open(link_kind::RATINGS, {{"overChat", true}}); };
  account::ButtonRow(panel,
                     {{_(this, "Регистрация"), Weak([this] { OpenRegistration(); })},
                      {_(this, "Скриншоты"), Weak([this] { Browser::Open(main_.GetScreenRoot()); })},
                      {_(this, "Рейтинги"), Weak(showRatings)},
                      {_(this, "Форум"), Weak([this] { Browser::Open(main_.GetForumRoot()); })},
                      {_(this, "Помощь"), Weak([this] { main_.Module<cHelp>().ShowHelp(); })},
                      {_(this, "Демо-битва"), Weak(startDemo)}},
                     y, WIDTH);
}

void cLoginWindow::AddCorners(cControlBase& panel, double height) {
  const auto privacy = ui::Mini(panel, markup::Gold(_(this, "Конфиденциальность")), {}, 150);
  // Moved only after it is made, since its distance from the bottom depends on its height. The
  // switcher below is placed the same way from its width and height.
  privacy->MoveTo(10, height - privacy->Height() - 10);
  privacy->On(Event::RELEASE, Weak([this] { Browser::Open(main_.GetServerRoot() + "help.php?t=privacy"); }));

  const auto chooseLanguage = [this](const Value& language) {
    account::ShowChangeLanguageDialog(main_, language.Text());
    cGameOptions::SetOptions("settings", {{"language", language}});
  };
  const auto languages = panel.Add<cSwitcher>({.items = {{"RU", "ru"}, {"EN", "en"}},
                                               .current = cGameOptions::GetOption("settings", "language"),
                                               .size_min = 14,
                                               .size_max = 18,
                                               .Callback = Weak(chooseLanguage)});
  languages->MoveTo(WIDTH - languages->Width() - 10, height - languages->Height() - 5);
}

void cLoginWindow::Recall() {
  const Value settings = cGameOptions::GetOption("settings");
  if (!settings["rememberLoginData"].Truthy()) return;
  // Ticked before the read begins, because the answer is used only while the box is ticked.
  remember_->SetCheck(true);
  login_->SetText(settings["login"].Text());
  Services::Credentials().Read(account::PASSWORD_KEY, Weak([this](const QString& password) {
                                 // The store may take its time, in which the player may have typed or changed their
                                 // mind.
                                 if (remember_->IsChecked() && password_->Text().isEmpty())
                                   password_->SetText(password);
                               }));
}

// Clears all that Recall could bring back: the inputs, the stored login with its flag, and the
// stored password.
void cLoginWindow::Forget() {
  login_->SetText({});
  password_->SetText({});
  cGameOptions::SetOptions("settings", {{"login", nullptr}, {"rememberLoginData", false}});
  Services::Credentials().Remove(account::PASSWORD_KEY);
}

// Both fields must be filled before anything is sent or stored. The trigger decides which kind of
// modal dialog reports a gap, and whether an unticked form still writes its settings.
void cLoginWindow::Submit(Trigger trigger) {
  const QString login = login_->Text();
  const QString password = password_->Text();
  if (login.isEmpty() || password.isEmpty()) {
    cDialog::ShowDialog(main_, {.text = _(this, "Заполните все поля формы"),
                                .buttons = cDialog::BUTTON_OK,
                                .isModal = trigger == Trigger::Enter,
                                .isModalFull = trigger == Trigger::Button});
    return;
  }

  main_.Module<cUser>().CommandLogin(login, password);
  const bool isRemembered = remember_->IsChecked();
  // With the box ticked, login and flag are stored, and the password below. Enter without the tick
  // stores the login with the flag false, and Recall stops at that flag before it reads the login.
  // The button without the tick stores nothing.
  if (isRemembered || trigger == Trigger::Enter) {
    cGameOptions::SetOptions("settings", {{"login", login}, {"rememberLoginData", isRemembered}});
  }
  if (isRemembered) Services::Credentials().Write(account::PASSWORD_KEY, password);
}

void cLoginWindow::OpenRegistration() {
  ui::ShowOverClient(main_, New<cRegistrationWindow>(main_));
  // Hidden, not destroyed, so the form keeps its texts until ShowAgain.
  SetVisible(false);
}
