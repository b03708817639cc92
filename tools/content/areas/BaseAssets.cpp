// The pictures that ship with the client and are shown before any content is loaded.

#include "tools/content/Area.h"
#include "tools/content/art/Dice.h"
#include "tools/content/art/Scenery.h"

namespace {

using namespace art;
using content::Output;

// The lake fills the lowest 220 rows, from SHORE to the bottom edge.
constexpr QSize SCREEN(1000, 780);
constexpr int SHORE = 560;

// The view above the shore, mirrored and rippled.
void DrawLake(Canvas& canvas) {
  const QImage view = canvas.Image();
  Dice dice;
  for (int depth = 0; SHORE + depth < SCREEN.height(); ++depth) {
    // The ripple grows with the depth. Near the shore it rounds to nothing or one pixel, and in
    // the last row, at depth 219, it reaches 8.
    const int ripple = int(dice.Roll(-1, 1) * (1 + depth / 30.0));
    // Steps up one and a half rows for each row down, so the mirror image is squeezed: depth 10
    // shows row 544 and depth 219 row 231, still inside the picture.
    const QImage line = view.copy(0, SHORE - 1 - depth * 3 / 2, SCREEN.width(), 1);
    // The line is put down unshifted first, so that no gap shows at the edge where the shifted one
    // moves away.
    canvas.Put(line, QPoint(0, SHORE + depth)).Put(line, QPoint(ripple, SHORE + depth));
  }
  canvas.Fill(QRectF(0, SHORE, SCREEN.width(), SCREEN.height()),
              Gradient({0, SHORE}, QPoint(0, SCREEN.height()), {Color(0x101828, 0.35), Color(0x0A1020, 0.8)}));
}

void DrawReeds(Canvas& canvas) {
  Dice dice(3);
  for (int reed = 0; reed < 260; ++reed) {
    // Squaring crowds the reeds at both edges: a roll of 0.5 gives 95 pixels and not 190. Odd
    // reeds stand on the left, even ones on the right.
    const double fromEdge = std::pow(dice.Roll(), 2) * 380;
    const QPointF root(reed % 2 ? fromEdge : SCREEN.width() - fromEdge, SCREEN.height());
    // The distance stays within 380, below 460, so even the innermost reeds keep a sixth of their
    // height.
    const double height = dice.Roll(30, 170) * (1 - fromEdge / 460);
    const QPointF tip = root + QPointF(dice.Roll(-0.25, 0.25) * height, -height);
    canvas.Curve(root, {root.x(), tip.y() + height / 3}, tip, 0x090C08, 1.8);
    if (reed % 9 == 0) canvas.Line({tip, tip + QPointF(0, 14)}, 0x090C08, 5);
    if (reed % 12 == 0) canvas.Glow(tip - QPointF(20, 30), 7, PALE_GOLD, 0.8);
  }
}

// The order of the layers matters. What the lake mirrors must be drawn before it, the reeds come
// after it and so have no reflection, and the title follows the vignette, which would darken it.
QImage TitlePicture() {
  Canvas canvas(Landscape(SCREEN, DUSK, 0.69, 5));
  Dice dice(1);
  for (int star = 0; star < 90; ++star) {
    const QPointF place{dice.Roll(0, SCREEN.width()), dice.Roll(0, 200)};
    // Stars fade towards the horizon, from 0.8 at the top to nothing at row 200.
    canvas.Dot(place, dice.Roll(0.5, 1.2), WHITE, 0.8 - place.y() / 250);
  }
  canvas.Fill(Rounded({{480, 566}, {480, 566}, {590, 505}, {900, 495}, {1040, 566}, {1040, 566}}),
              Ground({256, 256}, 0x151A10, 0x2C3420));
  DrawCastle(canvas, {760, 522}, 300, 0x5A4C58, 0x3A2A48);
  for (const double x : {20, 64, 118, 160, 205, 560, 590, 935, 975}) {
    // The firs on the left shrink towards the middle, from 179 at x 20 to about 77 at x 205.
    DrawFir(canvas, {x, dice.Roll(548, 558)}, x < 300 ? 190 - x * 0.55 : dice.Roll(60, 95), 0x1C2A1C);
  }
  DrawLake(canvas);
  DrawReeds(canvas);
  canvas.Vignette(0.7);

  const QImage title = Outlined(Outlined(Letters("Brindlefen", GOLD, 104), Darker(GOLD, 0.6), 1), INK, 1);
  const QPointF corner((SCREEN.width() - title.width()) / 2, 78);
  canvas.Put(Silhouette(title, INK, 0.5), corner + QPointF(3, 5)).Put(title, corner);
  for (const double side : {-1, 1}) {
    // One thin wedge on each side of x 500, the middle of the picture, where the star goes.
    canvas.Poly({{500 + side * 18, 190}, {500 + side * 290, 192}, {500 + side * 18, 195}}, GOLD);
  }
  return canvas.Shape(Star({500, 192}, 13, 5, 4), GOLD).Image();
}

// A ring of embers chasing round an hourglass, as a strip of square frames.
QImage LoadingStrip() {
  constexpr int FRAMES = 12;
  constexpr QSize CELL(48, 48);
  std::vector<QImage> frames;
  for (int frame = 0; frame < FRAMES; ++frame) {
    Canvas canvas(Medallion(CELL.width(), {}, Darker(STONE), BRONZE));
    for (int ember = 0; ember < FRAMES; ++ember) {
      // Neighbouring embers stand 30 degrees apart, and the ring turns by as much with each frame,
      // so the first frame follows the twelfth without a jump. Ember 0 leads at full heat, and the
      // last one trails with a twelfth of it.
      const QPointF place = canvas.Bounds().center() + Polar((frame - ember) * 360.0 / FRAMES, 16);
      const double heat = 1 - double(ember) / FRAMES;
      canvas.Glow(place, 6, FIRE, heat * heat).Dot(place, 1 + heat, PALE_GOLD, heat);
    }
    // The icon of 20 pixels sits in the middle of the cell of 48, which leaves 14 on each side.
    frames.push_back(canvas.Put(Icon({20, 20}, Tinted(Emoji("⏳"), GOLD)), {14, 14}).Image());
  }
  return Sheet(frames, CELL, FRAMES);
}

void Draw(Output& out) {
  out.Asset("main.jpg", TitlePicture());
  out.Asset("nonet.png", Medallion(192, Badged(Emoji("🌐"), Symbol(Sign::CROSS, 0xD83828)), STONE));
  out.Asset("loading.png", LoadingStrip());
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
