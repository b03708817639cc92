/*
 * Times painting of a crowded battlefield in two ways: the whole stage drawn again while a hex is
 * hovered, and a single pointer move while a fireball is being aimed. Each benchmark opens the
 * same battle in its own client before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "platform/base/Clock.h"
#include "tools/scenario/FieldSetup.h"
#include "tools/scenario/TestClient.h"

namespace {

Target Hex(int row, int col) { return Value{{"hex", Value::List({row, col})}}; }

// 42 stacks, one of them a clone, and 20 objects.
void OpenCrowdedBattle(TestClient& client) {
  const Value stacks = Value::List(), objects = Value::List();
  for (int index = 0; index < 42; ++index) {
    // Indexes 0 to 21 fill columns 1 and 13, the rest columns 3 and 11. Index 25 gives owner 1,
    // rank 2, row 1 and column 11. The objects below stand in columns 5 and 8, clear of all
    // stacks.
    const int owner = index % 2, rank = index / 22 * 2;
    stacks.Push(scenario::StackEntry(index + 1, index % 21 + 1, owner, index / 2 % 11, owner ? 13 - rank : 1 + rank, {},
                                     index == 4 ? "'type':1" : ""));
  }
  for (int index = 0; index < 20; ++index) {
    objects.Push({{"id", index}, {"tid", index % 5 + 1}, {"r", index % 10}, {"c", 5 + index / 10 * 3}, {"s", "STAY"}});
  }
  const Value spells = scenario::Json(
      "[{'id':0,'tid':2,'c':9,'mp':1,'ico':'fireball',"
      "'target':{'first':{'type':'cell','area':{'type':'circle','size':1}}}}]");
  scenario::OpenBattle(client, {.stacks = stacks, .objects = objects, .spells = spells});
}

void Frame(benchmark::State& state) {
  TestClient client({.start = "boot"});
  OpenCrowdedBattle(client);
  client.Hover(Hex(4, 13));
  for (auto _ : state) {
    Stage::Get().InvalidateAll();
    Stage::Get().Render();
  }
}
BENCHMARK(Frame)->Name("Frame/Battle")->Unit(benchmark::kMicrosecond);

void PointerMove(benchmark::State& state) {
  TestClient client({.start = "boot"});
  OpenCrowdedBattle(client);
  client.Click(Target::Picture("battle/cast/"));
  client.Click(Target::Picture("spells/small/fireball"));
  const Point places[] = {client.Locate(Hex(4, 12)), client.Locate(Hex(5, 12))};
  Stage& stage = Stage::Get();
  int step = 0;
  for (auto _ : state) {
    // The spell's area follows the pointer only so often.
    state.PauseTiming();
    Clock::Advance(250);
    // Painting here, untimed, keeps what the clock's advance changed out of the measured move.
    stage.Render();
    state.ResumeTiming();
    stage.InputMove(stage.ToWindow(places[++step % 2]));
    stage.Render();
  }
}
BENCHMARK(PointerMove)->Name("Battle/PointerMove")->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
