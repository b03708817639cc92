#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Drawing.h"

namespace display {
struct ParticleCopy;
}  // namespace display

// One drawing shown many times over, each copy at a place, scale and alpha of its own, painted one above the other in
// the order they were added: for many small things that move at each frame, such as falling snow. A copy has no node of
// its own, so moving it reads and writes its own few bytes; it damages only where it was and where it is, and looks as
// a container of that drawing would at its place, scale and alpha.
class Particles : public DisplayObject {
 public:
  // Names a copy for as long as the object lives.
  using Id = std::uint64_t;

  Particles();
  ~Particles() override;

  // What every copy shows, in its own coordinates.
  Drawing& Draw();
  // On top of the others; the alpha is kept within 0 and 1.
  Id Add(Point position, double scale, double alpha);
  // The origin for a copy that is gone.
  Point PositionOf(Id id) const;
  // Does nothing for a copy that is gone.
  void MoveCopy(Id id, Point position);
  void Remove(Id id);
  int Count() const;

  // For the display's placing and painting.
  std::vector<display::ParticleCopy>& Copies() { return copies_; }
  const Rect& CopyBounds() const;
  bool ShouldKeepCopies(const Matrix& toDevice) const;
  QStringList PicturePaths() const override;

 protected:
  void TearDown() override;
  // Of all the copies.
  Rect ContentBounds() const override;
  // One copy, under the painter's matrix.
  void PaintContent(QPainter& painter) const override;
  bool HitsContent(Point local) const override;
  // The display finds where each copy paints.
  Rect PaintedBounds() const override { return {}; }
  bool ShouldKeepPixels(const Matrix&) const override { return false; }

 private:
  // Ids grow as copies are added, and the copies stay in that order.
  // Looked for first after the one found last, as copies are mostly walked in order.
  display::ParticleCopy* Find(Id id);
  void NoteMoved(display::ParticleCopy& copy);

  Drawing drawing_;
  std::vector<display::ParticleCopy> copies_;
  size_t found_ = 0;
  Id nextId_ = 1;
};
