/*
 * Turns what happens in a battle into lines of its log and leaves the costly part for later. Ids
 * and wire entries are read into actors and casters at once, while the records are there. A `Line`
 * gathers them as parts, closes each template over its own parts as a piece, and passes the pieces
 * to the log inside a closure. Translating, looking up names and joining wait until the log calls
 * it.
 */
#include "brindlefen/areas/battle/BattleLines.h"

#include <array>

#include "brindlefen/areas/chat/cBattleLog.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/AstrologersHour.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace battle {
namespace {

Markup ColorOf(const Value& place) {
  // Written once for each place, since a burst of lines names the same few again and again.
  static const auto written = [] {
    std::array<Markup, PLACE_COUNT> colors;
    for (int each = 0; each < PLACE_COUNT; ++each)
      colors.at(each) = Markup::Escaped(QString::number(ColorsOfPlace(each).color, 16));
    return colors;
  }();
  // A place outside 0 to PLACE_COUNT - 1, such as -1, takes the colour of place 0, so `at` never
  // throws here.
  const int index = place.Int();
  return written.at(index >= 0 && index < PLACE_COUNT ? index : 0);
}

Markup Word(const char* word) { return *word ? _<cBattleLog>(word) : Markup(); }

// The module's name is made once, since a burst of effects writes a line for each.
Ref<cBattleLog> BattleLog(const cBattleScene& scene) {
  static const QString id = cMessageBar::ID;
  const auto* bar = static_cast<const cMessageBar*>(scene.main.GetModuleById(id));
  return bar ? bar->GetBattleLog() : scene.main.Module<cMessageBar>().GetBattleLog();
}

}  // namespace

Actor StackOf(const cBattleScene& scene, const Value& id) { return Newcomer(scene.units.Record(id)); }

Actor Newcomer(const Value& entry) { return {ColorOf(entry["owner"]), {"unit", entry["tid"]}}; }

Actor HeroOf(const cBattleScene& scene, const Value& place) {
  return {ColorOf(place), {nullptr, scene.heroes.Record(place)["name"]}};
}

Actor ObjectOf(const cBattleScene& scene, const Value& id) {
  const Value object = scene.objects.Record(id);
  // A side of -1 means that the object goes by its team: side -1 and team 1 give the colour of
  // place 1.
  const Value side = object["side"].Int(-1) == -1 ? object["team"] : object["side"];
  return {ColorOf(side), {"bobject", object["type_object"]}};
}

Caster CasterOf(const cBattleScene& scene, CasterType type, const Value& id) {
  if (type == CASTER_TYPE_OBJECT) return {type, {"FFFFFF", ObjectOf(scene, id).name}};
  return {type, type == CASTER_TYPE_HERO ? HeroOf(scene, id) : StackOf(scene, id)};
}

CasterType HeroUnlessSaid(const Value& type) { return type.Int() == 0 ? CASTER_TYPE_HERO : CASTER_TYPE_UNIT; }

// Compares the value itself, not its `Int()`, so a missing type is a stack here but a hero in
// `HeroUnlessSaid`.
CasterType StackUnlessSaid(const Value& type) { return type == 0 ? CASTER_TYPE_HERO : CASTER_TYPE_UNIT; }

CasterType AnyCaster(const Value& type) {
  // Checked before the cast, since the result picks from arrays of three words in `Add` and
  // `ResistLine`.
  if (type.Int() < CASTER_TYPE_HERO || type.Int() > CASTER_TYPE_OBJECT) throw Missing("caster type", type);
  return static_cast<CasterType>(type.Int());
}

// The suffix becomes a piece of its own, so its places count from %0 again: a count of 3 with
// KILLED fills that %0, whatever the main template used.
Line& Line::With(const char* suffix, const Value& count, bool isGrouped) & {
  if (count.Number() <= 0) return *this;
  isGrouped ? Add(Markup::Escaped(Grouped(count))) : Add(count);
  Append(suffix);
  return *this;
}

void Line::Write(const cBattleScene& scene, const Markup& prefix) const& { Write(scene, prefix + made_, pieces_); }

void Line::Write(const cBattleScene& scene, const Markup& prefix) && {
  Write(scene, prefix + made_, std::move(pieces_));
}

