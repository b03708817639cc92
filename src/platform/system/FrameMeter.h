#pragma once

#include <QList>
#include <QPointF>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/base/Clock.h"
#include "platform/display/Color.h"
#include "platform/display/Container.h"

class Bitmap;

// Samples the frame rate once a second, shown or not, and draws it as a graph. It counts frame ticks, not repaints:
// a screen on which nothing changes still runs at the full rate.
class FrameMeter : public Container {
 public:
  struct Options {
    int sampleCount = 20;
    int width = 120;
    int height = 19;
    Color backgroundColor = 0x000000;
    Color lineColor = 0xFFCC00;
    int lineWidth = 2;
  };

  explicit FrameMeter(const Options& options);

  // Over the samples; the stage's set rate before the first.
  double AverageFrameRate() const;
  double LastFrameRate() const { return samples_.empty() ? AverageFrameRate() : samples_.back(); }

 private:
  void TakeSample();
  void DrawGraph();

  Options options_;
  Ref<Bitmap> graph_;
  Timer timer_;
  std::deque<double> samples_;
  std::optional<QList<QPointF>> drawn_;  // the graph's line as it was last drawn
  std::int64_t sampleStart_ = 0;
  int frames_ = 0;
};
