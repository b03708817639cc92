/*
 * Times 10,000 cache lookups of one picture in a round, so the reported figure is for the batch,
 * not for a single lookup.
 */
#include <benchmark/benchmark.h>

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "tools/scenario/TestClient.h"

namespace {

void Copy(benchmark::State& state) {
  TestClient client({.start = "boot"});
  const cFileStore& store = *client.Main().GetStore();
  const QString key = cMain::GetImage("gui/bkg/1.png");
  // A width of 1 or less counts as no picture, and the benchmark reports an error instead of a
  // time.
  if (store.GetFromCache(key).Width() <= 1) return state.SkipWithError("the sample content lacks the picture");
  for (auto _ : state) {
    for (int i = 0; i < 10'000; ++i) benchmark::DoNotOptimize(store.GetFromCache(key));
  }
}
BENCHMARK(Copy)->Name("Store/Copy")->Unit(benchmark::kMicrosecond);

}  // namespace
