#pragma once

#include "brindlefen/pControls/cControlBase.h"

class TextField;
class Thumb;
class cMarkupView;

// A vertical scroll bar for a text field or a view of markup, by lines, or for a container, by pixels through its clip
// rectangle. It places itself at its target's right edge, and belongs in the target's parent. A view that knows its
// lines only in part places the thumb by its estimate, which may move it a little as lines are counted, and shows its
// far end when the thumb is at the end of its travel.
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
  // For a container: how far down its clip can go, to the end of what it holds, a lazy list's last row made or not.
  double HiddenHeight() const;

 protected:
  void TearDown() override;

 private:
  void ScrollTo(double top);
  void FollowThumb();
  void Page(const Event& event);
  void FollowTouches(DisplayObject& target);

  WeakRef<DisplayObject> target_;
  WeakRef<TextField> text_;
  WeakRef<cMarkupView> view_;
  Callback<> callback_;
  Ref<cControlBase> track_;
  Ref<Thumb> thumb_;
  double travel_ = 0;
  std::vector<Subscription> onTarget_;
  std::optional<int> touchId_;
  double touchY_ = 0;
};
