/*
 * Times the opening of two basic controls, a window with a grid and a question dialog, in a client
 * started at "boot". Each benchmark passes a function that opens its control and returns it; the
 * shared loop times that call and the settling after it, then destroys the control with the timer
 * paused.
 */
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
    // The exchange empties the local reference, and the temporary that took it over is gone when
    // the statement ends, so neither holds the object while the client settles.
    std::exchange(opened, nullptr)->Destroy();
    client.Settle();
    state.ResumeTiming();
  }
}

// A rating of that many heroes in five columns: the grid is handed the rows' data and makes the rows that it shows.
void Grid(benchmark::State& state) {
  QStringList names;
  for (int number = 1; number <= 5 * state.range(0); ++number) names << "Hero " + QString::number(number);
  // The row maker below captures this pointer by value, so the names stay alive for as long as it
  // does, and copying it does not copy the strings.
  const auto data = std::make_shared<const QStringList>(names);
  Measure(state, [&](cMain& main) {
    const auto grid =
        New<cGrid>(main, {.cell = {.width = 120, .height = 22}, .columnsWidth = {120, 120, 120, 120, 120}, .style = 0});
    grid->ShowGrid();
    grid->SetLazyContent({.count = static_cast<int>(state.range(0))}, Unowned([data](int index) {
                           cGrid::Row row;
                           // Names lie row after row: row 2 takes entries 10 to 14, "Hero 11" to
                           // "Hero 15".
                           for (int column = 0; column < 5; ++column)
                             row.push_back(ui::CellText(Markup::Own(data->at(5 * index + column))));
                           return row;
                         }));
    // The width is that of the five columns of 120, and 440 holds 20 rows of 22, far fewer than
    // the 100 or 1000 on offer.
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