void Line::Write(const cBattleScene& scene, Markup start, std::vector<Piece> pieces) {
  const auto log = BattleLog(scene);
  if (!log) return;
  // The closure owns its pieces and holds no reference to the scene, which may be gone when the
  // log calls it.
  log->AddLine(Unowned([start = std::move(start), pieces = std::move(pieces)] { return Joined(start, pieces); }));
}

void Line::WriteLines(const cBattleScene& scene, int count, Function<Markup(int)> makeHtml) {
  if (const auto log = BattleLog(scene)) log->AddLines(count, std::move(makeHtml));
}

Line Line::Made(const Markup& html) {
  Line line;
  line.made_ = html;
  return line;
}

Markup Line::Joined(const Markup& start, const std::vector<Piece>& pieces) {
  Markup html = start;
  for (const Piece& piece : pieces) {
    Vars values;
    values.reserve(piece.parts.size());
    for (const Part& part : piece.parts) values.emplace_back(part.Made());
    html += _<cBattleLog>(piece.text, values);
  }
  return html;
}

Markup Line::Part::Made() const {
  switch (kind) {
    case MARKUP:
      return markup;
    case PLAIN:
      return markup::Plain(value);
    case NAME:
      // A name that the catalogue lacks shows its key, and with it the id as the server sent it.
      return text ? NameOf(text, value) : markup::Plain(value);
    case WORD:
      return Word(text);
  }
  return {};
}

// A record or a list is read now, since it may change before the line is made.
void Line::Add(const Value& value) {
  if (value.IsContainer()) return Add(markup::Plain(value));
  parts_.push_back({.kind = Part::PLAIN, .value = value});
}

void Line::Add(const Name& name) {
  const Part part = {.kind = Part::NAME, .value = name.id, .text = name.type};
  if (name.id.IsContainer()) return Add(part.Made());
  parts_.push_back(part);
}

void Line::Add(const Actor& actor) {
  Add(actor.color);
  Add(actor.name);
}

void Line::Add(const Caster& caster) {
  // Indexed by caster type, so the order must match the enum. The empty word still fills its
  // place, or the colour and name would slip into the wrong ones.
  constexpr const char* KINDS[] = {"Герой", "Войско", ""};
  AddWord(KINDS[caster.type]);
  Add(caster.actor);
}

// Taking the parts out leaves the list empty for the next suffix. Only the pointer to the text is
// kept, so the text must outlive the log's use of it, as a literal does.
void Line::Append(const char* text) { pieces_.push_back({text, std::exchange(parts_, {})}); }

Name SpellName(const Value& id) { return {"spell", id}; }

Line ResistLine(const Actor& stack, const Value& spell, const Caster& caster, const char* stackWord) {
  const char* kinds[] = {"героя", stackWord, ""};
  return Line(line::RESIST, stack, SpellName(spell), Word(kinds[caster.type]), caster.actor);
}

std::vector<Line> MagicDamageLines(const cBattleScene& scene, const Caster& caster, const Value& spell,
                                   const Value& rows) {
  std::vector<Line> lines;
  for (const Value& row : rows) {
    const bool isObject = row["type"] == 1;
    const Actor target = isObject ? ObjectOf(scene, row["t"]) : StackOf(scene, row["t"]);
    if (row["rz"] == 1) {
      lines.push_back(ResistLine(target, spell, caster, "войска"));
      continue;
    }
    const char* text = caster.type == CASTER_TYPE_OBJECT ? line::OBJECT_DAMAGE : line::MAGIC_DAMAGE;
    // The caster fills %0 to %2, the damage %3, the target %4 and %5, and the spell %6, which
    // OBJECT_DAMAGE leaves unused. DESTROYED has no place, so there `k` only decides whether the
    // suffix shows.
    lines.push_back(Line(text, caster, Markup::Escaped(Grouped(row["d"])), target, SpellName(spell))
                        .With(isObject ? line::DESTROYED : line::KILLED, row["k"], true));
  }
  return lines;
}

Line AstrologersLine(const Value& forecast) {
  const AstrologersHour words(ClassKey::Of<cBattleLog>(), forecast);
  // Only the hour is required; the filling allows for the other words being empty.
  if (words.hour.isEmpty()) throw Missing("astrologers' hour", forecast["type"]);
  return Line::Made(
      FilledLeavingOutEmpty(_<cBattleLog>(line::ASTROLOGERS), {words.hour, words.subject, words.scope, words.effect}));
}

}  // namespace battle
