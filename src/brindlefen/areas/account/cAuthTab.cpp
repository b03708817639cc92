/*
 * Builds one tab from the account's data as a column of sections, each with a title bar, a
 * description and then lines or buttons. The helpers share nextTop_, the y at which the next piece
 * goes, so the order of the calls is the order on the screen. The third section is there only for
 * an account with a social user id. Buttons send their command through cUser at once, or first
 * open a question or a modal form.
 */
#include "brindlefen/areas/account/cAuthTab.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cAccountForm.h"
#include "brindlefen/areas/account/cOAuth2.h"
#include "brindlefen/areas/account/cOptionsWindow.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace {

constexpr double WIDTH = cOptionsWindow::TAB_WIDTH, BAR_WIDTH = 550, GAP = 5;

Markup Fact(const char* label, const Value& value) {
  return _<cUser>(label) + ": <FONT SIZE='+4'>" + markup::Gold(value) + "</FONT>";
}

// Null for an origin that has no name.
const char* OriginName(const Value& socialType) {
  // The sign is ignored, so 2 and -2 name the same origin. Values such as 0 or 3 give null, and
  // AddAutomatic then leaves out the line about where the account was created.
  const double origin = std::abs(socialType.Number());
  return origin == 1 ? "ВКонтакте" : origin == 2 ? "Facebook" : origin == 4 ? "мобильным устройством" : nullptr;
}

std::vector<cAccountForm::Field> AuthInfoFields() {
  using enum cAccountForm::Kind;
  const auto field = [](const char* label, const char* name, cAccountForm::Kind kind, const char* tip) {
    return cAccountForm::Field{_<cUser>(label), name, kind, _<cUser>(tip)};
  };
  // The lengths reach the user as tip text; no number is passed to the form from here.
  return {field("Имя:", "username", Plain, "Имя пользователя. 2 - 20 символов"),
          field("E-mail:", "email", Plain, "Почтовый адрес для авторизации. 5 - 50 символов"),
          field("Пароль:", "password", Masked, "Пароль для авторизации. 3 - 20 символов"),
          field("Пароль ещё раз:", "", Repeat, "Повтор пароля"),
          field("Контрольный вопрос:", "question", Plain,
                "Контрольный вопрос. Может понадобиться для восстановления пароля. 1 - 35 символов"),
          field("Ответ:", "answer", Plain,
                "Ответ на контрольный вопрос. Понадобится для восстановления пароля. 1 - 35 символов")};
}

}  // namespace

cAuthTab::cAuthTab(cMain& main, const Value& data)
    : cControlBase(main, {.width = WIDTH, .height = cOptionsWindow::TAB_HEIGHT}) {
  AddStandard(data["email"]);
  AddProviders(data["provider"].Text());
  if (data["social_user_id"].Truthy()) AddAutomatic(data);
}

void cAuthTab::AddSection(const char* title, const char* description) {
  // nextTop_ already includes one GAP after the last piece, so a later bar stands 10 below it,
  // while the first, at nextTop_ 0, is flush with the top.
  const auto bar = Add<cControlBase>({.x = (WIDTH - BAR_WIDTH) / 2,
                                      .y = nextTop_ > 0 ? nextTop_ + GAP : 0,
                                      .width = BAR_WIDTH,
                                      .height = 26,
                                      .backgroundColor = 0x000001,
                                      .backgroundAlpha = 0.5});
  ui::Center(*ui::Title(*bar, _(this, title)), {0, 0, BAR_WIDTH, 26});
  // The next position comes from the bottom of the finished text, so a description that wraps onto
  // more lines pushes the rest of the tab down.
  nextTop_ = ui::Centered(*this, cTextF::TEXT_TYPE_MINI, _(this, description), bar->Bottom(), WIDTH)->Bottom() + GAP;
}

void cAuthTab::AddLine(const Markup& html) {
  nextTop_ = ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE, html, nextTop_, WIDTH)->Bottom() + GAP;
}

void cAuthTab::AddButton(const char* label, Callback<> action) {
  nextTop_ = ui::TextButton(*this, _(this, label), 120, action, {(WIDTH - 120) / 2, nextTop_})->Bottom() + GAP;
}

void cAuthTab::AddStandard(const Value& email) {
  AddSection("Стандартная авторизация",
             "Авторизация с помощью e-mail и пароля позволяет заходить в игру на сайте, из клиента или с любого "
             "поддерживаемого мобильного устройства. Она потребуется во всех сервисах сайта игры, а так же при утрате "
             "доступа в аккаунт.");
  // An account that has an e-mail just shows it; the form for setting one is offered only while
  // there is none.
  if (email.Truthy()) {
    AddLine(Fact("E-mail", email));
  } else {
    AddButton("Оформить e-mail", Weak([this] { MakeAuthInfoForm(); }));
  }
}

