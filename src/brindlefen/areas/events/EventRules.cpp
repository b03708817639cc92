/*
 * Works out votes, bets, wheel angles and tab lists for the halls from plain values, with no state
 * kept between calls. IsNewVoteValid counts a form's answers through CountedAnswers, so the limits
 * on an answer's length decide how many answers the form has. VoteShare and PayoutFactor share the
 * rounding of RoundTo, and return 0 where there is nothing to divide by.
 */
#include "brindlefen/areas/events/EventRules.h"

#include <QRegularExpression>
#include <cmath>
#include <map>

#include "platform/base/Numbers.h"

namespace events {

double RoundTo(double value, int places) {
  const double scale = std::pow(10.0, places);
  return Round(value * scale) / scale;
}

double VoteShare(double votes, double total) { return total > 0 ? RoundTo(votes * 100 / total, 4) : 0; }

QString StripTags(const QString& text) {
  static const QRegularExpression tag("<[^<>]*>");
  return QString(text).remove(tag);
}

QStringList CountedAnswers(const QString& answers, const NewVoteLimits& limits) {
  QStringList counted;
  for (const QString& line : answers.split(QRegularExpression("\r\n|\r|\n"))) {
    if (line.size() >= limits.minAnswer && line.size() <= limits.maxAnswer) counted << line;
  }
  return counted;
}

bool IsNewVoteValid(const NewVoteForm& form, const NewVoteLimits& limits) {
  for (const QString* field : {&form.title, &form.question, &form.days, &form.choices, &form.answers}) {
    if (field->isEmpty()) return false;
  }
  const auto within = [](double value, double low, double high) { return value >= low && value <= high; };
  const double days = ParseNumber(form.days), choices = ParseNumber(form.choices);
  const auto answers = CountedAnswers(form.answers, limits).size();
  // There must be more answers than a voter may choose: with 3 choices, 3 counted answers are
  // refused, and 4 pass if the other limits allow it.
  return within(form.title.size(), limits.minTitle, limits.maxTitle) &&
         within(form.question.size(), limits.minQuestion, limits.maxQuestion) &&
         within(days, limits.minDays, limits.maxDays) && within(choices, 1, limits.maxChoices) && answers > 1 &&
         answers <= limits.maxAnswers && answers > choices;
}

double PayoutFactor(double bank, double discount, double answerBets) {
  if (!(answerBets > 0)) return 0;
  // The discount is a percentage off the bank: a bank of 1000, a discount of 10 and bets of 700
  // give 900 / 700, rounded to 1.286.
  return RoundTo(bank * (100 - discount) / 100 / answerBets, 3);
}

Markup FactorText(double factor) {
  if (factor == 0) return "?";
  const Markup number = Markup::Escaped(NumberText(factor));
  return factor < 1 ? "<FONT COLOR='#FF2222'>" + number + "</FONT>" : number;
}

double RuneRotation(int rune) {
  // fmod keeps the result under a full turn either way, so one correction by 360 is enough: rune 3
  // gives 225, which becomes −135.
  double rotation = std::fmod(45.0 * rune + 90, 360);
  if (rotation > 180) rotation -= 360;
  if (rotation < -180) rotation += 360;
  return rotation;
}

int DayBoxWidth(int days) { return days > 0 ? FloorToInt((720.0 - 10 * days) / days) : 0; }

std::optional<double> LeadingInteger(const QString& text) {
  static const QRegularExpression number(R"(^\s*([+-]?\d+))");
  const auto match = number.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return ParseNumber(match.captured(1));
}

std::vector<Value> LastOfEachTab(const Value& tabs, int fallback) {
  std::map<int, int> lastOf;
  int index = 0;
  // Later entries overwrite the index of earlier ones: for the tabs 1, 2, 1 the map ends with
  // index 2 for tab 1 and index 1 for tab 2, and the second pass keeps the last two entries.
  for (const Value& entry : tabs) lastOf[entry["t"].Int(fallback)] = index++;
  std::vector<Value> counted;
  index = 0;
  for (const Value& entry : tabs) {
    if (lastOf[entry["t"].Int(fallback)] == index++) counted.push_back(entry);
  }
  return counted;
}

}  // namespace events
