/*
 * Paints shapes on a transparent image through one painter that stays open as long as the canvas.
 * Solid shapes all end in Shape, which adds light and outline, while flat ones are filled or
 * stroked directly. The painter's transform is shared state: a Frame saves and changes it, and its
 * end restores it, so frames must end in the reverse order of their creation.
 */
#include "tools/content/art/Canvas.h"

#include <QtMath>

#include "tools/content/art/Pixels.h"

namespace art {
namespace {

QPen RoundPen(Rgb color, double width, double opacity) {
  return {Color(color, opacity), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// A new QImage has undefined pixels, so it has to be cleared before anything is blended onto it.
QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The determinant is the factor by which areas grow, so its root is the factor for lengths: a
// scale of 2 both ways gives 4 and then 2. Mirroring makes it negative, hence the absolute value.
double ScaleOf(const QPainter& painter) { return std::sqrt(std::abs(painter.transform().determinant())); }

}  // namespace

// The list must not be empty, as the path starts at its first corner.
QPainterPath Polygon(const Points& corners) {
  QPainterPath path(corners.front());
  for (const QPointF& corner : corners) path.lineTo(corner);
  path.closeSubpath();
  return path;
}

// Runs from the middle of one side to the middle of the next, with the corner between them as
// control point. If a point is doubled, the middle of that side is the point itself, so the curve
// passes through it and keeps the corner.
QPainterPath Rounded(const Points& points) {
  QPainterPath path((points.back() + points.front()) / 2);
  for (size_t i = 0; i < points.size(); ++i) path.quadTo(points[i], (points[i] + points[(i + 1) % points.size()]) / 2);
  path.closeSubpath();
  return path;
}

// Corners alternate between the two radii, starting with a ray that points straight up. Five rays
// make ten corners, 36 degrees apart.
QPainterPath Star(QPointF center, double outer, double inner, int rays) {
  Points corners;
  for (int i = 0; i < rays * 2; ++i) corners.push_back(center + Polar(i * 180.0 / rays - 90, i % 2 ? inner : outer));
  return Polygon(corners);
}

// Takes at least two colours, since the positions are divided by their number less one; three
// colours lie at 0, 0.5 and 1.
QLinearGradient Gradient(QPointF from, QPointF to, const std::vector<QColor>& colors) {
  QLinearGradient gradient(from, to);
  for (size_t i = 0; i < colors.size(); ++i) gradient.setColorAt(double(i) / double(colors.size() - 1), colors[i]);
  return gradient;
}

QPointF Polar(double degrees, double length) {
  return QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))) * length;
}

