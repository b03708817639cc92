#pragma once

#include <QString>
#include <ostream>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

// How a failed expectation shows these types. Every test file gets them through the precompiled header.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const Value& value, std::ostream* out) { *out << value.ToJson().toStdString(); }
inline void PrintTo(const Point& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}
