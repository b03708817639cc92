#include <benchmark/benchmark.h>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cWindow.h"
#include "tools/scenario/TestClient.h"

namespace {

// Times the building and the first painting; the teardown is not counted.
template <class Open>
void Measure(benchmark::State& state, Open open) {
  TestClient client({.start = "boot"});
  cMain& main = client.Main();
  for (auto _ : state) {
    Ref<DisplayObject> opened = open(main);
    client.Settle();
    state.PauseTiming();
    std::exchange(opened, nullptr)->Destroy();
    client.Settle();
    state.ResumeTiming();
  }
}

void Grid(benchmark::State& state) {
  Measure(state, [&](cMain& main) {
    cGrid::Rows rows(state.range(0));
    for (int number = 0; cGrid::Row & row : rows) {
      for (int column = 0; column < 5; ++column) row.push_back(ui::CellText("Hero " + QString::number(++number)));
    }
    const auto grid = New<cGrid>(main, {.objects = rows, .cell = {.width = 120, .height = 22}, .style = 0});
    grid->ShowGrid();
    grid->ClipTo(600, 440);
    return main.GetDialogSprite()->AddChild(New<cWindow>(main, {.caption = "Rating", .contents = grid}));
  });
}
BENCHMARK(Grid)->Name("Open/Grid")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Dialog(benchmark::State& state) {
  Measure(state,
          [](cMain& main) { return cDialog::ShowDialog(main, {.text = "Do you really want to <b>leave</b>?"}); });
}
BENCHMARK(Dialog)->Name("Open/Dialog")->Unit(benchmark::kMicrosecond);

}  // namespace
