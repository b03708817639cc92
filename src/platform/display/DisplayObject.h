#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/display/Color.h"
#include "platform/display/Event.h"
#include "platform/display/Filter.h"

class Container;
class QPainter;
namespace display {
class Node;
}

using ListenerId = std::uint64_t;

// A listener that is removed when this handle ends or is assigned to.
class Subscription {
 public:
  Subscription() = default;
  Subscription(DisplayObject& source, ListenerId id);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  explicit operator bool() const { return id_ != 0; }

 private:
  WeakRef<DisplayObject> source_;
  ListenerId id_ = 0;
};

struct ListenOptions {
  bool capture = false;  // on the event's way down to a descendant
  int priority = 0;      // higher ones run first
};

enum class PointerShape { Arrow, Hand, Text };

// A node of the display tree. Always made with New<T>().
class DisplayObject : public Object {
 public:
  ~DisplayObject() override;

  // Silences the object's Weak callbacks, runs TearDown, detaches it and drops its listeners. Safe at any moment and
  // more than once; what is left is harmless and is freed with its last reference.
  void Destroy();
  bool IsDestroyed() const;
  // How a parent that is being emptied lets go of this child: plain objects are only removed; controls, the kit's
  // text fields and models end themselves.
  virtual void Discard();

  // Unique until one is given.
  QString Name() const;
  void SetName(const QString& name);

  Ref<Container> Parent() const;
  void RemoveFromParent();
  // Makes this the topmost child of its parent.
  void Raise();
  bool IsOnStage() const;

  double X() const;
  double Y() const;
  Point Position() const;
  void SetX(double x);
  void SetY(double y);
  void MoveTo(double x, double y);
  void MoveTo(Point position);
  double ScaleX() const;
  double ScaleY() const;
  void SetScale(double scale);
  void SetScale(double x, double y);
  // Degrees; reads back from -180 to 180.
  double Rotation() const;
  void SetRotation(double degrees);
  Matrix Transform() const;
  void SetTransform(const Matrix& matrix);

  // The size in the parent's coordinates: that of the clip rectangle, else of the content and the children (hidden
  // ones too). Filters do not count.
  double Width() const;
  double Height() const;
  double Right() const { return X() + Width(); }
  double Bottom() const { return Y() + Height(); }
  void ScaleToWidth(double width);
  Rect LocalBounds() const;
  Rect BoundsIn(const DisplayObject& space) const;
  Rect StageBounds() const;
  // What the clip rectangles leave of the object, or of a part of it, in stage coordinates. Empty when it or an
  // ancestor is hidden, and off the display.
  Rect VisibleStageBounds() const;
  Rect VisibleStageBounds(const Rect& local) const;
  // The paths of the pictures that the object itself shows, children aside.
  virtual QStringList PicturePaths() const;

  // Shows only this part of the object, with its corner at the object's origin; so moving it scrolls.
  const std::optional<Rect>& Clip() const;
  void SetClip(const std::optional<Rect>& clip);

  bool IsVisible() const;
  void SetVisible(bool visible);
  // On the display, and neither it nor an ancestor hidden: a panel of a tab that is not shown is not.
  bool IsShown() const;
  double Alpha() const;
  void SetAlpha(double alpha);
  // The alpha is the transform's alpha multiplier.
  ColorTransform Colors() const;
  void SetColors(const ColorTransform& colors);
  const Filters& GetFilters() const;
  void SetFilters(Filters filters);
  void AddFilter(const Filter& filter);
  // The object and all that it holds are kept as one picture while none of them changes, so that what moves over them
  // costs one draw instead of one for each of them. For a large part of a screen that is mostly still.
  void SetPaintedAsOne(bool one);

  Point LocalToGlobal(Point local = {}) const;
  Point GlobalToLocal(Point global) const;
  // The pointer in this object's coordinates.
  Point LocalPointer() const;
  // Against the bounds, or with `exact` against the shapes.
  bool HitTest(Point global, bool exact = false) const;

  // A deaf object is never an event's target; its children still can be. Bitmaps are deaf, and a hit on one counts
  // for the container that holds it. A listener for the pointer makes the object that it is put on take the pointer,
  // as it could never run otherwise; a later SetMouseEnabled(false) is heeded. Tab passes over a deaf input field.
  void SetMouseEnabled(bool enabled);
  // A disabled object and all that it holds take no input: the pointer passes through them, Tab passes over them, and
  // the keyboard focus leaves them and cannot be given to them.
  void SetInputEnabled(bool enabled);
  // False also within a disabled ancestor.
  bool IsInputEnabled() const;
  // The place in the Tab order; input fields without one follow from top to bottom.
  void SetTabIndex(int index);
  // While it is shown, Tab passes over the stops that lie under it, as the pointer cannot reach them: for the shade
  // behind a modal window.
  void SetHidingTabStops(bool hides);
  // While the focus is within it, Tab goes round the stops within it and leaves it for none outside: for a window.
  void SetKeepingTab(bool keeps);
  void TakeFocus();
  bool HasFocus() const;

  // The object follows the pointer, its position kept within the rectangle, until StopDrag or the next drag.
  void StartDrag(const std::optional<Rect>& within = {}, bool lockCenter = false);
  void StopDrag();

  // The listener stays until Off, Destroy or the end of its owner. Each listener runs guarded.
  ListenerId On(EventType type, Callback<Event&> listener, ListenOptions options = {});
  [[nodiscard]] Subscription Listen(EventType type, Callback<Event&> listener, ListenOptions options = {});
  void Off(ListenerId id);
  void Off(EventType type);
  int ListenerCount() const;
  void Dispatch(Event& event);
  void Dispatch(EventType type, bool bubbles = false);

  static int LiveCount();

 protected:
  DisplayObject();

  // A subclass's own clean-up, run once by Destroy; it ends by calling its base's.
  virtual void TearDown() {}

  // What the object itself shows, children aside, in its own coordinates.
  virtual Rect ContentBounds() const { return {}; }
  virtual void PaintContent(QPainter& painter) const;
  virtual bool HitsContent(Point local) const;
  // The object's own answer to an event that it was the target of, after the listeners and unless they prevent it.
  virtual void HandleEvent(Event& event);
  // To be called before the content's looks, or its bounds too, change.
  void Invalidate();
  void InvalidateBounds();
  // For a change of the looks within that part of the content alone, in its own coordinates, such as a caret's blink:
  // only there is it painted again.
  void InvalidatePart(const Rect& part);

  // Whether a press on the object gives it the focus.
  virtual bool IsFocusable() const { return false; }
  // An input field: it is in the Tab order, and the input method works for it and opens at its caret.
  virtual bool AcceptsText() const { return false; }
  virtual Rect CaretBounds() const { return {}; }
  // The shape of the system's pointer, while that is shown. It is asked again when the object has been placed again,
  // or when it calls InvalidatePointerShape.
  virtual PointerShape PointerShapeAt(Point local) const;
  // For a change of the shape that changes nothing painted.
  void InvalidatePointerShape();

  // Where PaintContent leaves marks, if that is not ContentBounds.
  virtual Rect PaintedBounds() const { return ContentBounds(); }
  // True for content that is slow to paint under that matrix: its pixels are then kept until it changes.
  virtual bool ShouldKeepPixels(const Matrix& toDevice) const;

  display::Node& GetNode() const { return *node_; }

 private:
  friend class display::Node;

  std::unique_ptr<display::Node> node_;
};
