// The smithy and the halls of the grail. Prices are rough: the stand-in takes a fixed sum of gold for each work.

#include <cmath>

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// The same numbers as in City.cpp's Building enum, whose type is handed to EnterCraftingBuilding;
// the two have to stay in step.
constexpr int SMITHY = 4, GRAIL = 8;
constexpr int GOLD = 31, SECOND_CURRENCY = 1070, PEARL = 227;
constexpr double STATE_REPAIR = 300, PLACE_REPAIR = 200, CRAFT_COOLDOWN = 10, NAMING = 2000;
// Tab numbers of the grail, used both in the client's GetGrailTab command and in the tabs sent
// back.
constexpr int ALCHEMY = 0, NAMES = 1, JEWELLERY = 2;

// These two give access to parts of the state, not snapshots: callers change the state by calling
// Set or Push on what they get, as Mend does with the broken list.
Value Smithy(const Call& call) { return call.state["smithy"]; }
Value Grail(const Call& call) { return call.state["grail"]; }

// Lowers the stored balance and tells the client the difference, not the new total: paying 300
// gold sends a count of -300. A count of zero or less does nothing and sends no update, so a free
// work stays silent.
void Pay(Call& call, int resource, double count) {
  if (count <= 0) return;
  call.state["money"].Set(resource, call.state["money"][resource].Number() - count);
  call.Send("info", "update", {{"r", Value::List({{{"tid", resource}, {"c", -count}}})}});
}

// The places with their work's start and finish made times from now.
Value Timed(const Call& call, const Value& places) {
  Value timed = Value::List();
  for (const Value& place : places) {
    // The state keeps ts and tf as offsets, and only the copy gets real times. Changing the stored
    // place would add the present time again with every answer. With now at 1000, a tf of 720 is
    // sent as 1720.
    const Value copy = place.Copy();
    for (const char* key : {"ts", "tf"}) {
      // A place without these keys has no work in it and is sent without times. An offset of 0
      // does count as present and becomes now.
      if (place[key].Exists()) copy.Set(key, call.command.now + place[key].Number());
    }
    timed.Push(copy);
  }
  return timed;
}

// Adds the smithy's common parameters on top of the given ones, so on an equal key the smithy's
// value wins.
Value WithParameters(const Call& call, Value params) {
  for (const auto& [key, value] : Smithy(call)["parameters"].Entries()) params.Set(key, value);
  return params;
}

void SendItems(Call& call, const char* action) { call.Send("bs", action, {{"i", Smithy(call)["broken"]}}); }

// The hero's name and level are put on the copies made by Timed. They are read afresh for each
// answer and do not get into the stored places.
void SendOwnPlaces(Call& call) {
  const Value places = Timed(call, Smithy(call)["places"]);
  for (const Value& place : places) {
    place.Set("hname", call.state["hero"]["h"]["hname"]);
    place.Set("hlevel", call.state["hero"]["h"]["level"]);
  }
  call.Send(
      "bs", "bs",
      WithParameters(call, {{"price", Smithy(call)["price"]}, {"items", Smithy(call)["broken"]}, {"places", places}}));
}

void SendOtherPlaces(Call& call) {
  call.Send("bs", "available",
            WithParameters(call, {{"items", Smithy(call)["broken"]}, {"places", Timed(call, Smithy(call)["others"])}}));
}

void SendEnchanting(Call& call) {
  const Value enchant = Smithy(call)["enchant"].Copy();
  const Value my = enchant["my"].Copy();
  my.Set("owner_name", call.state["hero"]["h"]["hname"]);
  // Timed works on lists, so the single own place is wrapped in a list of one and taken out again
  // as entry 0.
  enchant.Set("my", Timed(call, Value::List({my}))[0]);
  enchant.Set("places", Timed(call, enchant["places"]));
  call.Send("bs", "enchant_info", enchant);
}

// Sends the recipes along with the stock they draw on. The key c is added only when a recipe was
// chosen; CraftInfo passes none, Craft passes the one just made.
void SendCrafting(Call& call, const Value& chosen = {}) {
  const Value craft = Smithy(call)["craft"];
  const Value params = {{"p", craft["p"]}, {"d", craft["d"]}, {"r", {{"r", craft["recipes"]}, {"i", craft["stock"]}}}};
  if (chosen.Exists()) params.Set("c", chosen);
  call.Send("bs", "craft_info", params);
}

