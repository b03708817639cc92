/*
 * Measures making, filling and sizing 400 short HTML labels per pass; the running number keeps any
 * two texts from being the same.
 */
#include <benchmark/benchmark.h>

#include "platform/text/TextField.h"

namespace {

void Labels(benchmark::State& state) {
  int number = 0;
  for (auto _ : state) {
    for (int label = 0; label < 400; ++label) {
      const auto field = New<TextField>();
      field->SetHtml(Markup::Own("Атака: <font color='#FFE794'><b>" + QString::number(++number) + "</b></font>"));
      // Using the sum keeps the compiler from dropping the size calls.
      benchmark::DoNotOptimize(field->TextWidth() + field->TextHeight());
    }
  }
}
BENCHMARK(Labels)->Name("Text/Labels")->Unit(benchmark::kMicrosecond);

}  // namespace
