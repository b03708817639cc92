#include "platform/display/TreePainter.h"

#include <array>
#include <bit>

#include "platform/display/Bitmap.h"
#include "platform/display/Effects.h"
#include "platform/display/Node.h"
#include "platform/display/Particles.h"
#include "platform/display/Pixels.h"
#include "platform/display/SpriteCache.h"

namespace display {
namespace {

// A picture of a whole subtree is made once the subtree has been painted unchanged for this many frames, so that one
// that changes all the time is not painted twice in each of them.
constexpr long QUIET_FRAMES = 8;

// Names each area that a painter walks the tree for, so that a node is asked once in a walk whether it hides the area.
unsigned long lastWalk = 0;

bool IsOnlyFaded(const ColorTransform& colors) {
  return colors.alpha <= 1 && colors == ColorTransform{.alpha = colors.alpha};
}

// Qt copies the rows of an image without alpha where it would blend every pixel of one with alpha, and the pixels come
// out the same when each of them is opaque.
QImage AsOpaque(const QImage& image) {
  return {image.constBits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32};
}

void PaintContentThrough(const Node& node, QPainter& painter, const Matrix& matrix, Quality quality) {
  painter.setTransform(ToQt(matrix));
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !quality.isLow);
  node.PaintContent(painter);
}

// Most children lie beside the area, and only their boxes are read, each in a line of its own that is seldom in the
// cache: the boxes of those a few steps further along the walk are fetched meanwhile.
void FetchBoxAhead(const std::vector<Node*>& children, size_t at, bool isBackwards) {
  constexpr size_t AHEAD = 4;
  if (isBackwards ? at < AHEAD : at + AHEAD >= children.size()) return;
  __builtin_prefetch(&children[isBackwards ? at - AHEAD : at + AHEAD]->placed.box);
}

}  // namespace

TreePainter::TreePainter(QImage& image, QPoint corner, Quality quality)
    : painter_(&image),
      corner_(corner),
      quality_(quality),
      area_(corner, image.size()),
      walk_(++lastWalk),
      clip_(image.rect()) {}

void TreePainter::LimitTo(const QRect& area) {
  area_ = area;
  walk_ = ++lastWalk;
  areaBit_ = 1;
}

void TreePainter::Enter(size_t index) {
  area_ = areas_[index];
  walk_ = areasWalk_;
  areaBit_ = Areas(1) << index;
}

void TreePainter::ClipExactly() {
  if (const QRect clip = area_.translated(-corner_); clip != clip_) {
    clip_ = clip;
    painter_.setClipRect(clip);
  }
}

QRect TreePainter::BoundsOf(Areas areas) const {
  QRect bounds;
  for (size_t i = 0; areas; ++i, areas >>= 1) {
    if (areas & 1) bounds = bounds.isEmpty() ? areas_[i] : Union(bounds, areas_[i]);
  }
  return bounds;
}

void TreePainter::UseStillPictures(long frame, const QRect& visible) {
  frame_ = frame;
  visible_ = visible;
}

void TreePainter::PaintOver(const QColor& background, Node& root) {
  if (!Hides(root)) painter_.fillRect(area_.translated(-corner_), background);
  Paint(root);
}

void TreePainter::PaintOver(const QColor& background, Node& root, const std::vector<QRect>& areas) {
  areas_.clear();
  smallest_ = QSize(MAX_COORDINATE, MAX_COORDINATE);
  Areas all = 0;
  for (const QRect& area : areas) {
    if (area.isEmpty() || areas_.size() == MAX_AREAS) continue;
    const size_t at = areas_.size();
    all |= Areas(1) << at;
    areas_.push_back(area);
    edges_.left[at] = area.left();
    edges_.top[at] = area.top();
    edges_.right[at] = area.right();
    edges_.bottom[at] = area.bottom();
    smallest_ = smallest_.boundedTo(area.size());
  }
  walk_ = areasWalk_ = ++lastWalk;
  for (Areas shown = all & ~HidesIn(root, all); shown; shown &= shown - 1) {
    Enter(std::countr_zero(shown));
    painter_.fillRect(area_.translated(-corner_), background);
  }
  PaintIn(root, all, BoundsOf(all));
}

