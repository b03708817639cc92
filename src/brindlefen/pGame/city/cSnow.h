#pragma once

#include "brindlefen/pControls/cControlBase.h"

// Snow that falls over an area, with a button that ends it.
class cSnow : public cControlBase {
 public:
  using WorksFor = class cCity;

  cSnow(cMain& main, Point size, Callback<> onClosed);

 private:
  struct Flake {
    Ref<DisplayObject> snow;
    Point step;  // of each frame
  };

  void AddFlake();
  void Fall();

  Ref<Container> flakeLayer_;
  std::vector<Flake> snowBalls_;
  unsigned snowCounter_ = 0;
};
