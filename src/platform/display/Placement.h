#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

// Before the tree is painted, the nodes that have changed are placed: each learns which pixels it covers, and the
// pixels that it covered before and covers now are noted as damaged.
namespace display {

class Node;

// Results beyond this many pixels are not made: such content is painted directly and goes without its filters.
constexpr qint64 MAX_KEPT_PIXELS = 12'000'000;

struct Quality {
  // Device pixels to one unit of the stage. Filters grow with it, but not with an object's own scale.
  double scale = 1;
  bool isLow = false;

  bool operator==(const Quality&) const = default;
};

// The few rectangles that need repainting.
class Damage {
 public:
  void Add(QRect box);
  const std::vector<QRect>& Boxes() const { return boxes_; }

 private:
  std::vector<QRect> boxes_;
  std::vector<qint64> areas_;  // of each box
};

// A node's content as it looks under one matrix.
struct KeptPixels {
  Matrix matrix;
  Quality quality;
  QImage image;
  bool isOpaque;
  // Of the image, which blending leaves as it is below; looked for once it is blended again, and so likely to be
  // blended often.
  std::optional<QRect> clear;
  bool isBlended = false;
};

// A copy of a particles object's drawing, as it is placed and painted.
struct ParticleCopy {
  std::uint64_t id;
  Point position;
  double scale;
  double alpha;
  bool isMoved = true;  // since it was last placed
  // As last placed: its matrix to the surface, and all that it paints there.
  Matrix matrix;
  QRect box;
  std::optional<KeptPixels> kept;
};

// A filtered node is painted on a surface of its own, with its origin at (0, 0), so moving it changes nothing there.
struct Layer {
  Quality quality;
  QPoint origin;  // on the parent's surface
  QSize reach;    // how far the filters carry a change
  QRect box;
  QRect stale;  // where the image is out of date
  QImage image;
  // Of the image, which hides all that lies below; looked for once the layer is asked again whether it hides anything.
  std::optional<QRect> opaque;
  bool isAsked = false;
};

// A subtree painted alone as one picture, for as long as nothing in it changes. It serves as it is when the subtree is
// faded or recoloured as a group. Blended straight onto what lies below, it gives the same pixels as painting the
// subtree there only when each of its pixels is opaque or clear.
struct StillPixels {
  QRect box;  // on the view, within what it shows
  QImage image;
  bool isOpaque;
  bool isOpaqueOrClear;
  QRect opaque;  // of the image, which hides all that lies below where the picture is blended
};

// Where a node unchanged since it was last placed, and its children, show opaque pixels that hide a change below them,
// as found when a change was last placed there.
struct KnownCover {
  unsigned placings;
  unsigned long looks;  // the painter's, see NoteNewLooks
  QRect within;
  bool isOnView;
  std::vector<QRect> parts;
};

// Where a node lies, in pixels of the surface that it is painted on.
struct Placement {
  QRect box;  // all that it paints; the only one here that is on the parent's surface also when it has a layer
  QRect contentBox;
  QRect clipBox;
  QRect vacated;  // by children that were removed
  Matrix matrix;
  // Where the node's own content leaves marks, in its own coordinates, as the node last told it; so a node that only
  // moves, such as a falling flake, is placed without asking it.
  std::optional<Rect> painted;
  std::unique_ptr<Layer> layer;
  std::unique_ptr<KeptPixels> kept;
  // Counts the times the node was placed: it is the same while neither the node nor anything in it has changed.
  unsigned placings = 0;
  // For a node painted as one: the first frame that painted it since it last changed, and its picture.
  std::optional<long> quietSince;
  std::unique_ptr<StillPixels> still;
  // Of the areas of the painter's walk that has this number: those it was asked whether it hides, and those it hid.
  unsigned long hidingWalk = 0;
  std::uint32_t hidingAsked = 0;
  std::uint32_t hides = 0;
  std::unique_ptr<KnownCover> cover;

  void DropStill() {
    quietSince.reset();
    still.reset();
  }
};

// Tells placing that the painter has made pictures that may hide what lies below them, as a still picture or a layer,
// though no node has changed.
void NoteNewLooks();

// Asks the processor to fetch what the nodes that moved when changes were last placed, and their kept pixels, lie in,
// ahead of a frame that is likely to move them again.
void FetchWhatMovedLast();

// Places what has changed in the tree; `limit` is the part of the surface that is seen.
void PlaceChanges(Node& root, const Matrix& toDevice, Quality quality, const QRect& limit, Damage& damage);
// Places the whole tree under that matrix, whatever the root's own matrix and visibility.
void PlaceAlone(Node& root, const Matrix& toDevice, Quality quality);

}  // namespace display
