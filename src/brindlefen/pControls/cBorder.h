#pragma once

#include "platform/display/Container.h"

class cMain;
class NineSlice;

// The picture frame of a control. It stays its target's topmost child, grows with it and lets the pointer through.
class cBorder : public Container {
 public:
  enum Type {
    TYPE_NO_BORDER,
    TYPE_0,
    TYPE_1,
    TYPE_2,
    TYPE_3,
    TYPE_4,
    TYPE_5,
    TYPE_6,
    TYPE_7,
    TYPE_8,
    TYPE_9,
    TYPE_10,
    TYPE_11,
    TYPE_12,
    TYPE_13,
    TYPE_TEST = 100,
    TYPE_PLAYER_0 = 1000,
    TYPE_PLAYER_1,
    TYPE_PLAYER_2,
    TYPE_PLAYER_3,
  };

  cBorder(cMain& main, int type);

  // Goes on top of the target.
  void SetTarget(Container& target);
  // Takes the size of the target's clip rectangle, else of the target.
  void Redraw();
  // Grows round a child that was just added; the whole target is measured once, when the present work is done.
  void Enclose(const DisplayObject& child);
  // Reaches also that far left of the target's origin, which its children measured from the origin do not show.
  void Reach(double left);
  int GetEdgeSize() const { return edgeSize_; }
  int GetType() const { return type_; }
  void Discard() override { Destroy(); }

 private:
  Ref<NineSlice> picture_;
  Subscription staysOnTop_;
  int type_;
  int edgeSize_ = 0;
  bool isRedrawDue_ = false;
  double left_ = 0;
};
