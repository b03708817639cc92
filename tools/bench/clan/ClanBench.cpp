#include <benchmark/benchmark.h>

#include "brindlefen/areas/clan/ClanRules.h"
#include "tools/bench/OpenReply.h"

namespace {

// 300 clans of eleven cells each.
Value Rating() {
  Value rows = Value::List();
  for (int index = 1; index <= 300; ++index) {
    rows.Push({{"cid", index},
               {"name", "Клан " + QString::number(index)},
               {"level", 1 + index % 9},
               {"battle_rating", 5000 - index},
               {"heroes", 12},
               {"fortresses", index % 4},
               {"objects", 3},
               {"pvp_wins", 40},
               {"tourney_wins", Value::List({{{"place", 1}, {"wins", 2}}, {{"place", 3}, {"wins", 1}}})},
               {"match_wins", 4},
               {"adventure_wins", Value::List({{{"wins", 2}}, {{"wins", 3}}})},
               {"cells", 18}});
  }
  return {{"date", 1700000000}, {"rating", rows}};
}

void OpenClanRating(benchmark::State& state) {
  MeasureReply(state, "city", Value::List({{{"m", "clan"}, {"a", "currentrating"}, {"p", Rating()}}}));
}
BENCHMARK(OpenClanRating)->Name("Open/ClanRating")->Unit(benchmark::kMicrosecond);

// What one step of a banner stepper recounts: the points spent on 30 perks and each stepper's bound, at a ratio of 1
// and a price of 1 with 100,000 points.
void BannerStep(benchmark::State& state) {
  std::vector<clan::BannerPerk> perks(30, {.price = 1, .ratio = 1, .points = 0});
  for (auto _ : state) {
    const double left = 100000 - clan::BannerPointsSpent(perks);
    double bounds = 0;
    for (const clan::BannerPerk& perk : perks) bounds += clan::BannerStepperMax(perk, left);
    benchmark::DoNotOptimize(bounds);
  }
}
BENCHMARK(BannerStep)->Name("Clan/BannerStep/30")->Unit(benchmark::kMicrosecond);

}  // namespace
