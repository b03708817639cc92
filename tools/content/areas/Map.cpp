// The world map: terrain, fog, arrows, the preview, and the things and figures that stand on it.

#include <algorithm>

#include "src/brindlefen/areas/map/FogTiles.h"
#include "tools/content/Area.h"
#include "tools/content/art/Bestiary.h"
#include "tools/content/art/Marks.h"
#include "tools/content/art/Pixels.h"
#include "tools/content/art/Textures.h"
#include "tools/standin/Geography.h"

namespace {

using namespace art;
using content::Bilingual;
using content::Output;

// Builds the pictures and records of the world map: a sheet of ground and fog tiles, previews of
// two lands, path arrows, standing objects and walking figures. Draw calls a step for each group
// and ends with two buttons. The steps share no state but the Output, while Describe writes the
// object records for both things and figures. Tiles, arrows and object sizes are all counted in
// cells of TILE pixels.
constexpr int TILE = 32;
// The bases keep object ids apart: unit 21 becomes 1021 and hero type 1 becomes 4001. Ids in the
// table of things must stay outside both ranges.
constexpr int LAST_UNIT = 21, MONSTER_TYPE_BASE = 1000, HERO_TYPE_BASE = 4000;

// Dark and light are the two ends of a colour mix, used for the tiles and the previews alike.
// Penalty goes unchanged into the TILE record.
struct Band {
  Rgb dark;
  Rgb light;
  double penalty;
};

// In the order of geography::Band.
constexpr Band BANDS[geography::BAND_COUNT] = {
    {0x5E4628, 0x7C6238, 1}, {0xBFA462, 0xDCC688, 1.5},  {0x3F6A28, 0x5E8C38, 1}, {0xC2D0E0, 0xF0F5FA, 1.5},
    {0x26382A, 0x47552E, 3}, {0x5A5A38, 0x7C6C58, 1.25}, {0x2E2624, 0x4C3E38, 1}, {0x857350, 0xA28E66, 1},
    {0x1F4C80, 0x346CA4, 1}, {0x45484C, 0x666A6E, 0},    {0x101014, 0x1A1A20, 0},
};

// It thins out towards each visible neighbour.
QImage FogTile(int mask) {
  QImage tile(TILE, TILE, QImage::Format_ARGB32);
  for (int pixel = 0; pixel < TILE * TILE; ++pixel) {
    const QPoint at(pixel % TILE, pixel / TILE);
    // With no neighbour in the mask this start value stays, and as it is above 30 the tile comes
    // out fully opaque.
    double nearest = TILE;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
      if (!(mask & world::NEIGHBOUR_BITS[neighbour / 3][neighbour % 3])) continue;
      // The distance along one axis: none if the neighbour lies in the same row or column, else
      // the way to the shared edge. For a left neighbour the result is x alone; for a corner one,
      // hypot joins both axes.
      const auto gap = [](int side, int position) {
        return side == 1 ? 0 : side == 0 ? position : TILE - 1 - position;
      };
      nearest = std::min(nearest, std::hypot(gap(neighbour % 3, at.x()), gap(neighbour / 3, at.y())));
    }
    // Opacity follows a quarter of a sine wave: 0 at the neighbour's edge, about 0.71 at 15
    // pixels, and full from 30 on.
    tile.setPixelColor(at, Color(0x08080C, std::sin(std::min(nearest / 30, 1.0) * M_PI / 2)));
  }
  return tile;
}

