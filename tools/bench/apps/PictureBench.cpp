#include <benchmark/benchmark.h>

#include <QImage>
#include <ctime>

#include "platform/display/Picture.h"
#include "platform/script/ScriptGame.h"

namespace {

// The processor time of this thread, in seconds.
double ThreadSeconds() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

// A photograph's worth of pixels that do not compress to nothing.
QByteArray LargePicture() {
  Picture picture(2000, 1500);
  QImage& image = picture.EditImage();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = qRgb(x * 7 + y, (x ^ y) & 0xFF, (x * y) >> 6);
  }
  return picture.EncodePng();
}

// Holds the game's ask for its picture, to answer it when the benchmark will.
struct Fetcher : Object {
  ScriptGame::PictureBytes deliver;
};

// What the client's own thread spends on a game's picture of three million pixels, from the file's coming to its
// being shown: the game's process decodes it, and the client hands on the file and takes the pixels.
void GamePicture(benchmark::State& state) {
  static const QByteArray file = LargePicture();
  for (auto _ : state) {
    Fetcher fetcher;
    ScriptGame::Options options{.width = 400, .height = 300};
    options.loadPicture = fetcher.Weak(
        [&fetcher](const QString&, ScriptGame::PictureBytes bytes) { fetcher.deliver = std::move(bytes); });
    const auto game = New<ScriptGame>(std::move(options));
    const bool isStarted = !game->Load(
                               "exports.Game = function () {}; exports.Game.prototype.Init = function () {"
                               " screen.picture(0, 0, 'large.png'); };") &&
                           !game->Create("Game") && !game->Init(Value::Record(), {});
    if (!isStarted || !fetcher.deliver) return state.SkipWithError("the game did not start");
    const double began = ThreadSeconds();
    fetcher.deliver(file, "http://server/large.png");
    state.SetIterationTime(ThreadSeconds() - began);
  }
}
BENCHMARK(GamePicture)->Name("Apps/Picture")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
