#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/base/Html.h"
#include "platform/base/Value.h"

// The few rules of the halls that are worked out on the client, without any display.
namespace events {

// Rounded to `places` decimals, halves upward.
double RoundTo(double value, int places);

// An answer's share of a vote's votes in percent, to four decimals: 1 of 3 is 33.3333.
double VoteShare(double votes, double total);

// Each "<" with the text up to the next ">" goes, when no other "<" lies between.
QString StripTags(const QString& text);

struct NewVoteLimits {
  int minTitle = 0, maxTitle = 0;
  int minQuestion = 0, maxQuestion = 0;
  int minDays = 0, maxDays = 0;
  int maxChoices = 0;
  int maxAnswers = 0;
  int minAnswer = 0, maxAnswer = 0;
};

struct NewVoteForm {
  QString title, question, days, choices, answers;
};

// The lines of the answers field whose length lies within the limits, in order.
QStringList CountedAnswers(const QString& answers, const NewVoteLimits& limits);
bool IsNewVoteValid(const NewVoteForm& form, const NewVoteLimits& limits);

// What a stake on an answer pays per unit, to three decimals; 0 when nobody staked on it.
double PayoutFactor(double bank, double discount, double answerBets);
// "?" for 0, in red below 1.
Markup FactorText(double factor);

// The roulette's hero field in that row (0 to 3 from the top) and column (0 to 8 from the left).
inline int HeroField(int row, int column) { return 4 * column + row + 1; }
// The race fields, left to right.
inline constexpr int RACE_FIELDS[] = {41, 42, 43, 47, 48, 49, 44, 45, 46};

// The rune wheel's arrow points at rune i at this rotation, in −180 to 180.
double RuneRotation(int rune);
// The width of each of `days` boxes in a strip of 720.
int DayBoxWidth(int days);

// The number that an input's text begins with (an optional sign and the leading digits); none without a digit.
std::optional<double> LeadingInteger(const QString& text);

// Of a `tabs` payload, the entries that count: the last of each tab that `t` names (`fallback` where it names none), in
// the order in which they come. An earlier entry of the same tab would be replaced at once by the later one.
std::vector<Value> LastOfEachTab(const Value& tabs, int fallback);

}  // namespace events
