#include <benchmark/benchmark.h>

#include "brindlefen/pChat/cLog.h"
#include "platform/base/Clock.h"
#include "tools/scenario/TestClient.h"

namespace {

Value Messages(int first, int count) {
  Value messages;
  for (int number = first; number < first + count; ++number) {
    const Value speech = {{"time", 1'700'000'000 + number * 60},
                          {"ch", 2},
                          {"from", {{"n", "Герой" + QString::number(number)}}},
                          {"msg", "Ищу спутников для похода на болота, сбор у ворот " + QString::number(number)}};
    messages.Push({{"m", 1}, {"p", speech}});
  }
  return Value::List({{{"m", "c"}, {"a", "a"}, {"p", messages}}});
}

void Line(benchmark::State& state) {
  TestClient client({.start = "city"});
  int number = 100;
  client.Reply(Messages(0, number));
  for (auto _ : state) client.Reply(Messages(number++, 1));
}
BENCHMARK(Line)->Name("Chat/Line")->Unit(benchmark::kMicrosecond);

void LogEntry(benchmark::State& state) {
  TestClient client({.start = "boot"});
  const auto log = New<cLog>(client.Main(), {.box = {.width = 180, .height = 600}});
  log->Make();
  for (int count = 0; count < state.range(0); ++count) log->AddText("An entry<br>");
  Clock::Advance(0);
  // The log shows its entries once the present work is over.
  for (auto _ : state) {
    log->AddText("One more entry<br>");
    Clock::Advance(0);
  }
}
BENCHMARK(LogEntry)->Name("Chat/LogEntry")->Arg(10)->Arg(10'000)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
