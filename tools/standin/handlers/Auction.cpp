// The auction: lots that the player bids on, puts up and annuls, and clan requests that he sells into.

#include <cmath>

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// GOLD is both the key in the money record and the "tid" in the message about it. HERO_ID marks
// the lots that are the player's own.
constexpr int GOLD = 31, HERO_ID = 1, DAY = 86400;

// Gives the position of the first match, which Remove needs and Find does not tell, or -1 when
// there is none.
int IndexOf(const Value& list, const char* key, const Value& id) {
  for (int index = 0; index < list.Size(); ++index) {
    if (list[index][key] == id) return index;
  }
  return -1;
}

// Every filter is optional, and a lot must pass all that are given. Both ends of a range count:
// "lp" 100 with "hp" 200 keeps lots at 100 and at 200. The first five apply as soon as they are
// present, even as 0, while "m" and "f" must be truthy.
bool Matches(const Value& lot, const Value& query, const char* priceKey) {
  if (query["g"].Exists() && lot["sid"].Int() != query["g"].Int()) return false;
  if (query["lp"].Exists() && lot[priceKey].Number() < query["lp"].Number()) return false;
  if (query["hp"].Exists() && lot[priceKey].Number() > query["hp"].Number()) return false;
  if (query["ll"].Exists() && lot["level"].Number() < query["ll"].Number()) return false;
  if (query["hl"].Exists() && lot["level"].Number() > query["hl"].Number()) return false;
  if (query["m"].Truthy() && lot["hid"].Int() != HERO_ID) return false;
  if (query["f"].Truthy() && lot["d"].Number() < lot["dmax"].Number()) return false;
  return true;
}

// Builds one page of a list in the state. Most handlers pass their own command's parameters as the
// query, so after a bid or a removal the client gets back the page and filters it sent.
Value Page(const Call& call, const char* list, const Value& query) {
  const Value& auction = call.state["auction"];
  const int perPage = auction["pl"].Int(5);
  Value matching = Value::List();
  for (const Value& lot : auction[list]) {
    if (Matches(lot, query, "p")) matching.Push(lot);
  }
  // Rounds up: 11 lots at 5 a page make 3 pages. An empty list still has one page, without which
  // the clamp below would have its bounds reversed.
  const int pages = std::max(1, (matching.Size() + perPage - 1) / perPage);
  // Pages count from 0. When the last lot of the last page has gone, this falls back to the page
  // before.
  const int page = std::clamp(query["pg"].Int(), 0, pages - 1);
  Value shown = Value::List();
  for (int index = page * perPage; index < matching.Size() && index < (page + 1) * perPage; ++index) {
    // The changes below are for the reply only. Made on the stored lot, they would lose its
    // history.
    const Value lot = matching[index].Copy();
    // The state holds a remaining time and the reply a moment, worked out anew each time: 600 left
    // gives 1600 at time 1000 and 1660 a minute later, so such a lot never runs out.
    if (lot["expire_in"].Exists()) lot.Set("expire", call.command.now + lot["expire_in"].Number());
    lot.Remove("steps");
    shown.Push(lot);
  }
  return {{"p", page},           {"c", matching.Size()}, {"pl", perPage},
          {"ts", auction["ts"]}, {"tb", auction["tb"]},  {"l", shown}};
}

// The state holds the total, while the message carries the difference: paying 50 sends -50.
void ChangeGold(Call& call, double by) {
  call.state["money"].Set(GOLD, call.state["money"][GOLD].Number() + by);
  call.Send("info", "update", {{"r", Value::List({{{"tid", GOLD}, {"c", by}}})}});
}

Value Hero(const Call& call) { return call.state["hero"]["h"]; }

// A lot's steps, the first of them made when it is first asked for.
Value StepsOf(const Call& call, const Value& lot) {
  if (!lot["steps"].Exists()) {
    // With a bidder the price already contains one raise, so the start lies a step lower: a price
    // of 110 with a step of 10 began at 100, and the second entry below shows the 110.
    const double start = lot["bhname"].Exists() ? lot["p"].Number() - lot["ps"].Number() : lot["p"].Number();
    // The steps are stored in the lot, so their times stay fixed from one request to the next.
    lot.Set("steps", Value::List({{{"time", call.command.now - 7200},
                                   {"hname", lot["hname"]},
                                   {"level", lot["hlevel"]},
                                   {"s", 0},
                                   {"p", start},
                                   {"ptid", lot["ptid"]}}}));
    if (lot["bhname"].Exists())
      lot["steps"].Push({{"time", call.command.now - 600},
                         {"hname", lot["bhname"]},
                         {"level", lot["bhlevel"]},
                         {"s", 3},
                         {"p", lot["p"]},
                         {"ptid", lot["ptid"]}});
  }
  return lot["steps"];
}

