/*
 * Collects vector shapes and keeps two running boxes over them, bounds_ for the size and
 * paintedBounds_ for what is visible. The public adders build a Shape, silently ignore unusable
 * coordinates and pass the rest to Add, which grows the boxes, stores the shape and tells the
 * owning node what has changed. Clear empties the list and both boxes. Painting follows the order
 * of the list and skips invisible shapes, while hit testing asks those too.
 */
#include "platform/display/Drawing.h"

#include <QPainter>

#include "platform/base/Numbers.h"
#include "platform/display/Node.h"
#include "platform/display/Pixels.h"
#include "platform/display/Shape.h"

using display::Shape;

namespace {

constexpr double MAX_STROKE_WIDTH = 255;

// Turns a negative width or height around: x 10 with width -4 becomes x 6 with width 4.
Rect Normalized(const Rect& rect) {
  return {std::min(rect.x, rect.Right()), std::min(rect.y, rect.Bottom()), std::abs(rect.width), std::abs(rect.height)};
}

// A NaN coordinate fails the comparison, so it is refused along with those too far out.
bool IsWithinReach(Point point) { return std::abs(point.x) + std::abs(point.y) < display::MAX_COORDINATE; }

bool IsWithinReach(const Rect& box) {
  return IsWithinReach(box.TopLeft()) && IsWithinReach(Point(box.Right(), box.Bottom()));
}

// Gives nothing for fewer than two points or if any point is out of reach; the caller then adds no
// shape.
std::optional<Shape> Through(const std::vector<Point>& points, Shape::Kind kind) {
  if (points.size() < 2 || !std::ranges::all_of(points, [](Point point) { return IsWithinReach(point); })) return {};
  QPolygonF polygon;
  for (const Point point : points) polygon.append({point.x, point.y});
  const QRectF box = polygon.boundingRect();
  Shape shape{kind, {box.x(), box.y(), box.width(), box.height()}};
  shape.path.addPolygon(polygon);
  if (kind == Shape::Kind::Closed) shape.path.closeSubpath();
  return shape;
}

// Skins are painted over themselves again and again, and backgrounds again as their boxes grow; a lower copy that the
// upper one hides would only cost time.
bool Repeats(const Shape& upper, const Shape& lower) {
  if (lower.kind != Shape::Kind::Box || lower.stroke || lower.fill.kind != Fill::Kind::Tiled ||
      !(lower.fill.matrix == upper.fill.matrix) || !lower.fill.picture.SharesPixelsWith(upper.fill.picture)) {
    return false;
  }
  // A larger upper box replaces a smaller one only if its picture is opaque. In both cases the
  // lower box lies within the upper, so erasing it leaves bounds_ correct.
  return lower.box == upper.box || (upper.box.United(lower.box) == upper.box && upper.fill.picture.IsOpaque());
}

}  // namespace

double Stroke::PaintedWidth() const { return Clamp(width, 1, MAX_STROKE_WIDTH); }

Fill Fill::Solid(Color color, double alpha) { return {.kind = Kind::Solid, .color = color, .alpha = alpha}; }

Fill Fill::Linear(Point from, Point to, std::vector<Stop> stops) {
  // The matrix takes (0, 0) to the start and (1, 0) to the end. From (10, 20) to (40, 20) it is
  // {30, 0, 0, 30, 10, 20}.
  const Point run = to - from;
  return {.kind = Kind::Linear, .stops = std::move(stops), .matrix = {run.x, run.y, -run.y, run.x, from.x, from.y}};
}

Fill Fill::Radial(const Rect& box, std::vector<Stop> stops) {
  // Stretches the unit circle to the ellipse: a 100 by 40 box at the origin gives radii 50 and 20
  // around (50, 20).
  const Matrix matrix{box.width / 2, 0, 0, box.height / 2, box.Center().x, box.Center().y};
  return {.kind = Kind::Radial, .stops = std::move(stops), .matrix = matrix};
}

Fill Fill::Tiled(const Picture& picture, const Matrix& matrix) {
  return {.kind = Kind::Tiled, .picture = picture, .matrix = matrix};
}

Drawing::Drawing(display::Node& owner) : owner_(owner) {}

