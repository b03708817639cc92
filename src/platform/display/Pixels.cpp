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

bool IsPaintable(const Matrix& matrix) {
  const double magnification = std::abs(matrix.a) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d);
  return magnification < MAX_MAGNIFICATION && std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 1e-9 &&
         std::abs(matrix.tx) + std::abs(matrix.ty) < MAX_COORDINATE;
}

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

// Whether the pixels from `first` to `last` of a row have what `test` asks of the bits that they all have, or that any
// of them has: a loop without a branch in it goes through many pixels at once.
template <typename Test>
bool IsAll(const QImage& image, int y, int first, int last, Test test) {
  const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  return test(std::accumulate(row + first, row + last + 1, ~QRgb(0), std::bit_and<>()),
              std::accumulate(row + first, row + last + 1, QRgb(0), std::bit_or<>()));
}

// The run of such pixels along the middle row, widened up and down for as long as every row of it holds.
template <typename Test>
QRect MiddleWhereAll(const QImage& image, Test test) {
  if (image.isNull()) return {};
  const int middle = image.height() / 2;
  int first = image.width() / 2, last = first;
  if (!IsAll(image, middle, first, last, test)) return {};
  while (first > 0 && IsAll(image, middle, first - 1, first - 1, test)) --first;
  while (last + 1 < image.width() && IsAll(image, middle, last + 1, last + 1, test)) ++last;
  int top = middle, bottom = middle;
  while (top > 0 && IsAll(image, top - 1, first, last, test)) --top;
  while (bottom + 1 < image.height() && IsAll(image, bottom + 1, first, last, test)) ++bottom;
  return {QPoint(first, top), QPoint(last, bottom)};
}

}  // namespace

QRect ClearMiddle(const QImage& image) {
  return MiddleWhereAll(image, [](QRgb, QRgb any) { return any == 0; });
}

QRect OpaqueMiddle(const QImage& image) {
  return MiddleWhereAll(image, [](QRgb all, QRgb) { return qAlpha(all) == 255; });
}

bool IsOpaqueOrClear(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) % 255 == 0; })) return false;
  }
  return true;
}

QImage& BorrowedPixels::Over(QImage& owner) {
  const bool isSame = image_.constBits() == owner.constBits() && image_.size() == owner.size() &&
                      image_.bytesPerLine() == owner.bytesPerLine() && image_.format() == owner.format();
  if (!isSame) image_ = QImage(owner.bits(), owner.width(), owner.height(), owner.bytesPerLine(), owner.format());
  return image_;
}

}  // namespace display
