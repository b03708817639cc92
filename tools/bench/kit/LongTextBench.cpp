#include <benchmark/benchmark.h>

#include "tools/bench/OpenReply.h"

// Texts of a line to each entry: an item panel's blocks of parameters, and the questions that list the goods of an
// exchange and the results of a recipe. Each opens with 20 entries and with 100,000.
namespace {

Value Records(int count, const char* key) {
  Value records = Value::List();
  for (int index = 0; index < count; ++index) records.Push({{key, index + 1}});
  return records;
}

// Two blocks of parameters, those added and those of a name.
void OpenItemPanelLines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Value named = {{"name", "Клинок"},
                       {"namer", "Мастер"},
                       {"level", {{"cur", 1}, {"max", 3}}},
                       {"exp", {{"pct", 1}, {"cur", 1}, {"start", 10}, {"coeff", 2}}},
                       {"params", Records(count, "defense")}};
  const Value item = {{"tid", 201}, {"id", 5}, {"addparams", Records(count, "attack")}, {"named", named}};
  MeasureReply(state, "city", Value::List({{{"m", "herodata"}, {"a", "item"}, {"p", {{"item", item}}}}}));
}
BENCHMARK(OpenItemPanelLines)->Name("Open/ItemPanel/Lines")->Arg(20)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Times the question that a click opens, from the click to its painting; closing it is not counted.
void MeasureQuestion(benchmark::State& state, TestClient& client, const Target& asks) {
  const Ref<Container> layer = client.Main().GetDialogSprite();
  const int below = layer->ChildCount();
  for (auto _ : state) {
    client.Click(asks);
    state.PauseTiming();
    while (layer->ChildCount() > below) layer->ChildAt(layer->ChildCount() - 1)->Destroy();
    client.Settle();
    state.ResumeTiming();
  }
}

// An offer of that many goods each way.
void OpenExchangeQuestion(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Value given = Value::List(), taken = Value::List();
  for (int index = 0; index < count; ++index) {
    given.Push({{"tid", 31}, {"c", index + 1}});
    taken.Push({{"tid", 203}, {"c", 1}, {"time", 90}});
  }
  TestClient client({.start = "city"});
  const Value offers = Value::List({{{"id", 1}, {"iin", given}, {"iout", taken}}});
  client.Reply(Value::List({{{"m", "hero"}, {"a", "exchanges"}, {"p", {{"did", 7103}, {"l", offers}}}}}));
  MeasureQuestion(state, client, Target::Picture("buttons/exchange/"));
}
BENCHMARK(OpenExchangeQuestion)->Name("Open/ExchangeQuestion")->Arg(20)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A recipe of six results and that many more.
void OpenCraftQuestion(benchmark::State& state) {
  Value results = Value::List();
  for (int index = 1; index <= 6; ++index) results.Push({{"tid", 203}, {"c", index}});
  for (int index = 1; index <= state.range(0); ++index) results.Push({{"tid", 204}, {"c", index}});
  const Value recipe = {{"id", 1},    {"tid", 201},        {"level", 1},
                        {"time", 60}, {"result", results}, {"costs", Value::List({{{"tid", 33}, {"c", 1}}})}};
  const Value info = {{"p", {{"power", 5}, {"level", 3}, {"level_o", 3}, {"penalty", 0}, {"time", 0}}},
                      {"d", 2},
                      {"c", 1},
                      {"r", {{"r", Value::List({recipe})}, {"i", Value::List({{{"tid", 33}, {"c", 5}}})}}}};
  TestClient client({.start = "city"});
  client.Reply(Value::List({{{"m", "city"}, {"a", "bsmith"}, {"p", {{"i", Value::List()}}}}}));
  client.Click("Создание");
  client.Reply(Value::List({{{"m", "bs"}, {"a", "craft_info"}, {"p", info}}}));
  MeasureQuestion(state, client, "Создать");
}
BENCHMARK(OpenCraftQuestion)->Name("Open/CraftQuestion")->Arg(20)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