void DrawTerrain(Output& out) {
  // A band's number is its row on the sheet, with the fog on FOG_ROW. The sheet is as wide as the
  // fog columns, and the sixteen ground tiles must fit in that width too.
  Canvas sheet((world::LAST_FULL_FOG + 1) * TILE, (world::FOG_ROW + 1) * TILE);
  for (int band = 0; const auto& [dark, light, penalty] : BANDS) {
    // Sixteen tiles that join in a block of four by four.
    const QImage ground = Ground({4 * TILE, 4 * TILE}, dark, light, band, TILE);
    // The block is cut row by row and laid out in one line: tile 6 comes from column 2, row 1 of
    // the block.
    for (int number = 0; number < 16; ++number)
      sheet.Put(ground.copy(number % 4 * TILE, number / 4 * TILE, TILE, TILE), QPoint(number, band) * TILE);
    out.Records("map", QString(R"(<TILE BAND="%1" PENALTY="%2" WATER="%3"/>)")
                           .arg(band)
                           .arg(penalty)
                           .arg(int(band == geography::WATER)));
    ++band;
  }
  // Several masks may share a column; emplace keeps the first it meets and ignores the rest. A
  // column with no mask reads as 0 below, which draws full fog.
  std::map<int, int> masks;
  for (const auto& [mask, column] : world::FOG_TILES) masks.emplace(column, mask);
  for (int column = 0; column <= world::LAST_FULL_FOG; ++column)
    sheet.Put(FogTile(masks[column]), QPoint(column, world::FOG_ROW) * TILE);
  out.Interface("map/map.png", sheet.Image(), {TILE, TILE});

  for (const geography::Land& land : {geography::WORLD, geography::CLAN_MAP}) {
    QImage preview(land.width, land.height, QImage::Format_RGB32);
    for (int y = 0; y < preview.height(); ++y) {
      for (int x = 0; x < preview.width(); ++x) {
        // One pixel stands for one cell. The band number is used as an index, so BANDS must keep
        // the order of the enum.
        const Band& band = BANDS[land.BandAt(x, y)];
        // Scatter varies the shade from cell to cell: remainders of 0 to 4 give mixes of 0.3 to
        // 0.7.
        preview.setPixelColor(x, y, Color(Mix(band.dark, band.light, 0.3 + geography::Scatter(x, y) % 5 * 0.1)));
      }
    }
    out.Picture(QString("map/previews/%1.png").arg(land.id), preview);
  }
}

// Directions run clockwise from up.
QImage Arrow(int incoming, int outgoing) {
  const QPointF middle(TILE / 2, TILE / 2);
  const double heading = outgoing * 45 - 90;
  // The tail lies opposite to the incoming direction, since the path arrives from there. Direction
  // 0 gives an angle of -90, which points up because y grows downwards.
  const QPointF tail = middle - Polar(incoming * 45 - 90, 12);
  const QPointF neck = middle + Polar(heading, 4);
  Canvas canvas(TILE, TILE);
  // The wider dark curve goes first, so that it shows as a rim around the green one.
  canvas.Curve(tail, middle, neck, INK, 6).Curve(tail, middle, neck, LEAF, 4);
  return canvas.Poly({middle + Polar(heading, 14), neck + Polar(heading + 90, 6), neck + Polar(heading - 90, 6)}, LEAF)
      .Image();
}

void DrawArrows(Output& out) {
  std::vector<QImage> cells = {
      Canvas(TILE, TILE).Fit(Outlined(Fitted(Symbol(Sign::CROSS, LEAF), {20, 20})), {5, 5, 22, 22}).Image()};
  // The cross is cell 0 and the arrows follow in three runs of eight, so the straight arrow for
  // direction 2 is cell 1 + 8 + 2 = 11. Incoming may be -1 or 8, which needs no wrapping: -1 gives
  // -225 degrees, the same direction as 225 for 7.
  for (const int turn : {1, 0, -1}) {
    for (int outgoing = 0; outgoing < 8; ++outgoing) cells.push_back(Arrow(outgoing + turn, outgoing));
  }
  out.Interface("path/map.png", Sheet(cells, {TILE, TILE}, 25), {TILE, TILE});
}

// The type serves as both id and group. Active must have one character for each cell, as MAP does;
// the defaults suit an object of a single cell.
void Describe(Output& out, int type, const QString& name, QSize cells = {1, 1}, const QString& active = "1") {
  out.Records("objects", QString(R"(<OBJECT ID="%1" GROUP="%1" NAME="%2" W="%3" H="%4" MAP="%5" ACTIVE="%6" OVL="f"/>)")
                             .arg(type)
                             .arg(name)
                             .arg(cells.width())
                             .arg(cells.height())
                             .arg(QString(cells.width() * cells.height(), u'0'), active));
}

