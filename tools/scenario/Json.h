#pragma once

#include "platform/base/Value.h"

namespace scenario {

// For payloads that stand in code: JSON with single quotes in place of double ones.
inline Value Json(QString text) { return Value::FromJson(text.replace('\'', '"')).value(); }

}  // namespace scenario
