/*
 * Builds a column of labelled rows from a list of field descriptions, then checks what was typed.
 * The constructor lays the rows out from top to bottom and keeps their inputs for Check; inputs
 * with a name are also registered, and GetValues collects their data.
 */
#include "brindlefen/areas/account/cAccountForm.h"

#include "brindlefen/areas/account/AccountUi.h"

cAccountForm::cAccountForm(cMain& main, const Options& options)
    : cControlBase(main, {.width = options.labelWidth + options.labelGap + options.inputWidth + LABEL_GAP,
                          .height = options.rowHeight * std::ssize(options.fields)}),
      messages_(options.messages) {
  double y = 0;
  for (const Field& field : options.fields) {
    const auto label = ui::Label(*this, field.label, {0, y});
    // Labels are aligned to the right: one 60 wide in a column of 140 starts at 80.
    label->SetX(options.labelWidth - label->Width());
    if (field.kind != Kind::Empty) {
      const auto input =
          AddField(field, {options.labelWidth + options.labelGap, y, options.inputWidth, options.inputHeight});
      if (field.kind == Kind::Repeat) {
        // The last input kept so far is the password to compare with, so a Repeat field must come
        // after another input and is itself added only afterwards.
        password_ = fields_.back();
        repeat_ = input;
      }
      fields_.push_back(input);
    }
    y += options.rowHeight;
  }
}

cAccountForm::~cAccountForm() = default;

Ref<cTextF> cAccountForm::AddField(const Field& field, const Rect& box) {
  Ref<cTextF> input;
  if (field.kind == Kind::Shown) {
    input = ui::Label(*this, {}, box.TopLeft());
    input->SetAutoSize(AutoSize::None);
    input->Resize(box.width, box.height);
    input->SetText(field.value);
    input->SetSelectable(false);
    input->SetName(field.name);
  } else {
    input = ui::Input(*this, box, field.name, field.kind == Kind::Masked || field.kind == Kind::Repeat);
    input->SetText(field.value);
  }
  if (field.kind == Kind::ReadOnly) {
    input->SetEditable(false);
    input->SetSelectable(false);
  }
  if (field.kind == Kind::Focused) account::FocusWhenShown(*input);
  if (!field.tip.isEmpty()) ui::Tooltip(main_, *input, cTooltip::Options{.text = field.tip}, {10, 10});
  if (!field.name.isEmpty()) sent_.Registr(input);
  return input;
}

// Emptiness is tested first, so a missing repeat is reported as an empty field and not as a
// mismatch. Shown and read-only fields count too and need a value; rows of kind Empty have no
// input and are passed over.
bool cAccountForm::Check() const {
  if (std::ranges::any_of(fields_, [](const Ref<cTextF>& field) { return field->Text().isEmpty(); })) {
    ui::Message(main_, _(messages_, "Заполните все поля формы"));
    return false;
  }
  if (repeat_ && repeat_->Text() != password_->Text()) {
    ui::Message(main_, _(messages_, "Пароли не совпадают"));
    return false;
  }
  return true;
}
