#pragma once

#include "platform/base/Value.h"

namespace standin {

// Fills in the JSON files that answers are made of; docs/standin.md describes their language. A faulty or missing
// file throws.
class Template {
 public:
  // The variables are what "$name" reads; "$set" and its like change their record `state`.
  Template(QString folder, Value variables);

  // Files are named from the folder, without ".json": "answers/user/Login".
  bool Has(const QString& file) const;
  QStringList FilesIn(const QString& subfolder) const;
  Value Read(const QString& file) const;
  Value ExpandFile(const QString& file);
  // The result shares nothing with the form or the variables.
  Value Expand(const Value& form);

 private:
  Value ExpandText(const QString& text);
  Value ExpandList(const Value& form);
  Value ExpandRecord(const Value& form);
  Value Evaluate(const QString& expression);
  Value Switch(const Value& form);
  Value Repeat(const Value& form);
  Value Find(const Value& form);
  bool ChangeState(const Value& form);

  QString folder_;
  Value variables_;
  int includeDepth_ = 0;
};

}  // namespace standin
