/*
 * Derives new pictures from old ones and leaves the source untouched. The colour changes share one
 * pixel loop, which hands each pixel that is not fully transparent to a small function and keeps
 * its answer. The geometric ones rest on the bounds of what is visible or on Qt's scaling, while
 * outlines and sheets are composed on a Canvas.
 */
#include "tools/content/art/Pixels.h"

#include "tools/content/art/Canvas.h"

namespace art {
namespace {

// `change` returns the whole pixel, alpha included.
template <class Change>
QImage Recolored(const QImage& image, Change change) {
  // Without premultiplied alpha, colour channels can be replaced and alpha left alone.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      if (qAlpha(row[x]) != 0) row[x] = change(row[x]);
    }
  }
  return result;
}

QRgb WithAlphaOf(QRgb pixel, Rgb color) { return (pixel & 0xFF000000) | color; }

}  // namespace

// Reads rows as QRgb, so the picture must have 32 bits per pixel. Alpha up to 6 counts as empty.
QRect VisibleBounds(const QImage& image) {
  constexpr int FAINT = 6;
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) <= FAINT) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// With nothing visible the bounds are null, and QImage::copy then returns the whole picture.
QImage Trimmed(const QImage& image) { return image.copy(VisibleBounds(image)); }

QImage Fitted(const QImage& image, QSize size) {
  return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Turned(const QImage& image, double degreesClockwise) {
  return Trimmed(image.transformed(QTransform().rotate(degreesClockwise), Qt::SmoothTransformation));
}

QImage Tinted(const QImage& image, Rgb color, double share) {
  return Recolored(image, [=](QRgb pixel) {
    constexpr double MIDDLE = 0.62;
    const double light = qGray(pixel) / 255.0;
    // A grey of 0.62 gives the colour itself, 0.31 darkens it by 0.5, and white lightens it by
    // 0.76.
    const Rgb tint = light < MIDDLE ? Darker(color, 1 - light / MIDDLE) : Lighter(color, (light - MIDDLE) * 2);
    return WithAlphaOf(pixel, Mix(pixel, tint, share));
  });
}

QImage Dimmed(const QImage& image, double brightness) {
  return Recolored(image, [=](QRgb pixel) { return WithAlphaOf(pixel, Mix(0, pixel, brightness)); });
}

QImage Greyed(const QImage& image) {
  return Recolored(image, [](QRgb pixel) { return WithAlphaOf(pixel, qGray(pixel) * 0x010101); });
}

QImage Silhouette(const QImage& image, Rgb color, double opacity) {
  // Opacity must stay within 0 and 1, or the alpha overflows its byte.
  return Recolored(image, [=](QRgb pixel) { return static_cast<QRgb>(qAlpha(pixel) * opacity) << 24 | color; });
}

QImage Outlined(const QImage& image, Rgb color, double opacity) {
  if (image.isNull()) return image;
  const QImage shadow = Silhouette(image, color, opacity);
  Canvas canvas(image.size() + QSize(2, 2));
  for (const QPoint offset : {QPoint(0, 1), {2, 1}, {1, 0}, {1, 2}, {2, 2}}) canvas.Put(shadow, offset);
  return canvas.Put(image, {1, 1}).Image();
}

QImage Sheet(const std::vector<QImage>& cells, QSize cell, int inRow) {
  const int count = static_cast<int>(cells.size());
  // Rounds the rows up: 7 cells with 3 in a row need (7 + 2) / 3 = 3 rows. `inRow` must be above
  // 0.
  Canvas sheet(cell.width() * inRow, cell.height() * ((count + inRow - 1) / inRow));
  for (int i = 0; i < count; ++i) sheet.Put(cells[i], QPoint(i % inRow * cell.width(), i / inRow * cell.height()));
  return sheet.Image();
}

}  // namespace art
