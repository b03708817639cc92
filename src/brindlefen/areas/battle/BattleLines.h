#pragma once

#include "brindlefen/areas/battle/cBattleScene.h"
#include "brindlefen/pLocalization/Translate.h"

// The lines of the battle log.
namespace battle {

// A name that a line shows: the catalogue's name of that type for the id, or without a type the text that the server
// sent. It is looked up when the line is made.
struct Name {
  const char* type = nullptr;
  Value id;
};

// Somebody whom a line names. It fills two places of a template: its colour, then its name.
struct Actor {
  Markup color;
  Name name;
};

// One that casts fills three: the word for its kind comes first.
struct Caster {
  CasterType type;
  Actor actor;
};

// These throw when the battle has no such record.
Actor StackOf(const cBattleScene& scene, const Value& id);
Actor HeroOf(const cBattleScene& scene, const Value& place);
Actor ObjectOf(const cBattleScene& scene, const Value& id);
Caster CasterOf(const cBattleScene& scene, CasterType type, const Value& id);
// A stack that has no record yet, from its entry on the wire.
Actor Newcomer(const Value& entry);

// The readings of a payload's caster type, which differ from action to action.
CasterType HeroUnlessSaid(const Value& type);
CasterType StackUnlessSaid(const Value& type);
CasterType AnyCaster(const Value& type);

// A line in the making. Values from the server are escaped; markup is taken as it stands. Its templates are translated
// and filled, and its names looked up, when the log first shows or copies it, so that a burst of lines costs what the
// log shows of it.
class Line {
 public:
  template <class... Values>
  explicit Line(const char* text, const Values&... values) {
    parts_.reserve((0 + ... + PlacesOf<Values>()));
    (Add(values), ...);
    Append(text);
  }

  // A line whose maker has filled its template and escaped its values.
  static Line Made(const Markup& html);

  // Appends the suffix when the count is above 0.
  Line& With(const char* suffix, const Value& count, bool isGrouped = false) &;
  Line&& With(const char* suffix, const Value& count, bool isGrouped = false) && {
    return std::move(With(suffix, count, isGrouped));
  }
  // Hands the line to the battle log, which makes its text when it first shows or copies it. A line that is made
  // only to be written gives its pieces away.
  void Write(const cBattleScene& scene, const Markup& prefix = "&#x2022; ") const&;
  void Write(const cBattleScene& scene, const Markup& prefix = "&#x2022; ") &&;
  // Hands the log `count` lines at once, line i made by lineOf(i) only when the log first shows or copies it: for a
  // burst of lines, whose makers must read nothing of the battle then, since it may have changed or ended.
  template <class LineOf>
  static void WriteEach(const cBattleScene& scene, int count, LineOf lineOf) {
    WriteLines(scene, count, Unowned([lineOf = std::move(lineOf)](int index) {
                 const Line line = lineOf(index);
                 return Joined("&#x2022; " + line.made_, line.pieces_);
               }));
  }

 private:
  Line() = default;

  // What fills one place of a template, and how it is made into its text.
  struct Part {
    enum Kind { MARKUP, PLAIN, NAME, WORD } kind;
    Markup markup;
    Value value;                 // the plain text, or the id of a name
    const char* text = nullptr;  // the type of a name, or the word to translate
    Markup Made() const;
  };
  // A template with its values.
  struct Piece {
    const char* text;
    std::vector<Part> parts;
  };

  template <class T>
  static constexpr int PlacesOf() {
    if constexpr (std::is_same_v<T, Caster>) return 3;
    if constexpr (std::is_same_v<T, Actor>) return 2;
    return 1;
  }
  void Add(const Value& value);
  void Add(const Markup& html) { parts_.push_back({.kind = Part::MARKUP, .markup = html}); }
  // A text is either markup or a value: the caller says which.
  void Add(const QString& html) = delete;
  void Add(const Name& name);
  void Add(const Actor& actor);
  void Add(const Caster& caster);
  void AddWord(const char* word) { parts_.push_back({.kind = Part::WORD, .text = word}); }
  void Append(const char* text);
  static Markup Joined(const Markup& prefix, const std::vector<Piece>& pieces);
  static void Write(const cBattleScene& scene, Markup start, std::vector<Piece> pieces);
  static void WriteLines(const cBattleScene& scene, int count, Function<Markup(int)> makeHtml);

