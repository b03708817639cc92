#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/base/Value.h"

// What the clan screens decide without any display: rights, tab places, the moves and answers they offer, and the
// sums of credits and of the banner.
namespace clan {

// The member row of the hero has a role that may rule: 1 or 8, or with rulerOnly 1 alone.
bool IsCanRule(const Value& heroId, const Value& members, bool rulerOnly = false);

// The place of each tab of the clan window (Клан, Склад, Управление, Настройки, Политика, Список), -1 when absent.
std::array<int, 6> TabPositions(bool hasClan, double storeSize);

// Relations between clans, and the type that a relation's state tells.
enum Relation { RELATION_WAR, RELATION_PIECE, RELATION_JOINT, RELATION_MAP_ATTACK };
std::optional<Relation> RelationOf(int state);

// An answer that a clan's leader may give to a relation: the button, its question and the command.
struct Answer {
  const char* text;
  const char* question;
  const char* command;
};
// Only for a leader, and only on a row of which the own clan is one side.
std::vector<Answer> AnswersTo(const Value& war, double ownClanId, bool isLeader);

// A move of the storage tab, by the kind of cell.
struct Move {
  const char* label;
  const char* confirmation;
  const char* command;
  bool toChosenMember = false;  // the command carries the chosen member's id
};
struct StoreCell {
  QString kind;           // cClan::ITEM_TYPE_...
  bool hasRight = false;  // a manager's view, or a leader's
  bool memberChosen = false;
  bool chosenIsHero = false;  // the chosen member is the hero himself
};
std::vector<Move> MovesOf(const StoreCell& cell);
// The two buttons over a cell on the desktop: the take or put button, and the transfer button.
std::optional<Move> TakeOrPutMove(const StoreCell& cell);
std::optional<Move> TransferMove(const StoreCell& cell);

// A credit of the trade chamber: what the borrower owes, and whether that is overdue now (device time, seconds).
double AmountDue(const Value& credit);
bool IsOverdue(const Value& credit, double now);
// The applicants that a credit's `heroes` text names, as {id, name}.
std::vector<std::pair<QString, QString>> Applicants(const Value& heroes);

// The new-credit form: the message of the first row that fails, empty when all pass. A limit that is absent is not
// checked, and a field must begin with a number.
struct CreditField {
  QString text;
  Value lower;
  Value upper;
};
QString CheckCreditForm(const std::vector<CreditField>& fields);
// The leading whole number of a text, 0 when there is none.
double LeadingInteger(const QString& text);

// The banner: perks with a base price `p` and a ratio `c`, and the points given to each.
struct BannerPerk {
  double price = 0;
  double ratio = 1;
  double points = 0;
};
// The rating points that the perks' points cost together.
double BannerPointsSpent(const std::vector<BannerPerk>& perks);
// The highest points that a perk's stepper may reach with the points left.
double BannerStepperMax(const BannerPerk& perk, double pointsLeft);

// A summary of bonuses: per key of the objects of `effects`, the value times the factor, summed; keys in order of
// first arrival.
Value SumBonuses(const std::vector<std::pair<Value, double>>& effects);

// The address that a clan's site opens, or empty when it may not be opened: http and https only, and one without a
// scheme as http.
QString SiteAddress(const QString& site);

// The records of page `page` (from 1) of a list shown `perPage` a page.
Value PageOf(const Value& records, int page, int perPage);

}  // namespace clan
