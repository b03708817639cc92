/*
 * Keeps controls by name and reads their values only when the record is asked for, so it shows the
 * form as it stands then.
 */
#include "brindlefen/pControls/cFormRegistration.h"

#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "platform/base/Numbers.h"

namespace {

Value Read(const Ref<DisplayObject>& control, const QString& defaultText) {
  if (const auto stepper = control.As<cNumericStepper>()) return NumberText(stepper->GetValue());
  if (const auto box = control.As<cCheckbox>()) return box->IsChecked();
  if (const auto list = control.As<cList>()) return list->GetId();
  if (const auto field = control.As<cTextF>()) return field->Length() > 0 ? field->Text() : defaultText;
  if (const auto group = control.As<cCheckBoxGroup>()) return group->GetValue();
  // Any other kind of control gives a default Value, which is still set under its name.
  return {};
}

}  // namespace

// The name is read once, here: renaming the control later leaves its key unchanged.
void cFormRegistration::Registr(const Ref<DisplayObject>& control) { controls_[control->Name()] = control; }

Value cFormRegistration::GetComponentsData() const {
  Value data = Value::Record();
  for (const auto& [name, control] : controls_) data.Set(name, Read(control, defaultText_));
  return data;
}
