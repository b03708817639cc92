#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/base/Value.h"

// The lobby's rules, free of any display: labels of battle types, the conditions of a game, who sits where in a
// line-up, the new-game form's checks, and when King of the hill takes an application.
namespace lobby {

struct BattleType {
  int id;
  QString text;   // the long label, for forms and dialogs
  QString table;  // the short label, for list columns
};

// Indexed by the server's battle type code, translated for the lobby.
std::vector<BattleType> MakeBattleTypes();
// The short label, or "?" for a code that the table lacks.
QString ShortLabel(const std::vector<BattleType>& types, const Value& code);
// Arena duels and team games, which the lists draw in red.
bool IsArenaPvpType(const Value& code);

struct Conditions {
  Value min;
  Value max;
  Value items;
  Value bet;
  Value isPassword;                      // list rows: 1 puts the marker in front
  std::optional<QString> typedPassword;  // the creation dialog only
};
// "Уровни: 5 - 7<br>Без условий<br>Ставка: 1`500", as the lists and the dialogs show it.
Markup GetLevelsText(const Conditions& conditions);

// One side of a line-up: its fighters in the order received and how many seats it has.
struct Group {
  int side = 0;
  int seats = 0;
  std::vector<Value> heroes;
  bool HasFreeSeat() const { return std::ssize(heroes) < seats; }
};
// The groups of an open game (hall) or of a running battle. A game without sides has none, one that claims sides beyond
// all measure has a bounded number, and a fighter whose side lies beyond them sits nowhere.
std::vector<Group> LineUpGroups(const Value& game, const std::vector<Value>& heroes, bool runningBattle);
bool IsRandomTeams(const Value& game);

// The new-game form.
inline constexpr int MAX_HERO_LEVEL = 99;
inline constexpr double MAX_BET = 100000000;
enum class LevelCheck { ACCEPTED, OUT_OF_RANGE, MIN_ABOVE_MAX };
LevelCheck CheckLevels(const QString& min, const QString& max);
// What "от" and "до" start with for a hero of that level; neither leaves the accepted range.
std::pair<int, int> PrefilledLevels(int heroLevel);
// What the form sends for a typed bet: "0" for none and for one above the highest.
QString BetToSend(const QString& typed);
// A level input as sent: the digits, or "-1" when it is empty.
QString LevelToSend(const QString& typed);

// What the branch panel of King of the hill offers.
enum class KohAction { APPLY, WRONG_LEVEL, IN_APPLICATION, NOT_YET_OPEN, DISTRIBUTING };
KohAction DecideKohAction(const Value& heroStatus, double from, double joinInterval, double now, int level, int lmin,
                          int lmax);
bool IsLevelWithin(int level, const Value& lmin, const Value& lmax);

}  // namespace lobby
