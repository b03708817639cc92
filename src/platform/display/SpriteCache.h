#pragma once

#include <QImage>
#include <list>

#include "platform/base/Geometry.h"
#include "platform/display/Filter.h"

namespace display {

struct Sprite {
  QImage image;
  QPoint offset;  // from the picture's origin
};

// The few scaled, turned and filtered forms in which one picture was last shown.
class SpriteCache {
 public:
  struct Look {
    Matrix matrix;  // without translation
    bool isSmooth = false;
    Filters filters;
    double filterScale = 1;

    bool operator==(const Look&) const = default;
  };

  // Good until the next call.
  const Sprite& Get(const QImage& source, const Look& look);
  void Clear() { entries_.clear(); }

 private:
  void DropOldest();

  std::list<std::pair<Look, Sprite>> entries_;  // the latest used first
};

}  // namespace display
