// The panels round the battlefield: the menu, the turn-order strip and the spell book, and the battle's fanfares.

#include "tools/content/Area.h"
#include "tools/content/art/Goods.h"

namespace {

using namespace art;
using content::Output;

// The id goes into the file names, and the colour and glyph are shared by the ribbon, the spell
// list heading and the spell frames. A new row adds six pictures: one ribbon, one heading and four
// frames.
constexpr struct {
  int id;
  Rgb color;
  const char* glyph;
} SCHOOLS[] = {{34, 0x2C78C8, "💧"}, {37, 0x8878C8, "🌪"}, {40, 0x5C8434, "⛰"}, {43, 0xB84420, "🔥"}};

void DrawMenu(Output& out) {
  // The pause mark is drawn by hand as two bars, at 2 to 30 and 50 to 78, which leaves a margin of
  // 2 on either side of the 80 units.
  const QImage pause = Canvas(80, 100).Box({2, 2, 28, 96}, GOLD, 6).Box({50, 2, 28, 96}, GOLD, 6).Image();
  const std::tuple<QString, QImage, Rgb> buttons[] = {
      {"ready", Symbol(Sign::SWORDS), MOSS},
      {"options", Emoji("⚙"), WOOD},
      {"cast", Emoji("📖"), VIOLET},
      {"wait", Emoji("⏳"), WOOD},
      {"def", Shield(ROYAL, Symbol(Sign::STAR)), WOOD},
      {"next", Symbol(Sign::TO_END), WOOD},
      {"play", Symbol(Sign::TRIANGLE), MOSS},
      {"stop", pause, WOOD},
      {"exit", Symbol(Sign::CROSS), Darker(BLOOD, 0.25)},
  };
  for (const auto& [name, mark, face] : buttons) out.Button("gui/buttons/battle/" + name, {26, 26}, mark, "png", face);
  out.Button("gui/buttons/left/17_34", {16, 34}, Turned(Symbol(Sign::TRIANGLE), 180));
  out.Button("gui/buttons/right/17_34", {16, 34}, Symbol(Sign::TRIANGLE));
  out.Picture("others/endturn.png", Icon({32, 32}, Letters("↻"), STONE));
}

QImage OpenBook() {
  // The pages fit the cover exactly. The left one runs from 23 to 23 + 222 = 245, where the right
  // one begins, and that ends at 467, 23 short of the 490. In height, 8 + 328 + 8 = 344. Change
  // one of these numbers and the others must follow.
  constexpr QSize PAGE(222, 328);
  Canvas book(Framed(Stone({490, 344}, 0x5A2420), 4));
  // The pages are dark, because what is written on them is light.
  for (const int left : {23, 245}) {
    book.Put(Framed(Tinted(Parchment(PAGE, left), 0x4A3826), 1, LEATHER), QPoint(left, 8));
  }
  // A shadow along the fold: the strip from 221 to 269 has its middle, and its darkest point, at
  // 245 where the pages meet.
  book.Fill(QRectF(221, 8, 48, PAGE.height()),
            Gradient({221, 0}, {269, 0}, {Color(INK, 0), Color(INK, 0.75), Color(INK, 0)}));
  return book.Image();
}

QImage Ribbon(const QImage& mark, Rgb color) {
  Canvas ribbon(46, 50);
  // The point at (38, 25) cuts a notch into the right end. The mark ends at 6 + 28 = 34 and so
  // stays clear of it.
  ribbon.Poly({{0.5, 2}, {45, 2}, {38, 25}, {45, 48}, {0.5, 48}}, color);
  return ribbon.Put(Icon({28, 30}, mark), {6, 10}).Image();
}

// One gem for each level of the hero's mastery.
QImage SpellFrame(Rgb color, int mastery) {
  Canvas frame(Framed(Backdrop({78, 62}, color), 3, mastery > 0 ? GOLD : BRONZE));
  // Gems are 10 high and set 11 apart, at 5, 16 and 27. Mastery 0 draws none and keeps the bronze
  // rim.
  for (int gem = 0; gem < mastery; ++gem) frame.Put(Icon({10, 10}, Gem(Lighter(color))), QPoint(4, 5 + gem * 11));
  return frame.Image();
}

void DrawSpellbook(Output& out) {
  out.Picture("spellbook/fone.png", OpenBook());
  // The quarter turn makes the notched end of the ribbon hang downwards.
  out.Picture("spellbook/close.png", Turned(Ribbon(Symbol(Sign::CROSS), BLOOD), 90));
  out.Picture("spellbook/left.png", Icon({24, 18}, Turned(Symbol(Sign::ARROW), 180)));
  out.Picture("spellbook/right.png", Icon({24, 18}, Symbol(Sign::ARROW)));
  out.Picture("spellbook/label_all.png", Ribbon(Symbol(Sign::STAR), LEATHER));
  for (const auto& [id, color, glyph] : SCHOOLS) {
    out.Picture(QString("spellbook/label_%1.png").arg(id), Ribbon(Emoji(glyph), color));
    out.Picture(QString("spellbook/spells_%1.png").arg(id), Framed(Icon({160, 76}, Emoji(glyph), color), 4, GOLD));
    // Both ends count: 0 stands for a school not yet mastered, so there are four frames for each.
    for (int mastery = 0; mastery <= 3; ++mastery) {
      out.Picture(QString("spellbook/spell_%1_%2.png").arg(id).arg(mastery), SpellFrame(color, mastery));
    }
  }
}

void MakeFanfares(Output& out) {
  // The victory tune climbs to 15, while the defeat sinks steadily to -14 at twice the note
  // length.
  const std::pair<QString, std::vector<Note>> events[] = {
      {"battle", Tune({-12, -12, -5, -12, -5, 0}, 0.16)},
      {"battle_win", Tune({-2, 3, 7, 10, 7, 10, 15}, 0.15)},
      {"battle_lose", Tune({-2, -4, -6, -9, -14}, 0.3)},
  };
  for (const auto& [event, tune] : events) {
    out.Sound("sounds/events/" + event + ".wav", tune);
    // One arg() call fills both places marked %1, so the event's name and its file cannot drift
    // apart.
    out.Records(
        "sounds",
        QString(R"(<EVENTS><EVENT NAME="%1"><SOUND FILE="sounds/events/%1.wav"/></EVENT></EVENTS>)").arg(event));
  }
}

// What the result window says of a new level, for each hero type.
void WriteLevelTexts(Output& out) {
  // %1 is filled with the level below; the other placeholders are written out untouched. The link
  // and the name beside it both refer to unit 4 and must be changed together.
  const std::pair<QString, QString> texts[] = {
      {"ru",
       "<font size='18' color='#FFE794'>@@hero@@ достигает уровня %1!</font><br><br>Слава о новой победе бежит "
       "впереди войска. В городе героя ждёт пополнение: <a href='event:unit?id=4'><u>__unit::name::4__</u></a>."},
      {"en",
       "<font size='18' color='#FFE794'>@@hero@@ reaches level %1!</font><br><br>Word of the victory runs ahead of "
       "the army. A recruit waits in the city: <a href='event:unit?id=4'><u>__unit::name::4__</u></a>."},
  };
  for (const auto& [language, text] : texts) {
    for (int type = 1; type <= 6; ++type) {
      // The levels that the stand-in server's heroes reach.
      for (int level : {2, 3, 8, 13}) {
        // Gives paths such as locales/en/help/levels/t1l2.txt, 2 * 6 * 4 = 48 files in all. arg()
        // returns a new string, so the template keeps its %1 for the next level.
        out.File(QString("locales/%1/help/levels/t%2l%3.txt").arg(language).arg(type).arg(level),
                 text.arg(level).toUtf8());
      }
    }
  }
}

void Draw(Output& out) {
  DrawMenu(out);
  DrawSpellbook(out);
  MakeFanfares(out);
  WriteLevelTexts(out);
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
