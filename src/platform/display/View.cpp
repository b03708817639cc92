#include "platform/display/View.h"

#include "platform/base/Numbers.h"
#include "platform/display/Pixels.h"
#include "platform/display/TreePainter.h"

namespace display {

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

const Picture& View::Render(Node& root) {
  const QRect device = DeviceBox();
  if (picture_.Image().rect() != device) {
    picture_ = Picture(device.width(), device.height());
    DamageAll();
  }
  const Matrix toDevice = ToWindow().Then(Matrix::Scaling(settings.pixelRatio, settings.pixelRatio));
  const Quality quality{toDevice.a, settings.isLowQuality};
  PlaceChanges(root, toDevice, quality, device, damage_);
  const Damage damage = std::exchange(damage_, {});
  if (!picture_ || damage.Boxes().empty()) return picture_;

  TreePainter painter(picture_.EditImage(), {}, quality);
  painter.UseStillPictures(++frame_, device);
  for (const QRect& box : damage.Boxes()) {
    painter.LimitTo(box & device);
    painter.PaintOver(Qt::black, root);
    repainted_ += box & device;
  }
  return picture_;
}

}  // namespace display
