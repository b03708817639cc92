#include "platform/display/Placement.h"

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Effects.h"
#include "platform/display/Node.h"
#include "platform/display/Particles.h"
#include "platform/display/Pixels.h"

namespace display {
namespace {

constexpr size_t MAX_DAMAGED_BOXES = 24;
// Painting this many pixels costs about as much as one more walk through the tree.
constexpr qint64 CHEAP_WASTE = 4096;
// Soft edges and hairlines pass the exact bounds of what is drawn.
constexpr QSize CONTENT_MARGIN(2, 2);
constexpr QRect EVERYWHERE(-MAX_COORDINATE, -MAX_COORDINATE, 2 * MAX_COORDINATE, 2 * MAX_COORDINATE);

// Looked into for what hides a change: so deep below a node painted above it, and so many children of each.
constexpr int MAX_COVER_DEPTH = 1;
constexpr size_t MAX_COVER_CHILDREN = 16;

// A part of the surface where a node painted above those being placed shows opaque pixels of its own, unchanged since
// it was last painted: a change that lies within it changes no pixel.
struct CoverPart {
  size_t index;  // of the child of the level's node that paints it
  QRect box;
};

void FindCover(const Node& node, size_t index, bool isOnView, int depth, QRect within, std::vector<CoverPart>& parts);

// Counts the painter's new pictures that may hide something, so that what a node hid is found again after one.
unsigned long looks = 0;

// As FindCover for a child of a level, found again only once it or the painter's pictures have changed: a window
// over the changes holds the same children at each frame.
void FindKnownCover(Node& node, size_t index, bool isOnView, const QRect& within, std::vector<CoverPart>& parts) {
  if (node.changes) return;
  std::unique_ptr<KnownCover>& known = node.placed.cover;
  if (!known || known->placings != node.placed.placings || known->looks != looks || known->within != within ||
      known->isOnView != isOnView) {
    std::vector<CoverPart> found;
    FindCover(node, index, isOnView, 0, within, found);
    known.reset(new KnownCover{node.placed.placings, looks, within, isOnView, {}});
    for (const CoverPart& part : found) known->parts.push_back(part.box);
  }
  for (const QRect& box : known->parts) parts.push_back({index, box});
}

// What hides a change among the children of each level's node that are painted after the one being placed. Only a
// child whose box holds a change is looked into, once, so that the many beside it are not read.
struct Cover {
  struct Child {
    size_t index;
    QRect box;
    bool isLooked = false;
  };

  const Cover* outer = nullptr;  // of the levels above
  const Node* node = nullptr;
  size_t first = 0;  // the first child that may hide anything: the one after the first changed
  size_t next = 0;   // after the one being placed
  QRect within;
  bool isOnView = true;
  mutable std::optional<std::vector<Child>> children;  // those unchanged and shown, found when first asked
  mutable std::vector<CoverPart> parts;

  bool Hides(const QRect& box) const {
    for (const Cover* level = this; level; level = level->outer) {
      if (level->HidesHere(box)) return true;
    }
    return false;
  }

  bool HidesHere(const QRect& box) const {
    if (!children) {
      children.emplace();
      for (size_t i = first; i < node->children.size(); ++i) {
        const Node& child = *node->children[i];
        if (!child.changes && child.IsShown() && !child.placed.box.isEmpty()) {
          children->push_back({i, child.placed.box});
        }
      }
    }
    for (Child& child : *children) {
      // What a child shows lies within its box.
      if (child.index < next || !Contains(child.box, box)) continue;
      if (!std::exchange(child.isLooked, true)) {
        FindKnownCover(*node->children[child.index], child.index, isOnView, within, parts);
      }
      const auto holds = [&](const CoverPart& part) { return part.index == child.index && Contains(part.box, box); };
      if (std::ranges::any_of(parts, holds)) return true;
    }
    return false;
  }
};

// What a node's children are placed within.
struct Setting {
  Matrix matrix;
  Quality quality;
  QRect limit;
  Damage* damage = nullptr;  // none when an ancestor has damaged all of its box
  bool hasMoved = false;
  bool isOnView = true;  // not on a layer's surface
  const Cover* cover = nullptr;

