/*
 * Times two crafting screens fed with handmade replies to a client in the city. One benchmark
 * opens the smithy once and then clicks between two artefacts, so the enchanter list is rebuilt
 * each time. The other opens the grail window afresh in each run and closes it off the clock.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/areas/crafting/cGrail.h"
#include "platform/display/Stage.h"
#include "tools/scenario/TestClient.h"

namespace {

// A hundred enchanters, each of whom could work on the chosen artefact and scroll.
Value Enchanters() {
  Value places = Value::List();
  for (int index = 0; index < 100; ++index) {
    places.Push({{"bs_id", 100 + index},
                 {"level", 4 + index % 5},
                 {"level_o", 4},
                 {"power", index},
                 {"penalty", index % 2},
                 {"price", 10 + index},
                 {"owner_id", 1000 + index},
                 {"owner_name", QString("Кузнец %1").arg(index)},
                 {"owner_level", 10}});
  }
  // The types 112 and 107 are the pictures that RebuildEnchanters clicks, so both must stay in
  // this list.
  const Value items = Value::List({{{"id", 1}, {"tid", 112}, {"c", 1}}, {{"id", 2}, {"tid", 107}, {"c", 1}}});
  const Value scrolls = Value::List({{{"id", 11}, {"tid", 208}, {"c", 50}, {"spell_id", 1}}});
  return {{"cilevel", 3},    {"cscrolls", 6},  {"cplevel", 2},       {"cmaxspells", 4},
          {"cmaxlevel", 10}, {"items", items}, {"scrolls", scrolls}, {"places", places}};
}

void RebuildEnchanters(benchmark::State& state) {
  TestClient client({.start = "city"});
  client.Reply(Value::List({{{"m", "city"}, {"a", "bsmith"}, {"p", {{"i", Value::List()}}}},
                            {{"m", "bs"}, {"a", "enchant_info"}, {"p", Enchanters()}}}));
  client.Click("Заклинатели");
  bool other = false;
  for (auto _ : state) {
    // Each click in the artefact grid builds the list anew, whichever artefact it chooses.
    client.Click(Target::Picture(other ? "items/107.png" : "items/112.png"));
    // Alternating makes every click a change of choice: 112 first, then 107, then 112 again.
    other = !other;
  }
}
BENCHMARK(RebuildEnchanters)->Name("Smithy/Enchanters")->Unit(benchmark::kMicrosecond);

// Three hundred artefacts, every one named, so that every cell glows.
Value AlchemyHall() {
  Value items = Value::List();
  for (int index = 0; index < 300; ++index) {
    items.Push({{"id", 1 + index},
                {"tid", 101 + index % 25},
                {"c", 1},
                {"named", {{"name", "Имя"}}},
                {"addparams", Value::List({{{"attack", 1}}})}});
  }
  return {{"profs", {{"alchemist", {{"level", 3}}}, {"crafter", {{"min", 1}}}}}, {"items", items}};
}

void OpenGrail(benchmark::State& state) {
  TestClient client({.start = "city"});
  const Value reply = Value::List(
      {{{"m", "city"}, {"a", "grail"}, {"p", {{"tabs", Value::List({{{"t", 0}, {"p", AlchemyHall()}}})}}}}});
  for (auto _ : state) {
    client.Reply(reply);
    state.PauseTiming();
    // The window has to go before the next reply, or that reply would meet one already open.
    // Settling while the timer is paused leaves the closing work out of the result.
    if (const auto grail = client.Main().Module<cGrail>().GetWindow()) grail->Destroy();
    client.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenGrail)->Name("Open/Grail/300")->Unit(benchmark::kMicrosecond);

}  // namespace
