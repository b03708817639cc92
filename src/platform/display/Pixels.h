#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>
#include <algorithm>

#include "platform/base/Geometry.h"

// The step from the tree's coordinates, which may be any number at all, to the whole pixels that Qt is given.
namespace display {

// Nothing is painted further than this from the origin.
constexpr int MAX_COORDINATE = 1 << 24;

bool IsFinite(const Rect& rect);
inline bool IsUpright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }
// False for a matrix that flattens the plane, magnifies absurdly or leads out of reach.
bool IsPaintable(const Matrix& matrix);
inline Matrix WithoutTranslation(const Matrix& matrix) { return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0}; }
// The pixel nearest to the matrix's origin.
QPoint Origin(const Matrix& matrix);

// Every pixel that the rectangle touches; and the rectangle with each edge at the nearest pixel border.
QRect Covering(const Rect& rect);
QRect Snapped(const Rect& rect);
// An empty box stays empty.
inline QRect Grown(const QRect& box, QSize by) {
  return box.isEmpty() ? QRect() : box.adjusted(-by.width(), -by.height(), by.width(), by.height());
}
inline qint64 Area(const QRect& box) { return qint64{box.width()} * box.height(); }
// As QRect's own, which the painter's walk asks of every box beside an area, but without a call into Qt's library for
// boxes that are not empty.
inline bool Contains(const QRect& outer, const QRect& inner) {
  if (!outer.isValid() || !inner.isValid()) return outer.contains(inner);
  return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
         inner.bottom() <= outer.bottom();
}
inline bool Overlap(const QRect& one, const QRect& other) {
  if (!one.isValid() || !other.isValid()) return one.intersects(other);
  return one.left() <= other.right() && other.left() <= one.right() && one.top() <= other.bottom() &&
         other.top() <= one.bottom();
}
// As QRect's own union.
inline QRect Union(const QRect& one, const QRect& other) {
  if (!one.isValid() || !other.isValid()) return one | other;
  return {QPoint(std::min(one.left(), other.left()), std::min(one.top(), other.top())),
          QPoint(std::max(one.right(), other.right()), std::max(one.bottom(), other.bottom()))};
}

QTransform ToQt(const Matrix& matrix);
QRectF ToQt(const Rect& rect);
Matrix FromQt(const QTransform& transform);

// Transparent, in the one format that the runtime paints in.
QImage BlankImage(QSize size);
// Every pixel of an image in that format fully covers what lies below it.
bool IsOpaque(const QImage& image);
// Every pixel either covers what lies below it or leaves it be, so that blending the image changes no pixel's shade.
bool IsOpaqueOrClear(const QImage& image);
// A large rectangle of clear pixels about the middle of the image, such as the inside of a frame; empty when the middle
// pixel is not clear.
QRect ClearMiddle(const QImage& image);
// The same of opaque pixels, such as the body of a window.
QRect OpaqueMiddle(const QImage& image);

// A picture over the pixels of another, kept while those stay where they are, so that what Qt makes for painting it
// lasts from one frame to the next.
class BorrowedPixels {
 public:
  // Over the owner's pixels as they are now.
  QImage& Over(QImage& owner);

 private:
  QImage image_;
};

}  // namespace display