// Takes a repaired item off the list of broken ones.
void Mend(Call& call, const Value& id) {
  const Value broken = Smithy(call)["broken"];
  Value left = Value::List();
  for (const Value& item : broken) {
    // Drops every entry with this id and keeps the order of the others. An unknown id leaves the
    // list as it was.
    if (!(item["id"] == id)) left.Push(item);
  }
  Smithy(call).Set("broken", left);
}

// Builds one tab's content without sending it, so that SendHall can send a single tab and
// EnterCraftingBuilding all three. Any number other than ALCHEMY or NAMES gets the jewellery
// content.
Value Hall(const Call& call, int hall) {
  const Value grail = Grail(call);
  const Value payload = {{"profs", grail["profs"]}};
  if (hall == ALCHEMY) {
    payload.Set("items", grail["alchemy"]);
    payload.Set("hidden", grail["hidden"]);
  } else if (hall == NAMES) {
    payload.Set("items", grail["named"]);
  } else {
    payload.Set("craft_info", {{"tids", Value::List({222, 223, 224, 225})}, {"max_level", 5}});
    payload.Set("jewel_stones", grail["stones"]);
  }
  return payload;
}

// The chosen id goes into the payload as c, next to the items it belongs to, and is left out when
// nothing was chosen.
void SendHall(Call& call, int hall, const Value& chosen = {}) {
  const Value payload = Hall(call, hall);
  if (chosen.Exists()) payload.Set("c", chosen);
  call.Send("city", "grail", {{"tabs", Value::List({{{"t", hall}, {"p", payload}}})}});
}

// Choice 2 in the command's t pays in the second currency at one for every 200 gold, rounded up:
// 2000 gold become 10, and 2100 become 11. Any other choice pays the full sum in gold.
void PayInCurrency(Call& call, double gold) {
  const int choice = call.command.params["t"].Int();
  Pay(call, choice == 2 ? SECOND_CURRENCY : GOLD, choice == 2 ? std::ceil(gold / 200) : gold);
}

const Handler ITEMS("bs", "Items", [](Call& call) { SendItems(call, "items"); });
const Handler INFO("bs", "Info", SendOwnPlaces);
const Handler AVAILABLE("bs", "Available", SendOtherPlaces);
const Handler ENCHANT_INFO("bs", "EnchantInfo", SendEnchanting);
const Handler CRAFT_INFO("bs", "CraftInfo", [](Call& call) { SendCrafting(call); });

// Repairs at once for a fixed price, without using a place. The item leaves the list before the
// list is sent, so the answer shows only what is still broken.
const Handler REPAIR_ITEM("bs", "RepairItem", [](Call& call) {
  Pay(call, GOLD, STATE_REPAIR);
  Mend(call, call.command.params["id"]);
  SendItems(call, "repaired");
});

const Handler BUY_PLACE("bs", "BuyPlace", [](Call& call) {
  const Value places = Smithy(call)["places"];
  // The price is a list of resources, and each entry is paid separately with its own update to the
  // client.
  for (const Value& part : Smithy(call)["price"]) Pay(call, part["tid"].Int(), part["c"].Number());
  // The id comes from the size before the push: with two places the new one gets 102. That stays
  // unique only as long as places are never removed, and nothing here removes any.
  places.Push({{"bs_id", 100 + places.Size()},
               {"power", 0},
               {"pct", 100},
               {"cpct", 100},
               {"o_cid", 0},
               {"mi", 1},
               {"ma", 99},
               {"share", false}});
  SendOwnPlaces(call);
});

// At an own place the repair takes the place; at another's it is the smith's work, and only the list changes.
const Handler REPAIR("bs", "Repair", [](Call& call) {
  // Searching only the hero's own places tells the two cases apart: an id not found there is taken
  // as another's place, and this also decides at the end which list is sent.
  const Value place = Smithy(call)["places"].Find("bs_id", call.command.params["bs_id"]);
  const Value item = Smithy(call)["broken"].Find("id", call.command.params["id"]);
  Pay(call, GOLD, PLACE_REPAIR);
  if (place.Exists() && item.Exists()) {
    // Carries over what is needed to show the item at the place. This has to come from the entry
    // in the broken list, which Mend takes out below.
    for (const char* key : {"tid", "d", "dmax", "named", "addparams"}) {
      if (item[key].Exists()) place.Set(key, item[key]);
    }
    // Offsets, not times: Timed turns them into now and now + 720 when the places are sent.
    place.Set("ts", 0);
    place.Set("tf", 720);
  }
  Mend(call, call.command.params["id"]);
  place.Exists() ? SendOwnPlaces(call) : SendOtherPlaces(call);
});

