// The gambling house: its tabs, the roulette's stakes and the rune wheel.

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// The order matters: these values are the tab numbers in the client's t and in the answer.
enum Tab { TOTE, ROULETTE, WHEEL };
// Fields 1 to 36 are heroes, 41 to 49 the races that follow MAGE, and 50 to 52 the sides. FIELDS
// is the count, one more than the last number.
enum Field { ZERO = 0, LAST_HERO = 36, MALE = 37, FEMALE = 38, WARRIOR = 39, MAGE = 40, GOOD = 50, FIELDS = 53 };

constexpr int RACES = 9;

// Every hero field belongs to a sex, a calling, a race and a side.
Value RouletteNumbers() {
  Value numbers = Value::List();
  for (int n = 0; n < FIELDS; ++n) {
    Value number = {{"n", n}};
    if (n == ZERO) {
      // Zero pays like a single hero but gets no p and no v, so it belongs to no group.
      number.Set("r", 36);
    } else if (n <= LAST_HERO) {
      number.Set("r", 36);
      number.Set("p", n);
      // Lists the group fields that win together with this hero. For n = 7 these are 37 (odd), 40
      // (7 % 4 is 3), 47 (40 + 6 + 1) and 51 (50 + 7 % 3).
      number.Set("v", Value::List({n, n % 2 ? MALE : FEMALE, n % 4 < 2 ? WARRIOR : MAGE, MAGE + (n - 1) % RACES + 1,
                                   GOOD + n % 3}));
    } else if (n <= MAGE) {
      // The rates follow from how many of the 36 heroes a group holds: a sex or calling has 18 and
      // pays 2, a race has 4 and pays 9, a side has 12 and pays 3. Changing the split above means
      // changing these too.
      number.Set("r", 2);
    } else if (n < GOOD) {
      number.Set("r", 9);
    } else {
      number.Set("r", 3);
    }
    numbers.Push(number);
  }
  return numbers;
}

Value RouletteTab(const Call& call, bool withNumbers) {
  Value bets = call.state["roulette"]["bets"];
  Value payload = {{"min", 3},
                   {"minbet", 100},
                   {"bylevel", 5000},
                   {"stats",
                    {{"roll_time", call.command.now + 1800},
                     {"status", 0},
                     {"my_bets", bets},
                     {"bets_data", Value::List({{{"n", 7}, {"b", 25000}}, {{"n", MALE}, {"b", 4000}}})},
                     {"last_numbers", Value::List({{{"n", 12}}, {{"n", ZERO}}, {{"n", 33}}})},
                     {"winners", Value::List({{{"h", "Ильва"}, {"n", 12}, {"b", 1000}, {"w", 36000}}})}}}};
  // The table of fields never changes, so it is sent only when the command asks for it.
  if (withNumbers) payload.Set("numbers", RouletteNumbers());
  return payload;
}

Value WheelTab(const Call& call) {
  const Value wheel = call.state["wheel"];
  return {{"tid", 1550},
          {"c", wheel["handles"]},
          {"wheel",
           {{"filled", wheel["filled"]},
            {"fireproof", 3},
            {"attempts", wheel["attempts"]},
            {"max", 10},
            {"prev_roll", wheel["prev_roll"]},
            {"prizes", wheel["prizes"]},
            {"days", 5},
            {"day", 2}}}};
}

Value ToteTab(const Call& call) {
  // The inner t of adds picks the view within the tote: 2 gives the second list, anything else the
  // open questions with the stakes allowed.
  if (call.command.params["adds"]["t"] == 2) {
    return {{"v", 2},
            {"l", Value::List({{{"tid", 3}, {"t", "Кто возьмёт Кубок Топей?"}, {"d", call.command.now - 86400}}})}};
  }
  return {{"v", 1},
          {"d", 10},
          {"max", 5},
          {"bets", Value::List({100, 500, 1000, 5000})},
          {"l", Value::List({{{"tid", 1}, {"t", "Кто победит в турнире сотников?"}},
                             {{"tid", 2}, {"t", "Сколько драконов падёт за неделю?"}}})}};
}

// A tab number outside the three is answered with an empty payload.
void SendTabs(Call& call, int tab) {
  Value payload;
  if (tab == ROULETTE) payload = RouletteTab(call, call.command.params["adds"]["numbers"].Truthy());
  if (tab == WHEEL) payload = WheelTab(call);
  if (tab == TOTE) payload = ToteTab(call);
  call.Send("tote", "tabs", {{"tabs", Value::List({{{"t", tab}, {"p", payload}}})}});
}

const Handler GET_TOTE_TAB("tote", "GetToteTab",
                           [](Call& call) { SendTabs(call, call.command.params["t"].Int(TOTE)); });

const Handler ROULETTE_BET("tote", "RouletteBet", [](Call& call) {
  // The stake is stored before the tab is sent, so my_bets in the answer already holds it.
  call.state["roulette"]["bets"].Push({{"n", call.command.params["n"]}, {"b", call.command.params["b"].Number()}});
  SendTabs(call, ROULETTE);
});

// The arrow stops on the next closed rune, or on an open one once all are open.
const Handler WHEEL_ROLL("tote", "WheelRoll", [](Call& call) {
  const Value wheel = call.state["wheel"];
  const int last = wheel["prev_roll"].Int(-1);
  // Steps of 3 around 8 runes touch each rune once before repeating. From the starting -1 the
  // arrow stops at 2, 5, 0, 3, 6, 1, 4, 7, and the ninth roll finds 2 open.
  int rune = (last + 3 + 8) % 8;
  int open = 0;
  for (const Value& flag : wheel["filled"]) open += flag.Truthy() ? 1 : 0;
  // Both this flag and the count of open runes are taken before the rune is marked, since marking
  // it would change them.
  const bool hit = !wheel["filled"][rune].Truthy();
  wheel.Set("prev_roll", rune);
  wheel.Set("attempts", wheel["attempts"].Number() + 1);
  if (!hit) {
    // Only a miss costs a handle here; a hit leaves them as they are. The handle is taken off
    // before the answer, so the button depends on what is left.
    wheel.Set("handles", wheel["handles"].Number() - 1);
    call.Send("tote", "wheel_roll",
              {{"rune", rune},
               {"res", "open"},
               {"prizes", Value::List({1, 1, 0, 0, 0, 0, 0, 0})},
               {"clear_runes", true},
               {"button", wheel["handles"].Number() > 0},
               {"c", -1}});
    wheel.Set("filled", Value::List({0, 0, 0, 0, 0, 0, 0, 0}));
    return;
  }
  wheel["filled"].Set(rune, 1);
  // The number of runes open before this roll is the prize's index: the first hit opens prize 0,
  // the second prize 1.
  wheel["prizes"][open].Set("open", 1);
  call.Send("tote", "wheel_roll", {{"rune", rune}, {"res", "hit"}, {"prize", open}, {"button", true}});
});

const Handler WHEEL_GET_PRIZE("tote", "WheelGetPrize", [](Call& call) {
  const Value wheel = call.state["wheel"];
  // Taking the prize uses up a handle and closes all runes and prizes. The arrow's place in
  // prev_roll stays, so the next round goes on from there and still meets eight different runes.
  wheel.Set("handles", wheel["handles"].Number() - 1);
  wheel.Set("filled", Value::List({0, 0, 0, 0, 0, 0, 0, 0}));
  for (const Value& prize : wheel["prizes"]) prize.Set("open", 0);
  SendTabs(call, WHEEL);
});

}  // namespace
