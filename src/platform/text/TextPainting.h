#pragma once

#include <QColor>
#include <QRectF>

#include "platform/base/Geometry.h"
#include "platform/display/Color.h"

// The widest that a field or a line may be.
constexpr double MAX_TEXT_EXTENT = 1e6;

inline QColor InkOf(Color color, int alpha = 255) { return {qRed(color), qGreen(color), qBlue(color), alpha}; }
inline QRectF AreaOf(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
