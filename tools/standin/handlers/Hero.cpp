// The hero's items, army, perks and spells. An item in the bag carries in `s` the slot that it goes into.

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// Each handler changes the lists kept in the state ("bag", "worn", "army", "money", "sheets") and
// then sends the part that changed. Items move between "bag" and "worn" through TakeOff and
// ItemOn, while counts go down, or up, through Reduce. The Send functions read the state at the
// moment they are called, so a change has to be made before the message that shows it.
constexpr int DOLL = 0, BACKPACK = 6;
constexpr int GOLD = 31, GOLD_PER_ITEM = 75;
constexpr int ERROR_LOW_PARAMETERS = 307;

// Maps an item's `sid` to the number of the bag that shows it. For example, 15 and 18 both give
// 11, while a `sid` outside the table gives BACKPACK, 6.
int BagOf(const Value& item) {
  const Value bags = {{15, 11}, {18, 11}, {1, 7}, {13, 7}, {14, 9}, {17, 10}};
  return bags[item["sid"]].Int(BACKPACK);
}

void Remove(const Value& list, const Value& element) {
  // Going from the end keeps the indexes still to be visited valid after a removal. Every equal
  // entry goes, not just the first.
  for (int index = list.Size() - 1; index >= 0; --index) {
    if (list[index] == element) list.Remove(index);
  }
}

// A negative `count` adds instead, which ItemUse and SetUnitSlot rely on. An element whose count
// reaches zero or less leaves the list: 5 less 5 removes it, 5 less -2 makes it 7.
void Reduce(const Value& list, const Value& element, double count) {
  element.Set("c", element["c"].Number() - count);
  if (element["c"].Number() <= 0) Remove(list, element);
}

// Filters the one flat "bag" list by BagOf, so a bag is sent whole each time, and as an empty list
// when nothing belongs to it.
void SendBag(Call& call, int bag) {
  Value items = Value::List();
  for (const Value& item : call.state["bag"]) {
    if (BagOf(item) == bag) items.Push(item);
  }
  call.Send("hero", "container", Value::List({{{"c", bag}, {"p", items}}}));
}

// The doll gets only the changes ("on" or "off"), but the backpack is sent whole after them, so
// callers must finish with the state's "bag" first.
void SendDoll(Call& call, const Value& changes) {
  call.Send("hero", "container", Value::List({{{"c", DOLL}, {"p", changes}}}));
  SendBag(call, BACKPACK);
}

void SendArmy(Call& call) {
  call.Send("hero", "setunits", {{"u", call.state["army"]}, {"h", call.state["hero"]["c"]}});
}

Value Named(const Call& call, const char* list, const char* key = "id") {
  return call.state[list].Find("id", call.command.params[key]);
}

void TakeOff(Call& call, const std::vector<Value>& items) {
  Value slots = Value::List();
  for (const Value& item : items) {
    // An empty slot or an unknown id arrives here as a missing value and is skipped; the answer
    // still goes out, with an empty "off" list.
    if (!item.Exists()) continue;
    Remove(call.state["worn"], item);
    call.state["bag"].Push(item);
    slots.Push(item["s"]);
  }
  SendDoll(call, {{"off", slots}});
}

void Spend(Call& call) {
  const Value item = Named(call, "bag");
  // Without a `c` in the command, one piece is used up. The item's record is still needed after
  // this, to tell which bag to send, even if its last piece has just left the list.
  Reduce(call.state["bag"], item, call.command.params["c"].Number(1));
  SendBag(call, BagOf(item));
}

void Heal(Call& call) {
  Named(call, "army", "uid").Set("d", 0);
  SendArmy(call);
}

// Sets `key` of the entry of that type in one of the sheets' lists.
void Choose(Call& call, const char* list, const char* key) {
  const Value entries = call.state["sheets"][list];
  const Value& params = call.command.params;
  // The old entry goes first, so a type stands at most once in the list. A new value of zero
  // therefore just drops the type.
  Remove(entries, entries.Find("tid", params["id"]));
  if (params[key].Number() > 0) entries.Push({{"tid", params["id"]}, {key, params[key]}});
}

