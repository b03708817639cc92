/*
 * Turns the stage's settings into matrices, gathers the boxes where the tree has changed and has
 * them painted into a picture. Placing moves the gathered damage to `placed_`, and painting takes
 * it from there, so a painting needs a placing before it. A picture whose frame count differs from
 * the view's lacks some frame and is painted whole.
 */
#include "platform/display/View.h"

#include "platform/base/Numbers.h"
#include "platform/display/Pixels.h"
#include "platform/display/TreePainter.h"

namespace display {

// With a size of 1000 by 780 and a design of 500 by 300, Fit takes min(2, 2.6) = 2 and leaves 180
// points of height to spare, so the stage starts at (0, 90). A stage larger than the window starts
// at 0, not at a negative offset.
Matrix View::ToWindow() const {
  const Point design = settings.designSize;
  if (!(design.x > 0 && design.y > 0)) return {};
  const double fit = std::min(settings.size.x / design.x, settings.size.y / design.y);
  const double scale = settings.scaleMode == Stage::ScaleMode::Fit ? fit : 1;
  const Point spare = settings.isAnchoredTopLeft ? Point() : settings.size - design * scale;
  return {scale, 0, 0, scale, std::floor(std::max(spare.x, 0.0) / 2), std::floor(std::max(spare.y, 0.0) / 2)};
}

bool View::Shows(Point global) const {
  return Rect(0, 0, settings.size.x, settings.size.y).Contains(ToWindow().Map(global));
}

QRect View::DeviceBox() const {
  const Point size = settings.size * settings.pixelRatio;
  return Covering({0, 0, size.x, size.y});
}

Matrix View::ToDevice() const { return ToWindow().Then(Matrix::Scaling(settings.pixelRatio, settings.pixelRatio)); }

Quality View::PaintQuality() const { return {ToDevice().a, settings.isLowQuality}; }

const std::vector<QRect>& View::PlaceChanged(Node& root) {
  PlaceChanges(root, ToDevice(), PaintQuality(), DeviceBox(), damage_);
  // Replaces the former boxes, so those not yet painted are lost unless all is damaged first.
  placed_ = std::exchange(damage_, {});
  return placed_.Boxes();
}

const std::vector<QRect>& View::Place(Node& root, std::optional<long> frames) {
  if (frames != frame_) DamageAll();
  return PlaceChanged(root);
}

void View::PaintInto(Node& root, QImage& image) {
  const QRect device = DeviceBox();
  const Damage damage = std::exchange(placed_, {});
  TreePainter painter(image, {}, PaintQuality());
  painter.UseStillPictures(++frame_, device);
  // The boxes are painted in one walk through the tree, as many as lie apart: in a box that overlaps another, the
  // pixels that both hold would be blended twice.
  std::vector<QRect> left;
  for (const QRect& box : damage.Boxes()) left.push_back(box & device);
  // The first box left is always taken, so each round shortens the list and the loop ends.
  while (!left.empty()) {
    std::vector<QRect> apart, later;
    for (const QRect& box : left) {
      const bool isApart = apart.size() < TreePainter::MAX_AREAS &&
                           std::ranges::none_of(apart, [&box](const QRect& other) { return Overlap(box, other); });
      (isApart ? apart : later).push_back(box);
    }
    painter.PaintOver(Qt::black, root, apart);
    left = std::move(later);
  }
}

const Picture& View::Render(Node& root) {
  PlaceChanged(root);
  return PaintOwnPicture(root);
}

const Picture& View::PaintOwnPicture(Node& root) {
  // The picture lacks what was painted into a window's own since.
  const QRect device = DeviceBox();
  if (picture_.Image().rect() != device || pictureFrame_ != frame_) {
    picture_ = Picture(device.width(), device.height());
    DamageAll();
    PlaceChanged(root);
  }
  if (placed_.Boxes().empty() || !picture_) return picture_;
  // Read before PaintInto, which empties `placed_`.
  for (const QRect& box : placed_.Boxes()) repainted_ += box & device;
  PaintInto(root, picture_.EditImage());
  pictureFrame_ = frame_;
  return picture_;
}

}  // namespace display
