// The city's buildings and the hiring of troops, the altar and the storage. A building's id is that of its type.

#include <cmath>

#include "tools/standin/Call.h"
#include "tools/standin/handlers/Market.h"

namespace {

using standin::Call;
using standin::Handler;

}  // namespace

namespace standin {
// Defined in Crafting.cpp. It is declared in the named namespace because a declaration inside the
// unnamed one would name a different function, local to this file.
bool EnterCraftingBuilding(Call& call, int type);
}  // namespace standin

namespace {

enum Building {
  HALL = 1,
  FORT,
  TAVERN,
  SMITHY,
  MARKET,
  GRANARY,
  GUILD,
  GRAIL,
  GONG,
  FIRST_DWELLING = 11,
  LAST_DWELLING = 17
};
enum State { AVAILABLE, BUILT, TOO_DEAR, BLOCKED };

constexpr int ARMY_SLOTS = 7;

bool IsBuilt(const Call& call, int type) { return call.state["buildings"].Find("tid", type).Exists(); }

// Dwellings form a chain: each after the first needs the one before it. With 11 built and 12
// missing, 12 is AVAILABLE and 13 is BLOCKED. The check for BUILT comes first, so a grail that
// stands is shown as built and only a missing one as too dear.
State StateOf(const Call& call, int type) {
  if (IsBuilt(call, type)) return BUILT;
  if (type == GRAIL) return TOO_DEAR;
  return type > FIRST_DWELLING && !IsBuilt(call, type - 1) ? BLOCKED : AVAILABLE;
}

// Dwelling n trains unit type n.
int UnitOf(int dwelling) { return dwelling - FIRST_DWELLING + 1; }

// Adds up every stack of the unit, so a unit split over several slots is counted whole, and one
// not in the army gives 0.
double Hired(const Call& call, int unit) {
  double count = 0;
  for (const Value& stack : call.state["army"]) count += stack["tid"] == unit ? stack["c"].Number() : 0;
  return count;
}

void SendHall(Call& call) {
  Value buildings = Value::List();
  // After GRAIL the loop jumps from 8 to 11, which leaves GONG and the unused 10 out of the hall's
  // list.
  for (int type = HALL; type <= LAST_DWELLING; type = type == GRAIL ? FIRST_DWELLING : type + 1) {
    buildings.Push({{"tid", type},
                    {"state", StateOf(call, type)},
                    {"a_price", type == HALL ? 0 : 15},
                    {"bid", IsBuilt(call, type) ? type : 0}});
  }
  call.Send("city", "hall", {{"t", {{"tid", HALL}}}, {"b", buildings}});
}

// Lists all seven dwellings, built or not. One that is not built carries an empty bid here, while
// the hall's list uses 0 for the same case.
void SendFort(Call& call) {
  Value dwellings = Value::List();
  for (int type = FIRST_DWELLING; type <= LAST_DWELLING; ++type) {
    dwellings.Push({{"tuid", UnitOf(type)},
                    {"tbid", type},
                    {"cnt", Hired(call, UnitOf(type))},
                    {"bid", IsBuilt(call, type) ? Value(type) : Value()}});
  }
  call.Send("city", "fort", {{"t", {{"tid", FORT}}}, {"c", call.state["hero"]["c"]}, {"u", dwellings}});
}

void SendHire(Call& call, int unit) {
  call.Send("city", "hire",
            {{"h", call.state["hero"]["c"]}, {"u", Value::List({{{"tid", unit}, {"c", Hired(call, unit)}}})}});
}

// Keeps the free charisma between 0 and the hero's full cp. The bounded number is written to the
// state before sending, so the next hiring starts from what the client was shown.
void SendArmyAndCharisma(Call& call, double freeCharisma) {
  const Value charisma = call.state["hero"]["c"];
  charisma.Set("cpc", std::fmax(0, std::fmin(freeCharisma, charisma["cp"].Number())));
  call.Send("hero", "setunits", {{"u", call.state["army"]}, {"h", charisma}});
}

// Changes an entry's count, and gives the list without the entries that have none left.
Value Recounted(const Value& list, const Value& entry, double change) {
  // The count changes in place first, and only then are the empty entries filtered out. The result
  // is a new list, so the caller has to store it back in the state.
  entry.Set("c", entry["c"].Number() + change);
  Value left = Value::List();
  for (const Value& each : list) {
    if (each["c"].Number() > 0) left.Push(each);
  }
  return left;
}

void SetUnitsCount(Call& call) {
  const Value army = call.state["army"];
  const int unit = call.command.params["tid"].Int();
  const double change = call.command.params["c"].Number();
  // Gives a unit new to the army the lowest free slot, with a count of 0 for Recounted to raise.
  // The loop stops as soon as the unit is found, so a unit already present gets no second stack.
  for (int slot = 1; slot <= ARMY_SLOTS && !army.Find("tid", unit).Exists(); ++slot) {
    if (!army.Find("s", slot).Exists()) army.Push({{"s", slot}, {"id", 150 + unit}, {"tid", unit}, {"c", 0}, {"d", 0}});
  }
  call.state.Set("army", Recounted(army, army.Find("tid", unit), change));
  const double roughPrice = 15 * unit;
  // Hiring uses up charisma and a negative change gives it back: 10 of unit 3 take 10 * 45 = 450,
  // and dismissing 4 of them returns 180.
  SendArmyAndCharisma(call, call.state["hero"]["c"]["cpc"].Number() - change * roughPrice);
}

// Gives what is left of the first list.
Value MoveItem(const Call& call, const Value& from, const Value& to) {
  const Value item = from.Find("id", call.command.params["id"]);
  // An id that is not in the source list moves nothing, and the caller stores the same list again.
  if (!item.Exists()) return from;
  const double count = call.command.params["c"].Number();
  if (const Value stack = to.Find("id", item["id"]); stack.Exists()) {
    stack.Set("c", stack["c"].Number() + count);
  } else {
    // The copy keeps the two lists apart: without it, setting the moved count would also change
    // the entry that stays behind. Moving 2 of 5 leaves 3 in the source and puts an entry of 2 in
    // the target.
    const Value moved = item.Copy();
    moved.Set("c", count);
    to.Push(moved);
  }
  return Recounted(from, item, -count);
}

void SendStorage(Call& call, const char* action) {
  call.Send("hero", action, {{"s", call.state["storage"]["items"]}, {"i", call.state["bag"]}});
}

// Writes the tab number into the command before asking for the altar's answer, so that each altar
// action ends by showing its own tab. The tab is a template argument because a handler takes a
// function of the call alone.
template <int TAB>
void RefillAltarTab(Call& call) {
  call.command.params.Set("t", TAB);
  call.AddAnswer("hero/GetAltarTab");
}

const Handler ENTER_BUILDING("city", "EnterBuilding", [](Call& call) {
  const int type = call.command.params["id"].Int();
  if (type == HALL) return SendHall(call);
  if (type == FORT) return SendFort(call);
  if (type == GUILD) return call.Send("city", "mguild", {{"l", 4}, {"s", call.state["guildSpells"]}});
  if (type == TAVERN) return call.AddAnswer("city/GetTavernTab");
  if (type == MARKET) return standin::SendMarket(call);
  // Dwellings are caught by range, after the single buildings above and before the crafting ones,
  // whose numbers are all lower.
  if (type >= FIRST_DWELLING) return SendHire(call, UnitOf(type));
  // Answers for the smithy and the grail itself. On false it has sent nothing, so the checks below
  // still have to give an answer.
  if (standin::EnterCraftingBuilding(call, type)) return;
  if (type == GONG) {
    call.command.params.Set("t", 0);
    return call.AddAnswer("hero/GetHongTab");
  }
  call.Send("city", "enter", {{"tid", type}});
});

const Handler FOR_HIRE("city", "ForHire", [](Call& call) { SendHire(call, call.command.params["l"].Int()); });
const Handler SET_UNITS_COUNT("hero", "SetUnitsCount", SetUnitsCount);

const Handler CLEAR_ARMY("hero", "ClearArmy", [](Call& call) {
  // With the army gone nothing holds charisma any more, so the full cp is passed on as free.
  call.state["army"].Clear();
  SendArmyAndCharisma(call, call.state["hero"]["c"]["cp"].Number());
});

const Handler TO_STORE("hero", "ToStore", [](Call& call) {
  // The target list grows in place, but the shortened source comes back as a new list, which is
  // why only the bag is set here and only the storage in FromStore.
  call.state.Set("bag", MoveItem(call, call.state["bag"], call.state["storage"]["items"]));
  SendStorage(call, "stored");
});

const Handler FROM_STORE("hero", "FromStore", [](Call& call) {
  call.state["storage"].Set("items", MoveItem(call, call.state["storage"]["items"], call.state["bag"]));
  SendStorage(call, "unstored");
});

const Handler PASS_UNITS("hero", "AltarPassUnits", RefillAltarTab<0>);
const Handler PASS_ITEMS("hero", "AltarPassItems", RefillAltarTab<1>);
const Handler SELL_ACHIEVEMENT("hero", "AltarSellAchievement", RefillAltarTab<3>);

const Handler TAKE_SPHERE("hero", "AltarTakeSphere", [](Call& call) {
  // Success depends only on the length of the list l: two or more entries succeed, one or none
  // fails. The outcome goes out before the refreshed tab.
  call.Send("hero", call.command.params["l"].Size() > 1 ? "altar_success" : "altar_failure");
  RefillAltarTab<2>(call);
});

}  // namespace