const Handler GET_BAG("hero", "GetHeroWContainer", [](Call& call) { SendBag(call, call.command.params["c"].Int()); });
const Handler ITEM_OFF("hero", "ItemOff", [](Call& call) { TakeOff(call, {Named(call, "worn")}); });
const Handler UNDRESS("hero", "Undress", [](Call& call) { TakeOff(call, call.state["worn"].Items()); });
const Handler ITEM_DELETE("hero", "ItemDelete", Spend);
const Handler HEAL_BY_SCROLL("hero", "HealByScroll", Heal);

const Handler ITEM_SELL("hero", "ItemSell", [](Call& call) {
  // Three pieces bring 75 * 3 = 225 gold. The update message carries this gain, not the new total.
  const double gain = GOLD_PER_ITEM * call.command.params["c"].Number();
  call.state["money"].Set(GOLD, call.state["money"][GOLD].Number() + gain);
  call.Send("info", "update", {{"r", Value::List({{{"tid", GOLD}, {"c", gain}}})}});
  Spend(call);
});

const Handler ITEM_ON("hero", "ItemOn", [](Call& call) {
  const Value item = Named(call, "bag");
  if (!item.Exists()) return;
  if (item["refused"].Exists()) return call.Fail(ERROR_LOW_PARAMETERS, {{"c", item["refused"]}});
  // The item worn in the same slot goes back to the bag before the new one takes its place, so the
  // slot never holds both. This sends an "off" message of its own, ahead of the "on" below.
  TakeOff(call, {call.state["worn"].Find("s", item["s"])});
  Remove(call.state["bag"], item);
  call.state["worn"].Push(item);
  SendDoll(call, {{"on", Value::List({item})}});
});

const Handler ITEM_USE("hero", "ItemUse", [](Call& call) {
  // A tool opens its service's window.
  if (const Value opens = Named(call, "bag")["opens"]; opens.Exists()) {
    // Returning here leaves the tool in the bag: nothing is spent.
    return call.Add(call.files.ExpandFile("shows/" + opens.Text())["reply"]);
  }
  const Value unitType = Named(call, "bag")["a"][0]["params"]["uid"];
  if (unitType.Exists()) {
    // The minus sign turns Reduce into an addition: using 10 pieces adds 10 units to the stack of
    // that type.
    Reduce(call.state["army"], call.state["army"].Find("tid", unitType), -call.command.params["c"].Number());
  }
  Spend(call);
  Heal(call);
});

const Handler UNIT_PACK("hero", "UnitPack", [](Call& call) {
  Reduce(call.state["army"], Named(call, "army"), call.command.params["c"].Number());
  SendArmy(call);
});

const Handler SET_UNIT_SLOT("hero", "SetUnitSlot", [](Call& call) {
  const Value army = call.state["army"];
  const Value to = call.command.params["to"];
  const Value moved = Named(call, "army");
  const Value met = army.Find("s", to);
  const double part = call.command.params["c"].Number();
  if (!moved.Exists()) return;
  // Stacks of one type merge: the given part moves over, or the whole stack when no part is given.
  // Adding to `met` comes before taking from `moved`, so moving a stack onto its own slot ends
  // with the same count.
  if (met["tid"] == moved["tid"]) {
    const double count = part > 0 ? part : moved["c"].Number();
    Reduce(army, met, -count);
    Reduce(army, moved, count);
  } else if (part > 0) {
    // Splitting makes a new stack whose id is built from the old id and the slot: part of stack 3
    // put into slot 5 becomes stack 35.
    army.Push({{"s", to}, {"id", moved["id"].Int() * 10 + to.Int()}, {"tid", moved["tid"]}, {"c", part}, {"d", 0}});
    Reduce(army, moved, part);
  } else {
    met.Set("s", moved["s"]);
    moved.Set("s", to);
  }
  SendArmy(call);
});

const Handler TAKE_PERK("hero", "TakePerk", [](Call& call) {
  Choose(call, "perks", "v");
  call.AddAnswer("hero/GetHeroPerks");
});

const Handler TAKE_SPELL("hero", "TakeSpell", [](Call& call) {
  Choose(call, "spells", "c");
  call.AddAnswer("hero/GetHeroSpells");
});

}  // namespace
