/*
 * Stacks an instruction, a form and an OK button in one column. A click passes the form's values
 * to the owner's callback only if the form's own check succeeds; freezing dims the step and
 * disables both mouse and button.
 */
#include "brindlefen/areas/account/cAccountStep.h"

#include "brindlefen/pControls/Ui.h"

cAccountStep::cAccountStep(cMain& main, const Options& options) : cControlBase(main) {
  const auto instruction = ui::Label(*this, options.text, {}, options.width);
  // A label or input width left at 0 takes its share of the step: 300 gives 120 for labels and 150
  // for inputs.
  const auto form = Add<cAccountForm>({.fields = options.fields,
                                       .labelWidth = options.labelWidth.Or(options.width * 0.4),
                                       .inputWidth = options.inputWidth.Or(options.width / 2),
                                       .rowHeight = options.rowHeight,
                                       .inputHeight = options.inputHeight,
                                       .labelGap = options.labelGap,
                                       .messages = options.messages});
  ui::CenterX(*form, options.width);
  ui::PlaceBelow(*form, *instruction, 5);
  ok_ = ui::OkButton(*this, Weak([form, onSubmit = options.onSubmit] {
    if (form->Check()) onSubmit(form->GetValues());
  }));
  ui::CenterX(*ok_, options.width);
  ui::PlaceBelow(*ok_, *form, options.okGap);
}

void cAccountStep::Freeze() {
  IgnoreMouse();
  SetAlpha(0.5);
  ok_->SetButtonDisabled();
}
