/*
 * Times the reply that opens the hero window with a filled doll and backpack. The window is
 * destroyed, and the client settled, with the timer paused in every round; the reply sent before
 * the loop gives the first round a window to destroy too.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/areas/hero/cHero.h"
#include "tools/scenario/TestClient.h"

namespace {

// Every slot of the doll filled, and 200 items in the backpack.
Value Inventory() {
  Value worn = Value::List();
  for (int slot = 1; slot <= 32; ++slot) {
    // Slots 19 to 24, 26 and 27 are left out, which leaves 24 worn items.
    const bool isOnDoll = slot <= 18 || slot == 25 || slot >= 28;
    if (isOnDoll) worn.Push({{"id", slot}, {"tid", 101 + slot % 12}, {"s", slot}, {"c", 1}});
  }
  Value bag = Value::List();
  for (int index = 0; index < 200; ++index) {
    bag.Push({{"id", 100 + index}, {"tid", 101 + index % 34}, {"sid", 2}, {"c", 1 + index % 3}});
  }
  return {{"h", worn}, {"b", bag}};
}

void OpenHeroWindow(benchmark::State& state) {
  TestClient client({.start = "city"});
  const Value reply = Value::List({{{"m", "hero"}, {"a", "herow"}, {"p", {{"tabs", {{"0", Inventory()}}}}}}});
  client.Reply(reply);
  for (auto _ : state) {
    state.PauseTiming();
    client.Main().Module<cHero>().Destroy();
    client.Settle();
    state.ResumeTiming();
    client.Reply(reply);
  }
}
BENCHMARK(OpenHeroWindow)->Name("Open/HeroWindow")->Unit(benchmark::kMicrosecond);

}  // namespace
