#include <benchmark/benchmark.h>

#include "tools/scenario/TestClient.h"

namespace {

// Painted as the window is, at the nominal frame rate.
constexpr int FRAMES = 24;

// One second of the client in the city, with the sample game's round running or without any game: the difference
// is what a running game costs of a core.
void Second(benchmark::State& state, bool withGame) {
  TestClient client({.start = "city"});
  if (withGame) {
    client.Reply(Value::List({{{"m", "apps"},
                               {"a", "play"},
                               {"p",
                                {{"app",
                                  {{"id", 1},
                                   {"class", "Lanterns"},
                                   {"path", "apps/games/"},
                                   {"file", "lanterns.app"},
                                   {"w", 400},
                                   {"h", 300}}},
                                 {"sid", "b"}}}}}));
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Starts a round whenever the last one has ended.
    if (withGame) client.Key("enter");
    state.ResumeTiming();
    for (int frame = 0; frame < FRAMES; ++frame) client.Wait(1000 / FRAMES);
  }
}
BENCHMARK_CAPTURE(Second, Idle, false)->Name("Apps/Idle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Second, Game, true)->Name("Apps/Game")->Unit(benchmark::kMillisecond);

}  // namespace
