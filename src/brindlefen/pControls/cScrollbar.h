#pragma once

#include "brindlefen/pControls/cControlBase.h"

class TextField;
class Thumb;

// A vertical scroll bar for a text field, by lines, or for a container, by pixels through its clip rectangle. It
// places itself at its target's right edge, and belongs in the target's parent.
class cScrollbar : public cControlBase {
 public:
  struct Options {
    Ref<DisplayObject> target;
    ::Callback<> Callback;  // after the track or the thumb was used
  };

  cScrollbar(cMain& main, const Options& options);

  // What its two arrows and its thumb take.
  static double ShortestHeight();

  // Once for each bar.
  void SetTarget(const Ref<DisplayObject>& target);
  const WeakRef<DisplayObject>& GetTarget() const { return target_; }
  void Redraw();
  // Lines or pixels; negative is upward.
  void ScrollForDelta(double delta);
  int GetLinesPerPage() const;

 protected:
  void TearDown() override;

 private:
  double HiddenHeight() const;
  void ScrollTo(double top);
  void FollowThumb();
  void Page(const Event& event);
  void FollowTouches(DisplayObject& target);

  WeakRef<DisplayObject> target_;
  WeakRef<TextField> text_;
  Callback<> callback_;
  Ref<cControlBase> track_;
  Ref<Thumb> thumb_;
  double travel_ = 0;
  std::vector<Subscription> onTarget_;
  std::optional<int> touchId_;
  double touchY_ = 0;
};
