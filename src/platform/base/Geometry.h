#pragma once

struct Point {
  // Not an aggregate, so that whole numbers may stand in braces.
  constexpr Point() = default;
  template <class X, class Y>
  constexpr Point(X x, Y y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  bool operator==(const Point&) const = default;
  double Length() const;

  double x = 0;
  double y = 0;
};

struct Rect {
  constexpr Rect() = default;
  template <class X, class Y, class W, class H>
  constexpr Rect(X x, Y y, W width, H height)
      : x(static_cast<double>(x)),
        y(static_cast<double>(y)),
        width(static_cast<double>(width)),
        height(static_cast<double>(height)) {}

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  constexpr Point TopLeft() const { return {x, y}; }
  constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
  // The left and top edges are inside, the right and bottom ones are not.
  constexpr bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
  constexpr Rect Translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
  constexpr Rect Inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  bool Intersects(const Rect& other) const { return !Intersected(other).IsEmpty(); }
  Rect Intersected(const Rect& other) const;
  // A rectangle with neither width nor height adds nothing.
  Rect United(const Rect& other) const;
  bool operator==(const Rect&) const = default;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  static constexpr Matrix Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Matrix Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix Rotation(double degrees);

  // This matrix first, the other one after it.
  Matrix Then(const Matrix& next) const;
  // A matrix that flattens the plane has no inverse and gives one that maps everything to the origin.
  Matrix Inverted() const;
  constexpr Point Map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The bounds of the mapped rectangle.
  Rect Map(const Rect& rect) const;
  bool operator==(const Matrix&) const = default;

  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;
};
