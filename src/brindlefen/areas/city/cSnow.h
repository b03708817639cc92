#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/display/Particles.h"

// Snow that falls over an area, with a button that ends it.
class cSnow : public cControlBase {
 public:
  using WorksFor = class cCity;

  cSnow(cMain& main, Point size, Callback<> onClosed);

 private:
  struct Flake {
    Particles::Id snow;
    Point step;  // of each frame
  };

  void AddFlake();
  void Fall();

  Ref<Particles> flakeLayer_;
  std::vector<Flake> snowBalls_;
  unsigned snowCounter_ = 0;
};
