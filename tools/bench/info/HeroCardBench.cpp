/*
 * Times one "herodata" reply with a richly filled card, built once and handed to the shared
 * measuring helper with the name "city".
 */
#include <benchmark/benchmark.h>

#include "tools/bench/OpenReply.h"

namespace {

// A full doll, 200 gifts and 100 awards.
Value RichCard() {
  Value worn = Value::List(), gifts = Value::List(), awards = Value::List();
  for (int slot = 1; slot <= 32; ++slot) {
    // Of the 32 numbers, 19 to 24, 26 and 27 are skipped, so 24 items are worn.
    if (slot <= 18 || slot == 25 || slot >= 28) worn.Push({{"id", slot}, {"tid", 101 + slot % 12}, {"s", slot}});
  }
  for (int index = 0; index < 200; ++index) gifts.Push({{"tid", 213 + index % 3}, {"text", "С праздником!"}});
  // The awards share one "tid" and differ in "ttid", from 0 to 99.
  for (int index = 0; index < 100; ++index) awards.Push({{"type", 0}, {"tid", 214}, {"ttid", index}, {"place", 1}});
  return {{"h", {{"id", 11}, {"hname", "Добрыня"}, {"thport", "1"}}}, {"i", worn}, {"p", gifts}, {"a", awards}};
}

void OpenHeroCard(benchmark::State& state) {
  MeasureReply(state, "city", Value::List({{{"m", "herodata"}, {"a", "data"}, {"p", RichCard()}}}));
}
BENCHMARK(OpenHeroCard)->Name("Open/HeroCard")->Unit(benchmark::kMicrosecond);

}  // namespace