void cAuthTab::AddProviders(const QString& provider) {
  AddSection("Авторизация от сторонних провайдеров",
             "Услуги авторизации предоставляют многие стронние провайдеры. Обычно это - социальные сети. Такой способ "
             "авторизации позволяет быстро заходить в игру, один раз подтвердив эту возможность у выбранного "
             "провайдера.");
  // Leaving early is fine for the layout: AddLine has moved nextTop_ on, so the automatic section
  // still lands below this one.
  if (!main_.IsOAuth2()) {
    AddLine(_(this, "Не поддерживается на этом устройстве..."));
    return;
  }
  AddLine(Fact("Аккаунт сейчас авторизуется через", cOAuth2::GetProviderNameByCode(provider)));
  AddLine(_(this, "Установить авторизацию через"));
  // The form gets the width and the left edge of the section bars, to line up with them. AddChild
  // does not touch nextTop_, so it has to be advanced by hand.
  AddChild(main_.Module<cUser>().MakeOAuth2()->MakeSetForm(BAR_WIDTH, 100), (WIDTH - BAR_WIDTH) / 2, nextTop_);
  nextTop_ += 45;  // its buttons fill only the top of it
}

void cAuthTab::AddAutomatic(const Value& data) {
  AddSection("Автоматически созданный аккаунт",
             "Ваш аккаунт был создан автоматически при первом заходе в игру. Здесь Вы можете управлять заходом в этот "
             "аккаунт, не забыв предварительно оформить регистрационные данные для стандартной авторизации.");
  Markup facts = Fact("Идентификатор аккаунта", data["social_user_id"]);
  if (const char* origin = OriginName(data["social_type"])) facts += "\n" + _(this, "Создан") + ": " + _(this, origin);
  AddLine(facts);

  if (cGameOptions::GetOption("auto_account", "is_use").Truthy()) {
    AddButton("Отключить автозаход", Weak([this, data] { AskToCancelAutoAccount(data["email"].Truthy()); }));
  } else {
    AddButton("Включить автозаход", Weak([this] { main_.Module<cUser>().CommandRestoreAutoAccount(); }));
  }
}

void cAuthTab::AskToCancelAutoAccount(bool hasEmail) {
  // Once automatic entry is off, the e-mail login is the way back that the question below names.
  // Without an e-mail the user gets a notice instead, and no command is sent.
  if (!hasEmail) {
    ui::Notice(main_, _(this, "Перед отключением автозахода оформите стандартную авторизацию для этого аккаунта."),
               {350, 170});
    return;
  }
  const Markup question =
      _(this, "Для возврата автозахода в этот аккаунт сначала авторизуйтесь по e-mail'у, оформленному выше.") +
      "<br><br>" + _(this, "Отключить автозаход") + "?";
  cDialog::ShowDialog(main_, {.text = question,
                              .width = 350,
                              .height = 170,
                              .isModal = true,
                              .OnOk = Keep([this] { main_.Module<cUser>().CommandCancelAutoAccount(); })});
}

void cAuthTab::MakeAuthInfoForm() {
  constexpr double FORM_WIDTH = 500;
  const auto panel = account::Panel(main_, FORM_WIDTH, 270);
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Оформите регистрационные данные для аккаунта"), 10,
               FORM_WIDTH);
  // Of the 500 available, labels take about 167 and inputs 250; the form is then centred in what
  // is left.
  const auto form = panel->Add<cAccountForm>(
      {.fields = AuthInfoFields(), .labelWidth = FORM_WIDTH / 3, .inputWidth = FORM_WIDTH / 2});
  form->SetY(60);
  ui::CenterX(*form, FORM_WIDTH);

  // The frame is made before the buttons, because their handlers are bound to the window and not
  // to this tab.
  const auto window = ui::Framed(panel, {30, 30}, {.shadow = true, .isModal = true});
  // The window is captured as a plain pointer: its own buttons hold these handlers, and a Ref in
  // them would make the window keep itself alive. A form that fails its check stays open with
  // nothing sent, and a successful submit does not close the window from here either.
  const auto submit = [form, window = window.Get()] {
    if (!form->Check()) return;
    const Value values = form->GetValues();
    values.Set("_instance_name", window->Name());  // by which the server closes the form
    window->GetMain().Module<cUser>().CommandSetAuthData(values);
  };
  ui::OkCancelRow(*panel, {FORM_WIDTH / 2, form->Bottom() + 20}, window->Weak(submit),
                  window->Weak([window = window.Get()] { window->Destroy(); }));
  ui::ShowOverClient(main_, window);
}
