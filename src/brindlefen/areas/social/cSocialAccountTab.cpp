/*
 * Builds the account tab from the record it is given, whose "s" picks the content. With 0 it shows
 * the form for new credentials; with 1 it describes the e-mail in use, and ShowStep then stacks
 * the steps of changing the account beneath. A filled form passes its values to a function in
 * social, and the next step appears when ShowStep is called again with a record that names it.
 * AddStep ties the steps together: it freezes the one before, places the new one and keeps it in
 * step_. The constructor measures the description first, because the first step is placed by its
 * bottom.
 */
#include "brindlefen/areas/social/cSocialAccountTab.h"

#include "brindlefen/Settings.h"
#include "brindlefen/areas/account/cAccountStep.h"
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/social/SocialCommands.h"
#include "brindlefen/areas/social/cSocialWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = cSocialWindow::TAB_CONTENT_WIDTH;
// Of the width of 580 the labels get about 193 and the inputs 290, which the gap of 10 reduces to
// about 188 and 280. The sixth that is left over is spare room.
constexpr double LABEL_COLUMN = WIDTH / 3, INPUT_COLUMN = WIDTH / 2, COLUMN_GAP = 10;
// The form's columns, each less half the gap on either side.
constexpr double LABEL_WIDTH = LABEL_COLUMN - COLUMN_GAP / 2, INPUT_WIDTH = INPUT_COLUMN - COLUMN_GAP;
// The highest place where a first step may start; a longer description pushes it further down.
constexpr double FIRST_STEP_TOP = 170;

// The link is kept out of the translated strings, so the sentence around it is translated in two
// pieces and the address comes from the settings alone. The address is escaped because it goes
// into markup.
Markup SiteLink() {
  return "<a href='" + EscapeHtml(Settings::Get().pageSiteAddress) + "' target='_blank'><u>Brindlefen</u></a>";
}

}  // namespace

cSocialAccountTab::cSocialAccountTab(cMain& main, const cSocial& social, const Value& params)
    : cControlBase(main), social_(social) {
  ClipTo(WIDTH, cSocialWindow::TAB_CONTENT_HEIGHT);
  const auto say = [this](const char* text, const Vars& vars = {}) { return _(&social_, text, vars); };
  // Any "s" other than 0 and 1 adds nothing here.
  if (params["s"] == 0) {
    const double bottom =
        Describe(say("Для того, чтобы можно было пользоваться сайтом ") + SiteLink() +
                 say("\nи всеми его сервисами, Вам понадобятся авторизационные данные для этого аккаунта.\n"
                     "Здесь Вы можете их оформить:"));
    AddCredentialsForm(bottom + 5);
  } else if (params["s"] == 1) {
    // The network's name is translated separately and put in by case: the plain name after "к",
    // then the form for "в".
    const cSocial::Wording& network = social_.GetWording();
    // The placeholders count from zero, so the empty first value stands for %0 and the e-mail
    // fills %1. It is escaped because the text around it is markup.
    descriptionBottom_ = Describe(
        say("В случае, если возникнет необходимость воспользоваться сайтом ") + SiteLink() +
        say("\nи его сервисами, Вы можете использовать для захода в этот игровой аккаунт e-mail:\n"
            "<FONT SIZE='+4' COLOR='#FFE794'>%1</FONT>\n"
            "При утрате пароля воспользуйтесь сервисом его восстановления на сайте.<HR>\n\n"
            "Кроме того, Вы можете присоединить к ",
            {"", EscapeHtml(params["email"].Text())}) +
        say(network.name) + say(" другой свой игровой аккаунт Brindlefen.\n") +
        say("Например, для получения реферальных бонусов от приглашенных друзей в ") + say(network.nameOf) +
        say("\nсвоими героями, созданными на сайте Brindlefen.\n\n") + say("Для этого выполните следующие действия:"));
  }
}

// Returns where the text ends, so that the caller can put the next control under a text whose
// height depends on its translation. The inset of 5 on either side leaves 570 of the 580.
double cSocialAccountTab::Describe(const Markup& html) {
  return Add<cTextF>(
             {.type = cTextF::TEXT_TYPE_SIMPLE, .text = html, .x = 5, .width = WIDTH - 10, .align = Align::Center})
      ->Bottom();
}

// The tooltip gets the network's name for a %0 in it, which the password's tooltip in the
// credentials form uses. The name and the value are passed on untranslated.
cAccountForm::Field cSocialAccountTab::MakeField(const char* label, const char* name, cAccountForm::Kind kind,
                                                 const char* tip, const QString& value) const {
  return {_(&social_, label), name, kind, _(&social_, tip, {_(&social_, social_.GetWording().nameOf)}), value};
}

