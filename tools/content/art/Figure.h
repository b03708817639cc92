#pragma once

#include <functional>

#include "tools/content/art/Model.h"
#include "tools/content/art/Scenery.h"

namespace art {

// One moment of a figure's movement. All zero is standing still.
struct Pose {
  double cycle = 0;   // 0 to 1 through a breath, a pair of steps or a wing beat
  double pace = 0;    // 1 while walking or flying
  double swing = 0;   // -1 wound up, 1 at the end of the blow
  double aim = 0;     // degrees below the horizontal
  double cheer = 0;   // 1 with the weapon or the head raised high
  double magic = 0;   // the brightness of a spell being cast
  double recoil = 0;  // 1 thrown back by a hit, -1 bowed
  double fall = 0;    // 1 lying dead
  bool isShooting = false;

  double Wave(double offset = 0) const { return std::sin((cycle + offset) * 2 * M_PI); }
};

// A puppet that faces right and stands on the origin. A man is about 70 pixels tall.
struct Figure {
  std::function<void(Canvas&, const Pose&)> draw;
  // The middle of a close-up, and how many of the figure's pixels it is high.
  QPointF face;
  double faceHeight = 40;
};

// A model with every animation of an army stack; those of a shot only for a shooter.
Model StackModel(const Figure& figure, bool isShooter);
// A model with every animation of a hero beside the battlefield.
Model HeroModel(const Figure& figure);
QImage CloseUp(QSize size, const Figure& figure, const Scenery& scenery);

}  // namespace art
