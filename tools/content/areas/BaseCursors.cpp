// The two cursor sheets and the attention pointer.

#include "tools/content/Area.h"

namespace {

using namespace art;
using content::Output;

// A cursor is centred on the pointer, so shapes with a tip have it in the middle of the cell.
constexpr QSize CELL(56, 56);
// Half of CELL in each direction. The shapes below are placed relative to this point, so a change
// of the cell size must change it too.
constexpr QPointF HOT_SPOT(28, 28);

// The mark's middle lands on the hot spot: with side 30 it starts at 13 and ends at 43. The halves
// are whole numbers, so an odd side would sit half a pixel off.
QImage Centred(const QImage& mark, int side = 30) {
  return Canvas(CELL).Put(Icon({side, side}, mark), HOT_SPOT - QPoint(side / 2, side / 2)).Image();
}

QImage Arrow(const QImage& badge = {}) {
  Canvas arrow(20, 26);
  arrow.Poly({{0.5, 0.5}, {16, 14}, {9.5, 14.5}, {13, 22}, {9.5, 23.5}, {6, 16}, {1, 21}}, Lighter(GOLD, 0.2));
  Canvas cell(CELL);
  cell.Put(Outlined(arrow.Image()), HOT_SPOT - QPointF(1, 1));
  // The badge starts at 40 and is 16 wide, so it ends exactly at the cell's edge of 56. A larger
  // one would be cut off.
  return cell.Put(Icon({16, 16}, badge), HOT_SPOT + QPointF(12, 12)).Image();
}

// The hot spot falls 9 pixels from the icon's left and 1 from its top, at the fingertip and not at
// the middle of the hand.
QImage Hand() { return Canvas(CELL).Put(Icon({22, 26}, Tinted(Emoji("👆"), GOLD)), HOT_SPOT - QPointF(9, 1)).Image(); }

// A sword that strikes in the given direction.
QImage Blow(double degrees) { return Centred(Turned(Symbol(Sign::SWORD), degrees), 36); }

// The map is sorted by column, so its last key gives the width of the sheet: a highest column of
// 42 makes 43 cells. The map must not be empty, because the last key is read without a check.
QImage CursorSheet(const std::map<int, QImage>& shapes) {
  // Columns that the client has no name for show the plain arrow.
  std::vector<QImage> cells(shapes.rbegin()->first + 1, Arrow());
  for (const auto& [column, shape] : shapes) cells[column] = shape;
  // As many columns as cells puts the whole sheet in one row.
  return Sheet(cells, CELL, static_cast<int>(cells.size()));
}

void Draw(Output& out) {
  const QImage busy = Centred(Emoji("⏳"), 26);
  out.Interface("cursors/adventure.png",
                CursorSheet({
                    {1, busy},
                    {4, Centred(Emoji("🐎"))},
                    {5, Centred(Symbol(Sign::SWORDS))},
                    {6, Centred(Emoji("⛵"))},
                    {7, Centred(Emoji("⚓"))},
                    {9, Centred(Badged(Emoji("🐎"), Symbol(Sign::STAR)), 34)},
                    {28, Centred(Badged(Emoji("⛵"), Symbol(Sign::STAR)), 34)},
                    {42, Hand()},
                }),
                CELL);
  // Column 6 is the one gap here and gets the plain arrow. Columns 10 to 12 are the blows of 7 to
  // 9 turned by a further 180 degrees, as -55 becomes 125.
  out.Interface("cursors/combat.png",
                CursorSheet({
                    {0, Centred(Symbol(Sign::DENIED, 0xD83828), 24)},
                    {1, Centred(Emoji("🥾"), 26)},
                    {2, Centred(Emoji("🪶"), 28)},
                    {3, Centred(Emoji("🏹"))},
                    {4, Arrow(Emoji("👑"))},
                    {5, Arrow(Letters("?"))},
                    {7, Blow(-55)},
                    {8, Blow(0)},
                    {9, Blow(55)},
                    {10, Blow(125)},
                    {11, Blow(180)},
                    {12, Blow(235)},
                    {13, Blow(-90)},
                    {14, Blow(90)},
                    {15, Centred(Badged(Emoji("🏹"), Letters("½", FIRE)), 34)},
                    {16, Centred(Emoji("☄"))},
                    {17, Centred(Symbol(Sign::PLUS, LEAF), 24)},
                    {18, Centred(Emoji("💀"), 26)},
                    {19, Centred(Emoji("🪄"))},
                    {20, busy},
                    {21, Centred(Symbol(Sign::STAR, SKY), 26)},
                }),
                CELL);

  const QImage arrow = Icon({30, 32}, Turned(Symbol(Sign::ARROW), 90));
  Model pointer({36, 46}, {18, 46});
  out.Model("others/pointer", pointer.Loop("STAY", 10, 70, [&](Canvas& canvas, double time) {
    // The origin is the bottom middle of the 36 by 46 model. At rest the arrow spans -33 to -1,
    // and at the top of its bob it starts at -45, still inside. The sine is zero at times 0 and 1,
    // so both ends of the loop meet at rest.
    canvas.Put(arrow, {-15, -33 - 12 * std::sin(time * M_PI)});
  }));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
