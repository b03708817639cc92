// Interface icons that several screens share: parameters, races and item actions.

#include "tools/content/Area.h"
#include "tools/content/art/Goods.h"

namespace {

using namespace art;
using content::Output;

using NamedMarks = std::vector<std::pair<QString, QImage>>;

// Shared by the hero's and the unit's parameters, so that defence looks the same in both.
QImage Defence() { return Shield(ROYAL, Symbol(Sign::STAR)); }

// Degrees run from -3 to 3, and show as that many pips under the mark.
QImage Fortune(int side, const QImage& mark, int degree) {
  // A degree of zero counts as neither good nor bad and gets the neutral stone.
  const Rgb color = degree > 0 ? MOSS : (degree < 0 ? BLOOD : STONE);
  // Without arguments, mirrored() flips top to bottom, so bad fortune shows the mark upside down
  // as well as grey. Zero is grey but upright.
  const QImage shown = degree > 0 ? mark : Greyed(degree < 0 ? mark.mirrored() : mark);
  Canvas canvas(Backdrop({side, side}, color));
  // With pips the mark ends at 0.74 of the side, clear of the pips, which begin at 0.78. At zero
  // there are none, and the mark takes the free space.
  canvas.Fit(Outlined(shown), QRectF(0, side * 0.08, side, side * (degree == 0 ? 0.84 : 0.66)));
  for (int pip = 0; pip < std::abs(degree); ++pip) {
    // The row is centred on the middle: three pips stand at 0.28, 0.5 and 0.72 of the side, two at
    // 0.39 and 0.61. Dividing by 2.0 and not 2 keeps the half step that an even number of pips
    // needs.
    const QPointF place(side * (0.5 + (pip - (std::abs(degree) - 1) / 2.0) * 0.22), side * 0.86);
    canvas.Oval(place, side * 0.08, side * 0.08, degree > 0 ? PALE_GOLD : FIRE);
  }
  return canvas.Image();
}

void DrawHeroParameters(Output& out) {
  const std::tuple<QString, QImage, Rgb> parameters[] = {
      {"att", Symbol(Sign::SWORDS), BLOOD}, {"def", Defence(), IRON},
      {"sp", Emoji("🔮"), VIOLET},           {"kn", Emoji("📖"), ROYAL},
      {"exp", Symbol(Sign::STAR), MOSS},    {"mana", Potion(0x3878F0), ROYAL},
  };
  for (const auto& [name, mark, color] : parameters) {
    // Here the size comes before the name in the path, as in gui/skills/32/att.gif. For morale and
    // luck below the name comes first.
    for (int side : {32, 42})
      out.Picture(QString("gui/skills/%1/%2.gif").arg(side).arg(name), Icon({side, side}, mark, color));
  }
  for (const auto& [name, mark] : NamedMarks{{"morale", Emoji("🚩")}, {"luck", Emoji("🍀")}}) {
    for (int side : {22, 42}) {
      for (int degree = -3; degree <= 3; ++degree) {
        // The sign is part of the file name, from -3.gif through 0.gif to 3.gif.
        out.Picture(QString("gui/skills/%1/%2/%3.gif").arg(name).arg(side).arg(degree), Fortune(side, mark, degree));
      }
    }
  }
}

void DrawUnitParameters(Output& out) {
  // Each of these gets two pictures: a plain one, and one ending in _t that sets the same mark in
  // a medallion.
  const NamedMarks withTalismans = {{"attack", Symbol(Sign::SWORDS)},
                                    {"defense", Defence()},
                                    {"damage", Emoji("💥")},
                                    {"hp", Emoji("❤")},
                                    {"speed", Emoji("🥾")}};
  for (const auto& [name, mark] : withTalismans) {
    out.Picture("gui/unit/" + name + ".png", Icon({19, 17}, mark));
    out.Picture("gui/unit/" + name + "_t.png", Medallion(20, mark, Darker(VIOLET)));
  }
  const NamedMarks others = {
      {"arrows", Emoji("🏹")}, {"hp_left", Emoji("💔")}, {"casts", Emoji("✨")}, {"lead", Emoji("👑")}};
  for (const auto& [name, mark] : others) out.Picture("gui/unit/" + name + ".png", Icon({19, 17}, mark));

  // The dark trough of 29 by 8 starts at 27 and leaves the left part of the bar free. Its size
  // must stay equal to that of hp_h.png below, which is the filling for it.
  Canvas healBar(Framed(Stone({58, 12}, Darker(BLOOD, 0.45)), 1));
  out.Picture("gui/unit/healbar.png", healBar.Fill(QRectF(27, 2, 29, 8), Color(INK)).Image());
  out.Picture("gui/unit/hp_h.png", Bar({29, 8}, LEAF));
}

void DrawItemActions(Output& out) {
  // The arrow symbol points right until it is turned, so -90 degrees makes it point up and 90
  // down.
  const QImage up = Turned(Symbol(Sign::ARROW), -90);
  const QImage down = Turned(Symbol(Sign::ARROW), 90);
  // The names carry their extensions because the set mixes GIF and PNG. Nothing is added to them
  // when the path is built.
  const std::tuple<QString, QImage, Rgb> actions[] = {
      {"delete.gif", Symbol(Sign::CROSS), BLOOD},
      {"on.gif", up, MOSS},
      {"off.gif", down, WOOD},
      {"up.png", up, MOSS},
      {"down.png", down, WOOD},
      {"sell.gif", Resource(31), WOOD},
      {"trade.gif", Emoji("⚖"), WOOD},
      {"post.gif", Emoji("✉"), WOOD},
      {"use.gif", Symbol(Sign::STAR), ROYAL},
      {"repair.gif", Emoji("🔨"), WOOD},
      {"heal.png", Symbol(Sign::PLUS, WHITE), MOSS},
      {"pupa.png", Emoji("📦"), WOOD},
  };
  for (const auto& [file, mark, face] : actions)
    out.Picture("gui/item/" + file, Button({16, 16}, mark, State::UP, face));
}

// A row for each kind of stone, a column for each class of cut.
void DrawJewels(Output& out) {
  constexpr QSize CELL(10, 10);
  std::vector<QImage> cells;
  // The outer loop makes the rows and the inner one the columns, which the 3 given to Sheet relies
  // on. The blue stone in its steel setting is cell 1 * 3 + 1 = 4. The four colours are those of
  // the jewels 222 to 225 in the item catalogue, in the same order.
  for (const Rgb color : {0xE03840, 0x3878F0, 0x38C060, 0xF0B030}) {
    for (const Rgb setting : {INK, STEEL, PALE_GOLD})
      cells.push_back(Outlined(Fitted(Gem(color), {8, 8}), setting, 0.9));
  }
  out.Interface("others/jewelry.png", Sheet(cells, CELL, 3), CELL);
  out.Interface("others/jewelry_empty.png", Canvas(CELL).Oval({5, 5}, 4.4, 4.4, STEEL).Dot({5, 5}, 3, INK).Image());
}

QImage SpellScroll() {
  Canvas canvas(78, 65);
  // The parchment goes on first and spans 6 to 72 across. The rolls, at 1 to 10 and 68 to 77, then
  // cover both of its cut edges.
  canvas.Put(Framed(Parchment({66, 55}), 1, LEATHER), {6, 5});
  for (const double x : {1, 68}) {
    canvas.Limb({x + 4.5, 2.5}, {x + 4.5, 62.5}, 4, 4, LEATHER).Box({x, 4, 9, 57}, PARCHMENT, 2);
  }
  return canvas.Image();
}

void DrawBadges(Output& out) {
  int race = 0;
  for (const char* glyph : {"🦁", "🐸", "💀", "🌳", "⚒", "🔥", "❄", "🦂", "🌊"}) {
    constexpr Rgb FIELDS[] = {ROYAL, WOOD, VIOLET};
    // The field is chosen before race is raised on the next line, so 1.png takes the first colour,
    // 3.png the third and 4.png the first again. The order of the glyphs fixes the numbers of the
    // files.
    const QImage badge = Medallion(18, Emoji(glyph), Darker(FIELDS[race % 3], 0.2));
    out.Picture(QString("gui/races/small/%1.png").arg(++race), badge);
  }
  int sign = 0;
  // The position in this list is the file number, starting from 1. A new glyph belongs at the end,
  // or the later ones change their numbers.
  for (const char* glyph : {"⭐", "👑", "🏆", "💍"})
    out.Picture(QString("gui/signs/%1.png").arg(++sign), Icon({14, 14}, Emoji(glyph)));

  const NamedMarks statuses = {
      {"city", Emoji("🏰")}, {"map", Emoji("🐎")}, {"battle", Symbol(Sign::SWORDS)}, {"block", Emoji("🔒")}};
  for (const auto& [name, mark] : statuses) out.Picture("gui/hero/status/16/" + name + ".png", Icon({16, 16}, mark));
}

// The groups share no state and write to different paths, so their order does not affect the
// pictures.
void Draw(Output& out) {
  DrawHeroParameters(out);
  DrawUnitParameters(out);
  DrawItemActions(out);
  DrawJewels(out);
  DrawBadges(out);
  out.Picture("gui/check.png", Icon({20, 20}, Symbol(Sign::CHECK, LEAF)));
  out.Picture("gui/ico/spellscroll.png", SpellScroll());
  out.Picture("gui/ico/magnifier.png", Icon({26, 26}, Emoji("🔎")));
  out.Picture("gui/ico/note.png", Icon({24, 24}, Emoji("📝")));
  out.Picture("gui/ico/online.png", Icon({16, 16}, Tinted(Emoji("👥"), GOLD)));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
