/*
 * Times three parts of the map: a full repaint with 200 monsters, the reply to a step with 30
 * monsters, and a path search on a bare grid. The first two share one reply builder and wait 300
 * ms after the first reply, before timing begins; the search needs no client.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/areas/map/PathFinder.h"
#include "tools/scenario/TestClient.h"

namespace {

// A reply that fills the window with that many monsters, and leaves 400 of its cells under the fog.
Value Crowd(const char* action, int count) {
  const Value window = {{"x", 38}, {"y", 39}, {"mw", 120}, {"mh", 100}, {"mid", 1}, {"fow", true}};
  const Value payload = {{"m", window}, {"fow", Value::List()}, {"d", Value::List()}};
  // Lists a block of 15 by 10 cells, x 43 to 57 and y 45 to 54. The monsters below spread over 25
  // by 22, or 550 cells, which leaves the 400 unlisted.
  for (int index = 0; index < 150; ++index) payload["fow"].Push(world::Cell{43 + index % 15, 45 + index / 15}.Key());
  // No two monsters share a cell while the count is at most 550, as 25 and 22 have no common
  // factor: ids 0 and 25 both get x 38, but y 39 and 54.
  for (int id = 0; id < count; ++id) {
    payload["d"].Push(
        {{"id", id}, {"t", 2}, {"tid", 1001 + id % 21}, {"x", 38 + id * 7 % 25}, {"y", 39 + id * 5 % 22}});
  }
  // A "move" carries the same payload one level deeper, under "map".
  return Value::List(
      {{{"m", "m"}, {"a", action}, {"p", QString(action) == "move" ? Value{{"map", payload}} : payload}}});
}

void Frame(benchmark::State& state) {
  TestClient client({.start = "map"});
  client.Reply(Crowd("all", 200));
  client.Wait(300);
  for (auto _ : state) {
    Stage::Get().InvalidateAll();
    Stage::Get().Render();
  }
}
BENCHMARK(Frame)->Name("Frame/Map")->Unit(benchmark::kMicrosecond);

void Step(benchmark::State& state) {
  TestClient client({.start = "map"});
  const Value reply = Crowd("move", 30).ToJson();
  client.Reply(reply);
  client.Wait(300);
  for (auto _ : state) client.Reply(reply);
}
BENCHMARK(Step)->Name("Map/Step")->Unit(benchmark::kMicrosecond);

void FindWay(benchmark::State& state) {
  world::Grid grid;
  grid.SetTerrain({24, 21}, {.band = world::LAND_TYPE_ROCK});
  // The goal is the very cell that was made rock above. The grid is filled once, so the loop times
  // the search alone.
  for (auto _ : state) benchmark::DoNotOptimize(world::FindWay(grid, {.from = {12, 11}, .to = {24, 21}}));
}
BENCHMARK(FindWay)->Name("Map/FindWay")->Unit(benchmark::kMicrosecond);

}  // namespace
