/*
 * Builds a tab that shows one of two descriptions, chosen by `params["s"]`: 0 adds a credentials
 * form under the text, 1 leaves the space below for steps that ShowStep adds later. Both the form
 * and the steps go through AddForm, which lays out the rows and gathers the inputs into one record
 * when the button is pressed. That record goes to the callback given with the form, which passes
 * it on to cUser. The tab keeps the newest step and its button, so that the next step can disable
 * them and be placed beneath.
 */
#include "brindlefen/pSocial/cSocialAccountTab.h"

#include "brindlefen/Settings.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/account/cUser.h"
#include "brindlefen/pSocial/cSocialWindow.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = cSocialWindow::TAB_CONTENT_WIDTH;
// The columns leave a twelfth of the width free on either side. With a width of 600, the label
// column runs from 50 to 250 and the input column from 250 to 550; half of COLUMN_GAP on each side
// of 250 makes labels end at 245 and inputs start at 255.
constexpr double LABEL_COLUMN = WIDTH / 3, INPUT_COLUMN = WIDTH / 2, COLUMN_GAP = 10;
constexpr double FIRST_STEP_TOP = 170;

// The address is escaped because it is put into an attribute of the markup.
QString SiteLink() {
  return QString("<a href='%1' target='_blank'><u>Brindlefen</u></a>").arg(EscapeHtml(Settings::Get().pageSiteAddress));
}

}  // namespace

// The label and the tooltip are translated when they are shown.
struct cSocialAccountTab::Field {
  enum Kind { PLAIN, FOCUSED, MASKED, READ_ONLY };

  const char* label;
  // Names the input and so becomes the key of its text in the submitted record; the callbacks read
  // the record by these keys.
  const char* key;
  // May hold "%0", which AddForm fills with the network's name; a tooltip without it is shown
  // unchanged.
  const char* tooltip;
  Kind kind = PLAIN;
  QString value;
};

cSocialAccountTab::cSocialAccountTab(cMain& main, const cSocial& social, const Value& params)
    : cControlBase(main), social_(social) {
  ClipTo(WIDTH, cSocialWindow::TAB_CONTENT_HEIGHT);
  // Texts are looked up under the class of `social_`, not of this tab. The lookup matches the
  // whole literal, spaces and line feeds included, so an edited piece falls back to its source
  // text until the translation file has the new form.
  const auto say = [this](const char* text, const std::vector<Value>& vars = {}) { return _(&social_, text, vars); };
  if (params["s"] == 0) {
    const double bottom =
        Describe(say("Для того, чтобы можно было пользоваться сайтом ") + SiteLink() +
                 say("\nи всеми его сервисами, Вам понадобятся авторизационные данные для этого аккаунта.\n"
                     "Здесь Вы можете их оформить:"));
    AddCredentialsForm(bottom + 5);
  } else if (params["s"] == 1) {
    const cSocial::Wording& network = social_.GetWording();
    // The bottom is kept for AddStep, which runs later. In the values below, the empty one stands
    // for "%0", which the text lacks, so that the e-mail lands in "%1".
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

double cSocialAccountTab::Describe(const QString& html) {
  return Add<cTextF>(
             {.type = cTextF::TEXT_TYPE_SIMPLE, .text = html, .x = 5, .width = WIDTH - 10, .align = Align::Center})
      ->Bottom();
}

void cSocialAccountTab::AddCredentialsForm(double top) {
  const auto send = [this](const Value& data) {
    if (data["password"].Text() != data["password2"].Text()) {
      ui::Message(main_, _(&social_, "Пароли не совпадают"));
      return;
    }
    // The repeat serves only the comparison above and is not sent on. The record is made anew at
    // each press, so removing the key leaves the form's inputs as they were.
    data.Remove("password2");
    main_.Module<cUser>().CommandSetSNAccount(data);
  };
  AddForm(
      *this, top, 25, 10,
      {{"Имя:", "username", "Имя пользователя для сайта"},
       {"E-mail:", "email", "Email адрес, с помощью которого можно будет авторизоваться на сайте"},
       {"Пароль:", "password", "Пароль для авторизации на сайте.\nНЕ НУЖНО указывать здесь Ваш пароль для %0!",
        Field::MASKED},
       {"Пароль ещё раз:", "password2", "Повтор пароля", Field::MASKED},
       {"Контрольный вопрос:", "question", "Контрольный вопрос, который может понадобиться для восстановления пароля."},
       {"Ответ:", "answer", "Ответ на вопрос, который может понадобиться для восстановления пароля."}},
      Weak(send));
}

void cSocialAccountTab::ShowStep(const Value& params) {
  constexpr auto QUESTION = "Контрольный вопрос:", ANSWER = "Ответ на контрольный вопрос:";
  constexpr auto EMAIL_TIP = "E-mail присоединяемого игрового аккаунта";
  const auto say = [this](const char* text) { return _(&social_, text); };
  const QString network = say(social_.GetWording().nameTo);
  const QString question = params["q"].Text();

  if (params["s"] == 1) {
    AddStep(say("Шаг 1. Ответьте на контрольный вопрос для игрового аккаунта, который присоединен к ") + network +
                say(" в настоящее время, чтобы подтвердить своё право на управление им."),
            {{QUESTION, "question", "Контрольный вопрос, установленный для текущего игрового аккаунта",
              Field::READ_ONLY, question},
             {ANSWER, "a", "Ответ на контрольный вопрос", Field::FOCUSED}},
            Weak([this](const Value& data) {
              // Only the answer is passed on, though the record also holds the question shown in
              // the read-only field.
              main_.Module<cUser>().SNChangeAccount1({{"a", data["a"]}});
            }));
  } else if (params["s"] == 2) {
    AddStep(say("Шаг 2. Укажите E-mail того игрового аккаунта, который Вы желаете присоединить к ") + network +
                say(" вместо текущего."),
            {{"E-mail:", "email", EMAIL_TIP, Field::FOCUSED}},
            Weak([this](const Value& data) { main_.Module<cUser>().SNChangeAccount2(data); }));
  } else if (params["s"] == 3) {
    AddStep(say("Шаг 3. Ответьте на контрольный вопрос для присоединяемого игрового аккаунта и введите его пароль."),
            {{"E-mail:", "email", EMAIL_TIP, Field::READ_ONLY, params["email"].Text()},
             {QUESTION, "q", "Контрольный вопрос присоединяемого игрового аккаунта", Field::READ_ONLY, question},
             {ANSWER, "a", "Ответ на контрольный вопрос присоединяемого игрового аккаунта", Field::FOCUSED},
             {"Пароль от аккаунта:", "p", "Пароль от присоединяемого игрового аккаунта", Field::MASKED}},
            Weak([this](const Value& data) { main_.Module<cUser>().SNChangeAccount3(data); }));
  }
}

void cSocialAccountTab::DisableStep() {
  // Nothing to do before the first step. AddStep sets the step and its button together, so one
  // check serves for both.
  if (!step_) return;
  step_->IgnoreMouse();
  step_->SetAlpha(0.5);
  stepButton_->SetButtonDisabled();
}

void cSocialAccountTab::AddStep(const QString& title, const std::vector<Field>& fields, Send send) {
  // Must come before `step_` and `stepButton_` are replaced below, since it acts on the step they
  // still refer to.
  DisableStep();
  // The first step starts at FIRST_STEP_TOP unless the description reaches lower: a bottom of 150
  // gives 170, one of 200 gives 200. Later steps follow 10 below the one before.
  const double top = step_ ? step_->Bottom() + 10 : std::max(FIRST_STEP_TOP, descriptionBottom_);
  const auto step = Add<cControlBase>({.y = top});
  const auto text =
      step->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = title, .width = WIDTH, .align = Align::Left});
  step_ = step;
  stepButton_ = AddForm(*step, text->Bottom() + 5, 20, 5, fields, std::move(send));
}

