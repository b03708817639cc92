// What hero cards show: medals, titles and the kinds of client.

#include "tools/content/Area.h"

namespace {

using namespace art;

// Writes the small pictures of hero cards and the texts that name them, in one pass with no state
// kept between steps. Medals come from two tables whose loops differ in folder, text kind and
// background colour. Achievements get a picture and a text under one number, while the tournament,
// effect and season get a text alone.
void Draw(content::Output& out) {
  // The first element spells out std::pair, and the other two take their type from it.
  for (const auto& [client, glyph] : {std::pair{"mobile", "📱"}, {"pk_air", "💻"}, {"pk_old", "🌐"}}) {
    out.Picture(QString("gui/ico/client_%1.png").arg(client), Icon({24, 24}, Emoji(glyph)));
  }

  // Both tables share this unnamed struct, so they are declared in one statement. Unit and spell
  // medals are numbered apart: 1 occurs in both, but the files lie in different folders and the
  // texts have different kinds.
  const struct {
    int id;
    const char* glyph;
    content::Bilingual name;
  } unitMedals[] = {{1, "🔱", {"Копейщика", "of the Spearman"}},
                    {2, "🏹", {"Лучника", "of the Bowman"}},
                    {3, "🦅", {"Гиппогрифа", "of the Hippogriff"}},
                    {8, "👺", {"Гоблина", "of the Goblin"}}},
    spellMedals[] = {{1, "🔥", {"Огня", "of Fire"}}, {5, "💨", {"Ветра", "of Wind"}}};
  for (const auto& medal : unitMedals) {
    out.Picture(QString("medals/units/%1.png").arg(medal.id), Medallion(44, Emoji(medal.glyph), Darker(BLOOD, 0.2)));
    // The mark %0 stays in the text as it is written out.
    out.Text("umedal", medal.id, medal.name, {"Урон этих воинов повышен на %0.", "These troops deal %0 more damage."});
  }
  for (const auto& medal : spellMedals) {
    out.Picture(QString("medals/spells/%1.png").arg(medal.id), Medallion(44, Emoji(medal.glyph), Darker(ROYAL, 0.2)));
    out.Text("smedal", medal.id, medal.name, {"Заклинание сильнее на %0.", "The spell is %0 stronger."});
  }

  out.Picture("achievements/1.png", Icon({44, 44}, Emoji("🐺"), MOSS));
  out.Text("achievement", 1, {"Охотник", "Hunter"}, {"Победить в ста охотах.", "Win a hundred hunts."});
  out.Picture("achievements/2.png", Icon({44, 44}, Emoji("🧭"), ROYAL));
  out.Text("achievement", 2, {"Странник", "Wanderer"}, {"Пройти три тысячи шагов.", "Walk three thousand steps."});
  out.Text("tournament", 1, {"Осенний турнир", "The Autumn Tournament"});
  out.Text("effect", 1, {"Боевой задор", "Battle zeal"});
  out.Text("season", 1, {"Весна", "Spring"});
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
