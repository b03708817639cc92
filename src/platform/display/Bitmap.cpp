/*
 * Shows pictures in the display tree, either as they are or stretched by nine slices. Bitmap
 * enters itself in its node and overrides no paint method, whereas NineSlice paints itself: it
 * cuts the picture and the box into matching grids of three by three and draws slice onto slice. A
 * new picture or size is announced to the node before it is stored, so that the old state can
 * still be read at that moment.
 */
#include "platform/display/Bitmap.h"

#include <QPainter>

#include "platform/base/Numbers.h"
#include "platform/display/Node.h"
#include "platform/display/Pixels.h"

namespace {

// The four cuts along one side of a nine-slice picture.
using Cuts = std::array<double, 4>;

// Rounding puts the cuts on whole source pixels, and the clamps keep them in rising order even
// when the middle reaches past the picture: from 10 to 50 in a length of 40 gives 0, 10, 40, 40,
// whose last slice is empty.
Cuts SourceCuts(double from, double to, double length) {
  const double first = Clamp(Round(from), 0, length);
  return {0, first, Clamp(Round(to), first, length), length};
}

// The corners shrink when there is no room for them.
Cuts StretchedCuts(const Cuts& source, double length) {
  const double head = source[1];
  const double tail = source[3] - source[2];
  // Both ends shrink by one factor, so they meet and the middle vanishes: ends of 10 and 30 in a
  // length of 20 give 0.5 and the cuts 0, 5, 5, 20.
  const double squeeze = head + tail > length ? length / (head + tail) : 1;
  return {0, head * squeeze, length - tail * squeeze, length};
}

Rect Slice(const Cuts& across, const Cuts& down, int column, int row) {
  return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

}  // namespace

Bitmap::Bitmap(Picture picture, bool smooth) : picture_(std::move(picture)), smooth_(smooth) {
  GetNode().bitmap = this;
  GetNode().isMouseEnabled = false;
}

const Picture& Bitmap::GetPicture() const { return picture_; }

void Bitmap::SetPicture(Picture picture) {
  if (picture.SharesPixelsWith(picture_)) return;
  // Equal bounds mean that only the looks change, which spares the bounds from being worked out
  // again.
  picture.Bounds() == picture_.Bounds() ? Invalidate() : InvalidateBounds();
  picture_ = std::move(picture);
}

Picture& Bitmap::EditPicture() {
  // What is written through the reference cannot be noticed later, so looks and bounds both count
  // as changed from the start.
  InvalidateBounds();
  return picture_;
}

void Bitmap::SetSmooth(bool smooth) {
  if (std::exchange(smooth_, smooth) != smooth) Invalidate();
}

QStringList Bitmap::PicturePaths() const { return picture_.Paths(); }

Rect Bitmap::ContentBounds() const { return picture_.Bounds(); }

NineSlice::NineSlice(Picture picture, const Rect& middle)
    : picture_(std::move(picture)), middle_(middle), box_(picture_.Bounds()) {
  GetNode().isMouseEnabled = false;
}

const Picture& NineSlice::GetPicture() const { return picture_; }

void NineSlice::Resize(double width, double height) {
  // With 0.0 as the first argument, std::max turns NaN into 0 as well as negative sizes.
  const Rect box(0, 0, std::max(0.0, width), std::max(0.0, height));
  if (box == box_) return;
  InvalidateBounds();
  box_ = box;
}

QStringList NineSlice::PicturePaths() const { return picture_.Paths(); }

Rect NineSlice::ContentBounds() const { return box_; }

void NineSlice::PaintContent(QPainter& painter) const {
  const Cuts sourceAcross = SourceCuts(middle_.x, middle_.Right(), picture_.Width());
  const Cuts sourceDown = SourceCuts(middle_.y, middle_.Bottom(), picture_.Height());
  const Cuts across = StretchedCuts(sourceAcross, box_.width);
  const Cuts down = StretchedCuts(sourceDown, box_.height);

  // The slices meet on whole pixels of the device.
  const Matrix toDevice = display::FromQt(painter.transform());
  // The scale is taken out of the painter's matrix and put into the target rectangles instead. At
  // double size a corner 5 wide becomes a target 10 wide, and the painter keeps only the rest of
  // the matrix, so one unit is one device pixel.
  const Matrix scale = Matrix::Scaling(std::hypot(toDevice.a, toDevice.b), std::hypot(toDevice.c, toDevice.d));
  painter.setTransform(display::ToQt(scale.Inverted().Then(toDevice)));
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRect source = display::Snapped(Slice(sourceAcross, sourceDown, column, row));
      const QRect target = display::Snapped(scale.Map(Slice(across, down, column, row)));
      if (!source.isEmpty() && !target.isEmpty()) painter.drawImage(target, picture_.Image(), source);
    }
  }
}

// Nine image draws count as slow under an upright matrix too, unlike in the base class.
bool NineSlice::ShouldKeepPixels(const Matrix&) const { return true; }
