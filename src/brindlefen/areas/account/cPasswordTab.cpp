/*
 * Lays out the password form and keeps its save button disabled until ShowQuestion is called. The
 * control question sits in a text field of its own, laid over a row that the form leaves empty,
 * and a button beside it asks the server for the question.
 */
#include "brindlefen/areas/account/cPasswordTab.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cAccountForm.h"
#include "brindlefen/areas/account/cOptionsWindow.h"

namespace {
// The question belongs to the fourth row, so three rows of 28 put it at 84; moving the Empty field
// in the form means changing this too.
constexpr double WIDTH = cOptionsWindow::TAB_WIDTH, ROW_HEIGHT = 28, QUESTION_TOP = 3 * ROW_HEIGHT;
}

cPasswordTab::cPasswordTab(cMain& main) : cControlBase(main, {.width = WIDTH, .height = cOptionsWindow::TAB_HEIGHT}) {
  using enum cAccountForm::Kind;
  const auto panel = Add<cControlBase>({.width = WIDTH, .height = 210, .border = 11});
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Смена пароля"), 5, WIDTH);
  const auto form = panel->Add<cAccountForm>({.fields = {{_(this, "Старый пароль:"), "pold", Masked},
                                                         {_(this, "Новый пароль:"), "pnew", Masked},
                                                         {_(this, "Новый пароль ещё раз:"), {}, Repeat},
                                                         {_(this, "Контрольный вопрос:"), {}, Empty},
                                                         {_(this, "Контрольный ответ:"), "a"}},
                                              .rowHeight = ROW_HEIGHT});
  form->SetY(36);
  ui::CenterX(*form, WIDTH);

  questionField_ = ui::Mini(*form, {}, {140 + cAccountForm::LABEL_GAP, QUESTION_TOP - 4}, 160);
  // Fixes the size at 160 by one row, so the button placed from `Right()` keeps its position
  // whatever text arrives.
  questionField_->SetAutoSize(AutoSize::None);
  questionField_->Resize(160, ROW_HEIGHT);
  ui::SkinButton(*form, "gui/buttons/q/24/", Weak([this] { main_.Module<cUser>().CommandPasswordInfo(); }),
                 {questionField_->Right() + 6, QUESTION_TOP - 2}, _(this, "Получить Контрольный вопрос с сервера"));

  saveButton_ = ui::OkButton(*panel, Weak([this, form] {
    // Nothing is sent unless the form's own check passes.
    if (form->Check()) main_.Module<cUser>().CommandNewPassword(form->GetValues());
  }));
  saveButton_->SetButtonDisabled();
  ui::CenterX(*saveButton_, WIDTH);
  ui::PlaceBelow(*saveButton_, *form);
}

void cPasswordTab::ShowQuestion(const Value& question) {
  // An absent question leaves the field as it was, but saving is enabled either way.
  if (question.Exists()) questionField_->SetText(question.Text());
  saveButton_->SetButtonEnabled();
}