  Markup made_;  // what a maker filled in already, before the pieces
  std::vector<Part> parts_;
  std::vector<Piece> pieces_;
};

template <class... Values>
void Log(const cBattleScene& scene, const char* text, const Values&... values) {
  Line(text, values...).Write(scene);
}

Name SpellName(const Value& id);
// The lines of a spell's result rows, and that of the astrologers' forecast.
std::vector<Line> MagicDamageLines(const cBattleScene& scene, const Caster& caster, const Value& spell,
                                   const Value& rows);
Line ResistLine(const Actor& stack, const Value& spell, const Caster& caster, const char* stackWord);
Line AstrologersLine(const Value& forecast);

namespace line {

constexpr auto PARTY_START = "<FONT COLOR='#FFE794'>Битва #%0 стартовала</FONT>";
constexpr auto CHANGE_ROUND = "Начинается раунд #<FONT COLOR='#FFE794'>%0</FONT>";
constexpr auto PARTY_FINISH = "<FONT COLOR='#FFE794'>Битва #%0 закончилась</FONT>";
constexpr auto DRAW = "Битва слишком затянулась: объявляется <FONT COLOR='#FF0000'>НИЧЬЯ</FONT>.";
constexpr auto PLAYERS_SPEED_UP =
    "Битва слишком затянулась: скорость всех войск <FONT COLOR='#FF0000'>УВЕЛИЧИЛАСЬ НА 1</FONT>.";
constexpr auto AI_SPEED_UP = "Монстры устали ждать, пока Вы их убьете и... <FONT COLOR='#FF0000'>УСКОРИЛИСЬ</FONT>!";
constexpr auto HERO_TURN_TIMER_DOWN =
    "Время на ход для героя <FONT COLOR='#%0'>%1</FONT> уменьшено до <FONT COLOR='#FF0000'>%2</FONT>";
constexpr auto PASS = "Герой <FONT COLOR='#%0'>%1</FONT> <FONT COLOR='#FF0000'>пропускает ход</FONT>";
constexpr auto DEFEATED = "Герой <FONT COLOR='#%0'>%1</FONT> повержен...";
constexpr auto QUIT =
    "Герой <FONT COLOR='#%0'>%1</FONT> <FONT COLOR='#FF0000'>покинул поле боя</FONT>. Но его войска решили продолжить "
    "сражение!";
constexpr auto ASTROLOGERS = "На время этой битвы Астрологи объявляли час %0: %1 %2 %3.";
constexpr auto MOVE = "<FONT COLOR='#%0'>%1</FONT> перемещаются в клетку %2 : %3.";
constexpr auto PUSH = "<FONT COLOR='#%0'>%1</FONT> сдвинуты в клетку %2 : %3.";
constexpr auto WAIT = "<FONT COLOR='#%0'>%1</FONT> ожидают лучшего момента для хода.";
constexpr auto DEFEND = "<FONT COLOR='#%0'>%1</FONT> занимают оборону. Защита увеличилась на %2%.";
constexpr auto GOOD_MORALE = "Из-за высокой морали <FONT COLOR='#%0'>%1</FONT> получают добавочный ход.";
constexpr auto BAD_MORALE = "Из-за плохой морали <FONT COLOR='#%0'>%1</FONT> пропускают ход.";
constexpr auto FEAR = "Из-за УЖАСА <FONT COLOR='#%0'>%1</FONT> пропускают ход.";
constexpr auto GOOD_LUCK = "<FONT COLOR='#%0'>%1</FONT> удачливы - их урон увеличился!";
constexpr auto BAD_LUCK = "<FONT COLOR='#%0'>%1</FONT> потеряли удачу и атакуют слабо...";
constexpr auto FIRST_STRIKE = "<FONT COLOR='#%0'>%1</FONT> бьют первыми!";
constexpr auto FREE_WILL = "<FONT COLOR='#%0'>%1</FONT> демонстрируют <FONT COLOR='#FF0000'>своенравие</FONT>...";
constexpr auto COUNT_UP =
    "<FONT COLOR='#%0'>%1</FONT> увеличивают своё количество на <FONT COLOR='#FFE794'>%2</FONT> штук";
constexpr auto ONE_MORE_ATTACK =
    "<FONT COLOR='#%0'>%1</FONT> дарует дополнительную атаку для <FONT COLOR='#%2'>%3</FONT>.";
constexpr auto RESTORE_HP =
    "<FONT COLOR='#%0'>%1</FONT> залечивают раны и восстанавливают <FONT COLOR='#FFE794'>%2</FONT> здоровья.";
constexpr auto DRAIN = "<FONT COLOR='#%0'>%1</FONT> восстанавливают <FONT COLOR='#FFE794'>%2</FONT> здоровья";
constexpr auto SMART = "<FONT COLOR='#%0'>%1</FONT> блестят интеллектом.";
constexpr auto LAST_STAND = "<FONT COLOR='#%0'>%1</FONT> выживают с 1 НР благодаря свойству 'Последний выживший'.";
constexpr auto PASS_TURN_BY_SPELL = "<FONT COLOR='#%0'>%1</FONT> пропускают ход из-за заклинания '%2'.";
constexpr auto BREAK_MOVE = "<FONT COLOR='#%0'>%1</FONT> останавливаются из-за заклинания '%2'.";
constexpr auto MAGICAL_EVASION =
    "<FONT COLOR='#%0'>%1</FONT> уклоняются от заклинания '%2' и получают <FONT COLOR='#FFE794'>%3</FONT> урона вместо "
    "<FONT COLOR='#FFE794'>%4</FONT>";
constexpr auto PHYSICAL_EVASION =
    "<FONT COLOR='#%0'>%1</FONT> уклоняются и получают <FONT COLOR='#FFE794'>%2</FONT> урона вместо <FONT "
    "COLOR='#FFE794'>%3</FONT>";
constexpr auto UPDATE_UNIT_INFO = "%0 у <FONT COLOR='#%1'>%2</FONT> теперь %3.";
constexpr auto PANIC = "<FONT COLOR='#%0'>%1</FONT> в панике спасаются бегством";
constexpr auto DRAIN_MANA =
    "<FONT COLOR='#%0'>%1</FONT> крадут <FONT COLOR='#FFE794'>%2</FONT> маны у героя <FONT COLOR='#%3'>%4</FONT>";
constexpr auto MAGICAL_CHANNEL =
    "<FONT COLOR='#%0'>%1</FONT> передают <FONT COLOR='#FFE794'>%2</FONT> маны герою <FONT COLOR='#%3'>%4</FONT>";
constexpr auto ATTACK =
    "<FONT COLOR='#%0'>%1</FONT> наносят <FONT COLOR='#FFE794'>%2</FONT> урона по <FONT COLOR='#%3'>%4</FONT>";
constexpr auto PROTECTOR_PROTECT =
    "<FONT COLOR='#%0'>%1</FONT> <FONT COLOR='#FF0000'>перехватывают атаку</FONT> <FONT COLOR='#%2'>%3</FONT> на <FONT "
    "COLOR='#%4'>%5</FONT>";
constexpr auto RESURRECTION =
    "%0 <FONT COLOR='#%1'>%2</FONT> восстанавливает у <FONT COLOR='#%3'>%4</FONT> <FONT COLOR='#FFE794'>%5</FONT> "
    "здоровья заклинанием '%6'";
constexpr auto SUMMON =
    "%0 <FONT COLOR='#%1'>%2</FONT> призывает <FONT COLOR='#FFE794'>%3</FONT> <FONT COLOR='#%4'>%5</FONT>";
constexpr auto ADD_PROTECTOR =
    "%0 <FONT COLOR='#%1'>%2</FONT> призывает Защитника для войска <FONT COLOR='#%3'>%4</FONT>";
constexpr auto CLONE = "%0 <FONT COLOR='#%1'>%2</FONT> клонирует войско: <FONT COLOR='#%3'>%4</FONT>";
constexpr auto TELEPORT = "%0 <FONT COLOR='#%1'>%2</FONT> телепортировал <FONT COLOR='#%3'>%4</FONT> на клетку %5:%6";
constexpr auto RESIST = "<FONT COLOR='#%0'>%1</FONT> отражают заклинание '%2' %3 <FONT COLOR='#%4'>%5</FONT>";
constexpr auto MAGIC_MIRROR = "<FONT COLOR='#%0'>%1</FONT> отражают заклинание '%2' на <FONT COLOR='#%3'>%4</FONT>";
constexpr auto ADD_LONG_EFFECT =
    "%0 <FONT COLOR='#%1'>%2</FONT> колдует заклинание '%3' на <FONT COLOR='#%4'>%5</FONT>";
constexpr auto REMOVE_LONG_EFFECT_BY_HERO =
    "Герой <FONT COLOR='#%0'>%1</FONT> снимает эффект '%2' с <FONT COLOR='#%3'>%4</FONT> заклинанием '%5'";
constexpr auto REMOVE_LONG_EFFECT = "Cнят эффект '%0' с <FONT COLOR='#%1'>%2</FONT> заклинанием '%3'";
constexpr auto CAST_REMOVE_OBJECTS_SPELL = "%0 <FONT COLOR='#%1'>%2</FONT> накладывает заклинание '%3' на клетку %4:%5";
constexpr auto CAST_SOLID_SPELL = "%0 <FONT COLOR='#%1'>%2</FONT> произносит заклинание '%3'";
constexpr auto UNIT_REPLACE = "<FONT COLOR='#%0'>%1</FONT> превращаются в <FONT COLOR='#%2'>%3</FONT>";
constexpr auto AUTO_SUMMON = "На поле боя появляются <FONT COLOR='#%1'>%2</FONT> x %0";
constexpr auto REBORN =
    "<FONT COLOR='#%0'>%1</FONT> возрождаются после смерти. Воскресло: <FONT COLOR='#FFE794'>%2</FONT>";
constexpr auto REBORN_AS_ANOTHER =
    "<FONT COLOR='#%0'>%1</FONT> возрождаются после смерти <FONT COLOR='#%4'>%3</FONT>. Воскресло: <FONT "
    "COLOR='#FFE794'>%2</FONT>";
constexpr auto HEAL_BY_TENT =
    "<FONT COLOR='#%0'>%1</FONT> восстанавливает у <FONT COLOR='#%2'>%3</FONT> здоровья: <FONT "
    "COLOR='#FFE794'>%4</FONT>";
constexpr auto OBJECT_DAMAGE =
    "%0 <FONT COLOR='#%1'>%2</FONT> наносит <FONT COLOR='#FFE794'>%3</FONT> урона по <FONT COLOR='#%4'>%5</FONT>";
constexpr auto MAGIC_DAMAGE =
    "%0 <FONT COLOR='#%1'>%2</FONT> наносит <FONT COLOR='#FFE794'>%3</FONT> урона по <FONT COLOR='#%4'>%5</FONT> "
    "заклинанием '%6'";

// Suffixes.
constexpr auto KILLED = ". Погибло: <FONT COLOR='#FFE794'>%0</FONT>";
constexpr auto RAISED = ". Воскресло: <FONT COLOR='#FFE794'>%0</FONT>";
constexpr auto DURATION = ". Длительность: <FONT COLOR='#FFE794'>%0</FONT>";
constexpr auto DESTROYED = ". Цель разрушена";

}  // namespace line
}  // namespace battle