void cSocialAccountTab::AddCredentialsForm(double top) {
  using enum cAccountForm::Kind;
  const auto form = Add<cAccountForm>(
      {.fields = {MakeField("Имя:", "username", Plain, "Имя пользователя для сайта"),
                  MakeField("E-mail:", "email", Plain,
                            "Email адрес, с помощью которого можно будет авторизоваться на сайте"),
                  MakeField("Пароль:", "password", Masked,
                            "Пароль для авторизации на сайте.\nНЕ НУЖНО указывать здесь Ваш пароль для %0!"),
                  MakeField("Пароль ещё раз:", "", Repeat, "Повтор пароля"),
                  MakeField("Контрольный вопрос:", "question", Plain,
                            "Контрольный вопрос, который может понадобиться для восстановления пароля."),
                  MakeField("Ответ:", "answer", Plain,
                            "Ответ на вопрос, который может понадобиться для восстановления пароля.")},
       .labelWidth = LABEL_WIDTH,
       .inputWidth = INPUT_WIDTH,
       .inputHeight = 18,
       .labelGap = COLUMN_GAP,
       .messages = &social_});
  form->SetY(top);
  ui::CenterX(*form, WIDTH);
  // A click sends the values only if the form's own check succeeds; otherwise nothing leaves the
  // tab and the form stays for correction.
  const auto ok = ui::OkButton(*this, Weak([this, form] {
    if (form->Check()) social::CommandSetSNAccount(main_, form->GetValues());
  }));
  ui::CenterX(*ok, WIDTH);
  ui::PlaceBelow(*ok, *form, 10);
}

// Adds the step that "s" names, from 1 to 3. Any other value adds nothing and leaves the step
// before it enabled, because the freezing happens in AddStep.
void cSocialAccountTab::ShowStep(const Value& params) {
  constexpr auto QUESTION = "Контрольный вопрос:", ANSWER = "Ответ на контрольный вопрос:";
  constexpr auto EMAIL_TIP = "E-mail присоединяемого игрового аккаунта";
  const auto say = [this](const char* text) { return _(&social_, text); };
  // In the case that follows "к", which the titles of the first two steps need.
  const Markup network = say(social_.GetWording().nameTo);
  const QString question = params["q"].Text();
  using enum cAccountForm::Kind;

  if (params["s"] == 1) {
    AddStep(say("Шаг 1. Ответьте на контрольный вопрос для игрового аккаунта, который присоединен к ") + network +
                say(" в настоящее время, чтобы подтвердить своё право на управление им."),
            {MakeField(QUESTION, "", ReadOnly, "Контрольный вопрос, установленный для текущего игрового аккаунта",
                       question),
             MakeField(ANSWER, "a", Focused, "Ответ на контрольный вопрос")},
            Weak([this](const Value& data) { social::SNChangeAccount1(main_, data); }));
  } else if (params["s"] == 2) {
    AddStep(say("Шаг 2. Укажите E-mail того игрового аккаунта, который Вы желаете присоединить к ") + network +
                say(" вместо текущего."),
            {MakeField("E-mail:", "email", Focused, EMAIL_TIP)},
            Weak([this](const Value& data) { social::SNChangeAccount2(main_, data); }));
  } else if (params["s"] == 3) {
    // The account to be joined is the one whose e-mail the record carries, so the e-mail and the
    // question are shown read-only and just the answer and the password are typed.
    AddStep(say("Шаг 3. Ответьте на контрольный вопрос для присоединяемого игрового аккаунта и введите его пароль."),
            {MakeField("E-mail:", "email", ReadOnly, EMAIL_TIP, params["email"].Text()),
             MakeField(QUESTION, "q", ReadOnly, "Контрольный вопрос присоединяемого игрового аккаунта", question),
             MakeField(ANSWER, "a", Focused, "Ответ на контрольный вопрос присоединяемого игрового аккаунта"),
             MakeField("Пароль от аккаунта:", "p", Masked, "Пароль от присоединяемого игрового аккаунта")},
            Weak([this](const Value& data) { social::SNChangeAccount3(main_, data); }));
  }
}

// Does nothing before the first step, or once the step has gone.
void cSocialAccountTab::DisableStep() {
  if (step_) step_->Freeze();
}

void cSocialAccountTab::AddStep(const Markup& title, const std::vector<cAccountForm::Field>& fields,
                                Callback<const Value&> send) {
  // Must come before step_ is replaced below, or the old step would stay open for input beside the
  // new one.
  DisableStep();
  // A later step starts 10 below the one before. The first starts at 170 or at the description's
  // bottom, whichever is lower on the tab: a description ending at 150 gives 170, one ending at
  // 200 gives 200.
  const double top = step_ ? step_->Bottom() + 10 : std::max(FIRST_STEP_TOP, descriptionBottom_);
  const auto step = Add<cAccountStep>({.width = WIDTH,
                                       .text = title,
                                       .fields = fields,
                                       .rowHeight = 20,
                                       .labelWidth = LABEL_WIDTH,
                                       .inputWidth = INPUT_WIDTH,
                                       .inputHeight = 18,
                                       .labelGap = COLUMN_GAP,
                                       .okGap = 5,
                                       .messages = &social_,
                                       .onSubmit = std::move(send)});
  step->SetY(top);
  step_ = step;
}
