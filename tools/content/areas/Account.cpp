// The login's logo, and the banners and homelands of the hero creation.

#include "tools/content/Area.h"
#include "tools/content/art/Scenery.h"

namespace {

using namespace art;

void Draw(content::Output& out) {
  Canvas logo(440, 90);
  // The box leaves 4 pixels free above and below the letters.
  logo.Fit(Outlined(Letters("Brindlefen")), {0, 4, 440, 82});
  out.Picture("others/logo_01.png", logo.Image());

  const struct {
    const char* fraction;
    const char* race;
    const char* emblem;
    Rgb color;
    // `fraction` and `race` are only file names here: the first row makes gui/fractions/light.png
    // and gui/races/castle.jpg. Being below "gui/", both are also listed in graphics.xml.
    Scenery scenery;
  } peoples[] = {{"light", "castle", "🦁", ROYAL, MEADOW},
                 {"wild", "fen", "🐸", MOSS, MARSH},
                 {"dark", "barrow", "💀", VIOLET, NIGHT}};
  for (const auto& people : peoples) {
    out.Picture(QString("gui/fractions/%1.png").arg(people.fraction),
                Medallion(150, Emoji(people.emblem), Darker(people.color, 0.2)));
    Canvas homeland(Landscape({180, 140}, people.scenery));
    DrawCastle(homeland, {90, 118}, 100, IRON, people.color);
    out.Picture(QString("gui/races/%1.jpg").arg(people.race), homeland.Image());
  }
  out.Button("gui/buttons/chat/send", {24, 24}, Symbol(Sign::ARROW));
}

// The constructor enters Draw in Area::All under this file's name before main runs; nothing here
// calls it directly.
const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
