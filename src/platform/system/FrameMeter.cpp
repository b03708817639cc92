#include "platform/system/FrameMeter.h"

#include <QImage>
#include <QPainter>
#include <numeric>

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace {

constexpr int SAMPLE_MS = 1000;

}  // namespace

FrameMeter::FrameMeter(const Options& options)
    : options_(options), graph_(AddChild(New<Bitmap>())), sampleStart_(Clock::Elapsed()) {
  On(Event::FRAME, Weak([this] { ++frames_; }));
  timer_.Start(SAMPLE_MS, Weak([this] { TakeSample(); }), Timer::Waking::Shared);
  DrawGraph();
}

double FrameMeter::AverageFrameRate() const {
  if (samples_.empty()) return Stage::Get().FrameRate();
  return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

void FrameMeter::TakeSample() {
  const std::int64_t now = Clock::Elapsed();
  const std::int64_t spanMs = std::max<std::int64_t>(now - std::exchange(sampleStart_, now), 1);
  // In whole frames a second, as the rate is told, so that a steady rate, whose spans still differ by the program's
  // wakings, leaves the line where it was.
  samples_.push_back(Round(1000.0 * std::exchange(frames_, 0) / static_cast<double>(spanMs)));
  if (std::ssize(samples_) > options_.sampleCount) samples_.pop_front();
  DrawGraph();
}

// The newest sample is at the right edge, and the stage's set rate at the top. A line that lies where it lay, as while
// the rate holds, is not drawn again.
void FrameMeter::DrawGraph() {
  const double step = options_.width / std::max(options_.sampleCount - 1.0, 1.0);
  const double top = options_.lineWidth / 2.0;
  const double range = options_.height - options_.lineWidth;
  const double fullRate = std::max(Stage::Get().FrameRate(), 1.0);
  QPolygonF line;
  double x = options_.width - step * static_cast<double>(samples_.size());
  for (const double rate : samples_) {
    x += step;
    line << QPointF(x, top + range * std::max(1 - rate / fullRate, 0.0));
  }
  if (line == drawn_) return;
  drawn_ = line;

  QImage image(options_.width, options_.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor::fromRgb(options_.backgroundColor));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgb(options_.lineColor), options_.lineWidth));
  painter.drawPolyline(line);
  painter.end();
  graph_->SetPicture(Picture(image));
}
