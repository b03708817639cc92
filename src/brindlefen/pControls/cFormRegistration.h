#pragma once

#include <QString>
#include <map>

#include "platform/base/Value.h"
#include "platform/display/DisplayObject.h"

// Reads the named input controls of a form into one record.
class cFormRegistration {
 public:
  // `defaultText` is filed for an empty text field.
  explicit cFormRegistration(QString defaultText = {}) : defaultText_(std::move(defaultText)) {}

  // Under the control's name; it takes the place of an earlier one of that name.
  void Registr(const Ref<DisplayObject>& control);
  Value GetComponentsData() const;

 private:
  QString defaultText_;
  std::map<QString, Ref<DisplayObject>> controls_;
};