void TreePainter::PaintIn(Node& node, Areas areas, const QRect& bounds) {
  const QRect& box = node.placed.box;
  if (!Overlap(box, bounds)) return;
  Areas within = Meeting(box) & areas;
  // The walk is shared through the body of a node painted as it is, unclipped or clipped about the whole area; the
  // rest is painted in one area at a time.
  if (node.colors == ColorTransform() && !node.isPaintedAsOne && !node.placed.layer && !node.bitmap) {
    Areas whole = within;
    if (node.clip) whole = IsUpright(node.placed.matrix) ? Within(node.placed.clipBox) & within : 0;
    if (whole) PaintBodyIn(node, whole, whole == areas ? bounds : BoundsOf(whole));
    within &= ~whole;
  }
  for (; within; within &= within - 1) {
    Enter(std::countr_zero(within));
    Paint(node);
  }
}

void TreePainter::PaintBodyIn(Node& node, Areas areas, const QRect& bounds) {
  // In each area, nothing below the last child that hides all of it shows.
  const std::vector<Node*>& children = node.children;
  std::array<size_t, MAX_AREAS> first{};
  Areas open = areas;
  QRect openBounds = bounds;
  for (size_t i = children.size(); i-- > 0 && open;) {
    FetchBoxAhead(children, i, true);
    Node& child = *children[i];
    if (!Overlap(child.placed.box, openBounds)) continue;
    const Areas hidden = HidesIn(child, open);
    if (!hidden) continue;
    for (Areas left = hidden; left; left &= left - 1) first[std::countr_zero(left)] = i;
    open &= ~hidden;
    openBounds = BoundsOf(open);
  }
  for (Areas left = open; left; left &= left - 1) {
    Enter(std::countr_zero(left));
    if (Overlap(node.placed.contentBox, area_)) PaintContent(node);
  }
  // Each area is painted from its first child on.
  Areas shown = 0, waiting = areas;
  QRect shownBounds;
  for (size_t i = 0; i < children.size(); ++i) {
    if (waiting) {
      const Areas before = shown;
      for (Areas left = waiting; left; left &= left - 1) {
        if (const int at = std::countr_zero(left); first[at] <= i) shown |= Areas(1) << at;
      }
      waiting &= ~shown;
      if (shown != before) shownBounds = shown == areas ? bounds : BoundsOf(shown);
    }
    if (!shown) continue;
    FetchBoxAhead(children, i, false);
    PaintIn(*children[i], shown, shownBounds);
  }
}

TreePainter::Areas TreePainter::Meeting(const QRect& box) const {
  Areas met = 0;
  if (!box.isValid()) {
    for (size_t i = 0; i < areas_.size(); ++i) met |= Areas(Overlap(box, areas_[i])) << i;
    return met;
  }
  for (size_t i = 0; i < areas_.size(); ++i) {
    const Areas meets = Areas{box.left() <= edges_.right[i]} & Areas{edges_.left[i] <= box.right()} &
                        Areas{box.top() <= edges_.bottom[i]} & Areas{edges_.top[i] <= box.bottom()};
    met |= meets << i;
  }
  return met;
}

TreePainter::Areas TreePainter::Within(const QRect& box) const {
  Areas within = 0;
  if (!box.isValid()) {
    for (size_t i = 0; i < areas_.size(); ++i) within |= Areas(Contains(box, areas_[i])) << i;
    return within;
  }
  // Most boxes, such as a flake's, are smaller than any area.
  if (box.width() < smallest_.width() || box.height() < smallest_.height()) return 0;
  for (size_t i = 0; i < areas_.size(); ++i) {
    const Areas holds = Areas{edges_.left[i] >= box.left()} & Areas{edges_.right[i] <= box.right()} &
                        Areas{edges_.top[i] >= box.top()} & Areas{edges_.bottom[i] <= box.bottom()};
    within |= holds << i;
  }
  return within;
}

TreePainter::Areas TreePainter::HidesIn(Node& node, Areas areas) {
  Placement& placed = node.placed;
  // The box first: most children lie beside the areas, and their colours need not be read.
  const Areas held = Within(placed.box) & areas;
  if (!held || node.colors != ColorTransform()) return 0;
  if (placed.hidingWalk != walk_) {
    placed.hidingWalk = walk_;
    placed.hidingAsked = placed.hides = 0;
  }
  if (const Areas asked = held & ~placed.hidingAsked) {
    placed.hidingAsked |= asked;
    placed.hides |= FindsHidingIn(node, asked);
  }
  return placed.hides & held;
}

