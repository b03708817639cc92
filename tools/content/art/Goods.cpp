/*
 * Draws pictures of equipment and resources out of simple shapes. The public functions hand a
 * drawing function to Mark, which sets up a shared grid, runs it once and trims the result.
 * Nothing is kept between calls. Shapes are painted back to front, so the order of the calls
 * decides what covers what. Resource picks a picture by item number and reuses Coins and Potion
 * with other colours.
 */
#include "tools/content/art/Goods.h"

#include "tools/content/art/Skins.h"

namespace art {
namespace {

// Draws on a grid from -20 to 20 both ways.
template <class Draw>
QImage Mark(Draw draw) {
  // The grid's 20 units become 64 pixels, which leaves 6 pixels on each side of the centre at 70
  // for outlines that reach past the grid.
  Canvas canvas(140, 140);
  const auto frame = canvas.At({70, 70}, 0, 3.2);
  draw(canvas);
  return Trimmed(canvas.Image());
}

// The shape is 16 units wide to each side, so the scale of radius / 16 makes `radius` half the
// width: 11 gives 0.6875. White on the left facets and ink on the right one put the light at the
// upper left.
void DrawGem(Canvas& canvas, QPointF center, double radius, Rgb color) {
  const auto frame = canvas.At(center, 0, radius / 16);
  canvas.Poly({{-9, -12}, {9, -12}, {16, -4}, {0, 15}, {-16, -4}}, color);
  canvas.Fill(Polygon({{-9, -12}, {0, -12}, {-6, -4}, {-16, -4}}), Color(WHITE, 0.5));
  canvas.Fill(Polygon({{0, -12}, {6, -4}, {0, 15}, {-6, -4}}), Color(WHITE, 0.22));
  canvas.Fill(Polygon({{6, -4}, {16, -4}, {0, 15}}), Color(INK, 0.25));
}

// The list runs from the lower logs to the upper one, which must come last to lie on top. Each
// point is the near end of a log, covered by its cut face.
void DrawLogs(Canvas& canvas) {
  for (const QPointF& end : Points{{-11, 10}, {1, 11}, {-5, 0}}) {
    canvas.Limb(end, end + QPointF(17, -9), 12, 10, LEATHER).Oval(end, 6, 6, PARCHMENT).Ring(end, 3, 3, LEATHER, 0.7);
  }
}

// The rear lump comes first so that the two in front overlap its foot.
void DrawOre(Canvas& canvas) {
  for (const QPointF& foot : Points{{1, 4}, {-8, 14}, {9, 15}}) {
    const auto frame = canvas.At(foot);
    canvas.Poly({{-11, -2}, {-8, -13}, {1, -17}, {9, -11}, {10, -1}, {0, 2}}, 0x868C98);
    canvas.Fill(Polygon({{-8, -13}, {1, -17}, {9, -11}, {0, -8}}), Color(WHITE, 0.3));
  }
}

void DrawSulfur(Canvas& canvas) {
  canvas.Blob({{-17, 4}, {-17, 4}, {-7, -6}, {0, -19}, {7, -6}, {17, 4}, {17, 4}}, 0xF0E040);
  canvas.Blob({{-19, 3}, {-19, 3}, {19, 3}, {19, 3}, {14, 15}, {-14, 15}}, LEATHER);
}

void DrawCrystals(Canvas& canvas) {
  // The upright crystal is last and full size, so it covers the feet of the two leaning ones.
  // `lean` is a double, so the feet stand at -4.25, 4 and 0.
  for (const double lean : {-34, 32, 0}) {
    const auto frame = canvas.At({lean / 8, 16}, lean, lean == 0 ? 1 : 0.78);
    canvas.Poly({{-4, 0}, {-6, -26}, {0, -35}, {6, -26}, {4, 0}}, 0xE84858);
    canvas.Fill(Polygon({{-4, 0}, {-6, -26}, {0, -35}, {-1, 0}}), Color(WHITE, 0.3));
  }
}

void DrawGems(Canvas& canvas) {
  DrawGem(canvas, {0, -8}, 11, 0xB058E0);
  DrawGem(canvas, {-9, 7}, 11, 0x40C860);
  DrawGem(canvas, {9, 8}, 11, 0x4090F0);
}

}  // namespace

QImage Helmet(Rgb metal, Rgb crest) {
  return Mark([=](Canvas& canvas) {
    // A crest of 0 means none, so pure black cannot be asked for. It is drawn before the metal,
    // which hides its lower edge.
    if (crest) canvas.Blob({{-2, -10}, {-3, -22}, {12, -22}, {19, -6}, {19, -6}, {8, -14}}, crest);
    // This dark oval shows through the opening for eyes and mouth that the outline below leaves
    // free.
    canvas.Oval({0, 6}, 10, 10, INK);
    canvas.Blob({{0, -16},
                 {14, -13},
                 {13, 14},
                 {13, 14},
                 {4, 19},
                 {4, 19},
                 {4, 5},
                 {4, 5},
                 {10, 1},
                 {9, -2},
                 {-9, -2},
                 {-10, 1},
                 {-4, 5},
                 {-4, 5},
                 {-4, 19},
                 {-4, 19},
                 {-13, 14},
                 {-13, 14},
                 {-14, -13}},
                metal);
    canvas.Line({{-12, -4}, {12, -4}}, GOLD, 1.8).Limb({0, -14}, {0, 7}, 3, 2.2, GOLD);
  });
}

QImage Cuirass(Rgb metal, Rgb trim) {
  return Mark([=](Canvas& canvas) {
    // The lower plate comes first and the upper one overlaps it. The width grows with y and x is
    // minus half of it, which keeps both centred: y = 14 gives 25 wide from -12.5, y = 10 gives 19
    // from -9.5.
    for (const double y : {14, 10}) canvas.Box({-2 - y * 0.75, y - 2, 4 + y * 1.5, 6}, Darker(metal, 0.15), 2);
    canvas.Blob({{-5, -16},
                 {-5, -16},
                 {0, -9},
                 {5, -16},
                 {5, -16},
                 {14, -14},
                 {13, 0},
                 {9, 9},
                 {9, 9},
                 {-9, 9},
                 {-9, 9},
                 {-13, 0},
                 {-14, -14}},
                metal);
    for (const double side : {-1, 1}) canvas.Oval({side * 14, -10}, 5.5, 5, metal).Dot({side * 14, -10}, 1.2, trim);
    canvas.Line({{0, -10}, {0, 8}}, trim, 1.2)
        .Line({{-9, 8}, {9, 8}}, trim, 2)
        .Fill(Star({0, -3}, 5, 1.8, 4), Color(trim));
  });
}

QImage Cloak(Rgb cloth) {
  return Mark([=](Canvas& canvas) {
    // The dark lining goes first and shows only in the gap between the two mirrored halves.
    canvas.Poly({{0, -10}, {12, 16}, {-12, 16}}, Darker(cloth, 0.6));
    for (const double side : {-1, 1}) {
      canvas.Blob(
          {{0, -10}, {0, -10}, {side * 11, -12}, {side * 18, 16}, {side * 18, 16}, {side * 6, 19}, {side * 6, 19}},
          cloth);
    }
    canvas.Oval({0, -13}, 7.5, 6, cloth).Oval({0, -12}, 4.5, 3.4, Darker(cloth, 0.7)).Oval({0, -7}, 2.4, 2.4, GOLD);
  });
}

QImage Shield(Rgb field, const QImage& emblem, Rgb rim) {
  // Capturing by reference is enough, because Mark calls the function before it returns.
  return Mark([&](Canvas& canvas) {
    const Points outline = {{-16, -16}, {-16, -16}, {0, -20}, {16, -16}, {16, -16},
                            {17, 9},    {0, 20},    {0, 20},  {-17, 9}};
    canvas.Blob(outline, rim);
    // The same outline at 0.82 leaves a band of the rim colour round the field. The emblem is
    // drawn in this smaller frame too, so its box of 24 units covers about 19.7 of the grid.
    const auto inside = canvas.At({}, 0, 0.82);
    canvas.Blob(outline, field).Fit(emblem, {-12, -14, 24, 24});
  });
}

QImage Amulet(Rgb stone) {
  return Mark([=](Canvas& canvas) {
    // Steps of 20 degrees give 18 beads. The pendant is drawn after them and hides the lowest
    // ones.
    for (int turn = 0; turn < 360; turn += 20) canvas.Oval(QPointF(0, -7) + Polar(turn, 11), 1.7, 1.7, GOLD);
    canvas.Shape(Star({0, 9}, 11.5, 8, 8), GOLD).Oval({0, 9}, 6, 6, stone).Dot({-2, 7}, 1.5, WHITE, 0.8);
  });
}

QImage FingerRing(Rgb metal, Rgb stone) {
  return Mark([=](Canvas& canvas) {
    // The lighter ring is thinner and shifted up and to the left, so the dark one below stays
    // visible as shade at the lower right.
    canvas.Ring({0, 6}, 12, 11, Darker(metal, 0.5), 5).Ring({-0.4, 5.5}, 12, 11, metal, 3).Oval({0, -5}, 7, 4, metal);
    DrawGem(canvas, {0, -11}, 9, stone);
  });
}

QImage Staff(Rgb orb) {
  return Mark([=](Canvas& canvas) {
    // The glow lies over the shaft but under the collar and the orb, which therefore keep clean
    // edges.
    canvas.Limb({-17, 18}, {8, -8}, 2.6, 4, LEATHER).Glow({11, -11}, 10, orb).Limb({3, -10}, {10, -3}, 3, 3, GOLD);
    canvas.Oval({11, -11}, 5.5, 5.5, orb).Dot({9, -13}, 1.5, WHITE, 0.8);
  });
}

QImage Potion(Rgb liquid) {
  return Mark([=](Canvas& canvas) {
    constexpr Rgb GLASS = 0xA8C4CC;
    canvas.Box({-3, -20, 6, 6}, LEATHER, 1).Box({-4, -14, 8, 10}, GLASS).Box({-5.5, -16, 11, 3}, GLASS, 1.5);
    // The liquid is painted over the glass and starts at y = 0, so the flask looks filled to a
    // little above its middle.
    canvas.Oval({0, 6}, 13.5, 13, GLASS).Blob({{-11, 0}, {-11, 0}, {11, 0}, {11, 0}, {13, 17}, {-13, 17}}, liquid);
    canvas.Curve({-9, 7}, {-10, 0}, {-4, -3}, WHITE, 1.6, 0.8);
  });
}

QImage Gem(Rgb color) {
  return Mark([=](Canvas& canvas) { DrawGem(canvas, {}, 18, color); });
}

QImage Coins(Rgb metal) {
  return Mark([=](Canvas& canvas) {
    // The left stack stands lower, at 13.3 against 10.3, and is drawn second because it is nearer.
    // Dividing by 3.0 matters: x is an int, and -1 / 3 would be 0.
    for (const auto& [x, count] : {std::pair{-1, 7}, {-10, 4}}) {
      // Coins go from the bottom up, so each covers the back of the one below it.
      for (int coin = 0; coin < count; ++coin) canvas.Oval(QPointF(x, 10 - x / 3.0 - coin * 3.6), 9, 4, metal);
    }
    canvas.Oval({9, 8}, 10, 10, metal).Ring({9, 8}, 7.4, 7.4, Darker(metal), 0.8);
    canvas.Fill(Star({9, 8}, 6, 2.2, 4), Color(Lighter(metal, 0.7)));
  });
}

QImage Resource(int itemId) {
  switch (itemId) {
    case 31:
      return Coins(0xF4C030);
    case 32:
      return Mark(DrawLogs);
    case 33:
      return Mark(DrawOre);
    case 34:
      return Potion(0x7884A8);
    case 35:
      return Mark(DrawSulfur);
    case 36:
      return Mark(DrawCrystals);
    case 37:
      return Mark(DrawGems);
    // Any number not listed above gets these pale coins instead of an error.
    default:
      return Coins(0x78D0D8);
  }
}

}  // namespace art
