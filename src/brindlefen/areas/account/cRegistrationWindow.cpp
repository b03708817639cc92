/*
 * Lays out a form, a captcha picture and an agreement row one under the other, each placed from
 * the bottom of the one above, so they must be added in that order. The OK button leads to Submit,
 * which hands the form's values to cUser once the agreement is ticked and the form passes its own
 * check. Cancel brings the login window back and destroys this one.
 */
#include "brindlefen/areas/account/cRegistrationWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cAccountForm.h"
#include "brindlefen/areas/account/cLoginWindow.h"
#include "brindlefen/pControls/cCapture.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "platform/system/Browser.h"

namespace {
// The size of the inner panel. The window adds 30 and 80 to it, which makes 370 by 390.
constexpr double WIDTH = 340, HEIGHT = 310;
}

cRegistrationWindow::cRegistrationWindow(cMain& main)
    : cWindow(main, {.caption = _<cUser>("Регистрация нового игрока"),
                     .flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 80}}) {
  using enum cAccountForm::Kind;
  const auto panel = account::Panel(main, WIDTH, HEIGHT);
  form_ = panel->Add<cAccountForm>({.fields = {{_(this, "Имя:"), "username"},
                                               {_(this, "E-mail:"), "email"},
                                               {_(this, "Пароль:"), "password", Masked},
                                               {_(this, "Пароль ещё раз:"), {}, Repeat},
                                               {_(this, "Контрольный вопрос:"), "question"},
                                               {_(this, "Ответ:"), "answer"},
                                               {_(this, "Текст на картинке:"), "captcha"}}});

  const auto captcha = panel->Add<cCapture>({.box = {.y = form_->Bottom() + 5, .width = 128, .height = 52, .border = 9},
                                             .request = main.GetServerRoot() + "php/kcaptcha/index.php"});
  ui::CenterX(*captcha, WIDTH);
  ui::HandCursor(main, *captcha);

  // The row reports its lower edge, so the buttons keep 20 below it if anything above grows.
  const double bottom = AddAgreement(*panel, captcha->Bottom() + 10);
  ui::OkCancelRow(*panel, {WIDTH / 2, bottom + 20}, Weak([this] { Submit(); }), Weak([this] { Cancel(); }));
  SetContents(panel);
}

// Returns the row's bottom, from which the caller places what follows. The row is centred last,
// once the box and the text have their places in it.
double cRegistrationWindow::AddAgreement(cControlBase& panel, double y) {
  const auto row = panel.Add<cControlBase>({.y = y});
  agreement_ = row->Add<cCheckbox>({.name = "agreement"});
  const auto text =
      ui::Label(*row, _(this, "Обязуюсь соблюдать") + " <a href='event:a'><u>" + _(this, "Соглашение") + "</u></a>");
  // The handler ignores the link's text, so the "a" in "event:a" carries no meaning.
  text->On(Event::LINK, Weak([this] { Browser::Open(main_.GetAgreementRoot()); }));
  ui::PlaceRightOf(*text, *agreement_, 5);
  ui::CenterX(*row, WIDTH);
  return row->Bottom();
}

// The agreement is tested first, so without it the form's check does not run at all.
void cRegistrationWindow::Submit() {
  if (!agreement_->IsChecked()) {
    ui::Message(main_, _(this, "Необходимо принять соглашение"));
  } else if (form_->Check()) {
    main_.Module<cUser>().CommandRegistration(form_->GetValues());
  }
}

void cRegistrationWindow::Cancel() {
  if (const auto login = main_.Module<cUser>().GetLoginWindow()) login->ShowAgain();
  Destroy();
}
