/*
 * Builds a window in which the forms of a hero transfer pile up one below another. AddStep freezes
 * the form in use, lets StepFor choose the texts, fields and command for the new one, and places
 * it at `nextTop_`, which then moves below it. ReportDone is static and needs no window: it shows
 * the result and resets the game's state from the message's callback.
 */
#include "brindlefen/areas/account/cMoveHeroWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cAccountStep.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pWire/cGate.h"

namespace {

constexpr double SIZE = 600, STEP_WIDTH = 500;
constexpr char GOLD_ON[] = "<FONT COLOR='#FFE794'>", GOLD_OFF[] = "</FONT>";

// One stage of the transfer: `send` is the cUser command that its form's values go to, so a new
// stage needs a case in StepFor and no change in AddStep.
struct Step {
  const char* text;
  std::vector<cAccountForm::Field> fields;
  void (cUser::*send)(const Value&);
};

// Leaves the step's `text` untranslated, because AddStep passes it through `_` itself, while the
// fields' labels and tips are translated here.
Step StepFor(const Value& params) {
  using enum cAccountForm::Kind;
  const auto field = [](const char* label, const char* name, cAccountForm::Kind kind, const char* tip,
                        const Value& value = {}) {
    return cAccountForm::Field{_<cUser>(label), name, kind, _<cUser>(tip), value.Text()};
  };
  switch (params["s"].Int()) {
    case 1:
      return {
          "Шаг 1. Ответьте на контрольный вопрос для текущего аккаунта и введите его пароль для того, чтобы "
          "подтвердить своё право на управление им.",
          {field("Контрольный вопрос:", "", Shown, "Контрольный вопрос, указанный при регистрации текущего аккаунта",
                 params["q"]),
           field("Ответ на контрольный вопрос:", "a", Focused, "Ответ на контрольный вопрос для текущего аккаунта"),
           field("Пароль от аккаунта:", "p", Masked, "Пароль от текущего аккаунта")},
          &cUser::CommandMoveHeroStep1};
    case 2:
      return {"Шаг 2. Укажите E-mail игрового аккаунта, на который Вы желаете перенести героя.",
              {field("E-mail:", "email", Focused, "E-mail нового аккаунта")},
              &cUser::CommandMoveHeroStep2};
    // Takes every `s` other than 1 and 2, so a 4 would also show the third step.
    default:
      return {"Шаг 3. Ответьте на контрольный вопрос для нового аккаунта и введите его пароль.",
              {field("E-mail:", "email", Shown, "E-mail нового аккаунта", params["email"]),
               field("Контрольный вопрос:", "q", Shown, "Контрольный вопрос для нового аккаунта", params["q"]),
               field("Ответ на контрольный вопрос:", "a", Focused, "Ответ на контрольный вопрос для нового аккаунта"),
               field("Пароль от аккаунта:", "p", Masked, "Пароль от нового аккаунта")},
              &cUser::CommandMoveHeroStep3};
  }
}

}  // namespace

cMoveHeroWindow::cMoveHeroWindow(cMain& main, const Value& heroName)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = SIZE + 30, .height = SIZE + 30, .shadow = true, .isModal = true}}),
      panel_(account::Panel(main, SIZE, SIZE)) {
  panel_->ClipToContent();
  const auto title = ui::Centered(*panel_, cTextF::TEXT_TYPE_TITLE, _(this, "Перенос героя"), 10, SIZE);
  const Markup about = _(this,
                         "Здесь Вы можете перенести героя %0%1%2 на другой свой аккаунт.<br>Для этого необходимо "
                         "знать пароли от обоих аккаунтов<br>и правильно ответить на контрольные вопросы, указанные "
                         "при их регистрации.",
                         {GOLD_ON, markup::Plain(heroName), GOLD_OFF});
  // The first form starts 30 below the introduction, whose height depends on the translated text,
  // so the position is measured and not fixed.
  nextTop_ = ui::Centered(*panel_, cTextF::TEXT_TYPE_SIMPLE, about, title->Bottom() + 5, SIZE)->Bottom() + 30;
  ui::CancelButton(*panel_, Weak([this] { Destroy(); }), {SIZE - 54, 10});
  SetContents(panel_);
}

void cMoveHeroWindow::AddStep(const Value& params) {
  // Has to come before `step_` is replaced below, since FreezeStep reaches the old form through
  // that field.
  FreezeStep();
  const Step step = StepFor(params);
  // Copies the command and `hid`, as `step` is gone by the time the player submits. The form has
  // no field for `hid`, so it is added to the values here.
  const auto submit = [this, send = step.send, hid = params["hid"]](const Value& values) {
    values.Set("hid", hid);
    (main_.Module<cUser>().*send)(values);
  };
  step_ = panel_->Add<cAccountStep>({.width = STEP_WIDTH,
                                     .text = _(this, step.text),
                                     .fields = step.fields,
                                     .rowHeight = 24,
                                     .onSubmit = Weak(submit)});
  // Centres the form: (600 - 500) / 2 leaves 50 on either side.
  step_->MoveTo((SIZE - STEP_WIDTH) / 2, nextTop_);
  nextTop_ = step_->Bottom() + 20;
}

void cMoveHeroWindow::FreezeStep() {
  // There is no form to freeze before the first step.
  if (step_) step_->Freeze();
}

void cMoveHeroWindow::ReportDone(cMain& main, const Value& params) {
  const Markup text =
      _<cUser>("Герой %0%1%2<br>перенесён на аккаунт с E-mail:<br>%3%4%5",
               {GOLD_ON, markup::Plain(params["hname"]), GOLD_OFF, GOLD_ON, markup::Plain(params["email"]), GOLD_OFF});
  // The heroes are asked for last, after the models are unloaded and the old connection is
  // destroyed. The callback hangs on `main`, not on a window.
  ui::Message(main, text, 0, main.Weak([&main] {
    cModel::ClearAnimationQueue();
    main.GetStore()->UnloadModels();
    main.GetGate()->DestroyBOSHConnection();
    main.Module<cUser>().CommandGetHeroes();
  }));
}
