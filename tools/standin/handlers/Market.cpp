// The city's market: lots that the player can filter, page, buy and put up, for as long as the server runs.

#include "tools/standin/handlers/Market.h"

#include <cmath>

namespace standin {
namespace {

// Each handler changes the lots, the bag and the gold in the state, then answers through
// LotsReply, which filters and pages the lots by the same command's parameters. The market's
// "next" is one running number that gives the ids of both new lots and bought items, so it has to
// be advanced after each use.
constexpr int GOLD = 31, HERO_ID = 1, DAY = 86400;
constexpr int ERROR_LOT_IS_NOT_FOUND = 685;

// A filter missing from the query lets every lot through, and those given must all hold. Both
// price limits are inclusive, `m` keeps only the hero's own lots, and `f` drops the worn ones,
// such as 40 of 50.
bool Matches(const Value& lot, const Value& query) {
  if (query["g"].Exists() && lot["sid"].Int() != query["g"].Int()) return false;
  if (query["lp"].Exists() && lot["price"].Number() < query["lp"].Number()) return false;
  if (query["hp"].Exists() && lot["price"].Number() > query["hp"].Number()) return false;
  if (query["m"].Truthy() && lot["hid"].Int() != HERO_ID) return false;
  if (query["f"].Truthy() && lot["d"].Number() < lot["dmax"].Number()) return false;
  return true;
}

Value LotsReply(const Call& call, const Value& query) {
  const Value& market = call.state["market"];
  const int perPage = market["pl"].Int(5);
  Value matching = Value::List();
  for (const Value& lot : market["lots"]) {
    if (Matches(lot, query)) matching.Push(lot);
  }
  // Rounds up, so 11 lots at 5 a page make 3 pages. At least one page is kept even with no lots,
  // as the clamp below needs an upper end that is not under 0.
  const int pages = std::max(1, (matching.Size() + perPage - 1) / perPage);
  // A page past the end becomes the last one: asking for 9 of 3 pages gives page 2, counted from
  // 0.
  const int page = std::clamp(query["pg"].Int(), 0, pages - 1);
  Value shown = Value::List();
  for (int index = page * perPage; index < matching.Size() && index < (page + 1) * perPage; ++index) {
    // The end time is worked out from the present moment for this reply only, so it goes into a
    // copy and the stored lot keeps its "expire_in".
    const Value lot = matching[index].Copy();
    if (lot["expire_in"].Exists()) lot.Set("expire", call.command.now + lot["expire_in"].Number());
    shown.Push(lot);
  }
  // `c` is the number of all matching lots, not of those on the page.
  return {{"c", matching.Size()}, {"pl", perPage}, {"t", market["t"]}, {"p", page}, {"l", shown}};
}

// `by` is signed, negative for spending, and the message carries the change rather than the new
// total.
void ChangeGold(Call& call, double by) {
  call.state["money"].Set(GOLD, call.state["money"][GOLD].Number() + by);
  call.Send("info", "update", {{"r", Value::List({{{"tid", GOLD}, {"c", by}}})}});
}

// Gives the position of the first match, or -1. Callers need the position, not just the entry, to
// remove it later.
int IndexOf(const Value& list, const char* key, const Value& id) {
  for (int index = 0; index < list.Size(); ++index) {
    if (list[index][key] == id) return index;
  }
  return -1;
}

const Handler GET_LOTS("city", "GetLots",
                       [](Call& call) { call.Send("city", "lots", LotsReply(call, call.command.params)); });

const Handler BUY_LOT("city", "BuyLot", [](Call& call) {
  const Value lots = call.state["market"]["lots"];
  const int index = IndexOf(lots, "lid", call.command.params["id"]);
  if (index < 0) return call.Fail(ERROR_LOT_IS_NOT_FOUND);
  const Value lot = lots[index];
  // No more can be bought than the lot holds: asking for 10 of 4 buys 4 and is charged for 4.
  const double count = std::min(call.command.params["c"].Number(), lot["c"].Number());
  ChangeGold(call, -lot["price"].Number() * count);
  // Copied before the lot's count goes down, so the bag's item and what is left of the lot have
  // separate counts.
  const Value bought = lot.Copy();
  bought.Set("c", count);
  bought.Set("id", call.state["market"]["next"]);
  call.state["market"].Set("next", call.state["market"]["next"].Number() + 1);
  call.state["bag"].Push(bought);
  lot.Set("c", lot["c"].Number() - count);
  // A lot bought out leaves the list before the reply is built, so the page sent no longer shows
  // it.
  if (lot["c"].Number() <= 0) lots.Remove(index);
  call.Send("city", "buy", LotsReply(call, call.command.params));
});

const Handler GET_ITEMS("city", "GetItems", [](Call& call) {
  call.Send("city", "fortrade", {{"l", call.state["bag"]}});
});

const Handler SELL_LOT("city", "SellLot", [](Call& call) {
  const Value& params = call.command.params;
  const Value bag = call.state["bag"];
  const int index = IndexOf(bag, "id", params["id"]);
  if (index < 0) return;
  const Value item = bag[index];
  const double count = std::min(params["c"].Number(), item["c"].Number());
  const Value& market = call.state["market"];
  // The fee is a percentage of the whole price for each day, rounded up: 3 pieces at 100 with a
  // rate of 5, for 2 days, cost 100 * 5 * 3 / 100 * 2 = 30. It is taken at once, whether or not
  // the lot sells.
  const double fee = std::ceil(params["p"].Number() * market["t"].Number() * count / 100 * params["t"].Number());
  ChangeGold(call, -fee);
  const Value hero = call.state["hero"]["h"];
  const Value lot = {{"lid", market["next"]},
                     {"hid", HERO_ID},
                     {"hname", hero["hname"]},
                     {"hlevel", hero["level"]},
                     {"time", DAY * params["t"].Number()},
                     {"c", count},
                     {"price", params["p"]},
                     {"id", item["id"]},
                     {"tid", item["tid"]},
                     {"sid", item["sid"]},
                     {"d", item["d"]},
                     {"dmax", item["dmax"]}};
  market.Set("next", market["next"].Number() + 1);
  // New lots go to the front, so they come first on the first page.
  market["lots"].Insert(0, lot);
  item.Set("c", item["c"].Number() - count);
  // `index` still points at the item, because nothing was added to or taken from the bag since it
  // was found.
  if (item["c"].Number() <= 0) bag.Remove(index);
  call.Send("city", "sell", LotsReply(call, params));
});

}  // namespace

// With a page and no filters in the query, all lots count.
void SendMarket(Call& call) { call.Send("city", "market", LotsReply(call, {{"pg", 0}})); }

}  // namespace standin
