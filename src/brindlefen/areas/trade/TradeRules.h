#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Html.h"
#include "platform/base/Value.h"
#include "platform/display/Color.h"

// The rules of the trade screens that need no display: colours, fees, sums and the lists of item types.
namespace trade {

constexpr int GOLD = 31;
// The marketplace and the auction sell none of these.
inline const std::vector<int> UNSOLD_TYPES = {11, 19, 21};

// The colours of lot rows; the first rule that holds decides.
constexpr Color OWN_LOT = 0xFFE794, LIMITED_LIFE = 0xFF6666, ADDED_PARAMS = 0x80FFFF, WITH_SPELLS = 0x9ACD32;
constexpr Color PLAIN_LOT = 0xFFFFFF;
// `expiresKey` names the field that holds the item's expiry, which lots of different lists keep apart.
Color LotColor(const Value& lot, int heroId, const char* expiresKey);
// The name glows when the item has two entries of added parameters or more, and more than `least` keys in them
// besides mana.
bool IsNeedGlow(const Value& addparams, int least = 1);

struct ItemType {
  int id;
  Markup name;
};
// The types 1 to 30 that have a catalogue name, but those left out, sorted by name.
std::vector<ItemType> ItemTypes(const std::vector<int>& leftOut = {});
// The index of the type in the list, if it is there.
std::optional<int> IndexOfType(const std::vector<ItemType>& types, int id);

// The rows of a statistics reply for one item type, in the order of their items' names by code units; rows of one
// name keep their order.
std::vector<Value> StatRowsOfType(const Value& rows, int type);

// A filter field's text that goes out: none for an empty field or a negative number. `field` is emptied when its
// text is no number.
std::optional<QString> FilterNumber(QString& field);

// What the market takes for a lot on sale: the percent of its value for each day, taken up to a whole.
double MarketFee(double price, double percent, double count, double days);

// What the payer of a credit owes in all, a whole number.
double CreditAmountDue(const Value& credit);
// What he owes back on the credit as an applicant sees it, with its fraction.
double CreditPayback(const Value& credit);
// Overdue at that time, in unix seconds.
bool IsCreditOverdue(const Value& credit, double now);
// The applicants of an offer as {id, name}, from the server's text of them.
std::vector<std::pair<QString, QString>> CreditApplicants(const Value& heroes);

// The amount of one price line of a mine's offer for that count, with the tax unless the hero is of the owner clan.
double MineLineAmount(double lineCount, double factor, double count, double tax, bool isOwnerClan);

// An artefact's value in gold from its price lines {id, count}: gold counts as it is, any other item by the first
// line of its own price. Only the first eight lines count.
double RentValue(const std::vector<std::pair<int, double>>& lines, const std::function<double(int)>& firstCountOf);
// The rent of that many hours, a whole number.
double RentCost(double value, double hours, double tax);
// The most hours that the gold pays for, when that is a number.
std::optional<double> RentHourLimit(double gold, double tax, double value);

// A shop's price of `count` items for one price line, after the taxes and the discount in percent; never below 1.
double ShopLinePrice(double lineCount, double count, double tax, double discount);
// The most items that a resource pays for, when their price is that for `count` items.
double AffordableCount(double resource, double price, double count);

}  // namespace trade
