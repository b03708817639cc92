// What a hero can learn: spells, skills and specialisations.

#include "tools/content/Area.h"
#include "tools/content/art/Bestiary.h"
#include "tools/content/art/Goods.h"

namespace {

using namespace art;
using content::Bilingual;
using content::Output;

// The id names the school's picture and text and is the SCHOOL attribute of its spells.
struct School {
  int id;
  Rgb color;
  const char* glyph;
  Bilingual name;
};

// The ids of the four schools are 3 apart and equal the number of the matching skill at its lowest
// level. AddSkills gives three numbers to each skill, and eleven skills come before water, so
// water starts at 11 * 3 + 1 = 34, air at 37, earth at 40 and fire at 43.
const School WATER{34, 0x2C78C8, "💧", {"Магия воды", "Water magic"}};
const School AIR{37, 0x8878C8, "🌪", {"Магия воздуха", "Air magic"}};
const School EARTH{40, 0x5C8434, "⛰", {"Магия земли", "Earth magic"}};
const School FLAME{43, 0xB84420, "🔥", {"Магия огня", "Fire magic"}};

// The number identifies the spell in the records and texts, while the code names its picture
// files. Both have to be unique.
struct Spell {
  int id;
  const char* code;
  // A reference to one of the constants above, which outlive any list of spells. It must not be
  // bound to a temporary or to a loop's copy.
  const School& school;
  int level;
  QImage mark;
  Bilingual name;
  Bilingual text;
};

// Holds no number: both skills and specialisations are numbered by their place in the list.
struct Talent {
  QImage mark;
  Rgb color;
  Bilingual name;
  Bilingual text;
};

// clang-format off
std::vector<Spell> Spells() {
  // The numbers are written out, so the order of the rows is free and gaps between the numbers do
  // no harm.
  return {
      {1, "firebolt", FLAME, 1, Emoji("🔥"), {"Огненная стрела", "Fire bolt"}, {"Обжигает один отряд врага.", "Scorches one enemy stack."}},
      {2, "fireball", FLAME, 3, Tinted(Emoji("☄"), FIRE, 0.8), {"Огненный шар", "Fireball"}, {"Взрывается и ранит всех рядом с целью.", "Bursts and wounds all who stand near the target."}},
      {3, "firewall", FLAME, 2, Badged(Emoji("🧱"), Emoji("🔥")), {"Стена огня", "Wall of fire"}, {"Жжёт всякого, кто пройдёт сквозь неё.", "Burns whoever passes through it."}},
      {4, "bloodlust", FLAME, 1, Badged(Symbol(Sign::SWORDS), Emoji("🩸")), {"Боевой пыл", "Battle fury"}, {"Повышает атаку отряда.", "Raises a stack's attack."}},
      {5, "haste", AIR, 1, Emoji("💨"), {"Попутный ветер", "Tailwind"}, {"Повышает скорость отряда.", "Raises a stack's speed."}},
      {6, "lightning", AIR, 2, Emoji("⚡"), {"Молния", "Lightning"}, {"Бьёт в один отряд врага.", "Strikes one enemy stack."}},
      {7, "chainlightnin", AIR, 4, Emoji("🌩"), {"Гроза", "Thunderstorm"}, {"Перескакивает с отряда на отряд.", "Leaps from stack to stack."}},
      {8, "disruptiveray", AIR, 2, Badged(Shield(IRON), Emoji("💥")), {"Ржавый луч", "Rusting ray"}, {"Снижает защиту врага до конца боя.", "Lowers an enemy's defence for the whole battle."}},
      {9, "slow", EARTH, 1, Emoji("🐌"), {"Трясина", "Quagmire"}, {"Снижает скорость врага.", "Lowers an enemy's speed."}},
      {10, "stoneskin", EARTH, 1, Cuirass(0x98948C, IRON), {"Каменная кожа", "Stone skin"}, {"Повышает защиту отряда.", "Raises a stack's defence."}},
      {11, "resurrection", EARTH, 4, Emoji("🌱"), {"Возрождение", "Revival"}, {"Возвращает павших в строй.", "Brings the fallen back to the ranks."}},
      {12, "summon", EARTH, 5, Emoji("🐺"), {"Зов стаи", "Call of the pack"}, {"Призывает зверей на поле боя.", "Calls beasts onto the field."}},
      {13, "icebolt", WATER, 2, Emoji("❄"), {"Ледяной шип", "Ice spike"}, {"Пронзает один отряд врага.", "Pierces one enemy stack."}},
      {14, "cure", WATER, 1, Emoji("💚"), {"Живая вода", "Living water"}, {"Лечит отряд и снимает порчу.", "Heals a stack and lifts its curses."}},
      {15, "teleport", WATER, 3, Tinted(Emoji("🌀"), WHITE, 0.6), {"Омут", "Whirlpool"}, {"Переносит отряд на другую клетку.", "Moves a stack to another cell."}},
      {16, "clone", WATER, 4, Emoji("🪞"), {"Отражение", "Reflection"}, {"Создаёт хрупкого двойника отряда.", "Makes a frail double of a stack."}},
      {17, "earthquake", EARTH, 3, Emoji("🌋"), {"Дрожь земли", "Tremor"}, {"Рушит стены замка.", "Brings down castle walls."}},
      {18, "armageddon", FLAME, 5, Emoji("🌠"), {"Огненный дождь", "Rain of fire"}, {"Обжигает всех на поле боя.", "Burns everyone on the field."}},
      {19, "blizzard", WATER, 5, Emoji("🌨"), {"Вьюга", "Blizzard"}, {"Морозит всех на поле боя.", "Freezes everyone on the field."}},
      {51, "removeobstacle", EARTH, 2, Emoji("⛏"), {"Расчистка", "Clearing"}, {"Убирает преграду с поля боя.", "Removes an obstacle from the field."}},
      {27, "bless", WATER, 1, Emoji("🕊"), {"Благословение", "Bless"}, {"Отряд наносит наибольший урон.", "The stack deals its greatest damage."}},
      {32, "curse", FLAME, 1, Emoji("💀"), {"Проклятие", "Curse"}, {"Отряд наносит наименьший урон.", "The stack deals its least damage."}},
      {40, "berserk", FLAME, 4, Emoji("👹"), {"Безумие", "Madness"}, {"Отряд бьёт ближайшего, не разбирая своих.", "The stack attacks whoever is nearest."}},
  };
}

// Every Russian name is feminine, to agree with the words for the levels.
std::vector<Talent> Skills() {
  // The order matters, because AddSkills counts its numbers from it. Adding or removing a row here
  // moves the magic skills below away from the ids of their schools. The texts have no full stop,
  // since the gain is added to them.
  std::vector<Talent> skills = {
      {Symbol(Sign::SWORDS), BLOOD, {"атака", "offence"}, {"Усиливает удары в ближнем бою", "Strengthens blows in melee"}},
      {Shield(ROYAL, Symbol(Sign::STAR)), IRON, {"оборона", "defence"}, {"Ослабляет удары врага", "Weakens the enemy's blows"}},
      {Emoji("🏹"), MOSS, {"стрельба", "archery"}, {"Усиливает выстрелы", "Strengthens shots"}},
      {Emoji("🚩"), ROYAL, {"отвага", "courage"}, {"Поднимает дух войска", "Lifts the army's spirit"}},
      {Emoji("🍀"), BRONZE, {"удача", "luck"}, {"Учащает счастливые удары", "Makes lucky blows more frequent"}},
      {Emoji("🐎"), MOSS, {"езда", "riding"}, {"Ускоряет героя в пути", "Speeds the hero on the road"}},
      {Emoji("🔭"), ROYAL, {"разведка", "scouting"}, {"Расширяет обзор", "Widens the view"}},
      {Emoji("♟"), PARCHMENT, {"тактика", "tactics"}, {"Расширяет место для расстановки", "Widens the ground for placing troops"}},
      {Emoji("📖"), VIOLET, {"мудрость", "wisdom"}, {"Пополняет запас маны", "Deepens the pool of mana"}},
      {Emoji("⚖"), WOOD, {"торговля", "trade"}, {"Улучшает цены", "Improves prices"}},
      {Emoji("🌿"), WOOD, {"медицина", "medicine"}, {"Ускоряет лечение", "Speeds healing"}},
  };
  // The schools must follow in the order of their ids, and after all other skills, for the numbers
  // to agree.
  for (const School& school : {WATER, AIR, EARTH, FLAME}) {
    // The name follows the word for the level, so it loses its capital, as in "Basic water magic".
    skills.push_back({Emoji(school.glyph), school.color, {school.name.ru.toLower(), school.name.en.toLower()},
                      {"Усиливает заклинания этой школы", "Strengthens the spells of this school"}});
  }
  return skills;
}

std::vector<Talent> Specialisations() {
  // Three specialisations show the face of a unit, drawn large here and brought down to the icon's
  // size in Draw.
  const auto face = [](int unitId) { return CloseUp({128, 128}, UnitFigure(unitId), DUSK); };
  return {
      {face(2), GOLD, {"Лучники", "Bowmen"}, {"Лучники героя стреляют метче.", "The hero's bowmen shoot truer."}},
      {face(6), GOLD, {"Рыцари", "Knights"}, {"Рыцари героя бьют сильнее.", "The hero's knights strike harder."}},
      {face(9), GOLD, {"Волки", "Wolves"}, {"Волки героя бегут быстрее.", "The hero's wolves run faster."}},
      {Emoji("🔥"), BLOOD, {"Пламя", "Flame"}, {"Огонь героя жжёт жарче.", "The hero's fire burns hotter."}},
      {Emoji("🕊"), ROYAL, {"Благодать", "Grace"}, {"Благословение держится дольше.", "A blessing lasts longer."}},
      {Resource(31), WOOD, {"Казна", "Treasury"}, {"Победы приносят больше золота.", "Victories bring more gold."}},
  };
}
// clang-format on

void AddSpell(Output& out, const Spell& spell) {
  out.Picture(QString("spells/small/%1.png").arg(spell.code),
              Medallion(50, spell.mark, Darker(spell.school.color, 0.2)));
  out.Picture(QString("spells/tiny/%1.png").arg(spell.code), Icon({48, 36}, spell.mark, spell.school.color));
  // The code fills both NAME and EFFECT, since arg() replaces every place that has the same
  // number. Below, the level fills LEVEL and IP in the same way.
  QString xml = QString(R"(<SPELL ID="%1" NAME="%2" EFFECT="%2")").arg(spell.id).arg(spell.code);
  xml += QString(R"( SCHOOL="%1" LEVEL="%2" IP="%2" TP="%3" TPC="1.2">)")
             .arg(spell.school.id)
             .arg(spell.level)
             .arg(spell.level * 20);
  // Costs grow with the level: the fireball, at level 3, has TP 60 and costs 1500 of item 31,
  // gold, and 3 of item 34, mercury.
  xml += QString(R"(<PRICE><ITEM ID="31" COUNT="%1"/><ITEM ID="34" COUNT="%2"/></PRICE>)")
             .arg(spell.level * 500)
             .arg(spell.level);
  out.Records("spells", xml + "</SPELL>");
  out.Text("spell", spell.id, spell.name, spell.text);
}

// The mark over one star for each level.
QImage SkillPicture(QSize size, const Talent& skill, int level) {
  // A quarter of the width leaves room for the highest level: three stars take 33 of 44 pixels, or
  // 60 of 82.
  const int star = size.width() / 4;
  Canvas canvas(Backdrop(size, skill.color));
  // The mark ends 2 pixels below the top of the stars: at 33 against 31 in the small picture. The
  // stars are drawn after it and so stay whole.
  canvas.Put(Icon(size - QSize(10, star + 4), skill.mark), {5, 4});
  for (int i = 0; i < level; ++i) {
    // Centres the row for any number of stars. At a width of 44 a single star starts at 16, and
    // three start at 5, 16 and 27.
    canvas.Put(Icon({star, star}, Symbol(Sign::STAR)),
               QPoint((size.width() - level * star) / 2 + i * star, size.height() - star - 2));
  }
  return canvas.Image();
}

void AddSkills(Output& out) {
  const Bilingual levels[] = {{"Начальная", "Basic"}, {"Развитая", "Skilled"}, {"Высшая", "Master"}};
  // Number 0 is a bare backdrop without a mark. Real skills start from 1.
  out.Picture("skills/0.png", Backdrop({44, 44}, STONE));
  int id = 0;
  for (const Talent& skill : Skills()) {
    for (int level = 1; level <= 3; ++level) {
      // Raised once for each level, so the fifteen skills take 1 to 45 and each has three numbers
      // in a row: offence 1 to 3, defence 4 to 6.
      ++id;
      out.Picture(QString("skills/%1.png").arg(id), SkillPicture({44, 44}, skill, level));
      // Drawn anew at the larger size rather than enlarged from the small picture.
      out.Picture(QString("skills/big/%1.png").arg(id), Framed(SkillPicture({82, 93}, skill, level)));
      const Bilingual& word = levels[level - 1];
      // Ends the sentence that the skill's text begins. At level 2 offence reads "Strengthens
      // blows in melee by 20%."
      const QString gain = QString::number(level * 10) + "%.";
      out.Text("skill", id, {word.ru + " " + skill.name.ru, word.en + " " + skill.name.en},
               {skill.text.ru + " на " + gain, skill.text.en + " by " + gain});
    }
  }
}

void Draw(Output& out) {
  for (const School& school : {WATER, AIR, EARTH, FLAME}) {
    out.Picture(QString("gui/ico/school_%1.png").arg(school.id),
                Medallion(26, Emoji(school.glyph), Darker(school.color)));
    out.Text("school", school.id, school.name);
  }
  for (const Spell& spell : Spells()) AddSpell(out, spell);
  AddSkills(out);
  int id = 0;
  for (const Talent& specialisation : Specialisations()) {
    // The number is raised here and used again for the text below, so the picture must come first.
    // The specialisations take 1 to 6.
    out.Picture(QString("specs/%1.png").arg(++id), Icon({44, 44}, specialisation.mark, specialisation.color));
    out.Text("spec", id, specialisation.name, specialisation.text);
  }
}

// Objects at this level are set up from top to bottom within a file, so standing last puts this
// after the schools that Draw uses.
const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
