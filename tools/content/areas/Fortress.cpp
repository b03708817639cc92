// A fortress and a mine for the world map, the fief's ichor and stamp, the fortress's gold bags, and the auto-attack
// button of the mine.

#include "tools/content/Area.h"
#include "tools/content/art/Goods.h"
#include "tools/content/art/Marks.h"
#include "tools/content/art/Model.h"
#include "tools/content/art/Pixels.h"
#include "tools/content/art/Scenery.h"
#include "tools/content/art/Skins.h"

namespace {

using namespace art;
using content::Bilingual;
using content::Output;

// Draws two buildings for the world map and four bag items, and writes the records and bilingual
// texts that go with them. Draw runs DrawPlaces, then DrawItems, then adds one button, with all
// results going to the same Output. Both helpers loop over a local table, and a row's number ties
// its record to its text, while pictures are found by name for places and by number for items.
constexpr int TILE = 32;
const QSize ICON(44, 44);

// Cells counts map cells, not pixels. Active holds one character for each cell, so a place of 3 by
// 2 needs six characters and one of 2 by 1 needs two.
struct Place {
  int type;
  const char* name;
  QSize cells;
  const char* active;
  Bilingual title;
  Bilingual text;
};

// Everything stands on a foot 3 pixels above the middle of the lower edge. A fortress of 96 by 84
// pixels has its foot at 48, 81 and a castle 88 wide.
QImage Building(QSize size, bool isFortress) {
  Canvas canvas(size);
  const QPointF foot(size.width() / 2.0, size.height() - 3);
  if (isFortress) {
    DrawCastle(canvas, foot, size.width() - 8, IRON, BLOOD);
  } else {
    // The tower is drawn after the rock, so it covers the rock where the two meet. For a mine 64
    // wide, the rock gets a size of 38.4 and the tower 19.2.
    DrawRock(canvas, foot + QPointF(-12, 0), size.width() * 0.6);
    DrawTower(canvas, foot + QPointF(14, 0), size.width() * 0.3, size.height() * 0.6, WOOD, IRON);
  }
  return canvas.Image();
}

void DrawPlaces(Output& out) {
  const Place places[] = {
      {2101,
       "fortress",
       {3, 2},
       "010000",
       {"Крепость Топи", "Fen Keep"},
       {"Крепость, за которую бьются кланы.", "A keep that clans fight over."}},
      {2102,
       "mine",
       {2, 1},
       "10",
       {"Рудник", "Mine"},
       {"Кто держит рудник, тот продаёт его добычу.", "Who holds the mine sells what it yields."}},
  };
  for (const Place& place : places) {
    // The 20 extra pixels let a building rise above its cells: 3 by 2 cells give 96 by 84 pixels.
    const QSize size = place.cells * TILE + QSize(0, 20);
    // Only type 2101 gets the castle; a row with another type would be drawn as a mine.
    out.Model(QString("objects/") + place.name,
              Model::Still(Building(size, place.type == 2101), {size.width() / 2, size.height()}));
    // MAP is a run of zeros, one for each cell, so it is as long as ACTIVE.
    out.Records("objects",
                QString(R"(<OBJECT ID="%1" GROUP="%1" NAME="%2" W="%3" H="%4" MAP="%5" ACTIVE="%6" OVL="f"/>)")
                    .arg(place.type)
                    .arg(place.name)
                    .arg(place.cells.width())
                    .arg(place.cells.height())
                    .arg(QString(place.cells.width() * place.cells.height(), u'0'), place.active));
    out.Text("object", place.type, place.title, place.text);
  }
}

void DrawItems(Output& out) {
  const struct {
    int id;
    int subId;
    QImage mark;
    Bilingual name;
    Bilingual text;
  } items[] = {
      {1601, 13, Gem(BLOOD), {"Ихор", "Ichor"}, {"Его меняют в Феодах крепостей.", "Fiefs of the keeps trade in it."}},
      {1602,
       13,
       Emoji("🔖"),
       {"Клеймо Феода", "Fief stamp"},
       {"Им клеймят армии на карте.", "Brands armies on the map."}},
      {1603, 12, Coins(GOLD), {"Малый мешок золота", "Small bag of gold"}, {"Хранит 100 золота.", "Holds 100 gold."}},
      {1604,
       12,
       Coins(GOLD),
       {"Большой мешок золота", "Large bag of gold"},
       {"Хранит 1000 золота.", "Holds 1000 gold."}},
  };
  // The same id names the picture, the record and the text, so changing it in the table moves all
  // three together.
  for (const auto& item : items) {
    out.Picture(QString("items/%1.png").arg(item.id), Icon(ICON, item.mark));
    out.Records(
        "items",
        QString(R"(<ITEM ID="%1" SUB_ID="%2" GROUP="1" MODEL="0" SLOTS="" BLOCKS=""/>)").arg(item.id).arg(item.subId));
    out.Text("item", item.id, item.name, item.text);
  }
}

void Draw(Output& out) {
  DrawPlaces(out);
  DrawItems(out);
  out.Button("gui/buttons/battle/auto", {48, 36}, Emoji("⚔"));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
