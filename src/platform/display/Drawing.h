#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Color.h"
#include "platform/display/Picture.h"

class QPainter;
namespace display {
class Node;
struct Shape;
}  // namespace display

// What the inside of a shape is painted with. A fill of alpha 0 still gives the shape its size and takes clicks.
struct Fill {
  struct Stop {
    double at = 0;  // from 0 to 1
    Color color = 0;
    double alpha = 1;
  };
  enum class Kind { None, Solid, Linear, Radial, Tiled };

  static Fill Solid(Color color, double alpha = 1);
  static Fill Clear() { return Solid(0, 0); }
  static Fill Linear(Point from, Point to, std::vector<Stop> stops);
  // Runs from the middle of the box to the ellipse that it encloses.
  static Fill Radial(const Rect& box, std::vector<Stop> stops);
  static Fill Tiled(const Picture& picture, const Matrix& matrix = {});

  Kind kind = Kind::None;
  Color color = 0;
  double alpha = 1;
  std::vector<Stop> stops;
  Picture picture;
  Matrix matrix;
};

struct Stroke {
  Color color = 0;
  double width = 1;
  double alpha = 1;

  // Lines are painted at least 1 and at most 255 pixels wide.
  double PaintedWidth() const;
};

// A container's own vector shapes, painted below its children in the order they were added. The outline of a
// closed shape adds nothing to its size.
class Drawing {
 public:
  explicit Drawing(display::Node& owner);
  Drawing(const Drawing&) = delete;
  ~Drawing();

  void AddRect(const Rect& rect, const Fill& fill, std::optional<Stroke> stroke = {});
  void AddRoundRect(const Rect& rect, double radius, const Fill& fill, std::optional<Stroke> stroke = {});
  void AddEllipse(const Rect& box, const Fill& fill, std::optional<Stroke> stroke = {});
  void AddCircle(Point center, double radius, const Fill& fill, std::optional<Stroke> stroke = {});
  void AddPolygon(const std::vector<Point>& corners, const Fill& fill, std::optional<Stroke> stroke = {});
  void AddLine(Point from, Point to, const Stroke& stroke);
  void AddPolyline(const std::vector<Point>& points, const Stroke& stroke);
  void Clear();
  bool IsEmpty() const;

 private:
  friend class Container;
  friend class Particles;

  void Add(display::Shape shape);
  void Paint(QPainter& painter) const;
  bool Hits(Point local) const;
  bool IsQuickToPaint(const Matrix& toDevice) const;
  QStringList PicturePaths() const;

  display::Node& owner_;
  std::vector<display::Shape> shapes_;
  Rect bounds_;
  Rect paintedBounds_;
};
