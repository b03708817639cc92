// Every speed is told in floors: multiples of the time that the bare painter takes, in the same run, to blend one
// translucent picture of the window's size.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string_view>

#include "platform/base/PerRun.h"

namespace {

void Floor(benchmark::State& state) {
  QImage window(1000, 780, QImage::Format_ARGB32_Premultiplied);
  QImage veil = window.copy();
  window.fill(Qt::white);
  veil.fill(QColor(40, 80, 120, 128));
  for (auto _ : state) QPainter(&window).drawImage(0, 0, veil);
}

// Adds each result in floors to the reporter that the format asks for, to its label and in JSON as the counter
// "floors", and ends the run that its benchmark has used. The floor is the least time of its repetitions.
class FloorReporter : public benchmark::BenchmarkReporter {
 public:
  explicit FloorReporter(std::string_view format) : isCounted_(format == "json") {
    if (isCounted_) {
      shown_ = std::make_unique<benchmark::JSONReporter>();
    } else {
      shown_ = std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
    }
  }

  bool ReportContext(const Context& context) override {
    return std::exchange(hasIntroduced_, true) || shown_->ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& reports) override {
    std::vector<Run> runs;
    for (const Run& run : reports) {
      const bool isFloor = run.run_name.function_name == "Floor";
      // A filter that names the floor runs it once more; the figures already shown stand against the first.
      if (isFloor && hasRunFloor_) continue;
      if (isFloor && run.run_type == Run::RT_Iteration) {
        const double seconds = SecondsOf(run);
        floorSeconds_ = floorSeconds_ == 0 ? seconds : std::min(floorSeconds_, seconds);
      }
      runs.push_back(run);
    }
    for (Run& run : runs) {
      if (run.aggregate_unit != benchmark::kTime || floorSeconds_ == 0) continue;
      const double floors = SecondsOf(run) / floorSeconds_;
      run.report_label = QString::asprintf("%.2f floors ", floors).toStdString() + run.report_label;
      if (isCounted_) run.counters["floors"] = floors;
    }
    if (!runs.empty()) shown_->ReportRuns(runs);
    EndRun();
  }

  // Called once the floor has run, and again after the rest unless the filter matched nothing: what the format shows
  // ends with End.
  void Finalize() override { hasRunFloor_ = true; }
  void End() { shown_->Finalize(); }

 private:
  static double SecondsOf(const Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }

  const bool isCounted_;  // the console shows the floors in the label alone
  std::unique_ptr<benchmark::BenchmarkReporter> shown_;
  bool hasIntroduced_ = false;
  bool hasRunFloor_ = false;
  double floorSeconds_ = 0;
};

// What --benchmark_format asks for; the library reads it too, but does not tell.
std::string FormatOf(int argc, char** argv) {
  constexpr std::string_view FLAG = "--benchmark_format=";
  std::string format = "console";
  for (int i = 1; i < argc; ++i) {
    if (const std::string_view argument = argv[i]; argument.starts_with(FLAG)) format = argument.substr(FLAG.size());
  }
  return format;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::string format = FormatOf(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const QGuiApplication application(argc, argv);

  // The floor runs first, whatever the filter asks for.
  const std::string filter = benchmark::GetBenchmarkFilter();
  FloorReporter reporter(format);
  benchmark::RegisterBenchmark("Floor", Floor)->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks(&reporter, "^Floor$");
  benchmark::RunSpecifiedBenchmarks(&reporter, filter.empty() ? "-^Floor$" : filter);
  reporter.End();
  return 0;
}
