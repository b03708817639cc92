// The demonstration battle and its hints.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tools/content/Area.h"

namespace {

using content::Bilingual;
using content::Output;

// Writes a complete sample battle as XML whose elements hold JSON records, and a file of hints for
// each of two languages. Battlefield gives the grid and its obstacles, while Sides builds two
// users from Hero and Army. Army turns the stack tables into units, with StackParams supplying the
// detailed values. Element and Record are the wrappers that the rest is built from. Unit ids run
// on from one army to the other, so the order and size of the tables decide them.
constexpr int ROWS = 11, COLS = 15;
// The player may place stacks in columns 0 to 2. The defenders start in columns 0 and 1, inside
// that zone.
constexpr int PLACEMENT_COLS = 3;

// Powers of two, so that traits can be joined with | and tested with &.
enum Trait { SHOOTS = 1, FLIES = 2, WIDE = 4, JOUSTS = 8 };

// The unit is the kind of creature and not an id within the battle; Army hands out the ids.
struct Stack {
  int unit, count, row, col;
  int attack, defense, minDamage, maxDamage, health, speed;
  int traits = 0;
};

// The position in this list gives a stack its slot and its id, so reordering the rows renumbers
// the units.
const std::vector<Stack> DEFENDERS = {
    {2, 34, 1, 0, 6, 3, 2, 4, 9, 4, SHOOTS},
    {4, 9, 3, 1, 10, 13, 6, 8, 38, 5},
    {6, 4, 5, 1, 16, 15, 14, 24, 95, 7, WIDE | JOUSTS},
    {3, 11, 7, 1, 8, 7, 3, 7, 27, 6, WIDE | FLIES},
    {1, 40, 9, 1, 4, 5, 1, 3, 11, 4},
};

const std::vector<Stack> RAIDERS = {
    {10, 14, 1, 14, 8, 5, 3, 5, 18, 4, SHOOTS}, {9, 22, 3, 13, 7, 4, 2, 5, 13, 6, WIDE},
    {13, 3, 5, 14, 16, 13, 16, 26, 115, 5},     {11, 8, 7, 14, 11, 8, 5, 9, 24, 6, FLIES},
    {8, 55, 9, 14, 4, 2, 1, 2, 6, 5},
};

struct Obstacle {
  int type, row, col, width;
  bool isTall = false;
};

// Types and widths repeat the ids and widths of the obstacles in Battlefield.cpp: type 2 is the
// boulders and type 5 the pond, both two cells wide. Columns 5 to 10 keep clear of both armies'
// starting cells.
constexpr Obstacle OBSTACLES[] = {
    {2, 4, 6, 2}, {1, 5, 7, 1}, {3, 1, 8, 1, true}, {5, 8, 5, 2}, {4, 9, 10, 1, true},
};

struct Hint {
  const char* group;
  // Fills both the queue and the modal attribute of the page.
  bool holdsPlayback;
  Bilingual title;
  Bilingual text;
};

// clang-format off
const Hint HINTS[] = {
    {"a17", false, {"Расстановка", "Placement"},
     {"На деревню идут разбойники с топей. Выберите свой отряд и щёлкните по затенённой клетке, чтобы поставить его туда. Когда всё готово, начните битву кнопкой внизу.",
      "Raiders from the fen are marching on the village. Pick one of your stacks and click a shaded cell to put it there. When all is set, start the battle with the button below."}},
    {"simple_unit", true, {"Ваш ход", "Your turn"},
     {"Ходит отряд в жёлтом контуре. Затенены клетки, до которых он дойдёт. Можно также подождать или уйти в защиту.",
      "The stack with the yellow outline is to act. The cells that it can reach are shaded. It may also wait, or defend."}},
    {"about_queue", true, {"Очередь ходов", "The order of turns"},
     {"Лента под полем показывает, кто за кем ходит. Быстрые отряды идут первыми.",
      "The strip below the field shows who acts after whom. Fast stacks go first."}},
    {"archer", true, {"Стрелки", "Shooters"},
     {"Щёлкните по врагу, чтобы выстрелить. Издалека урон вдвое меньше, а враг на соседней клетке мешает стрелять.",
      "Click an enemy to shoot. From afar the damage is halved, and an enemy in the next cell prevents shooting."}},
    {"flying", true, {"Полёт", "Flight"},
     {"Летающим не мешают ни камни, ни чужие отряды.", "Neither rocks nor other stacks stand in a flyer's way."}},
    {"can_mele_attack", true, {"Ближний бой", "Melee"},
     {"Враг близко! Наведите на него курсор: меч покажет, с какой стороны будет удар. Раз в раунд враг отвечает.",
      "An enemy is within reach! Point at it, and the sword shows from which side the blow will come. It strikes back once a round."}},
    {"about_spellbook", true, {"Магия", "Magic"},
     {"Раз в раунд герой может колдовать. Щёлкните по нему, выберите заклинание, а затем свой отряд.",
      "Once a round your hero may cast a spell. Click the hero, choose the spell, and then one of your stacks."}},
    {"cast_unit", true, {"Чары", "Enchantments"},
     {"Чары держатся два раунда и не отнимают ход. Правая кнопка мыши покажет, что действует на отряд.",
      "A spell lasts two rounds and does not cost the turn. A right click shows what affects a stack."}},
    {"morale", true, {"Боевой дух", "Morale"},
     {"Отряд воодушевлён и ходит ещё раз, хотя бьёт вполсилы.", "The stack is in high spirits and acts again, though at half strength."}},
    {"dead_unit", true, {"Потери", "Losses"},
     {"Отряд пал. Побеждает тот, у кого останется хотя бы один.", "A stack has fallen. Whoever has the last one standing wins."}},
};
// clang-format on

QString Element(const char* name, const QString& content) { return QString("<%1>%2</%1>\n").arg(name, content); }

// The JSON goes into the element as plain text without escaping, so values must not contain
// characters such as < or & that XML reserves.
QString Record(const char* name, const QJsonObject& record) {
  return Element(name, QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

// Records carry the keys of the demo's rules and those of the battle module side by side.
QString Battlefield() {
  QString objects;
  // Ids count from 0 in the table's order. They tell obstacles apart, while tid names the kind,
  // which may occur more than once.
  for (int id = 0; const Obstacle& obstacle : OBSTACLES) {
    objects += Record("object", {{"id", id++},
                                 {"tid", obstacle.type},
                                 {"r", obstacle.row},
                                 {"c", obstacle.col},
                                 {"width", obstacle.width},
                                 {"height", 1},
                                 {"map", QString(obstacle.width, '0')},
                                 {"type", obstacle.isTall ? 7 : 0},
                                 {"s", "STAY"}});
  }
  const QJsonObject params{
      {"id", 1}, {"t", 2}, {"bt", 0}, {"w", COLS}, {"h", ROWS}, {"field_width", COLS}, {"field_height", ROWS}};
  return Element("battlefield", Record("params", params) + Element("objects", objects));
}

QJsonObject StackParams(const Stack& stack, int slot, int morale) {
  // Flags are written as the strings "t" and "f", not as JSON booleans.
  const auto flag = [&](Trait trait) { return stack.traits & trait ? "t" : "f"; };
  // Values that do not depend on the stack are the same for both armies. The fight value is health
  // times greatest damage: 9 * 4 = 36 for the first defenders. Shooters get 12 shots and others 0.
  return {{"s", slot},
          {"tid", stack.unit},
          {"c", stack.count},
          {"hp", stack.health},
          {"exp", stack.health},
          {"attack", stack.attack},
          {"defense", stack.defense},
          {"min_dmg", stack.minDamage},
          {"max_dmg", stack.maxDamage},
          {"speed", stack.speed},
          {"morale", morale},
          {"luck", 0},
          {"shots", stack.traits & SHOOTS ? 12 : 0},
          {"range", 8},
          {"fly", flag(FLIES)},
          {"wide", flag(WIDE)},
          {"num_att", 1},
          {"num_ratt", 1},
          {"num_catt", 1},
          {"fight_value", stack.health * stack.maxDamage},
          {"immune", QJsonArray()},
          {"min_spell_level", 0},
          {"by_w", 0},
          {"by_a", 0},
          {"by_e", 0},
          {"by_f", 0}};
}

QString Army(const std::vector<Stack>& stacks, int place, int firstId, int morale) {
  QString xml;
  for (int index = 0; const Stack& stack : stacks) {
    // The slot counts from 1 within the army, whereas the id below counts from firstId across the
    // battle. The third raiders get slot 3 and id 5 + 2 = 7. The index is raised in the record
    // below, so the parameters must be built before it.
    const QJsonObject params = StackParams(stack, index + 1, morale);
    QJsonArray abilities;
    // A stack without this trait still gets an abilities key, with an empty array.
    if (stack.traits & JOUSTS)
      abilities.append(QJsonObject{{"name", "jousting"}, {"params", QJsonObject{{"coeff", 5}}}});
    // The side's number, 0 or 1, serves as owner, ruler and direction. The shots are read back
    // from the parameters, so the two places cannot disagree.
    xml += Record("unit", {{"id", firstId + index++},
                           {"tid", stack.unit},
                           {"owner", place},
                           {"ruler", place},
                           {"dir", place},
                           {"type", 0},
                           {"cnt", stack.count},
                           {"row", stack.row},
                           {"col", stack.col},
                           {"hpl", stack.health},
                           {"shots", params["shots"]},
                           {"state", 0},
                           {"e", QJsonObject()},
                           {"abilities", abilities},
                           {"p", params}});
  }
  return Element("units", xml);
}

// The name doubles as the icon's name. Id and name are the same pair as in the EFFECTS table of
// BattlefieldSpells.cpp, 27 for "bless" and 10 for "stoneskin", and have to change together with
// it.
QString Spell(int id, const char* name, int power) {
  const QJsonObject ownStack{{"type", "myunit"}, {"area", QJsonObject{{"type", "circle"}, {"size", 0}}}};
  return Record("spell", {{"id", id},
                          {"name", name},
                          {"ico", name},
                          {"power", power},
                          {"count", 3},
                          {"mp", 5},
                          {"school_level", 1},
                          {"target", QJsonObject{{"first", ownStack}}}});
}

// Returns two records side by side without a parent, so the caller has to wrap them in a user
// element. The type is written as text for model and avatar but as a number for thid.
QString Hero(int id, int place, const char* name, int type) {
  const QString look = QString::number(type);
  return Record("data",
                {{"id", id}, {"place", place}, {"team", place}, {"name", name}, {"model", look}, {"avatar", look}}) +
         Record("params", {{"level", 3},
                           {"exp", 0},
                           {"mpc", 25},
                           {"mp", 25},
                           {"sp", 2},
                           {"rid", place + 1},
                           {"thid", type},
                           {"attack", 1},
                           {"defense", 1},
                           {"hp", 0},
                           {"speed", 0}});
}

QString Sides() {
  QJsonArray cells;
  // Lists the cells row by row as pairs of row and column, 11 * 3 = 33 in all.
  for (int row = 0; row < ROWS; ++row) {
    for (int col = 0; col < PLACEMENT_COLS; ++col) cells.append(QJsonArray{row, col});
  }
  // The player's side alone gets placement cells and spells, and its stacks have morale 2 against
  // the computer's 0.
  const QString player = Hero(1, 0, "Aldric", 1) + Record("tmap", {{"m", cells}}) +
                         Element("spells", Spell(27, "bless", 0) + Spell(10, "stoneskin", 4)) +
                         Army(DEFENDERS, 0, 0, 2);
  // Starting at the number of defenders keeps ids unique across the battle: 0 to 4 for the player,
  // 5 to 9 for the raiders.
  const QString computer = Hero(-1, 1, "Grukk", 3) + Army(RAIDERS, 1, static_cast<int>(DEFENDERS.size()), 0);
  return Element("users", Element("user", player) + Element("user", computer));
}

// The pointer to member picks the language, so both files come from one walk over HINTS and have
// the same tips in the same order.
QString Hints(QString Bilingual::*language) {
  QString xml;
  for (const Hint& hint : HINTS) {
    // The flag replaces both %2 marks and is written as 1 or 0. The texts are appended after this
    // substitution, so a percent sign in them would stay as it is.
    xml += QString(R"(<tip id="%1"><page y="40" width="380" queue="%2" modal="%2">)")
               .arg(hint.group)
               .arg(hint.holdsPlayback);
    xml += Element("title", hint.title.*language) + Element("text", hint.text.*language) + "</page></tip>\n";
  }
  return Element("tips", xml);
}

void Draw(Output& out) {
  out.File("xml/demo.xml", Element("demo", Battlefield() + Sides()).toUtf8());
  out.File("locales/ru/demo_tips.xml", Hints(&Bilingual::ru).toUtf8());
  out.File("locales/en/demo_tips.xml", Hints(&Bilingual::en).toUtf8());
}

// Stands below the tables because objects in one file are constructed from top to bottom: the
// vectors and hints are ready before Draw can be reached through this constant.
const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
