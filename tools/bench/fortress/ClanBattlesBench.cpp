/*
 * Times one "clanbattles" reply that carries a siege, a clan and 300 battles. The reply is built
 * once, as the argument of the shared measuring helper, which gets it together with the name
 * "map".
 */
#include <benchmark/benchmark.h>

#include "tools/bench/OpenReply.h"

namespace {

// One clan's 300 battles of a siege, each a hero against a guard.
Value ClanBattles() {
  Value battles = Value::List();
  for (int index = 0; index < 300; ++index) {
    // Battles start 60 apart, from 1699999400 to 1700017340, which keeps them all between the
    // siege's "tstart" and "tfinish" below. The hero repeats after 40 battles: battles 0 and 40
    // both have id 20.
    battles.Push({{"id", 7000 + index},
                  {"start", 1699999400 + index * 60},
                  {"sides", 2},
                  {"sid", 31},
                  {"params", Value::List({{{"id", 20 + index % 40},
                                           {"name", "Волк " + QString::number(index % 40)},
                                           {"level", 9},
                                           {"rid", 2},
                                           {"side", 0},
                                           {"status", 5}},
                                          {{"id", 0}, {"thid", 13}, {"level", 5}, {"side", 1}}})}});
  }
  return {{"s", {{"fid", 3}, {"tstart", 1699999000}, {"tfinish", 1700020600}}},
          {"c", {{"cid", 8}, {"cn", "Волчья стая"}, {"cl", 3}}},
          {"b", battles}};
}

void OpenClanBattles(benchmark::State& state) {
  MeasureReply(state, "map", Value::List({{{"m", "f"}, {"a", "clanbattles"}, {"p", ClanBattles()}}}));
}
BENCHMARK(OpenClanBattles)->Name("Open/ClanBattles")->Unit(benchmark::kMicrosecond);

}  // namespace
