#pragma once

#include "brindlefen/pControls/cControlBase.h"

// The piece of a slider or a scroll bar that is dragged.
class Thumb : public cControlBase {
 public:
  static constexpr double SIZE = 16;

  struct Options {
    Function<Rect()> range;  // of its position
    Callback<> onSlide;      // on every frame of a drag
    Callback<> onDrop;
  };

  Thumb(cMain& main, const Options& options);

  bool IsDragged() const { return !dragging_.empty(); }

 protected:
  void TearDown() override;

 private:
  void Grab();
  void Slide();
  void Drop();

  Options options_;
  Point reported_;
  std::vector<Subscription> dragging_;
};