// Adds one row per field and returns the button, which AddStep keeps for disabling. `top` is
// relative to `parent`.
Ref<cButton> cSocialAccountTab::AddForm(cControlBase& parent, double top, double rowHeight, double gap,
                                        const std::vector<Field>& fields, Send send) {
  constexpr double LEFT = (WIDTH - LABEL_COLUMN - INPUT_COLUMN) / 2;
  std::vector<Ref<cTextF>> inputs;
  for (const Field& field : fields) {
    const auto label = ui::Label(parent, _(&social_, field.label), {0, top});
    // Aligns the label's right edge with the gap, so its x depends on the width of the translated
    // text; rounding down keeps it on a whole pixel.
    label->SetX(std::floor(LEFT + LABEL_COLUMN - COLUMN_GAP / 2 - label->Width()));
    const Rect box(std::floor(LEFT + LABEL_COLUMN + COLUMN_GAP / 2), top, INPUT_COLUMN - COLUMN_GAP, 18);
    const auto input = inputs.emplace_back(ui::Input(parent, box, field.key, field.kind == Field::MASKED));
    input->SetText(field.value);
    if (field.kind == Field::READ_ONLY) {
      input->SetEditable(false);
      input->SetSelectable(false);
    }
    if (field.kind == Field::FOCUSED) input->TakeFocus();
    ui::Tooltip(main_, *input, {.text = _(&social_, field.tooltip, {_(&social_, social_.GetWording().nameOf)})},
                {10, 10});
    top += rowHeight;
  }

  const auto submit = [this, inputs, send] {
    const Value data = Value::Record();
    for (const Ref<cTextF>& input : inputs) {
      // The first empty input stops the submission, and `send` isn't called. Read-only inputs are
      // checked and sent like the others.
      if (input->Text().isEmpty()) {
        ui::Message(main_, _(&social_, "Заполните все поля формы"));
        return;
      }
      data.Set(input->Name(), input->Text());
    }
    send(data);
  };
  // `top` has moved one row past the last field by now. Six rows of 25 from 125 bring it to 275,
  // and a gap of 10 puts the button at 285.
  const auto ok = ui::OkButton(parent, Weak(submit), {0, top + gap});
  ui::CenterX(*ok, WIDTH);
  return ok;
}
