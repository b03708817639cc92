#include <benchmark/benchmark.h>

#include "brindlefen/areas/battle/cBattle.h"
#include "tools/scenario/TestClient.h"

namespace {

// The siege's field and armies, then turns without animation: each a number, a current stack and a line of the log.
Value LongBattle(TestClient& client, int length) {
  constexpr int SETUP_LENGTH = 8;
  const Value reply = client.Server().AskStandIn("b", "Init", {{"id", 1}});
  const Value batch = reply[0]["p"];
  while (batch.Size() > SETUP_LENGTH) batch.Remove(SETUP_LENGTH);
  for (int turn = 0; batch.Size() < length; ++turn) {
    const Value stack = {{"id", 1 + turn % 3}};
    batch.Push({{"a", "a3"}, {"p", {{"n", turn}}}});
    batch.Push({{"a", "a9"}, {"p", stack}});
    batch.Push({{"a", "a30"}, {"p", stack}});
  }
  return reply.ToJson();
}

void Replay(benchmark::State& state) {
  TestClient client({.start = "map"});
  const Value reply = LongBattle(client, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    client.Reply(reply);
    client.Wait(100);
    client.Main().Module<cBattle>().CloseBattle();
  }
}
BENCHMARK(Replay)->Name("Battle/Replay")->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
