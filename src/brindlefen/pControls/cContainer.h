#pragma once

#include "brindlefen/pControls/Real.h"
#include "platform/display/Container.h"

// Lines objects up side by side or one below the other, centred in a given length.
class cContainer : public Container {
 public:
  static constexpr int TYPE_HORIZONTAL = 0, TYPE_VERTICAL = 1;

  struct Options {
    int type = TYPE_HORIZONTAL;
    Real x;
    Real y;
    Real width;  // 0: no centring
    Real height;
    Real offset;  // 10 by default
  };

  explicit cContainer(const Options& options);

  void AddElement(const Ref<DisplayObject>& element);
  // Its buttons end with the owner, so that none of their tooltips or listeners is left.
  void Discard() override { Destroy(); }

 private:
  bool isHorizontal_;
  int length_;
  int gap_;
};