TreePainter::Areas TreePainter::FindsHidingIn(Node& node, Areas areas) {
  const Placement& placed = node.placed;
  Areas hidden = 0;
  // While still, it is painted as its picture where that blends as it is.
  if (placed.still) {
    for (Areas left = areas; left; left &= left - 1) {
      Enter(std::countr_zero(left));
      const StillPixels* still = Still(node);
      if (still && still->opaque.translated(still->box.topLeft()).contains(area_)) hidden |= left & -left;
    }
    areas &= ~hidden;
  }
  if (placed.layer) {
    const std::optional<QRect> opaque = LayerOpaque(node);
    return opaque ? hidden | (Within(*opaque) & areas) : hidden;
  }
  if (!node.filters.empty()) return hidden;
  if (node.clip) areas = IsUpright(placed.matrix) ? Within(placed.clipBox) & areas : 0;
  if (node.bitmap) {
    const bool isOpaque = WithoutTranslation(placed.matrix) == Matrix() && node.bitmap->GetPicture().IsOpaque();
    return hidden | (isOpaque ? areas : 0);
  }
  QRect bounds = BoundsOf(areas);
  for (size_t i = 0; i < node.children.size() && areas; ++i) {
    FetchBoxAhead(node.children, i, false);
    Node& child = *node.children[i];
    if (!Overlap(child.placed.box, bounds)) continue;
    if (const Areas found = HidesIn(child, areas)) {
      hidden |= found;
      areas &= ~found;
      bounds = BoundsOf(areas);
    }
  }
  return hidden;
}

void TreePainter::Paint(Node& node) {
  if (!Overlap(node.placed.box, area_)) return;
  const ColorTransform& colors = node.colors;
  if (colors == ColorTransform()) {
    const StillPixels* still = Still(node);
    return still && still->isOpaqueOrClear ? Blend(*still, still->isOpaque) : PaintFiltered(node);
  }
  if (!(colors.alpha > 0) && !(colors.alphaOffset > 0)) return;
  // A node that paints one picture is faded as it is blended: painting it alone first would give the same pixels.
  const bool isOnePicture =
      node.bitmap || (!node.particles && node.children.empty() && node.filters.empty() && Keep(node));
  if (!isOnePicture || node.clip || !IsOnlyFaded(colors)) return PaintAsGroup(node);
  painter_.setOpacity(colors.alpha);
  node.bitmap ? PaintBitmap(node) : PaintContent(node);
  painter_.setOpacity(1);
}

const StillPixels* TreePainter::Still(Node& node) const {
  Placement& placed = node.placed;
  if (!node.isPaintedAsOne || !frame_) return nullptr;
  if (!placed.still) {
    const long since = placed.quietSince.value_or(*frame_);
    placed.quietSince = since;
    if (*frame_ - since < QUIET_FRAMES) return nullptr;
    const QRect box = placed.box & visible_;
    QImage image = BlankImage(box.size());
    TreePainter(image, box.topLeft(), quality_).PaintFiltered(node);
    const bool isOpaque = IsOpaque(image);
    const bool isOpaqueOrClear = isOpaque || IsOpaqueOrClear(image);
    const QRect opaque = isOpaque ? image.rect() : isOpaqueOrClear ? OpaqueMiddle(image) : QRect();
    placed.still.reset(new StillPixels{box, std::move(image), isOpaque, isOpaqueOrClear, opaque});
    NoteNewLooks();
  }
  // The picture holds only what the view shows.
  return placed.still->box.contains(placed.box & area_) ? placed.still.get() : nullptr;
}

void TreePainter::PaintAsGroup(Node& node) {
  const QRect area = node.placed.box & area_;
  const bool isFaded = IsOnlyFaded(node.colors);
  const StillPixels* still = Still(node);
  QImage group;
  if (still && isFaded) {
    painter_.setOpacity(node.colors.alpha);
    Blend(*still);
    return painter_.setOpacity(1);
  }
  if (still) {
    group = still->image.copy(area.translated(-still->box.topLeft()));
  } else {
    group = BlankImage(area.size());
    TreePainter(group, area.topLeft(), quality_).PaintFiltered(node);
  }
  if (isFaded) {
    painter_.setOpacity(node.colors.alpha);
  } else {
    Recolor(group, node.colors);
  }
  Blend(group, area.topLeft());
  painter_.setOpacity(1);
}

void TreePainter::PaintFiltered(Node& node) { node.placed.layer ? PaintLayer(node) : PaintClipped(node); }

