/*
 * Times the painting of a crowded stage in two cases: with everything invalidated before the
 * render, and with one tiled, shadowed square that follows the mouse. Both cases get their scene
 * from the same builder, which ends the previous run before it fetches the stage, then renders
 * once so that the first painting falls outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/base/PerRun.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace {

// An oval with a soft edge and transparent corners.
Picture Figure(int width, int height, Color color) {
  const auto shape = New<Container>();
  shape->Draw().AddEllipse({0, 0, width, height}, Fill::Solid(color));
  Picture picture(width, height);
  picture.Draw(*shape);
  return picture;
}

// A fresh stage with 550 tiles and 150 figures.
Stage& MakeScene() {
  EndRun();
  Stage& stage = Stage::Get();
  std::vector<Picture> tiles;
  std::vector<Picture> figures;
  // Sixteen kinds step the lowest color channel by 8, the tiles from 0x20 to 0x98, so no step
  // carries into the next channel.
  for (Color kind = 0; kind < 16; ++kind) {
    tiles.emplace_back(32, 32, 0xFF204020 + 8 * kind);
    figures.push_back(Figure(64, 80, 0xC06000 + 8 * kind));
  }
  // Rows of 25 tiles: the last, i = 549, lands at column 24 and row 21, or (768, 672), so the
  // tiles cover 800 by 704.
  for (int i = 0; i < 550; ++i) stage.AddChild(New<Bitmap>(tiles[i % 16]), i % 25 * 32, i / 25 * 32);
  // The moduli are the tiled area less a figure's size, 800 - 64 and 704 - 80, so the figures
  // scatter yet stay inside it.
  for (int i = 0; i < 150; ++i) {
    stage.AddChild(New<Container>(), i * 137 % 736, i * 89 % 624)->AddChild(New<Bitmap>(figures[i % 16]));
  }
  stage.Render();
  return stage;
}

void Sprites(benchmark::State& state) {
  Stage& stage = MakeScene();
  for (auto _ : state) {
    stage.InvalidateAll();
    stage.Render();
  }
}
BENCHMARK(Sprites)->Name("Frame/Sprites")->Unit(benchmark::kMicrosecond);

void Cursor(benchmark::State& state) {
  Stage& stage = MakeScene();
  const auto cursor = stage.AddChild(New<Container>());
  cursor->Draw().AddRect({0, 0, 32, 32}, Fill::Tiled(Figure(32, 32, 0xFFFFFF)));
  cursor->AddFilter(ShadowFilter{.alpha = 0.5});
  cursor->IgnoreMouse();
  stage.On(Event::MOVE, Unowned([cursor](Event& event) { cursor->MoveTo(event.stage); }));
  int step = 0;
  for (auto _ : state) {
    // The coordinates wrap at different widths: step 700 gives (700, 0) and step 805 gives (5,
    // 105), so the path does not stay on one diagonal.
    step += 7;
    stage.InputMove({step % 800, step % 700});
    stage.Render();
  }
}
BENCHMARK(Cursor)->Name("Frame/Cursor")->Unit(benchmark::kMicrosecond);

}  // namespace