const Handler SHARE("bs", "Share", [](Call& call) {
  const Value& params = call.command.params;
  if (const Value place = Smithy(call)["places"].Find("bs_id", params["bs_id"]); place.Exists()) {
    place.Set("share", true);
    // The terms of sharing are taken from the command as they are. Unshare clears only the flag,
    // so they stay with the place afterwards.
    for (const char* key : {"pct", "cpct", "mi", "ma"}) place.Set(key, params[key]);
  }
  call.Send("bs", "share", {{"bs_id", params["bs_id"]}});
});

const Handler UNSHARE("bs", "Unshare", [](Call& call) {
  const Value& params = call.command.params;
  if (const Value place = Smithy(call)["places"].Find("bs_id", params["bs_id"]); place.Exists())
    place.Set("share", false);
  call.Send("bs", "unshare", {{"bs_id", params["bs_id"]}});
});

const Handler ENCHANT("bs", "Enchant", [](Call& call) {
  const Value& params = call.command.params;
  const Value enchant = Smithy(call)["enchant"];
  const Value place = enchant["places"].Find("owner_id", params["hid"]);
  // The owner's price is for one unit: at a price of 50, a count of 3 costs 150 gold. An unknown
  // owner costs nothing.
  if (place.Exists()) Pay(call, GOLD, place["price"].Number() * params["c"].Number());
  if (const Value item = enchant["items"].Find("id", params["iid"]); item.Exists()) {
    // An item that has never been enchanted may have no list under sp, so one is made for the Push
    // below.
    if (!item["sp"].IsContainer()) item.Set("sp", Value::List());
    item["sp"].Push({{"tid", 1}, {"c", params["c"]}, {"l", 1}});
  }
  // Two answers go out in this order: the bare confirmation, then the whole enchanting state with
  // the item already changed.
  call.Send("bs", "enchant");
  SendEnchanting(call);
});

// Opens the hero's own enchanting place to others at the two prices given. These are written to
// the stored place, and SendEnchanting then sends a copy of it.
const Handler ENCHANT_SHARE("bs", "EnchantShare", [](Call& call) {
  const Value my = Smithy(call)["enchant"]["my"];
  my.Set("share", true);
  my.Set("price", call.command.params["p"]);
  my.Set("cprice", call.command.params["cp"]);
  SendEnchanting(call);
});

const Handler ENCHANT_UNSHARE("bs", "EnchantUnshare", [](Call& call) {
  Smithy(call)["enchant"]["my"].Set("share", false);
  SendEnchanting(call);
});

const Handler CRAFT("bs", "Craft", [](Call& call) {
  const Value craft = Smithy(call)["craft"];
  const Value& params = call.command.params;
  // Unlike the places' ts and tf, this is stored as a finished time, so SendCrafting passes it on
  // without Timed.
  craft["p"].Set("time", call.command.now + CRAFT_COOLDOWN);
  // A pearl is used up only when the command asks for it with 1 and the stock has an entry for it.
  if (params["pearl"].Int() == 1) {
    if (const Value pearl = craft["stock"].Find("tid", PEARL); pearl.Exists()) pearl.Set("c", pearl["c"].Number() - 1);
  }
  call.Send("bs", "craft");
  SendCrafting(call, params["id"]);
});

const Handler GET_GRAIL_TAB("city", "GetGrailTab", [](Call& call) { SendHall(call, call.command.params["t"].Int()); });

const Handler ALCHEMY_ADD("city", "AlchemyAdd", [](Call& call) {
  const Value& params = call.command.params;
  const Value alchemist = Grail(call)["profs"]["alchemist"];
  PayInCurrency(call, alchemist["aprice_g"].Number());
  if (const Value item = Grail(call)["alchemy"].Find("id", params["id"]); item.Exists()) {
    // Adds a new parameter line and marks it as added; the lines the item already has stay as they
    // are.
    item["addparams"].Push({{"speed", 1}, {"added", 1}});
  }
  SendHall(call, ALCHEMY, params["id"]);
});