void TreePainter::PaintLayer(Node& node) {
  const Layer& layer = *node.placed.layer;
  if (Area(layer.box) <= MAX_KEPT_PIXELS) {
    RefreshLayer(node);
    const QPoint at = layer.origin + layer.box.topLeft();
    return Blend(layer.image, at, layer.opaque && layer.opaque->translated(at).contains(area_));
  }
  // The still pictures lie on the view, not on the layer's surface.
  const std::optional<long> frame = std::exchange(frame_, std::nullopt);
  const unsigned long walk = std::exchange(walk_, ++lastWalk);
  const Areas bit = std::exchange(areaBit_, 1);
  corner_ -= layer.origin;
  area_.translate(-layer.origin);
  PaintClipped(node);
  corner_ += layer.origin;
  area_.translate(layer.origin);
  frame_ = frame;
  walk_ = walk;
  areaBit_ = bit;
}

void TreePainter::RefreshLayer(Node& node) const {
  Layer& layer = *node.placed.layer;
  const QRect stale = layer.image.isNull() ? layer.box : layer.stale & layer.box;
  layer.stale = {};
  if (stale.isEmpty()) return;
  NoteNewLooks();

  const auto patch = [&layer, &stale](const QImage& fresh, QPoint corner) {
    QPainter patcher(&layer.image);
    patcher.setCompositionMode(QPainter::CompositionMode_Source);
    patcher.drawImage(stale.topLeft() - layer.box.topLeft(), fresh, stale.translated(-corner));
  };
  // A change inside an opaque body, such as a label in a window with a shadow, leaves the filters nothing to do.
  if (stale != layer.box && KeepsOpaquePixels(node.filters)) {
    QImage fresh = BlankImage(stale.size());
    TreePainter(fresh, stale.topLeft(), quality_).PaintClipped(node);
    // The patch is opaque all over, so that what was opaque stays so.
    if (IsOpaque(fresh)) return patch(fresh, stale.topLeft());
  }

  const QRect source = Grown(stale, layer.reach) & layer.box;
  QImage fresh = BlankImage(source.size());
  TreePainter(fresh, source.topLeft(), quality_).PaintClipped(node);
  ApplyFilters(fresh, node.filters, quality_.scale);
  if (source == layer.box) {
    layer.image = std::move(fresh);
    layer.opaque.reset();
    layer.isAsked = false;
    return;
  }
  patch(fresh, source.topLeft());
  // Finding it again would cost more than what it saves below a window whose middle changes in such ways.
  if (layer.opaque && source.intersects(layer.opaque->translated(layer.box.topLeft()))) layer.opaque = QRect();
}

bool TreePainter::Hides(Node& node) const {
  Placement& placed = node.placed;
  // The box first: most children lie beside the area, and their colours need not be read.
  if (!Contains(placed.box, area_) || node.colors != ColorTransform()) return false;
  // Each level of the walk asks of the levels below it again.
  if (placed.hidingWalk != walk_) {
    placed.hidingWalk = walk_;
    placed.hidingAsked = placed.hides = 0;
  }
  if (!(placed.hidingAsked & areaBit_)) {
    placed.hidingAsked |= areaBit_;
    if (FindsHiding(node)) placed.hides |= areaBit_;
  }
  return placed.hides & areaBit_;
}

std::optional<QRect> TreePainter::LayerOpaque(Node& node) const {
  Layer& layer = *node.placed.layer;
  if (Area(layer.box) > MAX_KEPT_PIXELS) return std::nullopt;
  RefreshLayer(node);
  if (!layer.opaque && !std::exchange(layer.isAsked, true)) return std::nullopt;
  if (!layer.opaque) {
    layer.opaque = OpaqueMiddle(layer.image);
    NoteNewLooks();
  }
  return layer.opaque->translated(layer.origin + layer.box.topLeft());
}

bool TreePainter::FindsHiding(Node& node) const {
  const Placement& placed = node.placed;
  // While still, it is painted as its picture where that blends as it is.
  if (const StillPixels* still = placed.still ? Still(node) : nullptr) {
    if (still->opaque.translated(still->box.topLeft()).contains(area_)) return true;
  }
  if (placed.layer) {
    const std::optional<QRect> opaque = LayerOpaque(node);
    return opaque && opaque->contains(area_);
  }
  if (!node.filters.empty()) return false;
  if (node.clip && !(IsUpright(placed.matrix) && placed.clipBox.contains(area_))) return false;
  if (node.bitmap) {
    return WithoutTranslation(placed.matrix) == Matrix() && node.bitmap->GetPicture().IsOpaque();
  }
  for (size_t i = 0; i < node.children.size(); ++i) {
    FetchBoxAhead(node.children, i, false);
    if (Hides(*node.children[i])) return true;
  }
  return false;
}