const Handler OPEN("a", "Open", [](Call& call) { call.Send("a", "lots", Page(call, "lots", {{"pg", 0}})); });
const Handler GET_LOTS("a", "GetLots",
                       [](Call& call) { call.Send("a", "lots", Page(call, "lots", call.command.params)); });

// Raises a lot's price by a number of steps and makes the player its bidder. An unknown lot gets
// no reply at all.
const Handler BET("a", "Bet", [](Call& call) {
  const Value lot = call.state["auction"]["lots"].Find("lid", call.command.params["id"]);
  if (!lot.Exists()) return;
  // At a price of 100 and a step of 10, a "c" of 3 bids 130. A "c" below 1 counts as one step.
  const double price = lot["p"].Number() + lot["ps"].Number() * std::max(call.command.params["c"].Number(), 1.0);
  // This must come before the lot is changed, since StepsOf may still have to work out the start
  // from the old price and bidder.
  StepsOf(call, lot).Push({{"time", call.command.now},
                           {"hname", Hero(call)["hname"]},
                           {"level", Hero(call)["level"]},
                           {"s", 3},
                           {"p", price},
                           {"ptid", lot["ptid"]}});
  lot.Set("p", price);
  lot.Set("bhname", Hero(call)["hname"]);
  lot.Set("bhlevel", Hero(call)["level"]);
  // Only a lot without "ptid" is paid for in gold.
  if (!lot["ptid"].Exists()) ChangeGold(call, -price);
  call.Send("a", "bet", Page(call, "lots", call.command.params));
});

const Handler CANCEL_LOT("a", "CancelLot", [](Call& call) {
  const Value lots = call.state["auction"]["lots"];
  // An unknown lot changes nothing, and the page is sent all the same.
  if (const int index = IndexOf(lots, "lid", call.command.params["id"]); index >= 0) lots.Remove(index);
  call.Send("a", "cancel", Page(call, "lots", call.command.params));
});

const Handler GET_ITEMS("a", "GetItems", [](Call& call) { call.Send("a", "fortrade", {{"l", call.state["bag"]}}); });

// Moves items from the bag into a new lot at the head of the list, where it shows first on an
// unfiltered page. An unknown item gets no reply.
const Handler SELL("a", "Sell", [](Call& call) {
  const Value& params = call.command.params;
  const Value bag = call.state["bag"];
  const int index = IndexOf(bag, "id", params["id"]);
  if (index < 0) return;
  const Value item = bag[index];
  const Value& auction = call.state["auction"];
  // No more can be put up than this bag entry holds.
  const double count = std::min(params["c"].Number(), item["c"].Number());
  const double price = params["p"].Number();
  // The fee is "ts" percent of the price, rounded up, and is due at once: 250 at 3 percent costs
  // 8.
  ChangeGold(call, -std::ceil(price * auction["ts"].Number() / 100));
  // The lot has no bidder, so StepsOf will take its price as the start. The step is a tenth of the
  // price, rounded up: 95 gives 10.
  const Value lot = {{"lid", auction["next"]},
                     {"id", item["id"]},
                     {"tid", item["tid"]},
                     {"sid", item["sid"]},
                     {"c", count},
                     {"p", price},
                     {"ps", std::ceil(price / 10)},
                     {"time", DAY},
                     {"hid", HERO_ID},
                     {"hname", Hero(call)["hname"]},
                     {"hlevel", Hero(call)["level"]},
                     {"d", item["d"]},
                     {"dmax", item["dmax"]},
                     {"level", 1}};
  // Set only when given, because Bet goes by whether it exists.
  if (params["ptid"].Exists()) lot.Set("ptid", params["ptid"]);
  // The lot above has already taken the old number, so the next one gets a fresh id.
  auction.Set("next", auction["next"].Number() + 1);
  auction["lots"].Insert(0, lot);
  item.Set("c", item["c"].Number() - count);
  // The index still holds, as nothing has touched the bag since it was found.
  if (item["c"].Number() <= 0) bag.Remove(index);
  call.Send("a", "sell", Page(call, "lots", params));
});

