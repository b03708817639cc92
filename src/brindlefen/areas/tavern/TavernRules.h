#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/base/Value.h"

class XmlNode;

// The figures that the tavern's windows work out for themselves: they only fill confirmations and bound controls.
namespace tavern {

// The tax of sending or taking so many pieces of an item, from the `PRICE` of its descriptor: a list of {tid, c},
// without entries below 1.
Value ParcelTax(const XmlNode& itemDescriptor, double pieces, double taxPercent);

// The contest's countdown line: its label, the seconds it counts and whether it shows them yet.
struct ContestCountdown {
  QString label;  // untranslated
  double seconds = 0;
};
// `now` is the client's clock in whole seconds, `difference` the server's lead over it.
ContestCountdown MakeContestCountdown(int state, const Value& data, double now, double difference);

// The charisma price of a stack of one unit type, and the largest count that a stack of `count` may grow to within the
// budget. A type without a price (no descriptor, or `LEAD` 0) stays where it is.
double StackPrice(double count, double lead, double hire);
double MaxStackCount(double count, double lead, double hire, double budget);
// The counts of one type's stacks, in slot order, once the type counts `total` in all: a raise goes to the first
// stack and a cut is taken from the last ones, so that the stacks hold `total` together; a stack cut to 0 is gone.
std::vector<double> SpreadStackCounts(std::vector<double> counts, double total);

// The skill points left: the budget less the price of every chosen level that the table lists.
double SkillPointsLeft(double budget, const Value& chosen, const Value& table);
// How many skill groups the chosen levels hold, that one group aside.
int ChosenSkillGroups(const Value& chosen, const Value& besidesGroup);

// Campaign rankings, best first.
void SortCampaignHeroes(std::vector<Value>& heroes);
void SortByScore(std::vector<Value>& rows);

// An adventure's heroes by side number, from the rows of a history page.
std::map<int, std::vector<Value>> HeroesBySide(const Value& record, const Value& heroRows);

}  // namespace tavern
