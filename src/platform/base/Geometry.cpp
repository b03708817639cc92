/*
 * Finds the overlap and union of rectangles, and composes, inverts and applies matrices. Each
 * result is a new value, and rectangle sizes are worked out again from the edges.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double Point::Length() const { return std::sqrt(x * x + y * y); }

Rect Rect::Intersected(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  const Rect common{left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
  // A gap between the two makes a side negative and touching edges make it 0; both give the zero
  // rectangle, not one with a leftover position.
  return common.IsEmpty() ? Rect() : common;
}

Rect Rect::United(const Rect& other) const {
  if (!(other.width > 0 || other.height > 0)) return *this;
  if (!(width > 0 || height > 0)) return other;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Matrix Matrix::Rotation(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Matrix Matrix::Then(const Matrix& next) const {
  const Point origin = next.Map(Point(tx, ty));
  return {a * next.a + b * next.c,
          a * next.b + b * next.d,
          c * next.a + d * next.c,
          c * next.b + d * next.d,
          origin.x,
          origin.y};
}

Matrix Matrix::Inverted() const {
  const double det = a * d - b * c;
  // Besides zero, this turns away subnormal, infinite and NaN determinants before anything is
  // divided by them.
  if (!std::isnormal(det)) return {0, 0, 0, 0, 0, 0};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::Map(const Rect& rect) const {
  const Point origin = Map(rect.TopLeft());
  const Point across(a * rect.width, b * rect.width);
  const Point down(c * rect.height, d * rect.height);
  // Negative parts of the two mapped sides move the corner back. Turned by 90 degrees, a 2 by 1
  // rectangle at the origin has across (0, 2) and down (-1, 0), so it starts at x = -1, 1 wide and
  // 2 high.
  return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}