// On a patch of shade, in the middle of the lower edge.
QImage Standing(QSize size, const QImage& picture) {
  // Blank margins are trimmed before fitting, so they don't shrink the picture. In a canvas of 32
  // by 52 it may take up to 30 by 49.
  const QImage fitted = Fitted(Trimmed(picture), size - QSize(2, 3));
  Canvas canvas(size);
  QPainterPath shade;
  shade.addEllipse(QPointF(size.width() / 2.0, size.height() - 4), fitted.width() / 2.0, 3.5);
  canvas.Fill(shade, Color(INK, 0.35));
  return canvas.Put(fitted, QPoint((size.width() - fitted.width()) / 2, size.height() - 3 - fitted.height())).Image();
}

// Gives the callback a roomy canvas and a foot point at 120, 200. The margins are left in, so
// callers trim or crop the result themselves.
template <class Draw>
QImage Drawn(Draw draw) {
  Canvas canvas(240, 240);
  draw(canvas, QPointF(120, 200));
  return canvas.Image();
}

void DrawThings(Output& out) {
  struct Thing {
    int type;
    const char* name;
    QSize cells;
    const char* active;
    QImage picture;
    Bilingual title;
    Bilingual text;
  };
  const QImage gate = Drawn([](Canvas& canvas, QPointF foot) { DrawCastle(canvas, foot, 150, BONE, ROYAL); });
  const Thing things[] = {
      {1304,
       "gate",
       {3, 2},
       "010000",
       gate,
       {"Белокамень", "Whitestone"},
       {"Родной город героя.", "The hero's home city."}},
      {31,
       "gold",
       {1, 1},
       "1",
       Emoji("💰"),
       {"Мешок золота", "Bag of gold"},
       {"Кто-то очень спешил.", "Somebody was in a great hurry."}},
      {32, "wood", {1, 1}, "1", Emoji("🪵"), {"Брёвна", "Logs"}, {"Сухое строевое дерево.", "Dry building timber."}},
      {2001,
       "altar",
       {2, 1},
       "10",
       Emoji("🏛"),
       {"Алтарь", "Altar"},
       {"Принимает жертвы и платит за них.", "Takes offerings and pays for them."}},
      {2002,
       "storage",
       {2, 1},
       "10",
       Emoji("🛖"),
       {"Хранилище", "Storage"},
       {"Сбережёт лишние вещи.", "Keeps what the bag cannot hold."}},
      {2003,
       "boat",
       {1, 1},
       "1",
       Emoji("🛶"),
       {"Лодка", "Boat"},
       {"Перевезёт героя с войском.", "Carries a hero and his army."}},
      {2004,
       "signpost",
       {1, 1},
       "1",
       Emoji("🪧"),
       {"Указатель", "Signpost"},
       {"На нём что-то написано.", "Something is written on it."}},
      {2005,
       "well",
       {1, 1},
       "1",
       Emoji("⛲"),
       {"Волшебный источник", "Magic spring"},
       {"Восполняет ману.", "Restores mana."}},
      {2006,
       "quester",
       {1, 1},
       "1",
       Emoji("🧙"),
       {"Отшельник", "Hermit"},
       {"Знает, где нужна помощь.", "Knows where help is needed."}},
      {3001,
       "oak",
       {1, 1},
       "0",
       Drawn([](Canvas& canvas, QPointF foot) { DrawTree(canvas, foot, 70); }),
       {"Дуб", "Oak"},
       {}},
      {3002,
       "fir",
       {1, 1},
       "0",
       Drawn([](Canvas& canvas, QPointF foot) { DrawFir(canvas, foot, 70); }),
       {"Ель", "Fir"},
       {}},
      {3003,
       "maple",
       {1, 1},
       "0",
       Drawn([](Canvas& canvas, QPointF foot) { DrawTree(canvas, foot, 70, BRONZE); }),
       {"Клён", "Maple"},
       {}},
      {3004,
       "boulder",
       {1, 1},
       "0",
       Drawn([](Canvas& canvas, QPointF foot) { DrawRock(canvas, foot, 50); }),
       {"Скалы", "Rocks"},
       {}},
  };
  for (const Thing& thing : things) {
    // The gate's 3 by 2 cells give 96 by 84 pixels, the extra 20 being room to rise above the
    // cells.
    const QSize size = thing.cells * TILE + QSize(0, 20);
    out.Model(QString("objects/") + thing.name,
              Model::Still(Standing(size, thing.picture), {size.width() / 2, size.height()}));
    Describe(out, thing.type, thing.name, thing.cells, thing.active);
    out.Text("object", thing.type, thing.title, thing.text);
  }
}

