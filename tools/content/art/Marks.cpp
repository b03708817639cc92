/*
 * Makes the marks for buttons and icons from three sources: vector outlines, letters and the
 * colour emoji font. Outlines and letters become paths that Embossed fills with a gradient, while
 * swords are painted directly. Emoji are drawn once, checked, tinted and then kept for the life of
 * the program. One mutex guards both the fonts and that store. It is not recursive, so Emoji and
 * Letters must not call each other.
 */
#include "tools/content/art/Marks.h"

#include <QFont>
#include <map>
#include <mutex>
#include <stdexcept>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Pixels.h"

namespace art {
namespace {

// Turns centre lines into the area they cover when drawn with a round pen, because Embossed fills
// paths and does not stroke them.
QPainterPath Stroke(const std::vector<Points>& lines, double width) {
  QPainterPath path;
  for (const Points& line : lines) path.addPolygon(QList<QPointF>(line.begin(), line.end()));
  return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)).createStroke(path);
}

// On a grid of 100 by 100.
QPainterPath Outline(Sign sign) {
  switch (sign) {
    case Sign::TRIANGLE:
      return Polygon({{15, 0}, {90, 50}, {15, 100}});
    case Sign::ARROW:
      return Polygon({{0, 34}, {48, 34}, {48, 6}, {100, 50}, {48, 94}, {48, 66}, {0, 66}});
    case Sign::TO_END:
      return Polygon({{0, 0}, {72, 44}, {72, 0}, {94, 0}, {94, 100}, {72, 100}, {72, 56}, {0, 100}});
    case Sign::UP_DOWN:
      return Polygon({{8, 42}, {50, 0}, {92, 42}}) + Polygon({{8, 58}, {50, 100}, {92, 58}});
    case Sign::CHECK:
      return Stroke({{{8, 54}, {36, 82}, {92, 14}}}, 22);
    case Sign::CROSS:
      return Stroke({{{12, 12}, {88, 88}}, {{88, 12}, {12, 88}}}, 24);
    case Sign::PLUS:
      return Stroke({{{50, 10}, {50, 90}}, {{10, 50}, {90, 50}}}, 25);
    case Sign::MINUS:
      return Stroke({{{10, 50}, {90, 50}}}, 25);
    case Sign::MENU:
      return Stroke({{{8, 14}, {92, 14}}, {{8, 50}, {92, 50}}, {{8, 86}, {92, 86}}}, 18);
    case Sign::DENIED: {
      Points circle;
      // The circle starts and ends at 45 degrees, the lower right. The extra point at 225 degrees
      // then carries the same line through the centre to the upper left as the bar.
      for (int degrees = 45; degrees <= 405; degrees += 10) circle.push_back(QPointF(50, 50) + Polar(degrees, 44));
      circle.push_back(QPointF(50, 50) + Polar(225, 44));
      return Stroke({circle}, 15);
    }
    // This is the star. The swords never get here, because Symbol handles them first.
    default:
      return Star({50, 52}, 54, 23, 5);
  }
}

QImage Embossed(const QPainterPath& path, Rgb color) {
  const QRectF box = path.boundingRect();
  Canvas canvas(box.size().toSize() + QSize(4, 4));
  // A path may start anywhere, so its corner is moved to (2, 2): a box that begins at (3, -70) is
  // shifted by (-1, 72). The gradient uses the path's own coordinates and moves with it.
  const auto frame = canvas.At(QPointF(2, 2) - box.topLeft());
  canvas.Fill(path, Gradient(box.topLeft(), box.bottomLeft(),
                             {Color(Lighter(color, 0.65)), Color(Lighter(color, 0.1)), Color(Darker(color, 0.2))}));
  return Trimmed(canvas.Image());
}

// The sword points right, which Symbol relies on when it turns it.
QImage Sword(Rgb hilt) {
  Canvas canvas(140, 60);
  const auto frame = canvas.At({4, 30}, 0, 4);
  canvas.Poly({{8, -2.2}, {28, -2}, {33, 0}, {28, 2}, {8, 2.2}}, Lighter(STEEL)).Line({{9, 0}, {28, 0}}, IRON, 0.5);
  canvas.Limb({2, 0}, {8, 0}, 2.4, 2.4, LEATHER).Limb({8, -5}, {8, 5}, 2.4, 2.4, hilt).Oval({1.6, 0}, 2, 2, hilt);
  return Trimmed(canvas.Image());
}

bool IsMagenta(const QImage& mark) {
  // Shrinking to one pixel averages the picture. Plain magenta has no green and equal red and
  // blue, however soft its edges are; a coloured picture upsets that.
  const QRgb average = mark.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
  return qGreen(average) == 0 && qRed(average) == qBlue(average);
}

// Areas are drawn on threads of their own, and share the fonts.
std::mutex fontMutex;

}  // namespace

QImage Emoji(const QString& glyph) {
  constexpr int NATIVE_SIZE = 109;
  static std::map<QString, QImage> drawn;
  // The lock is taken before the first look at the map and held while drawing, so two threads
  // cannot fill the same entry.
  const std::lock_guard lock(fontMutex);
  // This adds an empty entry for a new glyph. If the checks below throw, it stays null and the
  // next call tries again.
  QImage& image = drawn[glyph];
  if (!image.isNull()) return image;

  QFont font("Noto Color Emoji");
  font.setPixelSize(NATIVE_SIZE);
  Canvas canvas(160, 160);
  canvas.Painter().setFont(font);
  // Colour glyphs ignore the pen, so this colour tells that some other font stepped in.
  canvas.Painter().setPen(Qt::magenta);
  // U+FE0F only asks for the emoji form of a character and is not drawn. It remains part of the
  // key and of the error message.
  canvas.Painter().drawText(QPoint(10, 120), QString(glyph).remove(QChar(0xFE0F)));
  const QImage mark = Trimmed(canvas.Image());
  // The test for an empty picture comes first, so that IsMagenta has pixels to average.
  if (VisibleBounds(mark).isEmpty() || IsMagenta(mark)) {
    throw std::runtime_error("the colour emoji font has no picture for " + glyph.toStdString());
  }
  // The font's colours are brighter than the palette.
  return image = Tinted(mark, 0xB09A78, 0.18);
}

QImage Symbol(Sign sign, Rgb color) {
  if (sign == Sign::SWORD) return Sword(color);
  if (sign != Sign::SWORDS) return Embossed(Outline(sign), color);
  // Turned by -45 degrees the sword points to the upper right. Its mirror image has the same size,
  // so the two cross in the middle.
  const QImage sword = Turned(Sword(color), -45);
  return Canvas(sword.mirrored(true, false)).Put(sword).Image();
}

QImage Letters(const QString& text, Rgb color, int pixelSize) {
  const std::lock_guard lock(fontMutex);
  QFont font("DejaVu Serif");
  font.setBold(true);
  font.setPixelSize(pixelSize);
  QPainterPath path;
  // Outlines within a letter may overlap, and the default odd-even rule would leave holes there.
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, font, text);
  return Embossed(path, color);
}

QImage Badged(const QImage& mark, const QImage& badge) {
  // The badge takes the lower right 70 pixels of 128 and overlaps the box of the mark by 54. Its
  // outline keeps the two apart.
  return Trimmed(Canvas(128, 128).Fit(mark, {0, 0, 112, 112}).Fit(Outlined(badge), {58, 58, 70, 70}).Image());
}

}  // namespace art
