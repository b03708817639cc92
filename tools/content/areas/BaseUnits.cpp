// The units and heroes of the shared catalogue.

#include "tools/content/Area.h"
#include "tools/content/art/Bestiary.h"

namespace {

using namespace art;
using content::Bilingual;
using content::Output;

// Base units are numbered race by race and, within a race, level by level: 1 to 7, 8 to 14, 15 to
// 21. The arithmetic in Unit and the lookup in Upgraded both rest on that order.
constexpr int LEVELS = 7;
constexpr int RACES = 3;
// Added to a unit's id to form its MID attribute, so unit 4 has MID 1004.
constexpr int MAP_OBJECT_BASE = 1000;
// Ids from here on are machines. The value must stay above LEVELS * RACES * 2 = 42, the last id an
// upgrade gets, or upgrades would be taken for machines.
constexpr int FIRST_MACHINE = 146;

// The id carries more than identity: race, level and upgrade status are all computed from it and
// stored nowhere. Giving a unit another id therefore changes its background, price and healing
// cost as well.
struct Unit {
  int id;
  const char* code;
  // Rows fill these by position, so a new field in the middle would shift the numbers of every row
  // after it.
  int attack, defense, minDamage, maxDamage, health, speed, gold;
  // The prefix of the hit and death sounds. It must be one of the voices listed in MakeSounds, or
  // the sound record will name files that are not written there.
  const char* voice;
  // Null for a unit that does not shoot. Otherwise it names a model from MakeMissiles: arrow,
  // stone, spark or hex.
  const char* missile;
  Bilingual name;
  Bilingual text;