// The painter works on image_, so image_ must stay declared before it: members are built in that
// order and destroyed in reverse.
Canvas::Canvas(int width, int height) : image_(Transparent(width, height)), painter_(&image_) {
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

Canvas::Canvas(const QImage& background) : Canvas(background.size()) { Put(background); }

Canvas& Canvas::Shape(const QPainterPath& path, Rgb color) {
  const QRectF box = path.boundingRect();
  painter_.fillPath(path, Gradient(box.topLeft(), box.bottomRight(),
                                   {Color(Lighter(color, 0.38)), Color(color), Color(Darker(color, 0.5))}));
  // Outlines grow slower than the drawing, so that close-ups do not look coarse.
  painter_.strokePath(path, RoundPen(Darker(color, 0.78), 0.8 / std::sqrt(ScaleOf(painter_)), 0.9));
  return *this;
}

Canvas& Canvas::Oval(QPointF center, double radiusX, double radiusY, Rgb color) {
  QPainterPath path;
  path.addEllipse(center, radiusX, radiusY);
  return Shape(path, color);
}

Canvas& Canvas::Box(const QRectF& box, Rgb color, double cornerRadius) {
  QPainterPath path;
  path.addRoundedRect(box, cornerRadius, cornerRadius);
  return Shape(path, color);
}

// QLineF measures counterclockwise and Polar clockwise, hence the minus.
Canvas& Canvas::Limb(QPointF from, QPointF to, double fromWidth, double toWidth, Rgb color) {
  const double heading = -QLineF(from, to).angle();
  Points outline;
  // Each end is a half circle of seven points, first round the back of the start and then round
  // the front of the end, so the outline runs one way. The bar reaches half its width beyond both
  // points.
  for (int turn = 90; turn <= 270; turn += 30) outline.push_back(from + Polar(heading + turn, fromWidth / 2));
  for (int turn = -90; turn <= 90; turn += 30) outline.push_back(to + Polar(heading + turn, toWidth / 2));
  return Poly(outline, color);
}

Canvas& Canvas::Fill(const QRectF& box, const QBrush& brush) {
  painter_.fillRect(box, brush);
  return *this;
}

Canvas& Canvas::Fill(const QPainterPath& path, const QBrush& brush) {
  painter_.fillPath(path, brush);
  return *this;
}

Canvas& Canvas::Dot(QPointF center, double radius, Rgb color, double opacity) {
  QPainterPath path;
  path.addEllipse(center, radius, radius);
  return Fill(path, Color(color, opacity));
}

Canvas& Canvas::Line(const Points& points, Rgb color, double width, double opacity) {
  QPainterPath path(points.front());
  for (const QPointF& point : points) path.lineTo(point);
  painter_.strokePath(path, RoundPen(color, width, opacity));
  return *this;
}

Canvas& Canvas::Curve(QPointF from, QPointF control, QPointF to, Rgb color, double width, double opacity) {
  QPainterPath path(from);
  path.quadTo(control, to);
  painter_.strokePath(path, RoundPen(color, width, opacity));
  return *this;
}

Canvas& Canvas::Ring(QPointF center, double radiusX, double radiusY, Rgb color, double width, double opacity) {
  QPainterPath path;
  path.addEllipse(center, radiusX, radiusY);
  painter_.strokePath(path, RoundPen(color, width, opacity));
  return *this;
}

// The colour has faded to nothing at the radius, so the corners of the filled square do not show.
Canvas& Canvas::Glow(QPointF center, double radius, Rgb color, double opacity) {
  QRadialGradient glow(center, radius);
  glow.setStops({{0, Color(color, opacity)}, {0.45, Color(color, opacity * 0.4)}, {1, Color(color, 0)}});
  return Fill(QRectF(center.x() - radius, center.y() - radius, radius * 2, radius * 2), glow);
}

Canvas& Canvas::Vignette(double opacity) {
  // In object mode the coordinates are fractions of the filled box, so the shade follows any
  // picture size. The radius of 0.72 lies just beyond the corners, which are 0.707 from the
  // middle.
  QRadialGradient shade({0.5, 0.5}, 0.72);
  shade.setCoordinateMode(QGradient::ObjectMode);
  shade.setStops({{0.5, Color(INK, 0)}, {1, Color(INK, opacity)}});
  return Fill(Bounds(), shade);
}

Canvas& Canvas::Put(const QImage& image, QPointF topLeft) {
  painter_.drawImage(topLeft, image);
  return *this;
}

Canvas& Canvas::Fit(const QImage& image, const QRectF& box) {
  if (image.isNull()) return *this;
  // The painter's own scaling skips pixels when it shrinks by much.
  const double scale = ScaleOf(painter_);
  // Resized to the pixels the box really covers and then divided by the scale again: at a scale of
  // 2 a box of 40 gets an 80 pixel image drawn 40 units wide, without a second resampling.
  const QImage fitted = Fitted(image, (box.size() * scale).toSize());
  QRectF target({}, QSizeF(fitted.size()) / scale);
  target.moveCenter(box.center());
  // Centring can leave half pixels, which would blur the image, so 2.5 becomes 2. Under a
  // transform, whole units need not be whole pixels.
  if (painter_.transform().isIdentity()) target.moveTopLeft({std::floor(target.x()), std::floor(target.y())});
  painter_.drawImage(target, fitted);
  return *this;
}

// The origin is in the units of the surrounding frame, because the move comes before the turn and
// the scale.
Canvas::Frame::Frame(QPainter& painter, QPointF origin, double degrees, double scale) : painter_(painter) {
  painter_.save();
  painter_.translate(origin);
  painter_.rotate(degrees);
  painter_.scale(scale, scale);
}

}  // namespace art