void TreePainter::PaintClipped(Node& node) {
  if (!node.clip) return PaintBody(node);
  const QRect whole = area_;
  const QRect part = whole & node.placed.clipBox;
  if (part.isEmpty()) return;
  // A clip around all of the area leaves the painter's own as it is.
  if (part == whole && IsUpright(node.placed.matrix)) return PaintBody(node);
  const unsigned long walk = walk_;
  const Areas bit = areaBit_;
  LimitTo(part);
  IsUpright(node.placed.matrix) ? PaintBody(node) : PaintThroughTurnedClip(node);
  LimitTo(whole);
  walk_ = walk;
  areaBit_ = bit;
}

void TreePainter::PaintThroughTurnedClip(Node& node) {
  QImage body = BlankImage(area_.size());
  TreePainter(body, area_.topLeft(), quality_).PaintBody(node);
  const Matrix toLocal = node.placed.matrix.Inverted();
  for (int y = 0; y < body.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(body.scanLine(y));
    for (int x = 0; x < body.width(); ++x) {
      if (!node.clip->Contains(toLocal.Map(Point(area_.x() + x + 0.5, area_.y() + y + 0.5)))) row[x] = 0;
    }
  }
  Blend(body, area_.topLeft());
}

void TreePainter::PaintBody(Node& node) {
  if (node.bitmap) return PaintBitmap(node);
  // Nothing below a child that hides the whole area shows.
  const std::vector<Node*>& children = node.children;
  size_t first = children.size();
  for (size_t i = children.size(); i-- > 0;) {
    FetchBoxAhead(children, i, true);
    if (Hides(*children[i])) {
      first = i;
      break;
    }
  }
  if (first == children.size()) {
    if (Overlap(node.placed.contentBox, area_)) PaintContent(node);
    first = 0;
  }
  for (size_t i = first; i < children.size(); ++i) Paint(*children[i]);
}

void TreePainter::PaintBitmap(const Node& node) {
  const Placement& placed = node.placed;
  if (placed.contentBox.isEmpty()) return;
  const Picture& picture = node.bitmap->GetPicture();
  const Matrix matrix = WithoutTranslation(placed.matrix);
  const bool isFiltered = !node.filters.empty() && !placed.layer;
  if (!isFiltered && matrix == Matrix()) return Blend(picture.Image(), placed.contentBox.topLeft(), picture.IsOpaque());

  // A window that is scaled to fit would otherwise double some rows of every picture and not others.
  const bool isSmooth = !quality_.isLow && (node.bitmap->IsSmooth() || quality_.scale != std::floor(quality_.scale));
  const QRect box = isFiltered ? placed.box : placed.contentBox;
  if (Area(box) <= MAX_KEPT_PIXELS) {
    const SpriteCache::Look look{matrix, isSmooth, isFiltered ? node.filters : Filters(), quality_.scale};
    const Sprite& sprite = picture.Sprites().Get(picture.Image(), look);
    return Blend(sprite.image, Origin(placed.matrix) + sprite.offset);
  }
  ClipExactly();
  painter_.setTransform(ToQt(ToImage(placed.matrix)));
  painter_.drawImage(0, 0, picture.Image());
  painter_.resetTransform();
}

bool TreePainter::CanKeep(const QRect& box) { return !box.isEmpty() && Area(box) <= MAX_KEPT_PIXELS; }

KeptPixels* TreePainter::Keep(Node& node) const {
  Placement& placed = node.placed;
  const QRect& box = placed.contentBox;
  const Matrix matrix = WithoutTranslation(placed.matrix);
  if (placed.kept && !Serves(*placed.kept, matrix)) placed.kept.reset();
  if (!placed.kept && CanKeep(box) && node.ShouldKeepPixels(matrix)) {
    placed.kept = std::make_unique<KeptPixels>(MakeKept(node, placed.matrix, box));
  }
  return placed.kept.get();
}

KeptPixels* TreePainter::Keep(const Node& node, ParticleCopy& copy) const {
  const Matrix matrix = WithoutTranslation(copy.matrix);
  if (copy.kept && !Serves(*copy.kept, matrix)) copy.kept.reset();
  if (!copy.kept && CanKeep(copy.box) && node.particles->ShouldKeepCopies(matrix)) {
    copy.kept.emplace(MakeKept(node, copy.matrix, copy.box));
  }
  return copy.kept ? &*copy.kept : nullptr;
}

