// The halls of events and games: the roulette's coin and portraits, the rune wheel's arrow and the mini-games'
// pictures.

#include "tools/content/Area.h"
#include "tools/content/art/Bestiary.h"
#include "tools/content/art/Person.h"

namespace {

using namespace art;

constexpr int FIRST_NEW_PORTRAIT = 7, LAST_PORTRAIT = 36, RACES = 3;

QImage Coin() {
  Canvas canvas(80, 80);
  canvas.Glow({40, 40}, 40, GOLD, 0.5);
  canvas.Oval({40, 40}, 34, 34, BRONZE).Oval({40, 40}, 30, 30, GOLD).Ring({40, 40}, 24, 24, PALE_GOLD, 2);
  return canvas.Fit(Emoji("🐉"), {22, 22, 36, 36}).Image();
}

// It points up, and turns round the point 25, 125.
QImage Arrow() {
  Canvas canvas(50, 140);
  canvas.Poly({{25, 0}, {40, 30}, {30, 30}, {29, 120}, {21, 120}, {20, 30}, {10, 30}}, BLOOD);
  canvas.Line({{25, 4}, {25, 118}}, FIRE, 2);
  return canvas.Oval({25, 125}, 12, 12, IRON).Oval({25, 125}, 6, 6, STEEL).Image();
}

void Draw(content::Output& out) {
  out.Picture("others/money.png", Coin());
  out.Picture("others/wheel_arrow.png", Arrow());
  // The roulette's hero fields show 36 faces; the first six are the heroes' own.
  for (int type = FIRST_NEW_PORTRAIT; type <= LAST_PORTRAIT; ++type) {
    Person look = HeroLook((type - 1) % 6 + 1);
    look.cloth = Mix(look.cloth, type % 2 ? GOLD : MOSS, (type % 5) * 0.15);
    look.hair = Mix(0x3A2412, BONE, (type % 7) / 7.0);
    out.Picture(QString("units/heroes/p/%1_b.png").arg(type), Portrait({58, 64}, look, Homeland(type % RACES + 1)));
  }
  out.Picture("apps/1.png", Icon({100, 100}, Emoji("🏮"), ROYAL));
  out.Picture("apps/2.png", Icon({100, 100}, Emoji("🎯"), BLOOD));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
