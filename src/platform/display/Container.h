#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Drawing.h"

// Holds children, bottom to top, above a vector drawing of its own.
class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  // Puts the child on top, taking it from its former parent, and hands it back.
  template <class T>
  Ref<T> AddChild(Ref<T> child) {
    AttachOnTop(child);
    return child;
  }
  template <class T>
  Ref<T> AddChild(Ref<T> child, double x, double y) {
    child->MoveTo(x, y);
    return AddChild(std::move(child));
  }
  // An index outside the list counts as its nearer end.
  void AddChildAt(const Ref<DisplayObject>& child, int index);
  void SetChildIndex(const Ref<DisplayObject>& child, int index);
  // Gives the same children a new order at once.
  void Reorder(const std::vector<Ref<DisplayObject>>& children);
  // Does nothing for an empty reference or another parent's child.
  void RemoveChild(const Ref<DisplayObject>& child);
  void RemoveChildren();
  // Empties the container through each child's Discard, bottom first; a failing one is reported and removed.
  void DiscardChildren();

  int ChildCount() const;
  // Empty when there is none.
  Ref<DisplayObject> ChildAt(int index) const;
  Ref<DisplayObject> ChildByName(const QString& name) const;
  // -1 when it is no child.
  int IndexOf(const Ref<DisplayObject>& child) const;
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<DisplayObject>> Children() const;
  // True for this container itself and for anything below it.
  bool Contains(const Ref<DisplayObject>& object) const;
  // Every visible descendant whose own content lies under the point, in drawing order.
  std::vector<Ref<DisplayObject>> ObjectsUnderPoint(Point global) const;

  // When false, a hit on a child counts for this container.
  void SetChildrenMouseEnabled(bool enabled);
  // Lets the pointer through the container and all that it holds.
  void IgnoreMouse();

  Drawing& Draw();
  QStringList PicturePaths() const override;

 protected:
  // Discards the children and clears the drawing.
  void TearDown() override;
  // Behind every AddChild.
  virtual void AttachOnTop(const Ref<DisplayObject>& child);

  Rect ContentBounds() const override;
  void PaintContent(QPainter& painter) const override;
  bool HitsContent(Point local) const override;
  Rect PaintedBounds() const override;
  bool ShouldKeepPixels(const Matrix& toDevice) const override;

 private:
  std::unique_ptr<Drawing> drawing_;
};
