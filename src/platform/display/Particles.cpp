/*
 * Keeps copies sorted by id, with a place, scale and alpha apiece, over one shared drawing. Moving
 * or removing finds a copy by its id; each change to the list then drops the node's bounds and
 * marks PARTS. Bounds and hits go through the same matrix for each copy, whereas painting draws
 * the drawing once.
 */
#include "platform/display/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/display/Node.h"
#include "platform/display/Placement.h"

using display::Node;
using display::ParticleCopy;

namespace {

// Drawing bounds of -2, -2, 4, 4 at scale 0.5 and position 10, 20 become 9, 19, 2, 2.
Matrix LocalMatrix(const ParticleCopy& copy) {
  return {copy.scale, 0, 0, copy.scale, copy.position.x, copy.position.y};
}

}  // namespace

Particles::Particles() : drawing_(GetNode()) {
  GetNode().particles = this;
  // It holds no children that the pointer could reach.
  GetNode().areChildrenMouseEnabled = false;
}

Particles::~Particles() = default;

Drawing& Particles::Draw() { return drawing_; }

Particles::Id Particles::Add(Point position, double scale, double alpha) {
  const Id id = nextId_++;
  copies_.push_back(
      {.id = id, .position = position, .scale = scale, .alpha = std::isnan(alpha) ? 0 : Clamp(alpha, 0, 1)});
  NoteMoved(copies_.back());
  return id;
}

Point Particles::PositionOf(Id id) const {
  const ParticleCopy* copy = const_cast<Particles*>(this)->Find(id);
  return copy ? copy->position : Point();
}

void Particles::MoveCopy(Id id, Point position) {
  ParticleCopy* copy = Find(id);
  if (!copy || copy->position == position) return;
  copy->position = position;
  NoteMoved(*copy);
}

void Particles::Remove(Id id) {
  ParticleCopy* copy = Find(id);
  if (!copy) return;
  Node& node = GetNode();
  // Read before the erase, after which the pointer names the next copy or the end.
  node.placed.vacated |= copy->box;
  copies_.erase(copies_.begin() + (copy - copies_.data()));
  node.InvalidateBounds();
  node.Mark(Node::PARTS);
}

int Particles::Count() const { return static_cast<int>(copies_.size()); }

const Rect& Particles::CopyBounds() const { return drawing_.paintedBounds_; }

bool Particles::ShouldKeepCopies(const Matrix& toDevice) const { return !drawing_.IsQuickToPaint(toDevice); }

QStringList Particles::PicturePaths() const { return drawing_.PicturePaths(); }

void Particles::TearDown() {
  // nextId_ goes on counting, so an old id cannot name a copy added later.
  copies_.clear();
  drawing_.Clear();
  DisplayObject::TearDown();
}

Rect Particles::ContentBounds() const {
  Rect all;
  for (const ParticleCopy& copy : copies_) all = all.United(LocalMatrix(copy).Map(drawing_.bounds_));
  return all;
}

void Particles::PaintContent(QPainter& painter) const { drawing_.Paint(painter); }

bool Particles::HitsContent(Point local) const {
  return std::ranges::any_of(copies_, [&](const ParticleCopy& copy) {
    // A scale of 0 has no inverse. Alpha plays no part: a fully transparent copy can still be hit.
    return copy.scale != 0 && drawing_.Hits(LocalMatrix(copy).Inverted().Map(local));
  });
}

ParticleCopy* Particles::Find(Id id) {
  // After a removal found_ is the index where the next copy now stands, or the end, which the size
  // check catches.
  for (const size_t at : {found_, found_ + 1}) {
    if (at < copies_.size() && copies_[at].id == id) return &copies_[found_ = at];
  }
  // The binary search needs the ids ascending: Add appends growing ids, and erasing keeps the
  // order.
  const auto place = std::ranges::lower_bound(copies_, id, {}, &ParticleCopy::id);
  if (place == copies_.end() || place->id != id) return nullptr;
  found_ = place - copies_.begin();
  return &*place;
}

void Particles::NoteMoved(ParticleCopy& copy) {
  copy.isMoved = true;
  Node& node = GetNode();
  node.InvalidateBounds();
  node.Mark(Node::PARTS);
}
