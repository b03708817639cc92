/*
 * Vector shapes are painted, measured and hit-tested here. Paint splits them in two: a box under
 * an upright matrix is snapped to whole pixels and filled as rectangles, while everything else is
 * mapped to the device as an antialiased path. Both take their fill from BrushOf, whose brushes
 * are already in device coordinates, and then lay the stroke on top. A brush without a style
 * stands for nothing to paint, and the painting functions skip it.
 */
#include "platform/display/Shape.h"

#include <QPainter>
#include <QPainterPathStroker>

#include "platform/base/Numbers.h"
#include "platform/display/Pixels.h"

namespace display {
namespace {

// Each tile costs a draw: tiles of 8 by 8 over 800 by 600 pixels would take 7500, so small ones
// are left to the brush.
constexpr int MIN_COPIED_TILE = 32;
// Qt takes seconds over a larger path, however little of it is seen.
constexpr double MAX_PATH_EXTENT = 16384;

double WidthOf(const Stroke& stroke) { return stroke.PaintedWidth(); }

QColor ToColor(Color color, double alpha) {
  QColor result = QColor::fromRgb(color);
  result.setAlpha(Clamp(RoundToInt(alpha * 255), 0, 255));
  return result;
}

// Qt reads outside its tables when a pixel lies absurdly far from a brush's origin.
bool CanSample(const Matrix& brush, const QRect& window) {
  // The window is taken back into the brush's own coordinates, to see how far from the origin Qt
  // would have to read. A NaN fails the comparison and so counts as too far.
  const Rect source = brush.Inverted().Map(Rect(0, 0, window.width(), window.height()));
  return !source.IsEmpty() && std::abs(source.x) + std::abs(source.y) + source.width + source.height < MAX_COORDINATE;
}

QBrush GradientBrush(QGradient gradient, const Fill& fill, const Matrix& toDevice, const QRect& window) {
  if (fill.stops.empty()) return {};
  const Matrix matrix = fill.matrix.Then(toDevice);
  // A gradient tiny beside the window would be read far past its end, where the last stop's color
  // shows anyway, so that color stands in for it.
  if (!CanSample(matrix, window)) return ToColor(fill.stops.back().color, fill.stops.back().alpha);
  for (const Fill::Stop& stop : fill.stops) gradient.setColorAt(Clamp(stop.at, 0, 1), ToColor(stop.color, stop.alpha));
  QBrush brush(gradient);
  brush.setTransform(ToQt(matrix));
  return brush;
}

QBrush TileBrush(const Fill& fill, const Matrix& toDevice, const QRect& window) {
  Matrix matrix = fill.matrix.Then(toDevice);
  if (!fill.picture || !IsPaintable(matrix) || !CanSample(matrix, window)) return {};
  // On whole pixels the tiles stay sharp, and CopyTiles can take the origin as an integer.
  matrix.tx = Round(matrix.tx);
  matrix.ty = Round(matrix.ty);
  QBrush brush(fill.picture.Image());
  brush.setTransform(ToQt(matrix));
  return brush;
}

// In the device's coordinates.
QBrush BrushOf(const Fill& fill, const Matrix& toDevice, const QRect& window) {
  switch (fill.kind) {
    case Fill::Kind::Solid:
      return fill.alpha > 0 ? QBrush(ToColor(fill.color, fill.alpha)) : QBrush();
    case Fill::Kind::Linear:
      // Gradients are one unit long or one unit in radius; the fill's matrix stretches and places
      // them.
      return GradientBrush(QLinearGradient(0, 0, 1, 0), fill, toDevice, window);
    case Fill::Kind::Radial:
      return GradientBrush(QRadialGradient(0, 0, 1), fill, toDevice, window);
    case Fill::Kind::Tiled:
      return TileBrush(fill, toDevice, window);
    case Fill::Kind::None:
      break;
  }
  return {};
}

QPainterPath OutlineOf(const Shape& shape) {
  QPainterPath path = shape.path;
  if (shape.kind == Shape::Kind::Box) path.addRect(ToQt(shape.box));
  return path;
}

void FillPixels(QPainter& painter, const QRect& box, const QBrush& brush) {
  const QRect shown = box & painter.window();
  if (!box.isEmpty() && !shown.isEmpty() && brush.style() != Qt::NoBrush) painter.fillRect(shown, brush);
}

// Qt spreads a tiled brush over its threads, which costs more than copying the tiles does. False for other brushes.
bool CopyTiles(QPainter& painter, const QRect& box, const QBrush& brush) {
  if (brush.style() != Qt::TexturePattern || brush.transform().type() > QTransform::TxTranslate) return false;
  const QImage tile = brush.textureImage();
  if (tile.width() < MIN_COPIED_TILE || tile.height() < MIN_COPIED_TILE) return false;
  if (box.isEmpty()) return true;

  const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  // Tiles are copied pixel for pixel, so smoothing has nothing to add. The painter's own setting
  // is put back at the end.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QRect shown = box & painter.window();
  // Each tile outside the clip would cost a draw that paints nothing.
  if (painter.hasClipping()) shown &= painter.clipBoundingRect().toAlignedRect();
  // Gives the last tile start at or before the edge. The remainder is taken twice because it is
  // negative left of the origin: for edge 10, origin 25 and size 32 it goes from -15 to 17, and
  // the tile starts at -7.
  const auto first = [](int edge, double origin, int size) {
    return edge - ((edge - ToInt(origin)) % size + size) % size;
  };
  for (int y = first(shown.top(), brush.transform().dy(), tile.height()); y <= shown.bottom(); y += tile.height()) {
    for (int x = first(shown.left(), brush.transform().dx(), tile.width()); x <= shown.right(); x += tile.width()) {
      const QRect part = tile.rect().translated(x, y) & shown;
      if (!part.isEmpty()) painter.drawImage(part.topLeft(), tile, part.translated(-x, -y));
    }
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
  return true;
}

// An upright box lies on whole pixels, so that its edges are sharp and neighbours meet without a seam.
void PaintBox(const Shape& shape, QPainter& painter, const Matrix& toDevice) {
  const Rect box = toDevice.Map(shape.box);
  const QBrush fill = BrushOf(shape.fill, toDevice, painter.window());
  if (!CopyTiles(painter, Snapped(box), fill)) FillPixels(painter, Snapped(box), fill);
  if (!shape.stroke) return;

  // Upright edges scale with the matrix's a and level ones with its d, and neither gets thinner
  // than a pixel.
  const int side = std::max(RoundToInt(WidthOf(*shape.stroke) * std::abs(toDevice.a)), 1);
  const int lid = std::max(RoundToInt(WidthOf(*shape.stroke) * std::abs(toDevice.d)), 1);
  // The stroke is centered on the box's edge. Three pixels wide around a box from x 10 to 30, it
  // covers pixels 9 to 11 and 29 to 31.
  const QRect outer = Snapped({box.x - side / 2, box.y - lid / 2, box.width + side, box.height + lid});
  const QRect inner = outer.adjusted(side, lid, -side, -lid);
  const QBrush brush = ToColor(shape.stroke->color, shape.stroke->alpha);
  // The stroke is so thick that its sides meet, so one rectangle does.
  if (inner.isEmpty()) return FillPixels(painter, outer, brush);
  // The four strips don't overlap: the top and bottom take the corners and the sides only the
  // height between. A translucent stroke would otherwise be darker where they cross.
  FillPixels(painter, {outer.left(), outer.top(), outer.width(), lid}, brush);
  FillPixels(painter, {outer.left(), inner.bottom() + 1, outer.width(), lid}, brush);
  FillPixels(painter, {outer.left(), inner.top(), side, inner.height()}, brush);
  FillPixels(painter, {inner.right() + 1, inner.top(), side, inner.height()}, brush);
}

void PaintPath(const Shape& shape, QPainter& painter, const Matrix& toDevice) {
  const Rect extent = toDevice.Map(shape.Extent());
  // Written as a negation so that a NaN extent is turned away as well.
  if (!(extent.width + extent.height < MAX_PATH_EXTENT) || !Covering(extent).intersects(painter.window())) return;
  QPainterPath path = ToQt(toDevice).map(OutlineOf(shape));
  const QBrush brush = BrushOf(shape.fill, toDevice, painter.window());
  // The fill goes first, on the path as mapped, since the stroke may shift the path by half a
  // pixel.
  if (brush.style() != Qt::NoBrush) painter.fillPath(path, brush);
  if (!shape.stroke) return;

  // A pen has one width, so uneven scaling is averaged through the area: 4 by 1 gives 2, and a
  // stroke of 3 becomes 6.
  const double scale = std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c));
  const double width = std::max(WidthOf(*shape.stroke) * scale, 1.0);
  // A line of odd width is sharp when it runs through the middle of its pixels.
  if (shape.kind != Shape::Kind::Oval && RoundToInt(width) % 2 == 1) path.translate(0.5, 0.5);
  const QColor color = ToColor(shape.stroke->color, shape.stroke->alpha);
  painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

bool Shape::IsVisible() const {
  // Only a solid fill is judged by its alpha; the other kinds count as visible without a look at
  // their stops or picture.
  const bool showsFill = fill.kind == Fill::Kind::Solid ? fill.alpha > 0 : fill.kind != Fill::Kind::None;
  return showsFill || (stroke && stroke->alpha > 0);
}

Rect Shape::Extent() const {
  // Half of the stroke lies outside the outline: a width of 4 adds 2 on each side.
  const double margin = stroke ? WidthOf(*stroke) / 2 : 0;
  return box.Inflated(margin, margin);
}

bool Shape::Hits(Point local) const {
  // The cheap test comes first, as testing a path or building a stroke's outline costs far more.
  if (!Extent().Contains(local)) return false;
  const QPointF point(local.x, local.y);
  // With a fill of any kind, even a solid one of zero alpha, the inside of the shape is what
  // counts.
  if (fill.kind != Fill::Kind::None) return kind == Kind::Box ? box.Contains(local) : path.contains(point);
  if (!stroke || box.width + box.height > MAX_COORDINATE) return false;
  QPainterPathStroker stroker;
  stroker.setWidth(WidthOf(*stroke));
  // Without a fill only the line itself is hit, so its outline is built and tested; the hollow
  // inside lets the point through.
  return stroker.createStroke(OutlineOf(*this)).contains(point);
}

bool Shape::IsQuickToPaint(const Matrix& toDevice) const {
  if (kind != Kind::Box || !IsUpright(toDevice)) return false;
  // Quick only when the picture's pixels match the device's one to one, apart from a shift.
  if (fill.kind == Fill::Kind::Tiled) return WithoutTranslation(fill.matrix.Then(toDevice)) == Matrix();
  return fill.kind == Fill::Kind::Solid || fill.kind == Fill::Kind::None;
}

void Shape::Paint(QPainter& painter, const Matrix& toDevice) const {
  const bool isUprightBox = kind == Kind::Box && IsUpright(toDevice);
  // Set on each call, whichever way the shape before it was painted.
  painter.setRenderHint(QPainter::Antialiasing, !isUprightBox);
  isUprightBox ? PaintBox(*this, painter, toDevice) : PaintPath(*this, painter, toDevice);
}

}  // namespace display
