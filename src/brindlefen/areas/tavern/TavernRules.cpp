/*
 * Works out taxes, countdowns, stack prices, skill budgets and rankings for the tavern's windows.
 * The functions keep no state between calls: each takes its figures from the arguments, and some
 * price units through the catalogue.
 */
#include "brindlefen/areas/tavern/TavernRules.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "brindlefen/pGame/catalogue/cCatalogue.h"
#include "brindlefen/pUtils/Budget.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Sort.h"
#include "platform/base/Xml.h"

namespace tavern {

Value ParcelTax(const XmlNode& itemDescriptor, double pieces, double taxPercent) {
  const Value tax = Value::List();
  if (!itemDescriptor) return tax;
  for (const XmlNode& price : itemDescriptor.Children("PRICE")) {
    for (const XmlNode& item : price.Children("ITEM")) {
      // Each line is rounded down by itself: at 10%, 3 pieces with a COUNT of 5 give 1.5 and so 1,
      // while a single piece gives 0.5 and is left out.
      const double count = std::floor(pieces * item["@COUNT"].Number() * taxPercent / 100);
      if (count >= 1) tax.Push({{"tid", item["@ID"]}, {"c", count}});
    }
  }
  return tax;
}

ContestCountdown MakeContestCountdown(int state, const Value& data, double now, double difference) {
  const double start = data["start"].Number(), pbet = data["pbet"].Number(), time = data["time"].Number();
  switch (state) {
    case 0: {
      // Betting opens pbet seconds before the start, and now + difference is the server's time.
      // With start 1000, pbet 100, now 850 and difference 20, 30 seconds are left.
      const double seconds = start - now - pbet - difference;
      return {seconds >= 0 ? "До приёма ставок осталось" : "Обработка ставок...", std::max(seconds, 0.0)};
    }
    case 1:
      return {"До старта Состязания осталось", start - now - difference};
    default: {
      const double seconds = std::max(start + time - now - difference, 0.0);
      return {seconds > 0 ? "До окончания Состязания осталось" : "Обработка результатов...", seconds};
    }
  }
}

double StackPrice(double count, double lead, double hire) {
  return count > 0 ? cCatalogue::GetCharismaPriceUnits(count, lead, hire) : 0;
}

double MaxStackCount(double count, double lead, double hire, double budget) {
  // Written as !(lead > 0) so that a lead that is not a number also leaves the count unchanged.
  if (budget <= 0 || !(lead > 0)) return count;
  // Only the added pieces are paid from the budget, so their pricing starts at the unit price of
  // piece count + 1, not at the base price.
  const double next = cCatalogue::GetCharismaPriceUnit(lead, count + 1, hire);
  return count + LargestAffordableCount(
                     budget, [=](double more) { return cCatalogue::GetCharismaPriceUnits(more, next, hire); });
}

// Counts {5, 4, 3} become {7, 4, 3} for a total of 14 and {5, 1, 0} for a total of 6. Stacks cut
// to 0 stay in the result, so its indexes still match the caller's slots.
std::vector<double> SpreadStackCounts(std::vector<double> counts, double total) {
  if (counts.empty()) return counts;
  double change = total;
  for (const double count : counts) change -= count;
  if (change > 0) counts.front() += change;
  for (auto last = counts.rbegin(); last != counts.rend() && change < 0; ++last) {
    const double taken = std::min(*last, -change);
    *last -= taken;
    change += taken;
  }
  return counts;
}

double SkillPointsLeft(double budget, const Value& chosen, const Value& table) {
  const LooseTotals prices(table, {"sid", "tid", "l"}, [](const Value& offer) { return offer["p"].Number(); });
  double left = budget;
  for (const Value& level : chosen) left -= prices.Of(level);
  return left;
}

int ChosenSkillGroups(const Value& chosen, const Value& besidesGroup) {
  // A set, so several levels of one group count once.
  QSet<QString> groups;
  for (const Value& level : chosen) {
    const QString group = level["sid"].Text();
    if (group != besidesGroup.Text()) groups.insert(group);
  }
  return static_cast<int>(groups.size());
}

// Each row's fields are read once, not at each comparison: a campaign's lists may be long.
void SortCampaignHeroes(std::vector<Value>& heroes) {
  StableSortByKey(
      heroes,
      [](const Value& hero) {
        // Keys compare in ascending order, so the negated status, wins and score put higher values
        // first: 5 wins come before 3 because -5 < -3. Place, loses and hlevel rank from low to
        // high.
        return std::make_tuple(hero["place"].Number(), -hero["status"].Number(), -hero["wins"].Number(),
                               -hero["score"].Number(), hero["loses"].Number(), hero["hlevel"].Number());
      },
      std::less<>());
}

void SortByScore(std::vector<Value>& rows) {
  StableSortByKey(
      rows, [](const Value& row) { return row["score"].Number(); }, std::greater<>());
}

// Rows of other adventures are skipped. Each side keeps the order of its rows, and a side without
// heroes has no entry.
std::map<int, std::vector<Value>> HeroesBySide(const Value& record, const Value& heroRows) {
  std::map<int, std::vector<Value>> sides;
  for (const Value& hero : heroRows) {
    if (hero["aid"] == record["aid"]) sides[hero["side"].Int()].push_back(hero);
  }
  return sides;
}

}  // namespace tavern