const Handler HISTORY("a", "History", [](Call& call) {
  const Value lot = call.state["auction"]["lots"].Find("lid", call.command.params["id"]);
  if (!lot.Exists()) return;
  call.Send("a", "history",
            {{"l", {{"lot_id", lot["lid"]}, {"tid", lot["tid"]}, {"c", lot["c"]}, {"id", lot["id"]}}},
             {"h", StepsOf(call, lot)}});
});

const Handler GET_LOTS_PURCHASE("a", "GetLotsPurchase", [](Call& call) {
  call.Send("a", "p_lots", Page(call, "requests", call.command.params));
});

// The same type may lie in several bag entries, so their counts are added up: 3 and 4 make 7.
double HeldOf(const Call& call, const Value& type) {
  double held = 0;
  for (const Value& item : call.state["bag"]) {
    if (item["tid"] == type) held += item["c"].Number();
  }
  return held;
}

const Handler GET_ITEM_PURCHASE("a", "GetItemPurchase", [](Call& call) {
  const Value request = call.state["auction"]["requests"].Find("lid", call.command.params["id"]);
  if (!request.Exists()) return;
  call.Send("a", "p_fortrade",
            {{"lid", request["lid"]},
             {"tid", request["tid"]},
             {"c", request["c"]},
             {"cnt", HeldOf(call, request["tid"])},
             {"price", request["p"]}});
});

// Sells from the bag into a request, which stays in the list even when its count reaches 0. When
// there is nothing to sell, no reply is sent.
const Handler BET_PURCHASE("a", "BetPurchase", [](Call& call) {
  const Value request = call.state["auction"]["requests"].Find("lid", call.command.params["id"]);
  if (!request.Exists()) return;
  // The least of what is offered, wanted and held: 10, 8 and 5 give 5.
  double count = std::min({call.command.params["c"].Number(), request["c"].Number(), HeldOf(call, request["tid"])});
  if (count <= 0) return;
  // The request and its step are written before the loop, which counts the same variable down.
  request.Set("c", request["c"].Number() - count);
  if (!request["steps"].Exists()) request.Set("steps", Value::List());
  request["steps"].Push({{"time", call.command.now},
                         {"hname", Hero(call)["hname"]},
                         {"level", Hero(call)["level"]},
                         {"s", -1},
                         {"c", count}});
  const Value bag = call.state["bag"];
  // Going backwards, a removal does not shift the entries still to be visited.
  for (int index = bag.Size() - 1; index >= 0 && count > 0; --index) {
    const Value item = bag[index];
    if (item["tid"] != request["tid"]) continue;
    const double taken = std::min(count, item["c"].Number());
    // Each entry is paid for by itself. Selling 5 at a price of 10 from entries of 2 and 4 takes
    // the 4 first and then 1 of the 2, and sends updates of 40 and 10.
    ChangeGold(call, taken * request["p"].Number());
    item.Set("c", item["c"].Number() - taken);
    if (item["c"].Number() <= 0) bag.Remove(index);
    count -= taken;
  }
  call.Send("a", "p_bet", Page(call, "requests", call.command.params));
});

const Handler CANCEL_PURCHASE("a", "CancelLotPurchase", [](Call& call) {
  const Value requests = call.state["auction"]["requests"];
  if (const int index = IndexOf(requests, "lid", call.command.params["id"]); index >= 0) requests.Remove(index);
  call.Send("a", "p_cancel", Page(call, "requests", call.command.params));
});

const Handler HISTORY_PURCHASE("a", "HistoryPurchase", [](Call& call) {
  const Value request = call.state["auction"]["requests"].Find("lid", call.command.params["id"]);
  if (!request.Exists()) return;
  // Unlike the first step of a lot, this one is not stored but made for each reply, always a day
  // back. The sales that BetPurchase recorded follow it.
  Value steps = Value::List(
      {{{"time", call.command.now - 86400}, {"hname", request["hname"]}, {"level", request["hlevel"]}, {"s", 0}}});
  for (const Value& step : request["steps"]) steps.Push(step);
  // "maxc" is sent because BetPurchase lowers "c".
  call.Send("a", "p_history",
            {{"l", {{"lot_id", request["lid"]}, {"tid", request["tid"]}, {"c", request["maxc"]}, {"p", request["p"]}}},
             {"h", steps}});
});

}  // namespace
