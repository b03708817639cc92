/*
 * Builds landscapes and the things that stand in them out of simple shapes with random variation.
 * Landscape works from the sky forward to the ground, and mixes in more haze the farther away a
 * mountain range is. The standing things each set a frame at their foot and draw in units of their
 * own, with y negative upwards, so one set of numbers serves any size. A castle is put together
 * from towers, walls and windows, whose sizes are then in castle units. Random choices come from
 * Dice seeded by the caller's seed or by position.
 */
#include "tools/content/art/Scenery.h"

#include "tools/content/art/Dice.h"
#include "tools/content/art/Textures.h"

namespace art {
namespace {

// A jagged line across the picture, between `foot` and `height` above it.
Points Ridge(double width, double foot, double height, double roughness, Dice& dice) {
  constexpr int SPANS = 128;
  std::vector<double> rise(SPANS + 1);
  // Every 16th point gets a free height. The passes below then fill the gaps with step 8, 4, 2 and
  // 1, each setting midpoints between neighbours that already have a value, with a smaller random
  // shift each time. SPANS must stay a multiple of 16 for this to reach each point.
  for (int i = 0; i <= SPANS; i += SPANS / 8) rise[i] = dice.Roll(0.15, 1);
  double spread = roughness;
  for (int step = SPANS / 16; step >= 1; step /= 2, spread *= 0.55) {
    for (int i = step; i < SPANS; i += step * 2) {
      rise[i] = (rise[i - step] + rise[i + step]) / 2 + dice.Roll(-spread, spread);
    }
  }
  Points line;
  for (int i = 0; i <= SPANS; ++i) line.emplace_back(width * i / SPANS, foot - rise[i] * height);
  return line;
}

QPainterPath Below(Points ridge, double bottom) {
  // Closes the shape at x 0, so the ridge has to start there. The copy taken by value is what gets
  // extended.
  ridge.insert(ridge.end(), {{ridge.back().x(), bottom}, {0, bottom}});
  return Polygon(ridge);
}

void DrawWindow(Canvas& canvas, QPointF center, double width) {
  canvas.Glow(center, width * 2.4, FIRE, 0.4);
  canvas.Box({center.x() - width / 2, center.y() - width, width, width * 2}, 0xFFC860, width / 2);
}

void DrawWall(Canvas& canvas, const QRectF& wall, double merlon, Rgb color) {
  Points outline = {wall.bottomRight(), wall.bottomLeft()};
  // The count is odd, so the wall begins and ends with a raised part. A width of 30 with merlon 5
  // gives 3 * 2 + 1 = 7 parts of about 4.3. Raised parts stand above the top of `wall`, not inside
  // it.
  const int steps = std::max(1, int(wall.width() / merlon / 2)) * 2 + 1;
  for (int i = 0; i < steps; ++i) {
    const double top = wall.top() - (i % 2 ? 0 : merlon);
    outline.emplace_back(wall.left() + wall.width() * i / steps, top);
    outline.emplace_back(wall.left() + wall.width() * (i + 1) / steps, top);
  }
  canvas.Poly(outline, color);
  Dice dice(int(wall.x()));
  for (double y = wall.top() + merlon; y < wall.bottom(); y += merlon) {
    canvas.Line({{wall.left() + 1, y}, {wall.right() - 1, y}}, INK, 0.6, 0.2);
    // Each course starts its joints at a random offset of one to two blocks, which keeps them from
    // lining up with the course above.
    for (double x = wall.left() + dice.Roll(1, 2) * merlon; x < wall.right(); x += merlon * 2) {
      canvas.Line({{x, y}, {x, y - merlon}}, INK, 0.6, 0.15);
    }
  }
}

}  // namespace

// One Dice serves the whole picture, so an additional roll changes what is drawn after it.
QImage Landscape(QSize size, const Scenery& scenery, double horizon, int seed) {
  const double width = size.width();
  const double height = size.height();
  const double line = height * horizon;
  Dice dice(seed);
  Canvas canvas(size);
  canvas.Fill(canvas.Bounds(), Gradient({}, {0, line * 0.85}, {Color(scenery.zenith), Color(scenery.haze)}));
  canvas.Glow({width * dice.Roll(0.2, 0.8), line * 0.6}, line * 0.7, Lighter(scenery.haze, 0.6), 0.7);
  // A picture of clouds needs a height of at least 1, even with the horizon at the very top.
  canvas.Put(Clouds({size.width(), std::max(1, int(line))}, Lighter(scenery.haze, 0.3), 0.45, seed));

  // A narrow picture shows a part of the range rather than all of it squeezed.
  const double range = std::max(width, line * 2.2);
  // Far to near, with peaks at 0.53, 0.38 and 0.23 of the horizon line, so the farther ranges show
  // above the nearer ones.
  for (const double distance : {0.55, 0.3, 0.05}) {
    const double peak = line * (0.2 + distance * 0.6);
    const Rgb rock = Mix(scenery.mountains, scenery.haze, distance);
    canvas.Fill(Below(Ridge(range, line, peak, 0.16, dice), height),
                Gradient({0, line - peak}, {0, line}, {Color(rock), Color(Mix(rock, scenery.haze, 0.35))}));
  }

  // The minimum of 6 also keeps the steps of the loop above zero, so that it ends.
  const double treeHeight = std::max(6.0, line * 0.08);
  for (double x = 0; x < width; x += treeHeight * dice.Roll(0.1, 0.4)) {
    // The sine varies the height slowly along the row, which gives the woods higher and lower
    // stretches.
    const double tall = treeHeight * dice.Roll(0.6, 1.3) * (1 + 0.4 * std::sin(x / treeHeight * 0.6 + seed));
    canvas.Fill(Polygon({{x - tall * 0.3, line + 2}, {x, line - tall}, {x + tall * 0.3, line + 2}}),
                Color(Mix(scenery.trees, scenery.haze, dice.Roll(0.08, 0.25))));
  }

  // Drawn after the trees to cover their feet, which reach 2 pixels below the line.
  const QPainterPath field = Below(Ridge(range, line + 1, line * 0.025, 0.05, dice), height);
  canvas.Fill(field, Ground(size, Darker(scenery.ground, 0.25), Lighter(scenery.ground, 0.1), seed));
  canvas.Fill(field, Gradient({0, line}, {0, height}, {Color(scenery.haze, 0.25), Color(INK, 0), Color(INK, 0.25)}));
  return canvas.Image();
}

void DrawFir(Canvas& canvas, QPointF foot, double height, Rgb needles) {
  const auto frame = canvas.At(foot, 0, height / 50);
  canvas.Limb({0, -1}, {0, -14}, 3.5, 3, Darker(WOOD));
  // From the bottom up, each tier is narrower and lighter and covers the tip of the one beneath.
  // The last tip is at -51, close to the 50 units of the frame.
  for (int tier = 0; tier < 5; ++tier) {
    const double reach = 15 - tier * 2.5;
    const double y = -7 - tier * 7.5;
    canvas.Poly({{-reach, y},
                 {-reach / 3, y - 7},
                 {0, y - 14},
                 {reach / 3, y - 7},
                 {reach, y},
                 {reach / 2, y - 1},
                 {reach / 4, y + 1.5},
                 {-reach / 5, y - 0.5},
                 {-reach / 2, y + 1}},
                Darker(needles, 0.3 - tier * 0.06));
  }
}

void DrawTree(Canvas& canvas, QPointF foot, double height, Rgb leaves) {
  const auto frame = canvas.At(foot, 0, height / 50);
  canvas.Poly({{-5, 0}, {-2, -5}, {-2, -24}, {3, -24}, {2.5, -5}, {5, 0}}, WOOD);
  // Seeded by position, so a tree keeps its shape when redrawn at the same foot.
  Dice dice(int(foot.x() + foot.y()));
  for (const QPointF& bough : Points{{10, -22}, {-11, -22}, {0, -24}, {12, -31}, {-11, -33}, {4, -40}, {-3, -34}}) {
    Points outline;
    for (int turn = 0; turn < 360; turn += 24) outline.push_back(bough + Polar(turn, dice.Roll(6.5, 11)));
    // Higher boughs are lighter: -22 darkens by 0.225 and -40 by 0. A bough above -40 would make
    // the share negative.
    canvas.Blob(outline, Darker(leaves, 0.5 + bough.y() / 80));
  }
}

void DrawRock(Canvas& canvas, QPointF foot, double width, Rgb color) {
  const auto frame = canvas.At(foot, 0, width / 30);
  canvas.Poly({{-15, 0}, {-12, -11}, {-3, -19}, {8, -16}, {14, -6}, {15, 1}, {1, 3}}, color);
  // The lit top and the shaded side share the edge from (8, -16) to (1, -9), which makes the rock
  // look faceted.
  canvas.Fill(Polygon({{-12, -11}, {-3, -19}, {8, -16}, {1, -9}}), Color(WHITE, 0.16));
  canvas.Fill(Polygon({{8, -16}, {14, -6}, {15, 1}, {1, 3}, {1, -9}}), Color(INK, 0.22));
}

void DrawTower(Canvas& canvas, QPointF foot, double width, double height, Rgb walls, Rgb roof) {
  const auto frame = canvas.At(foot, 0, width / 30);
  // The tower is 30 units wide whatever its width, so its height is converted to match. Roof and
  // flag come on top of `height`, up to 48 units more, or 1.6 times the width.
  const double top = -height * 30 / width;
  canvas.Line({{0, top - 30}, {0, top - 48}}, INK, 1).Poly({{0, top - 48}, {14, top - 44}, {0, top - 40}}, BLOOD);
  canvas.Poly({{-17, top - 2}, {-6, top - 18}, {0, top - 36}, {6, top - 18}, {17, top - 2}}, roof);
  DrawWall(canvas, {-15, top + 6, 30, -top - 6}, 5, walls);
  DrawWall(canvas, {-18, top, 36, 7}, 4, walls);
  // A height of 74 at width 30 puts windows at -54 and -24; a tower of 38 units or less gets none.
  for (double y = top + 20; y < -18; y += 30) DrawWindow(canvas, {0, y}, 4);
}

void DrawCastle(Canvas& canvas, QPointF foot, double width, Rgb walls, Rgb roof) {
  // The corner towers stand at -92 and 92 and their parapets reach 18 farther, which makes 220
  // units.
  const auto frame = canvas.At(foot, 0, width / 220);
  DrawTower(canvas, {32, -20}, 24, 100, Darker(walls, 0.2), roof);
  DrawTower(canvas, {-8, -20}, 34, 122, Darker(walls, 0.1), roof);
  // Goes before the outer wall, which hides its foot; its windows at -68 stay clear above that
  // wall.
  DrawWall(canvas, {-58, -84, 100, 60}, 5, Darker(walls, 0.12));
  for (const double x : {-44, -22, 0, 22}) DrawWindow(canvas, {x, -68}, 4);
  DrawWall(canvas, {-92, -44, 184, 44}, 5, walls);
  for (const double x : {-92, 92}) DrawTower(canvas, {x, 1}, 30, 74, walls, roof);
  DrawWall(canvas, {-24, -54, 48, 55}, 5, Lighter(walls, 0.06));
  canvas.Blob({{-12, 1}, {-12, 1}, {-12, -34}, {12, -34}, {12, 1}, {12, 1}}, Darker(WOOD));
  canvas.Line({{0, -33}, {0, 0}}, INK, 0.8);
  for (const double x : {-18, 18}) canvas.Glow({x, -24}, 12, FIRE, 0.8).Dot({x, -24}, 1.4, PALE_GOLD);
}

}  // namespace art
