/*
 * Builds a toggle on top of a button by switching between two pictures; the state sits in one
 * flag, which a click flips and which is painted again when the button is enabled.
 */
#include "brindlefen/pControls/cCheckbox.h"

#include "brindlefen/pControls/cTextF.h"

cCheckbox::cCheckbox(cMain& main, const Options& options)
    : cButton(main, {.box = options.box.WithDefaultSize(32, 24),
                     .text = options.text,
                     .fontSize = options.fontSize,
                     .textColor = options.textColor,
                     .fixedSize = options.fixedSize,
                     .tooltip = options.tooltip}),
      images_(options.images) {
  SetName(options.name);
  // A virtual call made while the base constructor runs cannot reach this override, so the label
  // is laid out here.
  if (options.text) cCheckbox::SetText(*options.text);
  SetCheck(options.isChecked);
  SetOnClickFunc(Weak([this, onClick = options.callBack] {
    // The state flips first, so the callback and the event's listeners already read the new value.
    SetCheck(!isChecked_);
    onClick();
    Dispatch(CHANGE_VALUE);
  }));
}

void cCheckbox::SetText(const QString& text) {
  if (GetLabel()) GetLabel()->SetAutoSize(AutoSize::Left);
  cButton::SetText(text);
  const Ref<cTextF>& label = GetLabel();
  label->SetAutoSize(AutoSize::None);
  label->SetFieldWidth(label->TextWidth() + 10);
  label->SetX(40);
}

void cCheckbox::SetCheck(bool check) {
  isChecked_ = check;
  PaintStates(images_[check ? 0 : 1]);
}

// A button returns to its first picture, which need not be that of the present state.
void cCheckbox::SetButtonEnabled() {
  cButton::SetButtonEnabled();
  SetCheck(isChecked_);
}
