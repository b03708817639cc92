/*
 * Works out the tavern's figures and orders: parcel tax, contest countdowns, stack prices and
 * sizes, skill budgets, and the sorting and grouping of heroes. The functions keep no state
 * between calls and take all they need as arguments. Rows are read as loose Values, so numbers and
 * texts are converted at the point of use.
 */
#include "brindlefen/pGame/tavern/TavernRules.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "brindlefen/pGame/catalogue/cCatalogue.h"
#include "brindlefen/pUtils/Budget.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Sort.h"
#include "platform/base/Xml.h"

namespace tavern {

// Each price item is rounded down by itself, and one that comes to less than a whole unit is left
// out. With 3 pieces, a COUNT of 5 and 10 percent, 1.5 becomes 1; with 1 piece, 0.5 becomes 0 and
// adds no entry. A missing descriptor gives an empty list.
Value ParcelTax(const XmlNode& itemDescriptor, double pieces, double taxPercent) {
  const Value tax = Value::List();
  if (!itemDescriptor) return tax;
  for (const XmlNode& price : itemDescriptor.Children("PRICE")) {
    for (const XmlNode& item : price.Children("ITEM")) {
      const double count = std::floor(pieces * item["@COUNT"].Number() * taxPercent / 100);
      if (count >= 1) tax.Push({{"tid", item["@ID"]}, {"c", count}});
    }
  }
  return tax;
}

// The state picks the moment counted down to: the start less pbet, the start itself, or the start
// plus the duration. In state 0, a start of 1000, a pbet of 300, a now of 600 and a difference of
// 0 leave 100 seconds.
ContestCountdown MakeContestCountdown(int state, const Value& data, double now, double difference) {
  const double start = data["start"].Number(), pbet = data["pbet"].Number(), time = data["time"].Number();
  switch (state) {
    case 0: {
      const double seconds = start - now - pbet - difference;
      // The text is chosen from the raw value and only the number is held at 0, so a passed
      // deadline shows the processing text beside a zero.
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

// Gives the whole stack size, not the number of units to add. Without a budget or a positive lead
// the present count comes back unchanged.
double MaxStackCount(double count, double lead, double hire, double budget) {
  if (budget <= 0 || !(lead > 0)) return count;
  // The extra units are priced as a series of their own that starts at the price of unit count +
  // 1, because the units already in the stack are not paid for again.
  const double next = cCatalogue::GetCharismaPriceUnit(lead, count + 1, hire);
  return count + LargestAffordableCount(
                     budget, [=](double more) { return cCatalogue::GetCharismaPriceUnits(more, next, hire); });
}

// Brings the counts to the given total: a surplus goes to the first stack, a shortage is taken
// from the last stack backwards. From {5, 3, 2}, a total of 12 gives {7, 3, 2} and a total of 6
// gives {5, 1, 0}.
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
  // Each chosen level finds the offers of its group, skill and level among those that the most telling of the three
  // indexes gives, and levels written alike share what they cost, so that long lists on both sides cost no walk of
  // the table for each level.
  const std::vector<Value> offers = table.Items();
  const std::array<const char*, 3> keys = {"sid", "tid", "l"};
  const std::array<LooseIndex, 3> indexes = {LooseIndex(table, keys[0]), LooseIndex(table, keys[1]),
                                             LooseIndex(table, keys[2])};
  const auto costOf = [&](const Value& level) {
    // The shortest candidate list only limits the search; all three keys are still compared below,
    // since an index covers just one of them.
    std::size_t fewest = 0;
    for (std::size_t key = 1; key < keys.size(); ++key) {
      if (indexes[key].Count(level[keys[key]]) < indexes[fewest].Count(level[keys[fewest]])) fewest = key;
    }
    double cost = 0;
    for (const int place : indexes[fewest].All(level[keys[fewest]])) {
      const Value& offer = offers[place];
      if (offer["sid"] == level["sid"] && offer["tid"] == level["tid"] && offer["l"] == level["l"])
        cost += offer["p"].Number();
    }
    return cost;
  };
  // Keys written alike, of the same kind, equal the same offers; a container equals only itself.
  const auto written = [&keys](const Value& level) -> std::optional<QString> {
    // Each part is written as kind, length, colon and text, so the text "12" gives t2:12 and the
    // number 12 gives n2:12. The length keeps neighbouring parts apart: "1" and "23" cannot read
    // the same as "12" and "3".
    QString key;
    for (const char* name : keys) {
      const Value value = level[name];
      if (value.IsContainer()) return std::nullopt;
      const QString text = value.Text();
      const char kind = !value.Exists() ? 'a' : value.IsText() ? 't' : value.IsBool() ? 'b' : 'n';
      key += QChar(kind) + QString::number(text.size()) + u':' + text;
    }
    return key;
  };
  QHash<QString, double> costs;
  double left = budget;
  for (const Value& level : chosen) {
    const std::optional<QString> key = written(level);
    if (!key) {
      left -= costOf(level);
      continue;
    }
    const auto known = costs.constFind(*key);
    // Only the lookup is shared: a level that is chosen twice is charged twice.
    left -= known != costs.cend() ? *known : *costs.insert(*key, costOf(level));
  }
  return left;
}

// Counts distinct groups by their text, leaving out besidesGroup. Levels in groups 1, 1, 2 and 3
// with besidesGroup 2 give 2.
int ChosenSkillGroups(const Value& chosen, const Value& besidesGroup) {
  QSet<QString> groups;
  for (const Value& level : chosen) {
    const QString group = level["sid"].Text();
    if (group != besidesGroup.Text()) groups.insert(group);
  }
  return static_cast<int>(groups.size());
}

void SortCampaignHeroes(std::vector<Value>& heroes) {
  StableSort(heroes, [](const Value& a, const Value& b) {
    const auto key = [](const Value& hero) {
      // Negated fields sort from high to low, the others from low to high, and a later field
      // counts only when all before it are equal.
      return std::make_tuple(hero["place"].Number(), -hero["status"].Number(), -hero["wins"].Number(),
                             -hero["score"].Number(), hero["loses"].Number(), hero["hlevel"].Number());
    };
    return key(a) < key(b);
  });
}

void SortByScore(std::vector<Value>& rows) {
  StableSort(rows, [](const Value& a, const Value& b) { return a["score"].Number() > b["score"].Number(); });
}

// Only heroes with the record's aid are taken. A side without heroes has no entry, so look sides
// up with find or at least expect a gap.
std::map<int, std::vector<Value>> HeroesBySide(const Value& record, const Value& heroRows) {
  std::map<int, std::vector<Value>> sides;
  for (const Value& hero : heroRows) {
    if (hero["aid"] == record["aid"]) sides[hero["side"].Int()].push_back(hero);
  }
  return sides;
}

}  // namespace tavern
