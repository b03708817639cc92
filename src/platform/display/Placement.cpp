#include "platform/display/Placement.h"

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Effects.h"
#include "platform/display/Node.h"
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

// Parts of the surface where nodes painted above those being placed show opaque pixels of their own, unchanged since
// they were last painted: a change that lies within one of them changes no pixel.
struct Cover {
  struct Part {
    size_t index;  // of the child of the level's node that paints it
    QRect box;
  };
  const Cover* outer = nullptr;  // of the levels above
  const Part* begin = nullptr;
  const Part* end = nullptr;

  bool Hides(const QRect& box) const {
    for (const Cover* level = this; level; level = level->outer) {
      if (std::any_of(level->begin, level->end, [&box](const Part& part) { return part.box.contains(box); })) {
        return true;
      }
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

void PlaceContent(Node& node, const Matrix& matrix) {
  Placement& placed = node.placed;
  const Rect bounds = node.PaintedBounds();
  placed.matrix = node.bitmap && !bounds.IsEmpty() ? FitPicture(matrix, bounds) : matrix;
  const QRect box = Covering(WithoutTranslation(placed.matrix).Map(bounds));
  placed.contentBox = box.isEmpty() ? QRect() : box.translated(Origin(matrix));
  if (!node.bitmap) placed.contentBox = Grown(placed.contentBox, CONTENT_MARGIN);
  if (node.clip)
    placed.clipBox = IsUpright(matrix) ? Snapped(matrix.Map(*node.clip)) : Covering(matrix.Map(*node.clip));
}

// Notes where the node, unchanged since it was last painted, shows opaque pixels of its own, as the painter finds what
// hides an area: its still picture, its layer's opaque middle, an upright opaque picture, or so in its children.
void FindCover(const Node& node, size_t index, bool isOnView, int depth, QRect within,
               std::vector<Cover::Part>& parts) {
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

// Gives the box of the content and the children, filters aside.
QRect PlaceBody(Node& node, Setting inside) {
  Placement& placed = node.placed;
  if (inside.hasMoved) PlaceContent(node, inside.matrix);
  if (node.clip) inside.limit &= placed.clipBox;
  inside.AddDamage(std::exchange(placed.vacated, {}));

  // A child's change is hidden by what the children after it show, or by what hides this node.
  std::vector<Cover::Part> parts;
  Cover cover{inside.cover};
  if (inside.damage) {
    const auto changed = std::ranges::find_if(node.children, [](const Node* child) { return child->changes != 0; });
    for (size_t i = changed - node.children.begin() + 1; i < node.children.size(); ++i) {
      FindCover(*node.children[i], i, inside.isOnView, 0, inside.limit, parts);
    }
  }
  if (!parts.empty()) inside.cover = &cover;
  cover.begin = parts.data();
  cover.end = parts.data() + parts.size();

  QRect box = placed.contentBox;
  for (size_t i = 0; i < node.children.size(); ++i) {
    Node& child = *node.children[i];
    if (inside.hasMoved || child.changes) {
      while (cover.begin != cover.end && cover.begin->index <= i) ++cover.begin;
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

  if (isAllNew || (node.changes & Node::INSIDE)) {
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
  const QRect before = std::exchange(node.placed.box, PlaceShown(node, own));
  if (!own.hasMoved) return;
  setting.AddDamage(before);
  setting.AddDamage(node.placed.box);
}

}  // namespace

void Damage::Add(QRect box) {
  if (box.isEmpty()) return;
  // Most damage lies within a box already noted, such as a flake's next place within the one it leaves.
  if (std::ranges::any_of(boxes_, [&box](const QRect& other) { return other.contains(box); })) return;
  qint64 area = Area(box);
  while (!boxes_.empty()) {
    size_t nearest = 0;
    qint64 least = std::numeric_limits<qint64>::max();
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (const qint64 waste = Area(box | boxes_[i]) - area - areas_[i]; waste < least) {
        least = waste;
        nearest = i;
      }
    }
    if (least > CHEAP_WASTE && boxes_.size() < MAX_DAMAGED_BOXES) break;
    box |= boxes_[nearest];
    area = Area(box);
    boxes_.erase(boxes_.begin() + nearest);
    areas_.erase(areas_.begin() + nearest);
  }
  boxes_.push_back(box);
  areas_.push_back(area);
}

void PlaceChanges(Node& root, const Matrix& toDevice, Quality quality, const QRect& limit, Damage& damage) {
  Place(root, {toDevice, quality, limit, &damage});
}

void PlaceAlone(Node& root, const Matrix& toDevice, Quality quality) {
  const Matrix matrix = root.clip ? Matrix::Translation(-root.clip->x, -root.clip->y).Then(toDevice) : toDevice;
  root.placed.box = IsPaintable(matrix) ? PlaceShown(root, {matrix, quality, EVERYWHERE, nullptr, true}) : QRect();
}

}  // namespace display
