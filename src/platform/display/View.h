#pragma once

#include <QRegion>
#include <optional>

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

  // Places and paints what has changed in the view's own picture.
  const Picture& Render(Node& root);
  // For a window that keeps a picture of its own: places what has changed and gives the boxes of device pixels that
  // `PaintInto` will then paint. `frames` are the view's frames when that picture was last painted, none if it is new;
  // all of it is painted again when it lacks a frame painted elsewhere.
  const std::vector<QRect>& Place(Node& root, std::optional<long> frames);
  // Paints those boxes into a picture of the whole view that holds what was painted last, whether there or in the
  // view's own picture: the frames tell which.
  void PaintInto(Node& root, QImage& image);
  // Paints them into the view's own picture, and all of it when that lacks what was painted elsewhere.
  const Picture& PaintOwnPicture(Node& root);
  // Counts the frames painted, here or in a window's picture.
  long Frames() const { return frame_; }
  void DamageAll() { damage_.Add(DeviceBox()); }
  QRect DeviceBox() const;
  // The pixels that were repainted since the last call.
  QRegion TakeRepainted() { return std::exchange(repainted_, {}); }

  Settings settings;

 private:
  Matrix ToDevice() const;
  Quality PaintQuality() const;
  // Places what has changed, for the next painting.
  const std::vector<QRect>& PlaceChanged(Node& root);

  Picture picture_;
  long pictureFrame_ = 0;  // the last one painted into the picture
  Damage damage_;
  Damage placed_;
  QRegion repainted_;
  long frame_ = 0;
};

}  // namespace display
