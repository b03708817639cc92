/*
 * Holds the arithmetic and the choices behind the trade screens, free of any control. Lots are
 * given a colour and a glow, item types and statistics rows are filtered and sorted by catalogue
 * name, and fees, credits, rents and shop prices are worked out from plain numbers. The functions
 * keep no state, so results depend on the arguments and, for names, on the catalogue. Rounding is
 * part of each rule: the market's fee goes up, while debts, rents and affordable counts go down.
 */
#include "brindlefen/areas/trade/TradeRules.h"

#include <cmath>

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace trade {

namespace {

constexpr int FIRST_TYPE = 1, LAST_TYPE = 30;
const QString TYPE_KEY = "itemtype::name::";

// The server writes these amounts as numbers or as decimal texts.
double Decimal(const Value& value) {
  if (value.IsNumber()) return value.Number();
  const double number = ParseLeadingDecimal(value.Text());
  return std::isnan(number) ? 0 : number;
}

}  // namespace

Color LotColor(const Value& lot, int heroId, const char* expiresKey) {
  // Without a hero id no lot counts as the hero's own, even one whose "hid" is missing and reads
  // as 0.
  if (heroId > 0 && lot["hid"].Int() == heroId) return OWN_LOT;
  if (lot[expiresKey].Number() > 0) return LIMITED_LIFE;
  if (lot["addparams"].Exists()) return ADDED_PARAMS;
  const Value spells = lot["sp"];
  // Spells may come as a container or as a single value: an empty container counts as none, and a
  // single value counts if it is truthy.
  if (spells.IsContainer() ? !spells.IsEmpty() : spells.Truthy()) return WITH_SPELLS;
  return PLAIN_LOT;
}

// Counts keys over all entries. With least at 1, {mana}, {a, b} has two keys that count and glows;
// {mana}, {a} has one and does not.
bool IsNeedGlow(const Value& addparams, int least) {
  if (addparams.Size() < 2) return false;
  int keys = 0;
  for (const Value& entry : addparams) {
    for (const auto& [key, value] : entry.Entries()) {
      if (key != "mana") ++keys;
    }
  }
  return keys > least;
}

std::vector<ItemType> ItemTypes(const std::vector<int>& leftOut) {
  std::vector<ItemType> types;
  for (int id = FIRST_TYPE; id <= LAST_TYPE; ++id) {
    if (std::ranges::find(leftOut, id) != leftOut.end()) continue;
    const Markup name = __(TYPE_KEY + QString::number(id));
    // A lookup that gives back the key itself means the catalogue has no name, so the type is
    // dropped.
    if (name.Html().startsWith(TYPE_KEY)) continue;
    types.push_back({id, name});
  }
  StableSort(types, [](const ItemType& a, const ItemType& b) { return a.name.Html() < b.name.Html(); });
  return types;
}

std::optional<int> IndexOfType(const std::vector<ItemType>& types, int id) {
  for (int index = 0; index < std::ssize(types); ++index) {
    if (types[index].id == id) return index;
  }
  return std::nullopt;
}

std::vector<Value> StatRowsOfType(const Value& rows, int type) {
  // Names are looked up once per row and sorted along with it, rather than looked up again at each
  // comparison.
  std::vector<std::pair<QString, Value>> named;
  for (const Value& row : rows) {
    if (row["sid"].Int() == type) named.emplace_back(NameOf("item", row["tid"]), row);
  }
  StableSort(named, [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Value> sorted;
  sorted.reserve(named.size());
  for (auto& [name, row] : named) sorted.push_back(std::move(row));
  return sorted;
}

// Clearing a text that is no number also makes the empty test below catch it. A negative number is
// refused but left in the field.
std::optional<QString> FilterNumber(QString& field) {
  const double number = ParseNumber(field);
  if (std::isnan(number)) field.clear();
  if (field.isEmpty() || !(number >= 0)) return std::nullopt;
  return field;
}

// Rounds up once, at the end: price 250 at 3 percent, one item, three days is 22.5, so 23.
// Rounding each day's 7.5 would give 24.
double MarketFee(double price, double percent, double count, double days) {
  return std::ceil(price * percent * count / 100 * days);
}

double CreditAmountDue(const Value& credit) { return std::floor(CreditPayback(credit)); }

// A sum of 150 at 5 percent gives 157.5 here, and CreditAmountDue makes it 157.
double CreditPayback(const Value& credit) {
  const double sum = Decimal(credit["summa"]);
  return sum + sum * Decimal(credit["cpct"]) / 100;
}

// A credit without a due time is never overdue, nor is one at the very second it falls due, nor
// one whose payments reach the whole sum owed.
bool IsCreditOverdue(const Value& credit, double now) {
  const Value due = credit["dexpire"];
  return due.Exists() && std::round(now) > due.Number() && CreditAmountDue(credit) > credit["pays"].Number();
}

std::vector<std::pair<QString, QString>> CreditApplicants(const Value& heroes) {
  QString text = heroes.Exists() ? heroes.Text() : "{}";
  // The list may arrive in braces, as {"12,Ivo","15,Ann"}; swapping them for brackets makes it a
  // JSON array. Missing text becomes an empty list this way, and text that does not parse also
  // yields no applicants.
  if (text.startsWith('{') && text.endsWith('}')) text = '[' + text.mid(1, text.size() - 2) + ']';
  std::vector<std::pair<QString, QString>> applicants;
  const std::optional<Value> list = Value::FromJson(text);
  if (!list) return applicants;
  for (const Value& entry : *list) {
    const QString both = entry.Text();
    // The split is at the first comma, so a name may hold commas itself. An entry without one is
    // skipped.
    const int comma = both.indexOf(',');
    if (comma < 0) continue;
    applicants.emplace_back(both.left(comma), both.mid(comma + 1));
  }
  return applicants;
}

// Left unrounded: 2 per line, factor 1.5 and count 10 make 30, or 31.5 with a tax of 5 percent.
double MineLineAmount(double lineCount, double factor, double count, double tax, bool isOwnerClan) {
  const double unit = lineCount * factor;
  const double amount = unit * count;
  return isOwnerClan ? amount : amount + unit * count * tax / 100;
}

// Lines {31, 200} and {7, 3}, with 40 as the first count of item 7, give 200 + 120 = 320.
double RentValue(const std::vector<std::pair<int, double>>& lines, const std::function<double(int)>& firstCountOf) {
  constexpr int COUNTED_LINES = 8, GOLD = 31;
  double value = 0;
  for (int index = 0; index < std::ssize(lines) && index < COUNTED_LINES; ++index) {
    const auto& [id, count] = lines[index];
    value += id == GOLD ? count : count * firstCountOf(id);
  }
  return value;
}

double RentCost(double value, double hours, double tax) { return std::floor(value * hours * tax / 100); }

// The inverse of RentCost: 1000 gold at a tax of 5 and a value of 320 gives 62.5, so 62 hours,
// which cost 992. A tax or value of zero makes the quotient infinite or no number, and then there
// is no limit to return.
std::optional<double> RentHourLimit(double gold, double tax, double value) {
  const double limit = std::floor(gold * 100 / tax / value);
  if (!std::isfinite(limit)) return std::nullopt;
  return limit;
}

// Tax and discount are each rounded down in turn. 15 for each of 3 at 10 percent tax is 49.5, so
// 49; a discount of 20 percent takes 9 off and leaves 40.
double ShopLinePrice(double lineCount, double count, double tax, double discount) {
  const double base = lineCount * count;
  const double price = std::floor(base + base * tax / 100);
  return std::max(1.0, price - std::floor(price * discount / 100));
}

// With 100 of a resource and a price of 40 for 3 items, one item costs 13.33 and 7 can be paid
// for.
double AffordableCount(double resource, double price, double count) { return std::floor(resource / (price / count)); }

}  // namespace trade
