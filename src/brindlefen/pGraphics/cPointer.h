#pragma once

#include <map>
#include <vector>

#include "brindlefen/pGraphics/cCursor.h"

// The battlefield's pointing device on a touch screen: a ring that is dragged about with the cursor in its middle.
// It decides nothing; it turns touches into events for the cursor's handlers and for its owner's.
class cPointer : public Container {
 public:
  // 0 for a size stands for its default.
  struct Options {
    Ref<Container> owner;  // the main object when empty
    int cellWidth = 45;
    int cellHeight = 50;
    int size = 180;
    int hole_size = 56;
  };

  // Attacks from one side. The offsets are from the ring's centre.
  struct AttackButton {
    int type = 0;
    Ref<Container> bitmap;
    WeakRef<DisplayObject> target;
    Point clickOffset;
    Point placeOffset;
  };

  cPointer(cMain& main, const Options& options);

  void SetOnTouchEndHandler(cCursor::Handler handler = {}) { onTouchEnd_ = std::move(handler); }
  cCursor::Handler GetOnTouchEndHandler() const { return onTouchEnd_; }
  // Also empties every button's target.
  void SetAllAttackedCursorVisible(bool visible);
  void SetAttackedCursorVisible(int type, bool visible);
  void PlaceAbove();
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // In the owner's coordinates.
  Point GetCenter() const;
  void SetCenter(Point center);

  // By cursor type. The owner offers an attack by showing its button and setting the target.
  std::map<int, AttackButton> attackedCursors;

 protected:
  void TearDown() override;

 private:
  void AddDisc(int holeSize);
  void AddCursor();
  void AddButtons(int cellWidth, int cellHeight);
  bool IsButton(const Ref<DisplayObject>& object) const;

  void OnOwnerTap(const Event& tap);
  void OnDiscTouchBegin(const Event& touch);
  void OnDiscTouchEnd(const Event& touch);
  void OnCursorTouchEnd(Event& touch);
  void OnButtonTouchEnd(int type, Event& touch);

  Ref<DisplayObject> FigureUnderCenter(bool withWarMachines, Ref<DisplayObject> otherwise) const;
  Event CenterEvent(EventType type, const Ref<DisplayObject>& target, Point offset = {}) const;
  void ReportCenter(cCursor::Handler handler, const Event& touch) const;
  cCursor::Handler MoveHandler() const;

  cMain& main_;
  const WeakRef<Container> owner_;
  const Ref<cCursor> cursor_;
  const int size_;
  Ref<Container> disc_;
  Point touchStart_;  // in design pixels
  bool isMoved_ = false;
  cCursor::Handler onTouchEnd_;
  std::vector<Subscription> subscriptions_;
};