  // The other methods ask this first, because the race and level arithmetic has no meaning for
  // machine ids.
  bool IsMachine() const { return id >= FIRST_MACHINE; }
  // An upgrade's id is its base unit's plus the number of base units.
  bool IsUpgrade() const { return !IsMachine() && id > LEVELS * RACES; }
  // Unit 25 is an upgrade and gives 25 - 21 = 4, the swordsman. Base units and machines return
  // their own id.
  int BaseId() const { return IsUpgrade() ? id - LEVELS * RACES : id; }
  // Races count from 1, and 0 is kept for machines. One is subtracted before dividing so that the
  // last level stays with its race: id 14 gives 13 / 7 + 1 = 2, where 14 / 7 + 1 would give 3.
  int Race() const { return IsMachine() ? 0 : (BaseId() - 1) / LEVELS + 1; }
  // Level runs from 1 to 7: id 14 gives 13 % 7 + 1 = 7, and id 15 starts again at 1. Machines
  // count as level 1, so they never get the top-level surcharge in Descriptor.
  int Level() const { return IsMachine() ? 1 : (BaseId() - 1) % LEVELS + 1; }
};

// The upgrade of each base unit: the same kind, better armed and dearer.
struct Upgrade {
  // The id of a base unit, from 1 to 21. Upgraded uses it as an index, so a machine's id must not
  // appear here.
  int base;
  const char* code;
  Bilingual name;
  Bilingual text;
};

// clang-format off
const Unit UNITS[] = {
    {1, "spearman", 4, 5, 1, 3, 11, 4, 55, "man", nullptr, {"Копейщик", "Spearman"},
     {"Вчерашний пахарь с длинным копьём. Стоит насмерть, пока рядом стоят другие.", "Yesterday's ploughman with a long spear. He holds as long as his neighbours do."}},
    {2, "bowman", 6, 3, 2, 4, 9, 4, 95, "man", "arrow", {"Лучник", "Bowman"},
     {"Стрелок. Бьёт утку влёт и латника в щель забрала.", "A shooter who hits a duck on the wing and a knight through the visor."}},
    {3, "hippogriff", 8, 7, 3, 7, 27, 7, 220, "beast", nullptr, {"Гиппогриф", "Hippogriff"},
     {"Летает. Гнездится на башнях Марки и не терпит чужих.", "A flyer that nests on the towers of the March and suffers no strangers."}},
    {4, "swordsman", 10, 13, 6, 8, 38, 5, 320, "man", nullptr, {"Латник", "Swordsman"},
     {"Закован в сталь с головы до пят.", "Clad in steel from head to heel."}},
    {5, "wizard", 13, 8, 9, 13, 32, 5, 450, "man", "spark", {"Чародей", "Wizard"},
     {"Стрелок. Мечет с посоха холодные искры.", "A shooter who flings cold sparks from his staff."}},
    {6, "knight", 16, 15, 14, 24, 95, 7, 1100, "man", nullptr, {"Рыцарь", "Knight"},
     {"Тяжёлый всадник, ломающий любой строй.", "A heavy rider who breaks any line."}},
    {7, "sundragon", 22, 21, 38, 52, 210, 11, 3200, "beast", nullptr, {"Солнечный дракон", "Sun dragon"},
     {"Летает. Его чешуя слепит, а дыхание плавит камень.", "A flyer whose scales dazzle and whose breath melts stone."}},
    {8, "goblin", 4, 2, 1, 2, 6, 5, 35, "man", nullptr, {"Гоблин", "Goblin"},
     {"Мал, зол и никогда не приходит один.", "Small, spiteful and never alone."}},
    {9, "wolf", 7, 4, 2, 5, 13, 7, 110, "beast", nullptr, {"Волк", "Wolf"},
     {"Быстрый охотник камышовых низин.", "The swift hunter of the reed beds."}},
    {10, "orc", 8, 5, 3, 5, 18, 4, 170, "man", "arrow", {"Орк-охотник", "Orc hunter"},
     {"Стрелок. Его лук не согнуть и двоим.", "A shooter whose bow two men could not bend."}},
    {11, "sprite", 11, 8, 5, 9, 24, 9, 290, "spirit", nullptr, {"Болотная фея", "Sprite"},
     {"Летает. Заводит путников в трясину.", "A flyer who lures travellers into the mire."}},
    {12, "boar", 13, 12, 9, 14, 62, 6, 560, "beast", nullptr, {"Вепрь", "Boar"},
     {"Сворачивать не умеет и не хочет.", "It cannot turn aside and does not wish to."}},
    {13, "troll", 16, 13, 16, 26, 115, 5, 1050, "beast", nullptr, {"Тролль", "Troll"},
     {"Порос мхом, но дубиной машет резво.", "Mossy with age, yet brisk with a club."}},
    {14, "fendragon", 21, 19, 35, 55, 220, 10, 3000, "beast", nullptr, {"Топяной дракон", "Fen dragon"},
     {"Летает. Веками спит на дне и просыпается голодным.", "A flyer that sleeps for ages in the mud and wakes hungry."}},
    {15, "skeleton", 5, 3, 1, 3, 7, 4, 45, "spirit", nullptr, {"Скелет", "Skeleton"},
     {"Не знает ни страха, ни усталости.", "It knows neither fear nor weariness."}},
    {16, "bonearcher", 6, 4, 2, 3, 10, 4, 90, "spirit", "arrow", {"Костяной лучник", "Bone archer"},
     {"Стрелок. Его рука больше не дрожит.", "A shooter whose hand no longer trembles."}},
    {17, "wraith", 8, 7, 3, 6, 20, 6, 200, "spirit", nullptr, {"Призрак", "Wraith"},
     {"Летает. Приходит с ночным туманом.", "A flyer that comes with the night mist."}},
    {18, "gargoyle", 9, 13, 5, 8, 40, 7, 340, "beast", nullptr, {"Горгулья", "Gargoyle"},
     {"Летает, хотя высечена из камня.", "It flies, though it is carved of stone."}},
    {19, "warlock", 14, 9, 10, 14, 30, 5, 520, "man", "hex", {"Чернокнижник", "Warlock"},
     {"Стрелок. Знает слова, от которых вянет трава.", "A shooter who knows words that wither grass."}},
    {20, "barrowrider", 17, 16, 15, 27, 105, 7, 1250, "spirit", nullptr, {"Курганный всадник", "Barrow rider"},
     {"Древний вождь, поднятый вместе с конём.", "An ancient chieftain, raised together with his horse."}},
    {21, "paledragon", 19, 18, 30, 48, 180, 10, 2500, "beast", nullptr, {"Бледный дракон", "Pale dragon"},
     {"Летает. Под его крылом стынет кровь.", "A flyer under whose wing the blood runs cold."}},
    {146, "catapult", 10, 10, 20, 30, 600, 0, 2000, "machine", "stone", {"Катапульта", "Catapult"},
     {"Рушит стены и башни.", "Brings down walls and towers."}},
    {147, "ballista", 10, 10, 8, 14, 240, 0, 1500, "machine", "arrow", {"Баллиста", "Ballista"},
     {"Стреляет даже в упор.", "Shoots even at close quarters."}},
    {148, "tent", 0, 2, 0, 0, 80, 0, 700, "machine", nullptr, {"Шатёр лекаря", "Healer's tent"},
     {"Лечит раненых в бою.", "Heals the wounded in battle."}},
    {149, "cart", 0, 5, 0, 0, 110, 0, 900, "machine", nullptr, {"Обоз", "Supply cart"},
     {"Подвозит стрелы.", "Keeps the shooters in arrows."}},
    {150, "tower", 10, 12, 10, 16, 300, 0, 2500, "machine", "arrow", {"Стрелковая башня", "Arrow tower"},
     {"Её достанет только катапульта.", "Only a catapult can reach it."}},
};

// Rows hold just what cannot be derived. Upgraded computes the stronger numbers and takes the
// voice, missile, speed and minimum damage from the base unit, so a change in UNITS reaches the
// upgrade too.
const Upgrade UPGRADES[] = {
    {1, "pikeman", {"Пикинёр", "Pikeman"}, {"Копьё длиннее, строй плотнее.", "A longer spear and a tighter line."}},
    {2, "marksman", {"Стрелок Марки", "Marksman"}, {"Стрелок. Не тратит стрел попусту.", "A shooter who wastes no arrows."}},
    {3, "royalgriff", {"Королевский гиппогриф", "Royal hippogriff"}, {"Летает. Носит цвета Марки.", "A flyer that wears the colours of the March."}},
    {4, "guardsman", {"Гвардеец", "Guardsman"}, {"Латы с позолотой и выучка дворцовой стражи.", "Gilded plate and the drill of the palace guard."}},
    {5, "archmage", {"Архимаг", "Archmage"}, {"Стрелок. Его искры жгут и сквозь щит.", "A shooter whose sparks burn through a shield."}},
    {6, "paladin", {"Паладин", "Paladin"}, {"Рыцарь, которому служат свет и сталь.", "A knight served by both light and steel."}},
    {7, "golddragon", {"Золотой дракон", "Gold dragon"}, {"Летает. Старше самой Марки.", "A flyer older than the March itself."}},
    {8, "hobgoblin", {"Хобгоблин", "Hobgoblin"}, {"Больше гоблина и злее его.", "Bigger than a goblin and angrier."}},
    {9, "direwolf", {"Лютый волк", "Dire wolf"}, {"Вожак стаи, не знающий усталости.", "A pack leader who never tires."}},
    {10, "orcchief", {"Орк-следопыт", "Orc tracker"}, {"Стрелок. Найдёт след и на воде.", "A shooter who finds a trail even on water."}},
    {11, "nymph", {"Топяная нимфа", "Fen nymph"}, {"Летает. Её песня страшнее трясины.", "A flyer whose song is worse than the mire."}},
    {12, "tusker", {"Матёрый вепрь", "Old tusker"}, {"Клыки длиной в меч.", "Tusks as long as a sword."}},
    {13, "mosstroll", {"Замшелый тролль", "Moss troll"}, {"Раны затягиваются у него на глазах.", "His wounds close before your eyes."}},
    {14, "mirewyrm", {"Трясинный змей", "Mire wyrm"}, {"Летает. Болото кипит там, где он дышит.", "A flyer that makes the marsh boil where it breathes."}},
    {15, "bonewarrior", {"Костяной воин", "Bone warrior"}, {"Скелет в доспехе павшего рыцаря.", "A skeleton in a fallen knight's armour."}},
    {16, "gravearcher", {"Могильный стрелок", "Grave archer"}, {"Стрелок. Его стрелы холодны, как земля.", "A shooter whose arrows are as cold as the earth."}},
    {17, "banshee", {"Плакальщица", "Banshee"}, {"Летает. Её плач лишает мужества.", "A flyer whose wail takes the heart out of men."}},
    {18, "obsidiangargoyle", {"Обсидиановая горгулья", "Obsidian gargoyle"}, {"Летает. Камень её крепче стали.", "A flyer whose stone is harder than steel."}},
    {19, "necromancer", {"Некромант", "Necromancer"}, {"Стрелок. Поднимает то, что другие хоронят.", "A shooter who raises what others bury."}},
    {20, "deathknight", {"Рыцарь смерти", "Death knight"}, {"Курганный всадник в чёрной броне.", "A barrow rider in black armour."}},
    {21, "bonedragon", {"Костяной дракон", "Bone dragon"}, {"Летает. Одни кости, и все они голодны.", "A flyer that is all bones, and all of them hungry."}},
};

// Indexed by hero type minus one, with the name first and the description second. The array has a
// fixed size, so a row too many does not compile. The order must also suit AddHero, which gives
// each pair of neighbouring types one homeland.
const std::pair<Bilingual, Bilingual> HERO_TEXTS[HERO_TYPES] = {
    {{"Воевода", "Warlord"}, {"Полагается на сталь и выучку своих войск.", "Trusts in steel and in the drill of his troops."}},
    {{"Волшебница", "Enchantress"}, {"Решает битву одним заклинанием.", "Decides a battle with a single spell."}},
    {{"Вожак", "Chieftain"}, {"Нападает первым и не считает врагов.", "Strikes first and never counts the foe."}},
    {{"Ведун", "Fen seer"}, {"Говорит с водой, землёй и зверем.", "Speaks with water, earth and beast."}},
    {{"Курганный князь", "Barrow king"}, {"Ведёт войско, которое не отступает.", "Leads a host that never retreats."}},
    {{"Жница", "Reaper"}, {"Черпает силу в каждой павшей душе.", "Draws strength from every fallen soul."}},
};
// clang-format on

QString BackgroundOf(int race) { return QString("units/fone/%1.png").arg(race); }

// Builds the unit's XML record from its row and from values derived from the id. Picture paths
// given to Output have no "pics/" prefix, but the record needs it, so it is added to the
// background here.
QString Descriptor(const Unit& unit) {
  // QVariant lets numbers and strings share one table. Several values are derived: a unit with a
  // missile has 12 shots and others none, healing is 20 per level, and leadership is a fifth of
  // the gold, 11 for the spearman's 55.
  const std::pair<const char*, QVariant> attributes[] = {
      {"ID", unit.id},
      {"MID", MAP_OBJECT_BASE + unit.id},
      {"CODE", unit.code},
      {"RID", unit.Race()},
      {"LEVEL", unit.Level()},
      {"SUBLEVEL", unit.IsUpgrade() ? 2 : 1},
      {"FONE", "pics/" + BackgroundOf(unit.Race())},
      {"ATT", unit.attack},
      {"DEF", unit.defense},
      {"MIND", unit.minDamage},
      {"MAXD", unit.maxDamage},
      {"HP", unit.health},
      {"SPEED", unit.speed},
      {"SHOTS", unit.missile ? 12 : 0},
      {"HEAL", unit.Level() * 20},
      {"LEAD", unit.gold / 5},
      {"HIRE", "1.01"},
      {"CBALIEN", "1.5"},
      {"CCALIEN", "1.005"},
      {"MINM", -3},
      {"MAXM", 3},
      {"MINL", -3},
      {"MAXL", 3},
  };
  // The tag stays open while attributes are appended; the ">" that closes it comes with the price,
  // so new attributes belong before that line.
  QString xml = "<UNIT";
  for (const auto& [name, value] : attributes) xml += QString(" %1=\"%2\"").arg(name, value.toString());
  xml += QString(R"(><PRICE><ITEM ID="31" COUNT="%1"/>)").arg(unit.gold);
  // The top level of each race costs two of item 37 besides the gold. This covers ids 7, 14 and 21
  // and, since Level() goes by the base id, their upgrades 28, 35 and 42.
  if (unit.Level() == LEVELS) xml += R"(<ITEM ID="37" COUNT="2"/>)";
  return xml + "</PRICE></UNIT>";
}

// Ties a unit's actions to sound files. Steps, blows, shots and parries are common to all units;
// being hit and dying follow the voice. The model name is the unit's code, the same one AddUnit
// uses for the model's path.
QString SoundRecord(const Unit& unit) {
  const std::pair<QString, QString> actions[] = {
      {"MOVE", "steps"},
      {"ATTACK", "blow"},
      {"SHOT", "shot"},
      {"DEFEND", "parry"},
      {"HIT", unit.voice + QString("_hit")},
      {"DIE", unit.voice + QString("_die")},
  };
  QString xml = QString("<MODELS><MODEL NAME=\"%1\">").arg(unit.code);
  for (const auto& [action, file] : actions) {
    // Walking is the one action marked to repeat, and steps.wav is timed to join up with itself.
    xml += QString(R"(<ACTION NAME="%1"><SOUND FILE="sounds/units/%2.wav" REPEAT="%3"/></ACTION>)")
               .arg(action, file, action == "MOVE" ? "1" : "0");
  }
  return xml + "</MODEL></MODELS>";
}

void MakeSounds(Output& out) {
  const auto step = [](double start) { return Note{start, 0.2, 110, 60, 0.7, 0.25}; };
  // The last note is silent and sets the length of the loop. The second step ends at 0.45, and the
  // silence carries the sound on to 0.5, so on repeating the next step again comes 0.25 after the
  // last. Without it the gait would limp.
  out.Sound("sounds/units/steps.wav", {step(0), step(0.25), {.start = 0.45, .length = 0.05, .volume = 0}});
  out.Sound("sounds/units/blow.wav", {{0, 0.22, 300, 1400, 1, 0.3}, {0.17, 0.2, 140, 60, 0.4, 0.6}});
  out.Sound("sounds/units/shot.wav", {{0, 0.14, 220, 170, 0.1, 0.5}, {0.03, 0.3, 2200, 700, 1, 0.2}});
  out.Sound("sounds/units/parry.wav", {{0, 0.35, 1250, 0, 0.15, 0.3}, {0, 0.25, 1930, 0, 0.1, 0.2}});
  // Name, base pitch and share of noise. The names must match the voice column of UNITS.
  const std::tuple<QString, double, double> voices[] = {
      {"man", 190, 0.25}, {"beast", 105, 0.45}, {"spirit", 520, 0.5}, {"machine", 80, 0.85}};
  for (const auto& [voice, pitch, noise] : voices) {
    // The pitch slides down round the base value: for a man, from 190 * 1.2 = 228 to 190 * 0.8 =
    // 152.
    out.Sound("sounds/units/" + voice + "_hit.wav", {{0, 0.2, pitch * 1.2, pitch * 0.8, noise}});
    // A longer and deeper fall than the hit. The low second note begins at 0.45 and lasts 0.25, so
    // it ends together with the cry at 0.7.
    out.Sound("sounds/units/" + voice + "_die.wav",
              {{0, 0.7, pitch * 1.3, pitch * 0.5, noise}, {0.45, 0.25, 80, 45, 0.6}});
  }
}

// `launch` is where a level shot starts, from the shooter's feet.
void AddMissile(Output& out, const QString& name, QPoint launch, int arc, Rgb blast, const Model::Draw& draw) {
  Model model({40, 40}, {20, 20});
  // The missile looks the same at rest as in flight, so STAY borrows the frames of MOVE. An arc of
  // 0 is used for missiles that fly straight.
  model.Set("MOVESPEED", 26).Set("PARABOLA", arc).Loop("MOVE", 3, 60, draw).Reuse("STAY", "MOVE");
  // Y grows downwards, so shooting up starts higher. The arrow's level height of -49 becomes -61
  // for UP and -37 for DWN.
  for (const auto& [angle, rise] : {std::pair{"UP", -12}, {"STR", 0}, {"DWN", 12}}) {
    model.Add(QString(R"(<SHOOT NAME="%1" X="%2" Y="%3"/>)").arg(angle).arg(launch.x()).arg(launch.y() + rise));
  }
  // Zero means that the missile leaves no burst, as with the arrow, so pure black cannot serve as
  // a blast colour. The effect refers to the burst by path, and both lines must build the same
  // name.
  if (blast) {
    model.Add(QString(R"(<EFFECT FILE="pics/units/missiles/%1_hit.xml"/>)").arg(name));
    out.Model("units/missiles/" + name + "_hit", Burst(blast, 26));
  }
  out.Model("units/missiles/" + name, model);
}

void MakeMissiles(Output& out) {
  // The arrow points right along the x axis and ignores the time, so its frames are all alike.
  AddMissile(out, "arrow", {26, -49}, 0, 0, [](Canvas& canvas, double) {
    canvas.Limb({-15, 0}, {11, 0}, 1.8, 1.8, PARCHMENT).Poly({{10, -2.6}, {17, 0}, {10, 2.6}}, STEEL);
    canvas.Poly({{-17, -3}, {-10, 0}, {-17, 3}, {-15, 0}}, BLOOD);
  });
  AddMissile(out, "stone", {8, -52}, 90, 0xA89878, [](Canvas& canvas, double time) {
    // The turn grows with time to a full 360 degrees at 1, where the rock is back at its starting
    // angle. The result is kept in a local so that the turn is in force while the rock is drawn.
    const auto frame = canvas.At({}, time * 360);
    DrawRock(canvas, {0, 4}, 14);
  });
  for (const auto& [name, color] : {std::pair<QString, Rgb>{"spark", SKY}, {"hex", LEAF}}) {
    // The capture copies the colour, so the drawing function has its own value and does not refer
    // to the loop's pair.
    AddMissile(out, name, {36, -66}, 0, color, [color = color](Canvas& canvas, double time) {
      // The trail is drawn from its far end forward, so the bright head lies on top. Puff 3 sits
      // at x = -12 with size 6 and strength 0.4, puff 0 at x = 6 with size 12 and strength 1.
      for (int puff = 3; puff >= 0; --puff) canvas.Glow({6.0 - puff * 6, 0}, 12 - puff * 2, color, 1 - puff * 0.2);
      canvas.Fill(Star({6, 0}, 6 + time * 4, 2.5, 4), Color(WHITE));
    });
  }
}

// Produces everything the catalogue holds on one unit: model, two icons, two records and the text.
// Base units, machines and upgrades all pass through here, so the row must be complete before the
// call.
void AddUnit(Output& out, const Unit& unit) {
  // The figure is looked up by the unit's own id, not its base id, so an upgrade can look
  // different from its base unit.
  const Figure figure = UnitFigure(unit.id);
  Model model = StackModel(figure, unit.missile);
  // The path must agree with the one under which AddMissile writes the model. Units without a
  // missile get no such element.
  if (unit.missile) model.Add(QString(R"(<MISSILE FILE="pics/units/missiles/%1.xml"/>)").arg(unit.missile));
  out.Model(QString("units/") + unit.code, model);
  out.Picture(QString("units/ico/%1.jpg").arg(unit.id), CloseUp({58, 64}, figure, Homeland(unit.Race())));
  // The tiny icon uses a copy with a smaller face height, which leaves the figure behind the model
  // and the larger icon as it was.
  Figure closer = figure;
  closer.faceHeight *= 0.85;
  out.Picture(QString("units/ico/tiny/%1.gif").arg(unit.id), CloseUp({32, 32}, closer, Homeland(unit.Race())));
  out.Records("units", Descriptor(unit));
  out.Records("sounds", SoundRecord(unit));
  out.Text("unit", unit.id, unit.name, unit.text);
}

// Makes a full unit from an upgrade row by copying the base unit and then replacing or raising its
// fields. Whatever is not touched below, such as speed, voice, missile and minimum damage, stays
// as it was.
Unit Upgraded(const Upgrade& upgrade) {
  // The lookup is by position, so the first 21 rows of UNITS must stay in id order without gaps.
  // Machines come after them for that reason.
  Unit unit = UNITS[upgrade.base - 1];
  unit.id += LEVELS * RACES;
  unit.code = upgrade.code;
  // The fixed 1 makes sure that even weak units gain something, because the fifth is rounded down:
  // attack 4 becomes 4 + 1 + 0 = 5, and 16 becomes 16 + 1 + 3 = 20.
  unit.attack += 1 + unit.attack / 5;
  unit.defense += 1 + unit.defense / 5;
  unit.maxDamage += 1 + unit.maxDamage / 5;
  // A quarter more, rounded down: the spearman's 11 becomes 13. There is no fixed part here, so a
  // health below 4 would not grow.
  unit.health += unit.health / 4;
  // Two fifths dearer, 55 to 77. Multiplying comes first, since 2 / 5 on its own is 0 in integers.
  unit.gold += unit.gold * 2 / 5;
  unit.name = upgrade.name;
  unit.text = upgrade.text;
  return unit;
}

// Types count from 1, both in the file names and in the text entries, so the table is read at type
// - 1.
void AddHero(Output& out, int type) {
  Person look = HeroLook(type);
  // Two hero types share each homeland: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3.
  const Scenery home = Homeland((type + 1) / 2);
  out.Picture(QString("units/heroes/p/%1_b.png").arg(type), Portrait({58, 64}, look, home));
  out.Picture(QString("units/heroes/p/%1_s.png").arg(type), Portrait({48, 32}, look, home));
  // Set after the portraits are drawn, so that the enlargement affects the model and not the
  // pictures.
  look.scale = 1.15;
  out.Model(QString("units/heroes/%1_b").arg(type), HeroModel(FigureOf(look)));
  out.Text("hero", type, HERO_TEXTS[type - 1].first, HERO_TEXTS[type - 1].second);
}

void Draw(Output& out) {
  // The count starts at 0 and includes RACES, because machines have race 0 and their records name
  // that background too.
  for (int race = 0; race <= RACES; ++race)
    out.Picture(BackgroundOf(race), Landscape({100, 130}, Homeland(race), 0.62, race));
  for (const Unit& unit : UNITS) AddUnit(out, unit);
  // Upgrades take ids 22 to 42, between the base units and the machines, so they overwrite no icon
  // or text of either.
  for (const Upgrade& upgrade : UPGRADES) AddUnit(out, Upgraded(upgrade));
  for (int type = 1; type <= HERO_TYPES; ++type) AddHero(out, type);
  // Units refer to missiles and sounds by path alone, which is why these can be made after them.
  MakeMissiles(out);
  MakeSounds(out);
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
