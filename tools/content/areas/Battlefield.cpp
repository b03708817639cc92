// The ground of a battle: terrains, cell pictures, obstacles and castle parts.

#include "tools/content/Area.h"
#include "tools/content/art/Dice.h"
#include "tools/content/art/Scenery.h"
#include "tools/content/art/Textures.h"

namespace {

using namespace art;
using content::Output;

// Paints one ground picture for each entry of TERRAINS, five cell hexagons, and the models of
// obstacles and castle parts, then writes them through Output. Draw runs these steps in turn, and
// the AREA constant at the end hands Draw over. Obstacles and castle parts meet in AddObject,
// which stores a model and its record under one name. Their models are drawn around the origin
// that Blank sets, so coordinates in the drawing functions are relative to the object's place and
// are often negative.
constexpr QSize FIELD(800, 700);
constexpr QSize CELL(45, 50);
constexpr int SKY_HEIGHT = 96;
constexpr Rgb WALL = 0x9A9488;

struct Terrain {
  int code;
  Scenery scenery;
};

// The code is also the picture's file name and the seed of its scatter, so changing one renames
// and redraws that ground.
constexpr Terrain TERRAINS[] = {
    {0, {0x4A76A8, 0xDCD8C0, 0x6E6A70, 0x7A6040, 0x36461F}},
    {1, DESERT},
    {2, MEADOW},
    {3, SNOW},
    {4, MARSH},
    {5, {0x5A7FA8, 0xE0D4B4, 0x85705C, 0x8C7C58, 0x4A4A28}},
    {6, NIGHT},
    {7, VOLCANO},
    {8, {0x3F76B8, 0xD5E4EC, 0x5D708C, 0x3A6C88, 0x2A5068}},
    {9, {0x2B4C78, 0xA8C0D0, 0x44566C, 0x2C5470, 0x1E3A50}},
    {100, {0x171A3A, 0xF0A050, 0x40304E, 0xA88858, 0x2A2418}},
};

QImage Background(const Terrain& terrain) {
  const Rgb ground = terrain.scenery.ground;
  Canvas canvas(Ground(FIELD, Darker(ground, 0.22), Lighter(ground, 0.1), terrain.code, 90));
  Dice dice(terrain.code);
  for (int tuft = 0; tuft < 260; ++tuft) {
    // Tufts start below SKY_HEIGHT, since the distance is laid over the strip above it later.
    const QPointF foot(dice.Roll(0, FIELD.width()), dice.Roll(SKY_HEIGHT, FIELD.height()));
    const Rgb color = tuft % 2 ? Darker(ground, 0.4) : Lighter(ground, 0.25);
    for (const double lean : {-2.5, 0.0, 2.5})
      canvas.Line({foot, foot + QPointF(lean, -dice.Roll(2, 6))}, color, 1, 0.5);
  }

  // The distance fades into the field's own ground.
  Canvas distance(Landscape({FIELD.width(), SKY_HEIGHT + 40}, terrain.scenery, 0.55, terrain.code));
  // DestinationIn keeps what is already painted and multiplies it by the alpha of what comes next,
  // so the ink's colour never shows. The strip stays solid down to y = 84 and is gone at 136. The
  // mode is set on the strip's own canvas, because on the field's canvas it would wipe the ground.
  distance.Painter().setCompositionMode(QPainter::CompositionMode_DestinationIn);
  distance.Fill(distance.Bounds(), Gradient({0, SKY_HEIGHT - 12}, {0, SKY_HEIGHT + 40}, {Color(INK), Color(INK, 0)}));
  return canvas.Put(distance.Image()).Vignette(0.35).Image();
}

QImage Hex(const QColor& inside, Rgb line, double lineOpacity) {
  // The half pixel insets keep the one pixel outline inside the picture. For a cell of 45 by 50
  // the corners lie at x = 0.5, 22.5 and 44.5, and the slanted sides are about 10 high.
  const double right = CELL.width() - 0.5, bottom = CELL.height() - 0.5, middle = CELL.width() / 2.0;
  const double shoulder = CELL.height() / 5.0;
  Points corners = {{middle, 0.5},    {right, shoulder},        {right, bottom - shoulder},
                    {middle, bottom}, {0.5, bottom - shoulder}, {0.5, shoulder}};
  Canvas canvas(CELL);
  canvas.Fill(Polygon(corners), inside);
  // Line joins the points in the order given, so the first corner has to come again to draw the
  // sixth side.
  corners.push_back(corners.front());
  return canvas.Line(corners, line, 1, lineOpacity).Image();
}

void MakeHexes(Output& out) {
  out.Interface("others/hex.png", Hex(Qt::transparent, PALE_GOLD, 0.6));
  out.Interface("others/hex_filled.png", Hex(Color(INK), INK, 0));
  out.Interface("others/hex_filled_red.png", Hex(Color(0xFF0000), INK, 0));
  out.Interface("others/hex_filled_other_b.png", Hex(Color(ROYAL, 0.3), ROYAL, 0.8));
  out.Interface("others/hex_filled_other_g.png", Hex(Color(LEAF, 0.25), LEAF, 0.8));
}

// Every cell of `cells` is covered.
void AddObject(Output& out, int id, const QString& name, QSize cells, int removeLevel, Model model) {
  out.Model("objects/battle/" + name, model.Trim());
  // MAP holds one '0' for each cell, so a size of {2, 1} gives "00".
  out.Records("battleobjects", QString(R"(<OBJECT ID="%1" NAME="%2" W="%3" H="%4" MAP="%5" RL="%6" SHADOW="0"/>)")
                                   .arg(id)
                                   .arg(name)
                                   .arg(cells.width())
                                   .arg(cells.height())
                                   .arg(QString(cells.width() * cells.height(), '0'))
                                   .arg(removeLevel));
}

// The second pair is the origin within the picture, so drawings may reach from (-90, -110) to (90,
// 70).
Model Blank() { return {{180, 180}, {90, 110}}; }

Model Still(void (*draw)(Canvas&)) {
  return Blank().Animate("STAY", 1, 100, [draw](Canvas& canvas, double) { draw(canvas); });
}

void MakeObstacles(Output& out) {
  AddObject(out, 1, "rock", {1, 1}, 1, Still([](Canvas& canvas) { DrawRock(canvas, {0, 10}, 40); }));
  // The stones go from the back to the front: the one with the smallest y comes first, so that
  // nearer ones cover it.
  AddObject(out, 2, "boulders", {2, 1}, 2, Still([](Canvas& canvas) {
              DrawRock(canvas, {30, 4}, 48);
              DrawRock(canvas, {0, 10}, 38);
              DrawRock(canvas, {52, 12}, 26);
            }));
  AddObject(out, 3, "fir", {1, 1}, 1, Still([](Canvas& canvas) { DrawFir(canvas, {0, 6}, 84); }));
  AddObject(out, 4, "oak", {1, 1}, 1, Still([](Canvas& canvas) { DrawTree(canvas, {0, 6}, 78); }));
  AddObject(out, 5, "pond", {2, 1}, 3, Still([](Canvas& canvas) {
              // The centre at x = 22 is about half a cell to the right of the origin, the middle
              // of an object two cells wide.
              canvas.Oval({22, -2}, 43, 18, LEATHER).Oval({22, -2}, 38, 14, 0x3A6C98);
              canvas.Line({{6, -6}, {22, -6}}, SKY, 1, 0.7).Line({{24, 2}, {42, 2}}, SKY, 1, 0.7);
            }));
}

void DrawRubble(Canvas& canvas) {
  Dice dice;
  // The stones' y runs from -10 to 14 in steps of 3, so each later stone lies nearer and overlaps
  // those behind.
  for (int stone = 0; stone < 9; ++stone)
    DrawRock(canvas, {dice.Roll(-15, 15), -10.0 + stone * 3}, dice.Roll(9, 17), WALL);
}

void DrawCracks(Canvas& canvas) {
  canvas.Line({{-6, -46}, {2, -32}, {-5, -20}, {4, -4}}, INK, 1.6).Line({{2, -32}, {14, -24}, {11, -12}}, INK, 1.2);
}

void DrawWall(Canvas& canvas) {
  canvas.Box({-20, -62, 40, 22}, Lighter(WALL, 0.15)).Box({-20, -44, 40, 60}, WALL);
  canvas.Put(Masonry({38, 56}, WALL, {14, 8}), {-19, -41});
  // The merlons span y = -52 to -40 and so hide the seam where the wall's face begins at -44.
  for (const double left : {-21, -5, 11}) canvas.Box({left, -52, 10, 12}, WALL);
}

// `lowered` runs from 0 to 1; the bridge comes down to the left.
void DrawBridge(Canvas& canvas, double lowered) {
  canvas.Box({-20, -18, 40, 32}, Darker(WALL));
  // The angle goes from -95 degrees, almost upright, to -180, flat to the left.
  const QPointF reach = Polar(-95 - 85 * lowered, 48);
  // The far hinge stays put while the near one slides from x = -2 to 14. Fully lowered, both stand
  // at x = 14 and the deck is a plain rectangle, 48 long and 29 deep.
  const QPointF far(14, -16), near(-2 + 16 * lowered, 13);
  canvas.Poly({far, near, near + reach, far + reach}, LEATHER);
  for (const double along : {0.25, 0.5, 0.75}) canvas.Line({far + reach * along, near + reach * along}, INK, 1, 0.6);
}

// The states are "STAY" (whole), "HALFDIE", and "DIE" or "BODY".
Model Breakable(void (*draw)(Canvas&)) {
  Model model = Still(draw);
  model.Animate("HALFDIE", 1, 100, [draw](Canvas& canvas, double) {
    draw(canvas);
    DrawCracks(canvas);
  });
  return model.Animate("DIE", 1, 100, [](Canvas& canvas, double) { DrawRubble(canvas); }).Reuse("BODY", "DIE");
}

void MakeCastle(Output& out) {
  constexpr int IRREMOVABLE = 99;
  AddObject(out, 10, "wall", {1, 1}, IRREMOVABLE, Breakable(DrawWall));
  // The time of WORK1 is passed straight to DrawBridge as `lowered`. WORK2 takes the same six
  // frames in reverse, so the bridge rises exactly as it came down.
  AddObject(out, 11, "bridge", {1, 1}, IRREMOVABLE,
            Breakable([](Canvas& canvas) { DrawBridge(canvas, 0); })
                .Animate("WORK1", 6, 70, DrawBridge)
                .Reuse("WORK2", "WORK1", {5, 4, 3, 2, 1, 0}));
  AddObject(out, 12, "moat", {1, 1}, IRREMOVABLE, Still([](Canvas& canvas) {
              // The offset centres the hexagon of 45 by 50 at (0, -3), so an object's origin lies
              // 3 pixels below the middle of its cell.
              canvas.Put(Hex(Color(0x2F5878), 0x2F5878, 1), {-22.5, -28});
              canvas.Line({{-12, -8}, {2, -8}}, SKY, 1, 0.5).Line({{-2, 4}, {12, 4}}, SKY, 1, 0.5);
            }));
  AddObject(out, 13, "yard", {1, 1}, IRREMOVABLE, Still([](Canvas& canvas) {
              canvas.Put(Hex(Color(WALL, 0.8), STONE, 0.6), {-22.5, -28});
            }));
}

void Draw(Output& out) {
  for (const Terrain& terrain : TERRAINS) out.Picture(QString("bg/%1.jpg").arg(terrain.code), Background(terrain));
  MakeHexes(out);
  MakeObstacles(out);
  MakeCastle(out);
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
