#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Listeners.h"
#include "platform/display/Placement.h"

class Bitmap;
class Particles;

namespace display {

class KeyboardFocus;
struct StageState;

// The inner side of a display object: what the runtime's own classes know of it. What moving a node reads and writes
// lies in its first two cache lines, which the processor fetches together, as an object that moves at each frame is
// often read cold.
class alignas(128) Node {
 public:
  // What has happened to a node since it was last placed for painting.
  enum Change : unsigned {
    MOVED = 1,     // its place, colours or visibility; what it shows is the same
    REDRAWN = 2,   // its content, clip rectangle or filters
    INSIDE = 4,    // something among its descendants
    PARTS = 8,     // the place of some of its particles' copies, or which copies it shows
    PATCHED = 16,  // its content within `patch` alone; its bounds are the same
  };

  // The matrix as scales and turns. The two axes turn apart only in a skewed matrix.
  struct Pose {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0;

    bool operator==(const Pose&) const = default;
  };

  static Node& Of(const DisplayObject& object) { return *object.node_; }

  explicit Node(DisplayObject& object) : object(object) {}
  Node(const Node&) = delete;
  ~Node();

  // Nodes lie together in blocks of their own, and a freed one is taken again first, so that those that a frame walks,
  // such as falling flakes made one after another, lie near one another rather than among the heap's other blocks.
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* node, std::size_t size, std::align_val_t alignment);

  // These raise the tree's events, whose listeners may change the tree again.
  void Attach(Node& child, int index);
  void Detach();
  // False when the child is already there.
  bool MoveChild(Node& child, int index);
  // True for the node itself too.
  bool Holds(const Node& other) const;
  bool IsShown() const { return isVisible && !isConcealed; }

  void Mark(Change change);
  void InvalidateBounds();
  void InvalidateContent();
  // For a change of the content's looks within that part of it alone, such as a caret's blink.
  void InvalidatePart(const Rect& part);
  void SetMatrix(const Matrix& next);

  // From the node's own coordinates, which its clip rectangle scrolls.
  Matrix ToParent() const;
  Matrix ToStage() const;
  const Rect& Bounds() const;
  // Of the node and all that it shows.
  QStringList AllPicturePaths() const;

  Rect PaintedBounds() const { return object.PaintedBounds(); }
  void PaintContent(QPainter& painter) const { object.PaintContent(painter); }
  bool ShouldKeepPixels(const Matrix& toDevice) const { return object.ShouldKeepPixels(toDevice); }
  bool HitsContent(Point local) const { return object.HitsContent(local); }
  void HandleEvent(Event& event) { object.HandleEvent(event); }
  bool IsFocusable() const { return object.IsFocusable(); }
  bool AcceptsText() const { return object.AcceptsText(); }
  Rect CaretBounds() const { return object.CaretBounds(); }
  PointerShape PointerShapeAt(Point local) const { return object.PointerShapeAt(local); }

  DisplayObject& object;
  Node* parent = nullptr;
  std::vector<Node*> children;
  const Bitmap* bitmap = nullptr;  // the object, if it is one
  StageState* stage = nullptr;     // set on the root of the display

  unsigned changes = MOVED;
  bool isVisible = true;
  bool isConcealed = false;  // a button's state that is not the present one
  bool isSealed = false;     // a button: its children are its looks and nobody else's business
  bool isOnStage = false;
  bool isMouseEnabled = true;
  bool areChildrenMouseEnabled = true;
  bool isInputDisabled = false;  // it and all that it holds take no input
  bool isTicking = false;
  bool isDestroyed = false;
  bool isPaintedAsOne = false;  // its pixels and its descendants' are kept as one picture while none of them changes
  bool hidesTabStops = false;   // a shade: Tab passes over the stops under it
  bool keepsTab = false;        // a window: Tab goes round its own stops while the focus is within it
  Matrix matrix;
  KeyboardFocus* focus = nullptr;  // set while the node has it
  Particles* particles = nullptr;  // the object, if it is one

  Placement placed;
  std::optional<Rect> clip;
  Filters filters;
  ColorTransform colors;
  Pose pose;
  std::optional<int> tabIndex;
  std::optional<QString> name;
  Listeners listeners;
  Rect patch;  // where the content has changed since it was last placed, in its own coordinates, while PATCHED

 private:
  void Link(Node& child, int index);
  void Unlink();
  StageState* FindStage() const;
  void SetOnStage(bool onStage, std::vector<Ref<DisplayObject>>* listening);
  static void Announce(const std::vector<Ref<DisplayObject>>& listening);

  Ref<DisplayObject> parentsHold_;
  mutable std::optional<Rect> bounds_;
  bool isLeaving_ = false;
  bool wasToldOnStage_ = false;
};

}  // namespace display
