#pragma once

#include <QPainter>
#include <array>
#include <cstdint>

#include "platform/display/Placement.h"

namespace display {

// Paints placed nodes into an image. A pixel comes out the same whatever area is painted around it: all that Qt
// would sample differently under another clip is painted whole, kept, and then copied.
class TreePainter {
 public:
  // `corner` is where the image lies on the nodes' surface.
  TreePainter(QImage& image, QPoint corner, Quality quality);

  // Until it is called, the whole image is painted.
  void LimitTo(const QRect& area);
  // For the painter of a view: nodes painted as one are kept as pictures of what lies within `visible`, and `frame`
  // counts the view's frames, to tell which of them have stayed still.
  void UseStillPictures(long frame, const QRect& visible);
  // Leaves the background unpainted where the tree hides it.
  void PaintOver(const QColor& background, Node& root);
  // As PaintOver in each of the areas, which must lie apart, in one walk through the tree: a node is asked once
  // whether it lies in any of them, and then in which. Each area comes out as if painted alone.
  void PaintOver(const QColor& background, Node& root, const std::vector<QRect>& areas);
  static constexpr size_t MAX_AREAS = 32;
  void Paint(Node& node);
  // Without the node's own alpha and colours.
  void PaintFiltered(Node& node);

 private:
  // Of the areas of one walk, by their places in `areas_`.
  using Areas = std::uint32_t;
  // Their edges, which a box is compared with all at once.
  struct Edges {
    std::array<int, MAX_AREAS> left, top, right, bottom;
  };

  // Makes the area of one walk the painter's own.
  void Enter(size_t index);
  // Clips the painter to its area, for what is painted through a matrix; all else paints only the part of each picture
  // that lies within the area.
  void ClipExactly();
  QRect BoundsOf(Areas areas) const;
  // The areas that the box meets, and those that lie within it.
  Areas Meeting(const QRect& box) const;
  Areas Within(const QRect& box) const;
  // As Hides and FindsHiding, of the walk's areas at once.
  Areas HidesIn(Node& node, Areas areas);
  Areas FindsHidingIn(Node& node, Areas areas);
  void PaintIn(Node& node, Areas areas, const QRect& bounds);
  void PaintBodyIn(Node& node, Areas areas, const QRect& bounds);
  // The picture of a node painted as one, once it has stayed still long enough.
  const StillPixels* Still(Node& node) const;
  void PaintAsGroup(Node& node);
  void PaintLayer(Node& node);
  void RefreshLayer(Node& node) const;
  // The opaque middle of the node's layer, brought up to date, where the painter's walk sees it; none while the layer
  // is too large to keep, and the first time that it is asked.
  std::optional<QRect> LayerOpaque(Node& node) const;
  // Whether the node covers the whole area with opaque pixels that are copied as they are: its still picture, an
  // upright opaque picture in it, or a layer in it brought up to date. Asked once in each walk.
  bool Hides(Node& node) const;
  bool FindsHiding(Node& node) const;
  void PaintClipped(Node& node);
  void PaintThroughTurnedClip(Node& node);
  void PaintBody(Node& node);
  void PaintBitmap(const Node& node);
  // The node's content as a picture, made once for its matrix, when it is one to keep.
  KeptPixels* Keep(Node& node) const;
  KeptPixels* Keep(const Node& node, ParticleCopy& copy) const;
  // Whether the node's content under that matrix is one to keep, and the picture of it.
  static bool CanKeep(const QRect& box);
  bool Serves(const KeptPixels& kept, const Matrix& matrix) const {
    return kept.matrix == matrix && kept.quality == quality_;
  }
  KeptPixels MakeKept(const Node& node, const Matrix& toSurface, const QRect& box) const;
  void PaintContent(Node& node);
  // Content that leaves marks within the box, as kept or else painted through the matrix.
  void PaintContent(const Node& node, KeptPixels* kept, const Matrix& toSurface, const QRect& box);
  // Each copy of a particles object as a child of the node would be painted.
  void PaintCopies(Node& node);
  void Blend(const QImage& image, QPoint at, bool isOpaque = false);
  void Blend(KeptPixels& kept, QPoint at);
  // The part of the picture within the area.
  void Blend(const StillPixels& still, bool isOpaque = false);
  Matrix ToImage(const Matrix& toSurface) const;

  QPainter painter_;
  QPoint corner_;
  Quality quality_;
  QRect area_;
  // The walk, and the area of it that is the painter's own.
  unsigned long walk_;
  Areas areaBit_ = 1;
  // Where the painter's clip lies on the image, so that it is set only when it changes; at first, all of the image.
  std::optional<QRect> clip_;
  std::vector<QRect> areas_;
  Edges edges_;
  QSize smallest_;  // the least width and the least height among them
  unsigned long areasWalk_ = 0;
  std::optional<long> frame_;
  QRect visible_;
};

}  // namespace display
