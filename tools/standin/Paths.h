#pragma once

#include "platform/base/Value.h"

// Places deep inside a value, named with dots: "hero.h.level", "army.0.c".
namespace standin {

Value ValueAt(const Value& root, const QString& path);
// Makes the records on the way.
void SetValueAt(const Value& root, const QString& path, const Value& value);

}  // namespace standin
