// The top bar's buttons and bars, and the adviser's pictures.

#include "tools/content/Area.h"
#include "tools/content/art/Scenery.h"

namespace {

using namespace art;

// Every level of every race gets the same advice.
void WriteAdvice(content::Output& out) {
  // The screen name does double duty: "city" becomes the attribute CITY="1" and the picture
  // pics/tutorial/city.png. A tip for a new screen therefore needs a picture of that name, drawn
  // in Draw.
  const struct {
    const char* screen;
    const char* russian;
    const char* english;
  } tips[] = {
      {"city", "В ратуше возводят новые строения. Каждое открывает воинов или услуги.",
       "New buildings are raised in the Hall. Each one brings troops or services."},
      {"city", "Нанимайте воинов в Форте. Размер армии ограничен <b>харизмой</b> героя.",
       "Hire troops in the Fort. The hero's <b>charisma</b> limits the size of the army."},
      {"map", "Первый щелчок по клетке прокладывает путь, второй отправляет героя в дорогу.",
       "The first click on a cell lays a path, the second sends the hero on the way."},
      {"map", "Щелчок с Ctrl по объекту или монстру рассказывает о нём.",
       "A Ctrl-click on an object or a monster tells you about it."},
      {"battle", "Стрелки бьют в полную силу только вблизи. Прикройте их пехотой.",
       "Shooters strike in full only at close range. Cover them with infantry."},
      {"battle", "Отряд, который ждёт, ходит в конце раунда.", "A stack that waits moves at the end of the round."},
  };
  for (const QString language : {"ru", "en"}) {
    // Text and numbering start afresh for each language, so a tip has the same id in both.
    QString advice, levels;
    int id = 0;
    for (const auto& tip : tips) {
      const QString screen = tip.screen;
      // All four values go in with a single call, so a percent mark followed by a digit in a tip's
      // text would not be taken for a placeholder.
      advice += QString(R"(<TIP ID="%1" %2="1" IMG="pics/tutorial/%3.png">%4</TIP>)")
                    .arg(QString::number(++id), screen.toUpper(), screen, language == "ru" ? tip.russian : tip.english);
    }
    // The advice is put in last for the same reason. All twelve levels hold the same six tips,
    // with ids 1 to 6 repeated in each.
    for (int level = 1; level <= 12; ++level) levels += QString("<LEVEL ID=\"%1\">%2</LEVEL>\n").arg(level).arg(advice);
    // Two languages and three races make six files, and those of one language differ only in their
    // names.
    for (int race = 1; race <= 3; ++race) {
      out.File(QString("locales/%1/tutorial/%2.xml").arg(language).arg(race),
               ("<TIPS>\n" + levels + "</TIPS>\n").toUtf8());
    }
  }
}

void Draw(content::Output& out) {
  // The first part is a folder below gui/buttons and may have a slash in it, as "tourney/menu"
  // does.
  const std::pair<QString, QImage> buttons[] = {
      {"party", Emoji("👥")},   {"mail", Emoji("✉")},         {"tops", Emoji("📊")},       {"clan", Emoji("🛡")},
      {"auction", Emoji("⚖")}, {"tourney/menu", Emoji("🏆")}, {"user", Emoji("⚙")},       {"cash", Emoji("💰")},
      {"help", Letters("?")},  {"tips", Emoji("💡")},         {"tactic", Emoji("♟")},     {"tote", Emoji("🎲")},
      {"expand", Emoji("🔲")},  {"social/vk", Letters("VK")}, {"social/fb", Letters("f")}};
  for (const auto& [folder, mark] : buttons) out.Button("gui/buttons/" + folder, {26, 26}, mark);
  // These two stand outside the table because they are written as gif, and the exit also has its
  // own background.
  out.Button("gui/buttons/heroes", {26, 26}, Emoji("🐴"), "gif");
  out.Button("gui/buttons/exit", {26, 26}, Emoji("🚪"), "gif", Darker(BLOOD, 0.25));
  out.Picture("gui/hero/hp_v.png", Bar({3, 28}, LEAF));
  out.Picture("gui/hero/mp_v.png", Bar({3, 28}, 0x3878F0));

  // The landscape becomes the canvas, so the castle is painted straight over it, its foot centred
  // at 90 and 12 pixels above the lower edge.
  Canvas city(Landscape({180, 100}, MEADOW));
  DrawCastle(city, {90, 88}, 80, IRON, ROYAL);
  out.Picture("tutorial/city.png", Framed(city.Image()));
  out.Picture("tutorial/map.png", Framed(Landscape({180, 100}, FOREST)));
  // The offset centres the icon: (180 - 70) / 2 = 55 and (100 - 70) / 2 = 15. Change it along with
  // either size.
  out.Picture("tutorial/battle.png",
              Framed(Canvas(Landscape({180, 100}, DUSK)).Put(Icon({70, 70}, Symbol(Sign::SWORDS)), {55, 15}).Image()));
  WriteAdvice(out);
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
