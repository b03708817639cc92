// The city of the sample hero's race with its buildings, and the packs and spheres of the altar.

#include "tools/content/Area.h"
#include "tools/content/art/Scenery.h"

namespace {

using namespace art;
using content::Bilingual;
using content::Output;

// Draws each building of the table once and uses that picture three ways: with a contour for the
// city view, shrunk onto a tile for the sheet, and alongside the records and texts that describe
// the building. DrawCity gathers the layout elements and tiles in one loop and writes the sheet
// and the layout afterwards, since both need the complete set. The altar's items and four icons
// are made separately and share nothing with the city but Output.
constexpr QSize VIEW(800, 374), TILE(150, 70);
constexpr int TILES_IN_ROW = 4;
// Ids from here on are dwellings. They take their level from the id and get a sound record.
constexpr int FIRST_DWELLING = 11;
constexpr double HORIZON = 0.36;

enum class Style { HOUSE, TOWER, CASTLE, CANOPY };

struct Building {
  int id;
  const char* place;  // and its name in the layout
  Style style;
  // In pixels of the city view. The size is also that of the building's picture.
  QRect box;
  Rgb roof;
  const char* sign;
  // Zero leaves the price empty.
  int gold;
  // Ids of the buildings required first, separated by commas and copied into the record as they
  // stand.
  const char* needs;
  Bilingual name;
  Bilingual text;
};

// clang-format off
const Building BUILDINGS[] = {
    {1, "hall", Style::HOUSE, {335, 185, 130, 115}, ROYAL, "👑", 0, "", {"Ратуша", "Town hall"}, {"Здесь решают, что строить.", "Here they decide what to build."}},
    {2, "castle", Style::CASTLE, {290, 25, 220, 160}, BLOOD, "🛡", 2500, "1", {"Форт", "Fort"}, {"Собирает под одной крышей всех вербовщиков.", "Gathers all the recruiters under one roof."}},
    {3, "tavern", Style::HOUSE, {190, 215, 110, 95}, LEATHER, "🍺", 500, "1", {"Таверна", "Tavern"}, {"Слухи, посылки и приключения.", "Rumours, parcels and adventures."}},
    {4, "blacksmith", Style::HOUSE, {490, 235, 100, 90}, IRON, "⚒", 1000, "1", {"Кузница", "Smithy"}, {"Чинит и зачаровывает артефакты.", "Repairs and enchants artefacts."}},
    {5, "marketplace", Style::CANOPY, {215, 262, 130, 95}, FIRE, "⚖", 500, "1", {"Рынок", "Market"}, {"Здесь герои торгуют друг с другом.", "Here heroes trade with each other."}},
    {6, "resource", Style::HOUSE, {385, 295, 90, 72}, GOLD, "🌾", 1500, "5", {"Амбар", "Granary"}, {"Каждый день приносит городу немного дерева и руды.", "Brings the city some wood and ore every day."}},
    {7, "mageguild", Style::TOWER, {525, 60, 70, 160}, VIOLET, "🔮", 2000, "1", {"Гильдия магов", "Mage guild"}, {"Учит заклинаниям четырёх школ.", "Teaches the spells of four schools."}},
    {8, "grail", Style::TOWER, {205, 45, 70, 160}, PALE_GOLD, "🏆", 50000, "2,7", {"Храм Грааля", "Grail temple"}, {"Залы алхимии, имён и самоцветов.", "The halls of alchemy, names and gems."}},
    {9, "gong", Style::TOWER, {105, 15, 70, 130}, BRONZE, "🔔", 3000, "1", {"Гонг", "Gong hall"}, {"Голосования, бонусы фракций и соревнования.", "Votes, the fractions' bonuses and competitions."}},
    {11, "unit1", Style::HOUSE, {30, 270, 105, 88}, MOSS, "🗡", 400, "2", {"Караульня", "Guardhouse"}, {"Здесь нанимают копейщиков.", "Spearmen are hired here."}},
    {12, "unit2", Style::TOWER, {125, 150, 62, 135}, MOSS, "🏹", 1000, "11", {"Башня лучников", "Archers' tower"}, {"Здесь нанимают лучников.", "Bowmen are hired here."}},
    {13, "unit3", Style::TOWER, {30, 95, 66, 150}, SKY, "🦅", 1500, "12", {"Гнездовье", "Eyrie"}, {"Здесь нанимают гиппогрифов.", "Hippogriffs are hired here."}},
    {14, "unit4", Style::HOUSE, {610, 275, 115, 90}, BLOOD, "⚔", 2000, "4,11", {"Казарма", "Barracks"}, {"Здесь нанимают мечников.", "Swordsmen are hired here."}},
    {15, "unit5", Style::HOUSE, {600, 165, 95, 90}, VIOLET, "📖", 3000, "7,14", {"Обитель", "Cloister"}, {"Здесь нанимают чародеев.", "Wizards are hired here."}},
    {16, "unit6", Style::CANOPY, {690, 205, 105, 75}, ROYAL, "🐎", 5000, "14", {"Ристалище", "Tiltyard"}, {"Здесь нанимают рыцарей.", "Knights are hired here."}},
    {17, "unit7", Style::TOWER, {700, 20, 80, 175}, GOLD, "🐉", 40000, "15,16", {"Солнечный шпиль", "Sun spire"}, {"Здесь нанимают драконов.", "Dragons are hired here."}},
};
// clang-format on

void DrawHouse(Canvas& canvas, const QRectF& box, Rgb roof) {
  // The walls stand 7 in from both sides and the roof, drawn last, reaches 3 below the eaves, so
  // it overhangs the walls and hides their upper edge. The hall's inner box is 107 high from y =
  // 4, which puts the eaves at about 49.
  const double eaves = box.top() + box.height() * 0.42;
  canvas.Box(QRectF(QPointF(box.left() + 7, eaves), QPointF(box.right() - 7, box.bottom())), PARCHMENT);
  canvas.Box({box.center().x() - 8, box.bottom() - 24, 16, 24}, WOOD, 3);
  // A window is 11 wide, so -27 on the right leaves the same gap of 16 as on the left.
  for (const double x : {box.left() + 16, box.right() - 27}) canvas.Box({x, eaves + 12, 11, 14}, SKY, 2);
  canvas.Poly(
      {{box.left(), eaves + 3}, {box.left() + 20, box.top()}, {box.right() - 20, box.top()}, {box.right(), eaves + 3}},
      roof);
}

// Open on all sides, so that what stands behind it shows through.
void DrawCanopy(Canvas& canvas, const QRectF& box, Rgb roof) {
  const double eaves = box.top() + box.height() * 0.3;
  for (const double x : {box.left() + 6, box.right() - 12}) canvas.Box({x, eaves, 6, box.bottom() - eaves}, WOOD);
  canvas.Box({box.left() + 3, box.bottom() - 16, box.width() - 6, 16}, LEATHER, 2);
  canvas.Poly({{box.left(), eaves}, {box.center().x(), box.top()}, {box.right(), eaves}}, roof);
}

QImage PictureOf(const Building& building) {
  Canvas canvas(building.box.size());
  // The margin of 4 leaves room for the contour, which WithContour cuts off at the picture's edge.
  const QRectF box = canvas.Bounds().adjusted(4, 4, -4, -4);
  const QPointF foot(box.center().x(), box.bottom());
  double signHeight = 0.2;
  if (building.style == Style::HOUSE) {
    DrawHouse(canvas, box, building.roof);
  } else if (building.style == Style::CANOPY) {
    DrawCanopy(canvas, box, building.roof);
  } else {
    // Towers and castles are drawn at a fixed size on a roomy canvas, then trimmed and scaled to
    // the box. The outcome may be narrower or lower than the box, so it is placed by its foot:
    // centred, with its base on the bottom edge.
    Canvas large(500, 500);
    if (building.style == Style::TOWER) DrawTower(large, {250, 480}, 70, 160, STEEL, building.roof);
    if (building.style == Style::CASTLE) DrawCastle(large, {250, 480}, 300, STEEL, building.roof);
    const QImage fitted = Fitted(Trimmed(large.Image()), box.size().toSize());
    canvas.Put(fitted, foot - QPointF(fitted.width() / 2, fitted.height()));
    // Here the sign hangs lower, on the walls, while houses and canopies carry it near the roof.
    signHeight = 0.65;
  }
  // Subtracting 12, half the medallion's size, centres it on the spot. For the hall that spot is x
  // = 65 and y = 4 + 107 * 0.2, about 25.
  canvas.Put(Medallion(24, Emoji(building.sign), Darker(building.roof)),
             {foot.x() - 12, box.top() + box.height() * signHeight - 12});
  return canvas.Image();
}

// The picture, a spare column, and the line round the picture.
QImage WithContour(const QImage& picture) {
  Canvas contour(picture.size());
  // Two outlines of one pixel each widen the picture by 2 on every side, and the offset of -2
  // brings it back in line with the original.
  contour.Put(Outlined(Outlined(picture, PALE_GOLD, 1), PALE_GOLD, 1), {-2, -2});
  // DestinationOut erases wherever the next picture is opaque, so putting the building over its
  // outlined copy leaves just the ring around it. The mode must be set after the outlined copy is
  // painted.
  contour.Painter().setCompositionMode(QPainter::CompositionMode_DestinationOut);
  contour.Put(picture);
  Canvas both(2 * picture.width(), picture.height());
  // A picture 130 wide fills columns 0 to 129, column 130 stays empty and the contour starts at
  // 131.
  return both.Put(picture).Put(contour.Image(), QPointF(picture.width() + 1, 0)).Image();
}

// Writes the picture and returns its layout element. WIDTH and HEIGHT come from the box, not from
// the stored file, which is twice as wide because of the contour. DEPTH is the lower edge as QRect
// counts it, top + height - 1: for the hall 185 + 115 - 1 = 299.
QString LayoutElement(Output& out, const QString& name, const QRect& box, const QImage& picture, const QString& more) {
  const QString file = "cities/castle/" + name + ".png";
  out.Picture(file, WithContour(picture));
  return QString(
             R"(<BUILDING NAME="%1" FILE="pics/%2" WIDTH="%3" HEIGHT="%4" BPOINTX="%5" BPOINTY="%6" DEPTH="%7" %8/>)")
      .arg(name, file)
      .arg(box.width())
      .arg(box.height())
      .arg(box.x())
      .arg(box.y())
      .arg(box.bottom())
      .arg(more);
}

QString Descriptor(const Building& building) {
  // Id 13 gives level 3, and buildings below FIRST_DWELLING get level 1. The same number is the
  // least level asked of the hero.
  const int level = building.id >= FIRST_DWELLING ? building.id - FIRST_DWELLING + 1 : 1;
  QString xml = QString(R"(<BUILDING ID="%1" NAME="%2" PLACE="%2" LEVEL="%3"><CONTIDIONS><HERO MIN_LEVEL="%3"/>)")
                    .arg(building.id)
                    .arg(building.place)
                    .arg(level);
  if (*building.needs) xml += QString(R"(<BLDS IDS="%1"/>)").arg(building.needs);
  xml += "</CONTIDIONS><PRICE>";
  if (building.gold > 0) xml += QString(R"(<ITEM ID="31" COUNT="%1"/><ITEM ID="32" COUNT="5"/>)").arg(building.gold);
  // The bound is inclusive: the gong at 3000 needs this item too, the mage guild at 2000 does not.
  if (building.gold >= 3000) xml += R"(<ITEM ID="216" COUNT="2"/>)";
  return xml + "</PRICE></BUILDING>";
}

void DrawCity(Output& out) {
  QString elements;
  std::vector<QImage> tiles;
  for (const Building& building : BUILDINGS) {
    const QImage picture = PictureOf(building);
    Canvas tile(Landscape(TILE, MEADOW, 0.55, building.id));
    // The tile must be stored before the element is built, because the element takes tiles.size()
    // as its number. Numbers therefore start at 1 and follow the table's order, not the ids: unit1
    // has id 11 but tile 10.
    tiles.push_back(tile.Fit(picture, {0, 2, TILE.width(), TILE.height() - 4}).Image());
    elements +=
        LayoutElement(out, building.place, building.box, picture, QString(R"(TILE="%1")").arg(tiles.size())) + "\n";
    out.Records("buildings", Descriptor(building));
    out.Text("building", building.id, building.name, building.text);
    // What every building needs belongs above this line; below it come the dwellings' sounds.
    if (building.id < FIRST_DWELLING) continue;
    out.Records(
        "sounds",
        QString(
            R"(<BUILDINGS><BUILDING NAME="%1"><SOUND FILE="sounds/dwelling.wav" REPEAT="1"/></BUILDING></BUILDINGS>)")
            .arg(building.place));
  }
  // The oak is scenery: it has a place in the layout but no tile, record or text. The canvas has
  // the same size as the box given below.
  Canvas oak(80, 90);
  DrawTree(oak, {40, 86}, 78);
  elements += LayoutElement(out, "oak", {548, 280, 80, 90}, oak.Image(), R"(EXT="1")");

  out.Picture("cities/castle/view.jpg", Landscape(VIEW, MEADOW, HORIZON));
  out.Picture("cities/castle/tiles.png", Sheet(tiles, TILE, TILES_IN_ROW));
  out.Picture("cities/castle/troops.png", Landscape({100, 130}, MEADOW, 0.5));
  out.Sound("sounds/dwelling.wav", Tune({-12, -5, 0, -5, -3, -5, -8, -12}, 0.4));
  // The sizes and the row length repeat VIEW, TILE and TILES_IN_ROW as text, so a change to those
  // constants must be made here as well.
  const QString root = R"(<CITY FILE="pics/cities/castle/view.jpg" WIDTH="800" HEIGHT="374" )"
                       R"(TILEFILE="pics/cities/castle/tiles.png" TILEWIDTH="150" TILEHEIGHT="70" TILEINROW="4" )"
                       R"(FONEFILE="pics/cities/castle/troops.png">)";
  out.File("pics/cities/castle.xml", (root + "\n" + elements + "</CITY>\n").toUtf8());
}

// The id joins the picture, the record and the text, so the three must be written with the same
// one.
void AddAltarItem(Output& out, int id, const QImage& mark, const Bilingual& name, const Bilingual& text) {
  out.Picture(QString("items/%1.png").arg(id), Icon({44, 44}, mark));
  out.Records("items", QString(R"(<ITEM ID="%1" SUB_ID="13" GROUP="1" STACK="t" ON="f" ACT="f"/>)").arg(id));
  out.Text("item", id, name, text);
}

void DrawAltarItems(Output& out) {
  const Bilingual pack = {"Годится для жертвы и для слияния.", "Fit for a sacrifice and for a merge."};
  AddAltarItem(out, 931, Badged(Emoji("📦"), Emoji("👺")), {"Упакованный гоблин", "Packed goblin"}, pack);
  AddAltarItem(out, 932, Badged(Emoji("📦"), Emoji("🐗")), {"Упакованный вепрь", "Packed boar"}, pack);
  AddAltarItem(out, 933, Badged(Emoji("📦"), Emoji("💀")), {"Упакованный скелет", "Packed skeleton"}, pack);
  const Bilingual sphere = {"Получается слиянием на алтаре.", "Comes of a merge at an altar."};
  AddAltarItem(out, 941, Emoji("🟢"), {"Сфера топей", "Sphere of the fens"}, sphere);
  AddAltarItem(out, 942, Emoji("🟣"), {"Сфера курганов", "Sphere of the barrows"}, sphere);
  AddAltarItem(out, 945, Emoji("🔮"), {"Всеобщая сфера", "Universal sphere"}, sphere);
}

void Draw(Output& out) {
  DrawCity(out);
  DrawAltarItems(out);
  out.Picture("gui/ico/tomap.png", Icon({80, 80}, Emoji("🗺"), MOSS));
  out.Picture("gui/ico/arena.png", Icon({80, 80}, Symbol(Sign::SWORDS), BLOOD));
  out.Picture("gui/ico/hero.png", Icon({80, 80}, Emoji("🛡"), ROYAL));
  out.Picture("gui/ico/market.png", Icon({80, 80}, Emoji("💰"), LEATHER));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
