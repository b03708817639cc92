/*
 * Turns server values and typed form text into labels, seatings, checks and decisions, keeping
 * nothing between calls. Input that is absent or out of range mostly ends in a fixed answer, such
 * as -1 for no level bound, "?" for a label or no groups at all. The form's text is judged by
 * CheckLevels and converted separately by LevelToSend and BetToSend, which do not repeat that
 * check.
 */
#include "brindlefen/areas/lobby/LobbyRules.h"

#include <QRegularExpression>

#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

namespace lobby {

namespace {

// More sides than any battle has, and more join buttons than a line-up's one line holds.
constexpr int MAX_SIDES = 64;

Markup T(const char* text) { return _<cLobby>(text); }

// Absent, empty and unreadable levels all become -1, the same mark that LevelToSend gives for an
// empty input.
int Bound(const Value& level) {
  if (!level.Exists() || level.Text().isEmpty()) return -1;
  return level.Int(-1);
}

}  // namespace

// The id is the position in this table, so an entry put in the middle would shift every code after
// it. Equal labels stay as separate entries: 8 and 9 are both "Осада".
std::vector<BattleType> MakeBattleTypes() {
  const std::pair<const char*, const char*> labels[] = {
      {"Дуэль", "Дуэль"},           {"Команды 2x2", "2x2"}, {"Все против всех", "ВпВ"}, {"Охота", "Охота"},
      {"Охота вдвоём", "Охота x2"}, {"Грабеж", "Грабеж"},   {"Грабеж х3", "Грабеж х3"}, {"Грабеж х2", "Грабеж х2"},
      {"Осада", "Осада"},           {"Осада", "Осада"},     {"Команды 3x3", "3x3"},     {"Команды 3x3", "3x3"}};
  std::vector<BattleType> types;
  for (const auto& [text, table] : labels) types.push_back({int(types.size()), T(text), T(table)});
  return types;
}

QString ShortLabel(const std::vector<BattleType>& types, const Value& code) {
  const double number = code.Number(-1);
  // The range is checked before the cast to an unsigned index. With twelve types, 12, -1 and 2.5
  // all give "?".
  if (!code.Exists() || number < 0 || number >= std::ssize(types) || number != std::floor(number)) return "?";
  return types[std::size_t(number)].table;
}

// Goes by code, not by label: 10 belongs here and 11 does not, though both read "3x3".
bool IsArenaPvpType(const Value& code) { return code.Exists() && (code == 0 || code == 1 || code == 2 || code == 10); }

// One known bound gives "от 5" or "до 7", two equal ones a single number. The lines after the
// levels follow in a fixed order: condition, stake, password.
Markup GetLevelsText(const Conditions& conditions) {
  const int min = Bound(conditions.min), max = Bound(conditions.max);
  Markup levels;
  if (min == -1 && max == -1) {
    levels = T("не заданы");
  } else if (min == -1) {
    levels = T("до") + " " + markup::Plain(max);
  } else if (max == -1) {
    levels = T("от") + " " + markup::Plain(min);
  } else if (min == max) {
    levels = markup::Plain(min);
  } else {
    levels = markup::Plain(min) + " - " + markup::Plain(max);
  }
  MarkupList lines{T("Уровни") + ": " + levels};
  const int condition = conditions.items.Int();
  lines << (condition == 0 ? T("Без условий") : NameOf("tournament", conditions.items));
  // Rounded down before the test, so a stake of 0.5 gets no line.
  if (const double bet = std::floor(conditions.bet.Number()); bet > 0) {
    lines << T("Ставка") + ": " + Markup::Escaped(cUtils::GetSeparatedText(bet));
  }
  Markup marker;
  // An unset password adds nothing, an empty one adds a line of its own, and a typed one shows
  // only as the marker.
  if (conditions.typedPassword) {
    if (conditions.typedPassword->isEmpty()) {
      lines << T("Без пароля");
    } else {
      marker = "* ";
    }
  }
  // Assigned, not appended, so a game marked by both sources still gets one star.
  if (conditions.isPassword == 1) marker = "* ";
  return marker + Joined(lines, "<br>");
}

bool IsRandomTeams(const Value& game) { return game["distr"].Int() == 0; }

std::vector<Group> LineUpGroups(const Value& game, const std::vector<Value>& heroes, bool runningBattle) {
  const int sides = std::clamp(game["sides"].Int(), 0, MAX_SIDES);
  std::vector<Group> groups;
  if (!runningBattle && IsRandomTeams(game)) {
    // One seat more than there are heroes, so this single group has room however many have joined.
    groups.push_back({.side = 0, .seats = int(heroes.size()) + 1, .heroes = heroes});
    return groups;
  }
  // Must come before the division by sides below.
  if (sides == 0) return groups;
  int seats = game["for_side"].Int();
  // Without a usable seat count the params are shared out evenly: 6 entries on 2 sides make 3
  // seats each.
  if (seats <= 0) seats = game["params"].Size() / sides;
  for (int side = 0; side < sides; ++side) groups.push_back({.side = side, .seats = seats});
  for (const Value& hero : heroes) {
    const int side = hero["side"].Int(-1);
    if (side < 0 || side >= sides) continue;
    groups[std::size_t(side)].heroes.push_back(hero);
  }
  // Seats equal to fighters make HasFreeSeat false for every side of a running battle.
  if (runningBattle) {
    for (Group& group : groups) group.seats = int(group.heroes.size());
  }
  return groups;
}

// A leading zero is refused, so "0" and "05" are both out of range, and this is tested before the
// order of the two. An empty input is no bound: an empty minimum reads as 0 and passes under any
// accepted maximum. "10" with "7" gives MIN_ABOVE_MAX.
LevelCheck CheckLevels(const QString& min, const QString& max) {
  const auto outOfRange = [](const QString& text) {
    return !text.isEmpty() && (text.startsWith('0') || text.toDouble() > MAX_HERO_LEVEL);
  };
  if (outOfRange(min) || outOfRange(max)) return LevelCheck::OUT_OF_RANGE;
  if (max.isEmpty() || min.toDouble() <= max.toDouble()) return LevelCheck::ACCEPTED;
  return LevelCheck::MIN_ABOVE_MAX;
}

// One level either way: 10 gives 9 and 11, while 1 gives 1 and 2, and 99 gives 98 and 99.
std::pair<int, int> PrefilledLevels(int heroLevel) {
  return {std::clamp(heroLevel - 1, 1, MAX_HERO_LEVEL), std::clamp(heroLevel + 1, 1, MAX_HERO_LEVEL)};
}

QString BetToSend(const QString& typed) {
  if (typed.isEmpty() || typed.toDouble() > MAX_BET) return "0";
  return typed;
}

QString LevelToSend(const QString& typed) { return typed.isEmpty() ? "-1" : typed; }

bool IsLevelWithin(int level, const Value& lmin, const Value& lmax) {
  return level >= lmin.Number() && level <= lmax.Number();
}

// With from 1000 and an interval of 300, applications run from 700 up to but not including 1000.
// In that time status 0 leads to the level check, both bounds included. Status 3 is reported at
// any time, so it is tested before the clock; any other status within the window ends as
// DISTRIBUTING.
KohAction DecideKohAction(const Value& heroStatus, double from, double joinInterval, double now, int level, int lmin,
                          int lmax) {
  const double opens = from - joinInterval;
  if (heroStatus == 0 && opens <= now && now < from) {
    return level >= lmin && level <= lmax ? KohAction::APPLY : KohAction::WRONG_LEVEL;
  }
  if (heroStatus == 3) return KohAction::IN_APPLICATION;
  if (now < opens) return KohAction::NOT_YET_OPEN;
  return KohAction::DISTRIBUTING;
}

}  // namespace lobby
