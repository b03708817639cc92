#include "platform/display/Pixels.h"

#include <algorithm>
#include <numeric>

#include "platform/base/Numbers.h"

namespace display {
namespace {

constexpr double MAX_MAGNIFICATION = 1e4;
// Keeps a rounding error from claiming one more row of pixels.
constexpr double SLACK = 1e-6;

int Reachable(double whole) { return static_cast<int>(Clamp<double>(whole, -MAX_COORDINATE, MAX_COORDINATE)); }

QRect Between(double left, double top, double right, double bottom) {
  const QRect box(QPoint(Reachable(left), Reachable(top)), QPoint(Reachable(right) - 1, Reachable(bottom) - 1));
  return box.isEmpty() ? QRect() : box;
}

}  // namespace

bool IsFinite(const Rect& rect) { return std::isfinite(rect.Right()) && std::isfinite(rect.Bottom()); }

bool IsUpright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }

bool IsPaintable(const Matrix& matrix) {
  const double magnification = std::abs(matrix.a) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d);
  return magnification < MAX_MAGNIFICATION && std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 1e-9 &&
         std::abs(matrix.tx) + std::abs(matrix.ty) < MAX_COORDINATE;
}

Matrix WithoutTranslation(const Matrix& matrix) { return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0}; }

QPoint Origin(const Matrix& matrix) { return {Reachable(Round(matrix.tx)), Reachable(Round(matrix.ty))}; }

QRect Covering(const Rect& rect) {
  if (rect.IsEmpty() || !IsFinite(rect)) return {};
  return Between(std::floor(rect.x + SLACK), std::floor(rect.y + SLACK), std::ceil(rect.Right() - SLACK),
                 std::ceil(rect.Bottom() - SLACK));
}

QRect Snapped(const Rect& rect) {
  if (!IsFinite(rect)) return {};
  return Between(Round(rect.x), Round(rect.y), Round(rect.Right()), Round(rect.Bottom()));
}

QRect Grown(const QRect& box, QSize by) {
  return box.isEmpty() ? QRect() : box.adjusted(-by.width(), -by.height(), by.width(), by.height());
}

qint64 Area(const QRect& box) { return qint64{box.width()} * box.height(); }

QTransform ToQt(const Matrix& matrix) { return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}; }

QRectF ToQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

Matrix FromQt(const QTransform& transform) {
  return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()};
}

QImage BlankImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() && !size.isEmpty()) throw std::bad_alloc();
  image.fill(0);
  return image;
}

bool IsOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The pixels of a row all have every bit of alpha set when what they have in common does; a loop without a
    // branch in it goes through many pixels at once.
    if (qAlpha(std::accumulate(row, row + image.width(), ~QRgb(0), std::bit_and<>())) != 255) return false;
  }
  return true;
}

namespace {

bool IsClearPixel(QRgb pixel) { return pixel == 0; }
bool IsOpaquePixel(QRgb pixel) { return qAlpha(pixel) == 255; }

template <bool (*IS_WANTED)(QRgb)>
bool IsAll(const QImage& image, const QRect& part) {
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(row + part.left(), row + part.right() + 1, IS_WANTED)) return false;
  }
  return true;
}

// The run of such pixels through the middle along one side, widened across the other side for as long as it holds.
template <bool (*IS_WANTED)(QRgb)>
QRect RunAbout(const QImage& image, QPoint middle, bool isAcross) {
  const auto line = [isAcross](int along, int first, int last) {
    return isAcross ? QRect(QPoint(first, along), QPoint(last, along))
                    : QRect(QPoint(along, first), QPoint(along, last));
  };
  const int length = isAcross ? image.width() : image.height(), breadth = isAcross ? image.height() : image.width();
  const int at = isAcross ? middle.y() : middle.x(), from = isAcross ? middle.x() : middle.y();
  int first = from, last = from;
  while (first > 0 && IsAll<IS_WANTED>(image, line(at, first - 1, first - 1))) --first;
  while (last + 1 < length && IsAll<IS_WANTED>(image, line(at, last + 1, last + 1))) ++last;
  int low = at, high = at;
  while (low > 0 && IsAll<IS_WANTED>(image, line(low - 1, first, last))) --low;
  while (high + 1 < breadth && IsAll<IS_WANTED>(image, line(high + 1, first, last))) ++high;
  return line(low, first, last) | line(high, first, last);
}

template <bool (*IS_WANTED)(QRgb)>
QRect MiddleWhereAll(const QImage& image) {
  const QPoint middle(image.width() / 2, image.height() / 2);
  if (image.isNull() || !IsAll<IS_WANTED>(image, {middle, QSize(1, 1)})) return {};
  const QRect across = RunAbout<IS_WANTED>(image, middle, true), down = RunAbout<IS_WANTED>(image, middle, false);
  return Area(across) >= Area(down) ? across : down;
}

}  // namespace

QRect ClearMiddle(const QImage& image) { return MiddleWhereAll<IsClearPixel>(image); }
QRect OpaqueMiddle(const QImage& image) { return MiddleWhereAll<IsOpaquePixel>(image); }

bool IsOpaqueOrClear(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) % 255 == 0; })) return false;
  }
  return true;
}

}  // namespace display