  void AddDamage(const QRect& box) const {
    if (!damage) return;
    const QRect seen = box & limit;
    if (!seen.isEmpty() && !(cover && cover->Hides(seen))) damage->Add(seen);
  }
};

void Place(Node& node, const Setting& setting);

// A short move, such as a flake's, damages one box about both places, as the damage would join them anyway.
void DamageMove(const Setting& setting, const QRect& before, const QRect& after) {
  if (Overlap(before, after) && Area(Union(before, after)) - Area(before) - Area(after) <= CHEAP_WASTE) {
    return setting.AddDamage(Union(before, after));
  }
  setting.AddDamage(before);
  setting.AddDamage(after);
}

// Where the nodes that moved in a frame lie in memory, and their kept pixels' record, which the next frame is likely to
// read again: an object that moves at each frame, such as a falling flake, is read cold, and fetched ahead
// all of them are read in the time of one. Only addresses are kept, and nothing is read through them.
class Moved {
 public:
  // What lies beyond the node's colours is seldom read.
  void Note(const Node& node) {
    if (addresses_.size() >= MAX_ADDRESSES) return;
    const auto* start = reinterpret_cast<const char*>(&node);
    addresses_.push_back({start, static_cast<size_t>(reinterpret_cast<const char*>(&node.pose) - start)});
    addresses_.push_back({&node.object, 64});
    if (KeptPixels* kept = node.placed.kept.get()) {
      addresses_.push_back({kept, sizeof(KeptPixels)});
      // The image's own record, which Qt reads before its pixels; it is found without reading it.
      addresses_.push_back({kept->image.data_ptr(), 64});
    }
  }

  void Fetch() const {
    for (const auto& [address, size] : addresses_) {
      const auto* bytes = static_cast<const char*>(address);
      for (size_t at = 0; at < size; at += 64) __builtin_prefetch(bytes + at);
    }
  }

  void Clear() { addresses_.clear(); }

 private:
  static constexpr size_t MAX_ADDRESSES = 1024;

