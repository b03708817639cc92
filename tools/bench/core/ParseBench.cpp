#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include "platform/base/Value.h"
#include "platform/system/Memory.h"

namespace {

// A reply of 100,000 small records, some 9 MB, as a list of heroes, items or records comes: each record of the same
// six fields, a third of the names in Cyrillic, every fourth clan left null.
QByteArray ManyRecords() {
  QByteArray text = "[";
  for (int index = 0; index < 100'000; ++index) {
    const QString name = index % 3 == 0 ? QString("Герой %1").arg(index) : QString("hero%1").arg(index);
    const char* clan = index % 4 == 0 ? "null" : R"({"id":7,"n":"Wolves"})";
    text += QString(R"(%1{"id":%2,"tid":%3,"name":"%4","c":%5,"online":%6,"clan":%7})")
                .arg(index == 0 ? "" : ",")
                .arg(100'000 + index)
                .arg(2001 + index % 10)
                .arg(name)
                .arg(index % 50)
                .arg(index % 2 == 0 ? "true" : "false")
                .arg(clan)
                .toUtf8();
  }
  return text + "]";
}

// The counter `memory` tells what the parsed reply takes in the heap, in multiples of its text.
void ParseReply(benchmark::State& state) {
  const QByteArray text = ManyRecords();
  double memory = 0;
  for (auto _ : state) {
    const std::size_t before = HeapBytesInUse();
    const std::optional<Value> reply = Value::FromUtf8Json(text);
    memory = static_cast<double>(HeapBytesInUse() - before) / static_cast<double>(text.size());
    benchmark::DoNotOptimize(reply);
  }
  state.counters["memory"] = memory;
}
BENCHMARK(ParseReply)->Name("Parse/Reply")->Unit(benchmark::kMillisecond);

}  // namespace
