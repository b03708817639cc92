#pragma once

#include <QRegion>

#include "platform/display/Placement.h"
#include "platform/display/Stage.h"

namespace display {

// How the stage lies in its window, and the window's picture.
class View {
 public:
  struct Settings {
    Point size{1000, 780};  // in the window's points
    double pixelRatio = 1;
    Point designSize;
    Stage::ScaleMode scaleMode = Stage::ScaleMode::None;
    bool isAnchoredTopLeft = false;
    bool isLowQuality = false;

    bool operator==(const Settings&) const = default;
  };

  Matrix ToWindow() const;
  Point FromWindow(Point at) const { return ToWindow().Inverted().Map(at); }
  bool Shows(Point global) const;

  const Picture& Render(Node& root);
  void DamageAll() { damage_.Add(DeviceBox()); }
  // The pixels that were repainted since the last call.
  QRegion TakeRepainted() { return std::exchange(repainted_, {}); }

  Settings settings;

 private:
  QRect DeviceBox() const;

  Picture picture_;
  Damage damage_;
  QRegion repainted_;
  long frame_ = 0;
};

}  // namespace display