KeptPixels TreePainter::MakeKept(const Node& node, const Matrix& toSurface, const QRect& box) const {
  const Matrix matrix = WithoutTranslation(toSurface);
  QImage image = BlankImage(box.size());
  const QPoint origin = Origin(toSurface) - box.topLeft();
  QPainter painter(&image);
  PaintContentThrough(node, painter, matrix.Then(Matrix::Translation(origin.x(), origin.y())), quality_);
  painter.end();
  const bool isOpaque = IsOpaque(image);
  return {.matrix = matrix, .quality = quality_, .image = std::move(image), .isOpaque = isOpaque};
}

void TreePainter::PaintContent(Node& node) {
  if (node.particles) return PaintCopies(node);
  const Placement& placed = node.placed;
  PaintContent(node, Keep(node), placed.matrix, placed.contentBox);
}

void TreePainter::PaintContent(const Node& node, KeptPixels* kept, const Matrix& toSurface, const QRect& box) {
  if (kept) return Blend(*kept, box.topLeft());
  painter_.save();
  painter_.setClipRect((box & area_).translated(-corner_));
  PaintContentThrough(node, painter_, ToImage(toSurface), quality_);
  painter_.restore();
}

void TreePainter::PaintCopies(Node& node) {
  const double opacity = painter_.opacity();
  for (ParticleCopy& copy : node.particles->Copies()) {
    if (!Overlap(copy.box, area_) || !(copy.alpha > 0)) continue;
    KeptPixels* kept = Keep(node, copy);
    // As a child of the node would be faded, blended as it is, or painted under a clip and faded as a group.
    if (kept || copy.alpha == 1) {
      painter_.setOpacity(opacity * copy.alpha);
      PaintContent(node, kept, copy.matrix, copy.box);
      continue;
    }
    const QRect area = copy.box & area_;
    QImage group = BlankImage(area.size());
    TreePainter alone(group, area.topLeft(), quality_);
    alone.PaintContent(node, nullptr, copy.matrix, copy.box);
    alone.painter_.end();
    painter_.setOpacity(opacity * copy.alpha);
    Blend(group, area.topLeft());
  }
  painter_.setOpacity(opacity);
}

void TreePainter::Blend(const StillPixels& still, bool isOpaque) {
  const QRect part = still.box & area_;
  const QImage& image = isOpaque && painter_.opacity() == 1 ? AsOpaque(still.image) : still.image;
  painter_.drawImage(part.topLeft() - corner_, image, part.translated(-still.box.topLeft()));
}

void TreePainter::Blend(KeptPixels& kept, QPoint at) {
  if (!kept.clear && !kept.isOpaque && std::exchange(kept.isBlended, true)) kept.clear = ClearMiddle(kept.image);
  if (!kept.clear || kept.clear->isEmpty()) return Blend(kept.image, at, kept.isOpaque);
  // Only the frame around the clear middle has anything to blend.
  const QRect area = QRect(at, kept.image.size()) & area_;
  const QRect clear = kept.clear->translated(at);
  const QRect parts[] = {
      {area.topLeft(), QPoint(area.right(), clear.top() - 1)},
      {QPoint(area.left(), clear.bottom() + 1), area.bottomRight()},
      {QPoint(area.left(), clear.top()), QPoint(clear.left() - 1, clear.bottom())},
      {QPoint(clear.right() + 1, clear.top()), QPoint(area.right(), clear.bottom())},
  };
  for (const QRect& part : parts) {
    const QRect shown = part & area;
    if (!shown.isEmpty()) painter_.drawImage(shown.topLeft() - corner_, kept.image, shown.translated(-at));
  }
}

void TreePainter::Blend(const QImage& image, QPoint at, bool isOpaque) {
  const QRect part = QRect(at, image.size()) & area_;
  if (part.isEmpty()) return;
  const QImage& blended = isOpaque && painter_.opacity() == 1 ? AsOpaque(image) : image;
  painter_.drawImage(part.topLeft() - corner_, blended, part.translated(-at));
}

Matrix TreePainter::ToImage(const Matrix& toSurface) const {
  return toSurface.Then(Matrix::Translation(-corner_.x(), -corner_.y()));
}

}  // namespace display
