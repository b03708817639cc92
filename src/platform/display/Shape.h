#pragma once

#include <QPainterPath>

#include "platform/display/Drawing.h"

namespace display {

// One figure of a drawing.
struct Shape {
  enum class Kind { Box, Oval, Closed, Open };

  bool IsVisible() const;
  // With the stroke.
  Rect Extent() const;
  bool Hits(Point local) const;
  // True when it comes down to filling whole pixels.
  bool IsQuickToPaint(const Matrix& toDevice) const;
  void Paint(QPainter& painter, const Matrix& toDevice) const;

  Kind kind = Kind::Box;
  Rect box;
  QPainterPath path;  // empty for a box
  Fill fill;
  std::optional<Stroke> stroke;
};

}  // namespace display