const Handler ALCHEMY_CHANGE("city", "AlchemyChange", [](Call& call) {
  const Value& params = call.command.params;
  PayInCurrency(call, Grail(call)["profs"]["alchemist"]["cprice_g"].Number());
  if (const Value item = Grail(call)["alchemy"].Find("id", params["id"]); item.Exists()) {
    // The command names the line by its position in addparams and the parameter by its key. Only a
    // line that exists as a container is changed: the named parameter goes, morale 1 takes its
    // place, and the line's counter of changes rises by one.
    const Value entry = item["addparams"][params["pid"].Int()];
    if (entry.IsContainer()) {
      entry.Remove(params["pname"].Text());
      entry.Set("morale", 1);
      entry.Set("changed", entry["changed"].Number() + 1);
    }
  }
  SendHall(call, ALCHEMY, params["id"]);
});

const Handler NAMED_SET_NAME("city", "NamedSetName", [](Call& call) {
  const Value& params = call.command.params;
  // Naming costs the same for every item: 2000 gold, or 10 of the second currency by the rate in
  // PayInCurrency.
  PayInCurrency(call, NAMING);
  if (const Value item = Grail(call)["named"].Find("id", params["id"]); item.Exists())
    item.Set("named", {{"name", params["n"]}});
  SendHall(call, NAMES, params["id"]);
});

const Handler JEWELRY_CRAFT("city", "JewelryCraft", [](Call& call) {
  const Value& params = call.command.params;
  const Value stones = Grail(call)["stones"];
  const int level = params["l"].Int();
  // Without a positive target the new stone gets type 223, one of the tids the jewellery tab
  // offers.
  const Value type = params["target_tid"].Int() > 0 ? params["target_tid"] : Value(223);
  // Counted from the size before the push, so with three stones the new one is 813. As with the
  // places, this relies on stones never being removed.
  const int id = 810 + stones.Size();
  stones.Push({{"id", id},
               {"tid", type},
               {"c", 1},
               {"jewelry",
                {{"tid", type},
                 {"level", level},
                 {"ups", 0},
                 {"up_chance", 70},
                 {"type", 0},
                 {"creator", call.state["hero"]["h"]["hname"]},
                 {"params", Value::List({{{"attack", 1}}})}}}});
  // The price grows with the level: level 3 costs 1500 gold. The new id is then sent as the chosen
  // one, so the answer points at the stone just made.
  Pay(call, GOLD, 500 * level);
  SendHall(call, JEWELLERY, id);
});

const Handler JEWELRY_INLAY("city", "JewelryInlay", [](Call& call) {
  const Value& params = call.command.params;
  if (const Value stone = Grail(call)["stones"].Find("id", params["id"]); stone.Exists()) {
    const Value jewelry = stone["jewelry"];
    jewelry.Set("ups", jewelry["ups"].Number() + 1);
    // Each inlay lowers the chance of the next by 20, down to a floor of 10: a new stone goes 70,
    // 50, 30, 10 and then stays at 10.
    jewelry.Set("up_chance", std::max(10.0, jewelry["up_chance"].Number() - 20));
  }
  Pay(call, GOLD, 300);
  SendHall(call, JEWELLERY, params["id"]);
});

}  // namespace

// The city's two crafting buildings.
namespace standin {

// Returns whether the building was one of these two and has been answered. On false nothing was
// sent, and the caller goes on with its own cases.
bool EnterCraftingBuilding(Call& call, int type) {
  if (type == SMITHY) {
    const Value smithy = Smithy(call);
    call.Send("city", "bsmith", {{"dpct", smithy["dpct"]}, {"ppct", smithy["ppct"]}, {"i", smithy["broken"]}});
    return true;
  }
  if (type != GRAIL) return false;
  Value tabs = Value::List();
  // Entering the grail sends all three tabs at once, while later actions send only the tab they
  // changed.
  for (const int hall : {ALCHEMY, NAMES, JEWELLERY}) tabs.Push({{"t", hall}, {"p", Hall(call, hall)}});
  call.Send("city", "grail", {{"tabs", tabs}});
  return true;
}

}  // namespace standin
