#pragma once

#include <benchmark/benchmark.h>

#include "brindlefen/cMain.h"
#include "tools/scenario/TestClient.h"

// Times a reply that opens a window on the dialog layer, from the reply to the painted window; emptying the layer
// between the runs is not counted.
inline void MeasureReply(benchmark::State& state, const char* start, const Value& reply) {
  TestClient client({.start = start});
  client.Reply(reply);
  for (auto _ : state) {
    state.PauseTiming();
    cMain::ClearTarget(client.Main().GetDialogSprite());
    client.Settle();
    state.ResumeTiming();
    client.Reply(reply);
  }
}
