// Every speed is told in floors: multiples of the time that the bare painter takes, in the same run, to blend one
// translucent picture of the window's size.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/base/PerRun.h"

namespace {

void Floor(benchmark::State& state) {
  QImage window(1000, 780, QImage::Format_ARGB32_Premultiplied);
  QImage veil = window.copy();
  window.fill(Qt::white);
  veil.fill(QColor(40, 80, 120, 128));
  for (auto _ : state) QPainter(&window).drawImage(0, 0, veil);
}

// Adds each result in floors to its line, and ends the run that its benchmark has used.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  FloorReporter() : ConsoleReporter(OO_None) {}

  bool ReportContext(const Context& context) override {
    return std::exchange(hasIntroduced_, true) || ConsoleReporter::ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& reports) override {
    std::vector<Run> runs = reports;
    for (Run& run : runs) {
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (floorSeconds_ == 0) floorSeconds_ = seconds;
      run.report_label = QString::asprintf("%.2f floors ", seconds / floorSeconds_).toStdString() + run.report_label;
    }
    ConsoleReporter::ReportRuns(runs);
    EndRun();
  }

 private:
  bool hasIntroduced_ = false;
  double floorSeconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const QGuiApplication application(argc, argv);

  // The floor runs first, whatever the filter asks for.
  const std::string filter = benchmark::GetBenchmarkFilter();
  FloorReporter reporter;
  benchmark::RegisterBenchmark("Floor", Floor)->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks(&reporter, "^Floor$");
  benchmark::RunSpecifiedBenchmarks(&reporter, filter.empty() ? "-^Floor$" : filter);
  return 0;
}