// Defined here because the header only declares Shape, and destroying the vector needs the
// complete type.
Drawing::~Drawing() = default;

void Drawing::AddRect(const Rect& rect, const Fill& fill, std::optional<Stroke> stroke) {
  if (!display::IsFinite(rect)) return;
  Shape shape{Shape::Kind::Box, Normalized(rect), {}, fill, stroke};
  if (fill.kind == Fill::Kind::Tiled) std::erase_if(shapes_, [&](const Shape& lower) { return Repeats(shape, lower); });
  Add(std::move(shape));
}

void Drawing::AddRoundRect(const Rect& rect, double radius, const Fill& fill, std::optional<Stroke> stroke) {
  if (!IsWithinReach(rect)) return;
  Shape shape{Shape::Kind::Closed, Normalized(rect), {}, fill, stroke};
  // Must use the normalized box, as a negative side would turn the upper limit negative. A 40 by
  // 20 box with radius 30 gets corners of 10.
  const double corner = Clamp(radius, 0, std::min(shape.box.width, shape.box.height) / 2);
  shape.path.addRoundedRect(display::ToQt(shape.box), corner, corner);
  Add(std::move(shape));
}

void Drawing::AddEllipse(const Rect& box, const Fill& fill, std::optional<Stroke> stroke) {
  if (!IsWithinReach(box)) return;
  Shape shape{Shape::Kind::Oval, Normalized(box), {}, fill, stroke};
  shape.path.addEllipse(display::ToQt(shape.box));
  Add(std::move(shape));
}

void Drawing::AddCircle(Point center, double radius, const Fill& fill, std::optional<Stroke> stroke) {
  AddEllipse({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, fill, stroke);
}

void Drawing::AddPolygon(const std::vector<Point>& corners, const Fill& fill, std::optional<Stroke> stroke) {
  auto shape = Through(corners, Shape::Kind::Closed);
  if (!shape) return;
  shape->fill = fill;
  shape->stroke = stroke;
  Add(std::move(*shape));
}

void Drawing::AddLine(Point from, Point to, const Stroke& stroke) { AddPolyline({from, to}, stroke); }

void Drawing::AddPolyline(const std::vector<Point>& points, const Stroke& stroke) {
  auto shape = Through(points, Shape::Kind::Open);
  if (!shape) return;
  shape->stroke = stroke;
  Add(std::move(*shape));
}

void Drawing::Add(Shape shape) {
  // An open line has no inside, so its size comes from its extent; other kinds count their box
  // alone.
  bounds_ = bounds_.United(shape.kind == Shape::Kind::Open ? shape.Extent() : shape.box);
  // An invisible shape still changes the size and is stored for hit testing, but needs no repaint.
  if (shape.IsVisible()) {
    paintedBounds_ = paintedBounds_.United(shape.Extent());
    owner_.InvalidateContent();
  }
  shapes_.push_back(std::move(shape));
  owner_.InvalidateBounds();
}

void Drawing::Clear() {
  if (shapes_.empty()) return;
  shapes_.clear();
  bounds_ = paintedBounds_ = {};
  owner_.InvalidateContent();
  owner_.InvalidateBounds();
}

bool Drawing::IsEmpty() const { return shapes_.empty(); }

void Drawing::Paint(QPainter& painter) const {
  // Shapes get the whole transform as an argument, so the painter's own is reset first or it would
  // apply twice. It is not put back here.
  const Matrix toDevice = display::FromQt(painter.transform());
  painter.resetTransform();
  for (const Shape& shape : shapes_) {
    if (shape.IsVisible()) shape.Paint(painter, toDevice);
  }
}

bool Drawing::Hits(Point local) const {
  return std::ranges::any_of(shapes_, [local](const Shape& shape) { return shape.Hits(local); });
}

bool Drawing::IsQuickToPaint(const Matrix& toDevice) const {
  return std::ranges::all_of(shapes_,
                             [&](const Shape& shape) { return !shape.IsVisible() || shape.IsQuickToPaint(toDevice); });
}

QStringList Drawing::PicturePaths() const {
  QStringList paths;
  for (const Shape& shape : shapes_) paths += shape.fill.picture.Paths();
  return paths;
}
