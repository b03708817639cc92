#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "tools/content/art/Palette.h"

namespace art {

using Points = std::vector<QPointF>;

QPainterPath Polygon(const Points& corners);
// A closed, rounded outline inside the polygon of the points. A point given twice stays a sharp corner.
QPainterPath Rounded(const Points& points);
QPainterPath Star(QPointF center, double outer, double inner, int rays);
// Evenly spaced colours between two points.
QLinearGradient Gradient(QPointF from, QPointF to, const std::vector<QColor>& colors);
// The point at `length` from the origin; 0 degrees is right and 90 is down.
QPointF Polar(double degrees, double length);

// A transparent picture and the means to paint it. Solid shapes come lit from the top left and outlined, which is what
// makes separately drawn things look alike. Calls can be chained.
class Canvas {
 public:
  Canvas(int width, int height);
  explicit Canvas(QSize size) : Canvas(size.width(), size.height()) {}
  explicit Canvas(const QImage& background);

  Canvas& Shape(const QPainterPath& path, Rgb color);
  Canvas& Poly(const Points& corners, Rgb color) { return Shape(Polygon(corners), color); }
  Canvas& Blob(const Points& points, Rgb color) { return Shape(Rounded(points), color); }
  Canvas& Oval(QPointF center, double radiusX, double radiusY, Rgb color);
  Canvas& Box(const QRectF& box, Rgb color, double cornerRadius = 0);
  // A tapering bar with round ends.
  Canvas& Limb(QPointF from, QPointF to, double fromWidth, double toWidth, Rgb color);

  // Flat, without light or outline.
  Canvas& Fill(const QRectF& box, const QBrush& brush);
  Canvas& Fill(const QPainterPath& path, const QBrush& brush);
  Canvas& Dot(QPointF center, double radius, Rgb color, double opacity = 1);
  Canvas& Line(const Points& points, Rgb color, double width = 1, double opacity = 1);
  Canvas& Curve(QPointF from, QPointF control, QPointF to, Rgb color, double width = 1, double opacity = 1);
  Canvas& Ring(QPointF center, double radiusX, double radiusY, Rgb color, double width = 1, double opacity = 1);
  Canvas& Glow(QPointF center, double radius, Rgb color, double opacity = 1);
  // Darkens the picture towards its edges.
  Canvas& Vignette(double opacity = 0.6);

  Canvas& Put(const QImage& image, QPointF topLeft = {});
  // Scaled to fit the box, and centred in it.
  Canvas& Fit(const QImage& image, const QRectF& box);

  // Moves the origin, turns clockwise and scales until the result goes out of scope.
  class Frame {
   public:
    Frame(QPainter& painter, QPointF origin, double degrees, double scale);
    Frame(const Frame&) = delete;
    ~Frame() { painter_.restore(); }

   private:
    QPainter& painter_;
  };
  [[nodiscard]] Frame At(QPointF origin, double degrees = 0, double scale = 1) {
    return {painter_, origin, degrees, scale};
  }

  QPainter& Painter() { return painter_; }
  QRectF Bounds() const { return image_.rect(); }
  QImage Image() const { return image_.copy(); }

 private:
  QImage image_;
  QPainter painter_;
};

}  // namespace art