  std::vector<std::pair<const void*, size_t>> addresses_;
};

Moved movedNow;
Moved movedLast;

// What tells whether a node has changed, and how it moves.
constexpr size_t FIRST_LINES = 128;

// Asks the processor to fetch that part of the node ahead of its use.
void FetchSoon(const Node& node, size_t from, size_t to) {
  const auto* bytes = reinterpret_cast<const char*>(&node);
  for (size_t at = from; at < to; at += 64) __builtin_prefetch(bytes + at);
}

bool KeepsPixelsWhole(const Matrix& matrix) {
  return IsUpright(matrix) && matrix.a == std::floor(matrix.a) && matrix.d == std::floor(matrix.d);
}

Matrix OnWholePixels(const Matrix& matrix) {
  return {matrix.a, matrix.b, matrix.c, matrix.d, Round(matrix.tx), Round(matrix.ty)};
}

// An upright picture has all four edges on whole pixels, so that tiles meet at any scale.
Matrix FitPicture(const Matrix& matrix, const Rect& bounds) {
  Matrix fitted = OnWholePixels(matrix);
  if (!IsUpright(matrix) || (matrix.a == 1 && matrix.d == 1)) return fitted;
  fitted.a = (Round(matrix.tx + matrix.a * bounds.width) - fitted.tx) / bounds.width;
  fitted.d = (Round(matrix.ty + matrix.d * bounds.height) - fitted.ty) / bounds.height;
  return fitted;
}

// What content that leaves marks within the bounds paints under the matrix, with a margin unless it is a picture.
QRect ContentBox(const Matrix& matrix, const Rect& bounds, bool isPicture) {
  const QRect box = Covering(WithoutTranslation(matrix).Map(bounds));
  const QRect content = box.isEmpty() ? QRect() : box.translated(Origin(matrix));
  return isPicture ? content : Grown(content, CONTENT_MARGIN);
}

void PlaceContent(Node& node, const Matrix& matrix) {
  Placement& placed = node.placed;
  if (!placed.painted) placed.painted = node.PaintedBounds();
  const Rect& bounds = *placed.painted;
  placed.matrix = node.bitmap && !bounds.IsEmpty() ? FitPicture(matrix, bounds) : matrix;
  placed.contentBox = ContentBox(placed.matrix, bounds, node.bitmap);
  if (node.clip)
    placed.clipBox = IsUpright(matrix) ? Snapped(matrix.Map(*node.clip)) : Covering(matrix.Map(*node.clip));
}

// Notes where the node, unchanged since it was last painted, shows opaque pixels of its own, as the painter finds what
// hides an area: its still picture, its layer's opaque middle, an upright opaque picture, or so in its children.
void FindCover(const Node& node, size_t index, bool isOnView, int depth, QRect within, std::vector<CoverPart>& parts) {
  const Placement& placed = node.placed;
  if (node.changes || !node.IsShown() || node.colors != ColorTransform()) return;
  within &= placed.box;
  if (within.isEmpty()) return;
  const auto note = [&](const QRect& box) {
    if (const QRect part = box & within; !part.isEmpty()) parts.push_back({index, part});
  };
  if (const StillPixels* still = placed.still.get(); still && isOnView && still->isOpaqueOrClear) {
    return note(still->opaque.translated(still->box.topLeft()));
  }
  if (const Layer* layer = placed.layer.get()) {
    if (layer->opaque && !layer->image.isNull() && layer->stale.isEmpty() && Area(layer->box) <= MAX_KEPT_PIXELS) {
      note(layer->opaque->translated(layer->origin + layer->box.topLeft()));
    }
    return;
  }
  if (!node.filters.empty()) return;
  if (node.clip) {
    if (!IsUpright(placed.matrix)) return;
    within &= placed.clipBox;
  }
  if (node.bitmap) {
    if (WithoutTranslation(placed.matrix) == Matrix() && node.bitmap->GetPicture().IsOpaque()) note(placed.contentBox);
    return;
  }
  if (depth >= MAX_COVER_DEPTH || node.children.size() > MAX_COVER_CHILDREN) return;
  for (const Node* child : node.children) FindCover(*child, index, isOnView, depth + 1, within, parts);
}

// Places each copy as a child of the node would be placed with the copy's drawing, place, scale and alpha: all of them
// when the node has moved or been redrawn, else those that have moved, each damaging where it was and where it is.
// Gives the box of them all.
QRect PlaceCopies(Particles& particles, const Setting& inside, bool isRedrawn) {
  const Rect& bounds = particles.CopyBounds();
  const bool isOnWholePixels = KeepsPixelsWhole(inside.matrix);
  QRect all;
  for (ParticleCopy& copy : particles.Copies()) {
    if (isRedrawn) copy.kept.reset();
    if (inside.hasMoved || copy.isMoved) {
      copy.isMoved = false;
      const Matrix local{copy.scale, 0, 0, copy.scale, copy.position.x, copy.position.y};
      copy.matrix = local.Then(inside.matrix);
      if (isOnWholePixels) copy.matrix = OnWholePixels(copy.matrix);
      const QRect after = IsPaintable(copy.matrix) ? ContentBox(copy.matrix, bounds, false) : QRect();
      const QRect before = std::exchange(copy.box, after);
      if (!inside.hasMoved) DamageMove(inside, before, after);
    }
    all = all.isEmpty() ? copy.box : copy.box.isEmpty() ? all : Union(all, copy.box);
  }
  return all;
}

// Gives the box of the content and the children, filters aside.
QRect PlaceBody(Node& node, Setting inside) {
  Placement& placed = node.placed;
  if (inside.hasMoved) PlaceContent(node, inside.matrix);
  if (node.clip) inside.limit &= placed.clipBox;
  inside.AddDamage(std::exchange(placed.vacated, {}));
  if (node.particles && (inside.hasMoved || (node.changes & Node::PARTS))) {
    placed.contentBox = PlaceCopies(*node.particles, inside, node.changes & Node::REDRAWN);
  }

  // A child's change is hidden by what the children after it show, or by what hides this node.
  Cover cover{.outer = inside.cover, .node = &node, .within = inside.limit, .isOnView = inside.isOnView};
  if (inside.damage) {
    const auto changed = std::ranges::find_if(node.children, [](const Node* child) { return child->changes != 0; });
    cover.first = changed - node.children.begin() + 1;
    inside.cover = &cover;
  }

  QRect box = placed.contentBox;
  const std::vector<Node*>& children = node.children;
  for (size_t i = 0; i < children.size(); ++i) {
    // Children that move at each frame, such as falling flakes, are read cold: each is fetched while the ones before it
    // are placed, the lines that tell whether it has changed first, and the rest once it has.
    if (i + 2 < children.size()) FetchSoon(*children[i + 2], 0, FIRST_LINES);
    if (i + 1 < children.size() && (inside.hasMoved || children[i + 1]->changes)) {
      FetchSoon(*children[i + 1], FIRST_LINES, sizeof(Node));
    }
    Node& child = *children[i];
    if (inside.hasMoved || child.changes) {
      cover.next = i + 1;
      Place(child, inside);
    }
    box |= child.placed.box;
  }
  return node.clip ? box & placed.clipBox : box;
}

QRect PlaceLayer(Node& node, const Setting& setting) {
  auto& layer = node.placed.layer;
  const Matrix matrix = WithoutTranslation(setting.matrix);
  const bool isAllNew =
      !layer || (node.changes & Node::REDRAWN) || matrix != node.placed.matrix || setting.quality != layer->quality;
  if (isAllNew) layer.reset(new Layer{.quality = setting.quality, .reach = Reach(node.filters, setting.quality.scale)});
  layer->origin = Origin(setting.matrix);

  if (isAllNew || (node.changes & (Node::INSIDE | Node::PARTS))) {
    Damage damage;
    const QRect body =
        PlaceBody(node, {matrix, setting.quality, EVERYWHERE, isAllNew ? nullptr : &damage, isAllNew, false});
    for (const QRect& box : damage.Boxes()) {
      layer->stale |= Grown(box, layer->reach);
      setting.AddDamage(Grown(box, layer->reach).translated(layer->origin));
    }
    if (const QRect box = Grown(body, layer->reach); box != layer->box) {
      // A colour matrix can show all of the box, even where nothing is drawn.
      setting.AddDamage((box | layer->box).translated(layer->origin));
      layer->box = box;
      layer->image = {};
    }
  }
  return layer->box.isEmpty() ? QRect() : layer->box.translated(layer->origin) & EVERYWHERE;
}

// Here the setting's matrix is the node's own.
QRect PlaceShown(Node& node, const Setting& setting) {
  ++node.placed.placings;
  // A picture keeps its filtered forms itself, for all the bitmaps that show it.
  const bool needsLayer = !node.filters.empty() && (!node.bitmap || node.clip);
  if (!needsLayer) node.placed.layer.reset();
  QRect box = needsLayer ? PlaceLayer(node, setting) : PlaceBody(node, setting);
  if (!needsLayer && !node.filters.empty()) box = Grown(box, Reach(node.filters, setting.quality.scale));
  node.changes = 0;
  return box;
}

void Place(Node& node, const Setting& setting) {
  // Whatever brings a node here has changed it or something in it.
  if (node.changes || setting.hasMoved) node.placed.DropStill();
  Setting own = setting;
  own.matrix = node.ToParent().Then(setting.matrix);
  if (KeepsPixelsWhole(setting.matrix)) own.matrix = OnWholePixels(own.matrix);
  if (!node.IsShown() || !IsPaintable(own.matrix)) {
    // Its changes wait until it is shown again.
    return setting.AddDamage(std::exchange(node.placed.box, {}));
  }

  own.hasMoved = setting.hasMoved || (node.changes & (Node::MOVED | Node::REDRAWN));
  if (own.hasMoved) own.damage = nullptr;
  if (node.changes & Node::MOVED) movedNow.Note(node);
  const bool isPatched = !own.hasMoved && (node.changes & Node::PATCHED);
  const QRect before = std::exchange(node.placed.box, PlaceShown(node, own));
  if (own.hasMoved) return DamageMove(setting, before, node.placed.box);
  // Off whole device pixels a glyph that a box cuts can come out a shade apart from the glyph painted whole, so there
  // the content is damaged whole.
  if (isPatched) {
    setting.AddDamage(KeepsPixelsWhole(own.matrix) ? ContentBox(own.matrix, node.patch, false) & node.placed.box
                                                   : node.placed.box);
  }
}

}  // namespace

void NoteNewLooks() { ++looks; }

void Damage::Add(QRect box) {
  if (box.isEmpty()) return;
  // Most damage lies within a box already noted, such as a flake's next place within the one it leaves.
  if (std::ranges::any_of(boxes_, [&box](const QRect& other) { return Contains(other, box); })) return;
  qint64 area = Area(box);
  while (!boxes_.empty()) {
    size_t nearest = 0;
    qint64 least = std::numeric_limits<qint64>::max();
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (const qint64 waste = Area(Union(box, boxes_[i])) - area - areas_[i]; waste < least) {
        least = waste;
        nearest = i;
      }
    }
    if (least > CHEAP_WASTE && boxes_.size() < MAX_DAMAGED_BOXES) break;
    box = Union(box, boxes_[nearest]);
    area = Area(box);
    boxes_.erase(boxes_.begin() + nearest);
    areas_.erase(areas_.begin() + nearest);
  }
  boxes_.push_back(box);
  areas_.push_back(area);
}

void PlaceChanges(Node& root, const Matrix& toDevice, Quality quality, const QRect& limit, Damage& damage) {
  movedNow.Clear();
  Place(root, {toDevice, quality, limit, &damage});
  std::swap(movedNow, movedLast);
}

void FetchWhatMovedLast() { movedLast.Fetch(); }

void PlaceAlone(Node& root, const Matrix& toDevice, Quality quality) {
  const Matrix matrix = root.clip ? Matrix::Translation(-root.clip->x, -root.clip->y).Then(toDevice) : toDevice;
  root.placed.box = IsPaintable(matrix) ? PlaceShown(root, {matrix, quality, EVERYWHERE, nullptr, true}) : QRect();
}

}  // namespace display
