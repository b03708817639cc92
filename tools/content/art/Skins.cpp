/*
 * Paints the pieces of the interface in layers: a textured or transparent canvas first, then
 * shading and bevels, and the mark on top. Frames and button rims are built from DrawBevel, whose
 * one-pixel lines are nested by inset, while marks go through PutMark, which fits, outlines and
 * centres them. Nothing is kept between calls, so a picture depends on the arguments alone.
 */
#include "tools/content/art/Skins.h"

namespace art {
namespace {

// One line of a moulding, `inset` pixels from the edge.
void DrawBevel(Canvas& canvas, int inset, const QColor& topLeft, const QColor& bottomRight) {
  // The four strips meet without overlapping, so a translucent colour is not laid twice at a
  // corner. In a 10 by 10 box they cover 9 + 8 + 10 + 9 = 36 pixels, the whole outline. The top
  // right and bottom left corners take the bottomRight colour.
  const QRectF box = canvas.Bounds().adjusted(inset, inset, -inset, -inset);
  canvas.Fill(QRectF(box.left(), box.top(), box.width() - 1, 1), topLeft);
  canvas.Fill(QRectF(box.left(), box.top() + 1, 1, box.height() - 2), topLeft);
  canvas.Fill(QRectF(box.left(), box.bottom() - 1, box.width(), 1), bottomRight);
  canvas.Fill(QRectF(box.right() - 1, box.top(), 1, box.height() - 1), bottomRight);
}

// The sign of light picks the direction: 0.3 lightens by 0.3, -0.4 darkens by 0.4.
Rgb Lit(Rgb color, double light) { return light > 0 ? Lighter(color, light) : Darker(color, -light); }

// The mark with its outline inside the box.
void PutMark(Canvas& canvas, const QImage& mark, const QRectF& box) {
  if (mark.isNull()) return;
  // Two pixels in each direction are held back from the fitted mark to leave room for the outline.
  const QImage fitted = Outlined(Fitted(mark, box.size().toSize() - QSize(2, 2)));
  // Rounding down keeps the mark on whole pixels: 17 pixels in a box of 20 would start at 1.5 and
  // start at 1 instead.
  canvas.Put(fitted, QPointF(std::floor(box.center().x() - fitted.width() / 2.0),
                             std::floor(box.center().y() - fitted.height() / 2.0)));
}

QRectF Inset(const QRectF& box, double by) { return box.adjusted(by, by, -by, -by); }

}  // namespace

QImage Frame(QSize size, int edge, Rgb metal) {
  Canvas canvas(size);
  // The dark lines count towards the edge: 1 is a single metal line, 2 adds the inner dark line, 3
  // has two metal lines, and 4 also gains the outer dark line, as 1 + 2 + 1.
  const int outer = edge >= 4 ? 1 : 0;
  const int inner = edge >= 2 ? 1 : 0;
  const int lines = edge - outer - inner;
  if (outer) DrawBevel(canvas, 0, Color(INK), Color(INK));
  for (int line = 0; line < lines; ++line) {
    // The slope runs from 1 at the outside to -1 at the inside, so the lit side swaps and the
    // moulding looks rounded: three lines get 1, 0 and -1. A single line takes 0.5, which also
    // avoids dividing by zero.
    const double slope = lines == 1 ? 0.5 : 1 - 2.0 * line / (lines - 1);
    DrawBevel(canvas, outer + line, Color(Lit(metal, slope * 0.42)), Color(Lit(metal, -slope * 0.36 - 0.08)));
  }
  if (inner) DrawBevel(canvas, edge - 1, Color(INK, 0.85), Color(INK, 0.85));
  return canvas.Image();
}

QImage Framed(const QImage& picture, int edge, Rgb metal) {
  return Canvas(picture).Put(Frame(picture.size(), edge, metal)).Image();
}

QImage Panel(QSize size, Rgb color, int edge) { return Framed(Stone(size, color), edge); }

QImage Button(QSize size, const QImage& mark, State state, Rgb face) {
  // Made from the finished UP picture, so it keeps the same outline and mark position.
  if (state == State::DISABLED) return Dimmed(Greyed(Button(size, mark, State::UP, face)), 0.7);
  const bool isDown = state == State::DOWN;
  const bool isOver = state == State::OVER;
  const Rgb rim = isOver ? GOLD : BRONZE;
  const int shortSide = std::min(size.width(), size.height());

  Canvas canvas(Wood(size, isOver ? Mix(face, GOLD, 0.2) : face));
  // A pressed face is dark at the top instead of the bottom, and its rim swaps light and shade
  // likewise, so it looks sunken.
  const QColor top = isDown ? Color(INK, 0.55) : Color(PALE_GOLD, 0.2);
  const QColor bottom = isDown ? Color(INK, 0.1) : Color(INK, 0.42);
  canvas.Fill(canvas.Bounds(), Gradient({}, canvas.Bounds().bottomLeft(), {top, Color(INK, 0.05), bottom}));
  // Only a button more than 18 pixels on its short side has room for dark lines on both sides of
  // the rim; a smaller one has the rim at its very edge.
  const int rimAt = shortSide > 18 ? 1 : 0;
  if (rimAt) DrawBevel(canvas, 0, Color(INK), Color(INK));
  DrawBevel(canvas, rimAt, Color(Lit(rim, isDown ? -0.4 : 0.3)), Color(Lit(rim, isDown ? 0.2 : -0.3)));
  if (rimAt) DrawBevel(canvas, 2, Color(INK, 0.35), Color(INK, 0.55));

  // With a short side of 40 the margin is round(5.2) = 5 pixels; up to 12 the mark gets the whole
  // face.
  const QRectF box = Inset(canvas.Bounds(), shortSide > 12 ? std::round(shortSide * 0.13) : 0);
  PutMark(canvas, isOver ? Dimmed(mark, 1.15) : mark, isDown ? box.translated(1, 1) : box);
  return canvas.Image();
}

QImage Icon(QSize size, const QImage& mark) {
  Canvas canvas(size);
  PutMark(canvas, mark, canvas.Bounds());
  return canvas.Image();
}

QImage Backdrop(QSize size, Rgb color) {
  Canvas canvas(Stone(size, Darker(color, 0.55)));
  canvas.Glow(canvas.Bounds().center(), std::max(size.width(), size.height()) * 0.66, Lighter(color, 0.15), 0.85);
  return canvas.Vignette(0.5).Image();
}

QImage Icon(QSize size, const QImage& mark, Rgb backdrop) {
  Canvas canvas(Backdrop(size, backdrop));
  PutMark(canvas, mark, Inset(canvas.Bounds(), std::round(std::min(size.width(), size.height()) * 0.09)));
  return canvas.Image();
}

QImage Medallion(int diameter, const QImage& mark, Rgb plate, Rgb metal) {
  Canvas canvas(diameter, diameter);
  const QPointF center = canvas.Bounds().center();
  const double radius = diameter / 2.0 - 0.5;
  // The plate covers all of the metal disc but a ring. At a diameter of 40 the radii are 19.5 and
  // 16.7, a rim of 2.8 pixels; small medallions keep at least 1.5.
  const double inner = radius - std::max(1.5, diameter * 0.07);
  canvas.Oval(center, radius, radius, metal).Oval(center, inner, inner, plate);
  PutMark(canvas, mark, Inset(canvas.Bounds(), std::round(diameter * 0.17)));
  return canvas.Image();
}

QImage Bar(QSize size, Rgb color) {
  Canvas canvas(size);
  // The gradient runs down a wide bar and across a tall one; a square counts as tall.
  const QPointF across = size.width() > size.height() ? canvas.Bounds().bottomLeft() : canvas.Bounds().topRight();
  const QLinearGradient gloss = Gradient({}, across, {Color(Lighter(color, 0.5)), Color(color), Color(Darker(color))});
  return canvas.Fill(canvas.Bounds(), gloss).Image();
}

}  // namespace art
