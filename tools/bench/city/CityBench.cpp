#include <benchmark/benchmark.h>

#include "tools/scenario/TestClient.h"

namespace {

constexpr std::int64_t NEW_YEAR = 1'704'067'200;

// The sample city has fifteen buildings, so each stands there twice.
Value ThirtyBuildings() {
  Value buildings = Value::List();
  for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17}) {
    for (const int id : {type, 100 + type}) buildings.Push({{"id", id}, {"tid", type}});
  }
  return buildings;
}

TestClient::Options SnowyCity() {
  return {.start = "city",
          .options = {{"settings", {{"showBuildingsTooltip", false}, {"showTutorial", false}}}},
          .state = {{"buildings", ThirtyBuildings()}},
          .clock = NEW_YEAR};
}

void City(benchmark::State& state) {
  TestClient client(SnowyCity());
  // Until the first flakes have reached the ground.
  client.Wait(15'000);
  Stage& stage = Stage::Get();
  for (auto _ : state) {
    stage.InvalidateAll();
    stage.Render();
  }
}
BENCHMARK(City)->Name("Frame/City")->Unit(benchmark::kMicrosecond);

// One frame of the snow as the window shows it: the flakes move and only what they passed over is painted again.
void Snow(benchmark::State& state) {
  TestClient client(SnowyCity());
  client.Wait(15'000);
  for (auto _ : state) client.Wait(42);
}
BENCHMARK(Snow)->Name("Frame/City/Snow")->Unit(benchmark::kMicrosecond);

}  // namespace