// Shrunk to one cell's width, with a pennant of that colour unless it is 0.
Model Walker(const Figure& figure, Rgb pennant) {
  const auto posed = [&figure](const Pose& pose) {
    return Drawn([&](Canvas& canvas, QPointF foot) {
      // The origin is held in a named variable so that it lasts while the figure is drawn.
      const auto origin = canvas.At(foot);
      figure.draw(canvas, pose);
    });
  };
  // One crop box, covering the resting pose and a stride, serves all the frames. Cropping each
  // frame to its own bounds would make the figure change size and jump as it moves.
  const QRect extent = VisibleBounds(posed({})).united(VisibleBounds(posed({.cycle = 0.25, .pace = 1})));
  const auto frames = [&](double pace) {
    // Pace is copied because it is a parameter of the outer lambda and ends with that call.
    return [&, pace](Canvas& canvas, double time) {
      const QImage small = Fitted(posed({.cycle = time, .pace = pace}).copy(extent), {TILE, 42});
      // The pennant is drawn before the figure, which therefore covers the pole where they
      // overlap.
      if (pennant) canvas.Line({{-13, -4}, {-13, -46}}, INK).Poly({{-13, -46}, {-3, -42}, {-13, -38}}, pennant);
      canvas.Put(small, QPoint(-small.width() / 2, -small.height() - 2));
    };
  };
  Model model({TILE, 48}, {TILE / 2, 48});
  model.Loop("STAY", 4, 250, frames(0));
  // Figures without a pennant only stand, so monsters get no walking loops.
  if (!pennant) return model;
  model.Loop("WALK_RIGHT", 4, 100, frames(1));
  for (const char* name : {"WALK_UP", "WALK_UP_RIGHT", "WALK_DOWN_RIGHT", "WALK_DOWN"}) model.Reuse(name, "WALK_RIGHT");
  return model;
}

void DrawFigures(Output& out) {
  for (int unit = 1; unit <= LAST_UNIT; ++unit) {
    const QString name = QString::number(unit);
    out.Model("units/map/" + name, Walker(UnitFigure(unit), 0));
    Describe(out, MONSTER_TYPE_BASE + unit, name);
  }
  // None of these colours may be 0, or Walker would leave out both the pennant and the walk. The
  // ending tells the three models of one hero type apart.
  const std::pair<QString, Rgb> owners[] = {{"_my", SKY}, {"", BLOOD}, {"_ai", IRON}};
  for (int type = 1; type <= HERO_TYPES; ++type) {
    const QString name = "hero" + QString::number(type);
    for (const auto& [ending, pennant] : owners)
      out.Model("units/heroes/" + name + ending, Walker(FigureOf(HeroLook(type)), pennant));
    Describe(out, HERO_TYPE_BASE + type, name);
  }
  // The ship depends on the owner's colour alone, so one model is stored under three numbers.
  for (const auto& [ending, pennant] : owners) {
    const Model ship =
        Model::Still(Standing({TILE, 40}, Tinted(Emoji("⛵"), pennant, 0.3).mirrored(true, false)), {TILE / 2, 40});
    for (int fraction = 1; fraction <= 3; ++fraction)
      out.Model("units/heroes/water/f" + QString::number(fraction) + ending, ship);
  }
}

void Draw(Output& out) {
  DrawTerrain(out);
  DrawArrows(out);
  DrawThings(out);
  DrawFigures(out);
  out.Button("gui/buttons/map/center", {16, 16}, Emoji("🎯"));
  out.Button("gui/buttons/map/view", {16, 16}, Emoji("👁"));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
