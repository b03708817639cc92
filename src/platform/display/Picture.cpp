/*
 * Holds pixels, their source paths and forms derived from them in one Data that copies of a
 * picture share. Reading goes straight to the shared image, while writing goes through EditImage,
 * which first parts this picture from its copies and drops what was derived from the old pixels.
 * Painting methods work out the touched area first, then open the image for writing, and add the
 * source's paths last.
 */
#include "platform/display/Picture.h"

#include <QBuffer>
#include <QPainter>

#include "platform/base/Numbers.h"
#include "platform/display/Effects.h"
#include "platform/display/Node.h"
#include "platform/display/PictureFiles.h"
#include "platform/display/Pixels.h"
#include "platform/display/SpriteCache.h"
#include "platform/display/TreePainter.h"

using namespace display;

namespace {

// Once the list is full, further paths are dropped silently.
constexpr qsizetype MAX_PATHS = 64;

// Fractions are dropped.
QRect WholePixels(const Rect& area) {
  // Place and size are floored apart: an x of 1.7 and a width of 2.9 give columns 1 and 2, though
  // the area reaches to 4.6. An x of -0.5 becomes -1, not 0.
  return Snapped({std::floor(area.x), std::floor(area.y), std::floor(area.width), std::floor(area.height)});
}

QRect DrawnArea(const QImage& target, const Picture::DrawOptions& options) {
  return options.clip ? WholePixels(*options.clip) & target.rect() : target.rect();
}

}  // namespace

// What copies share. The sprites and isOpaque follow from the image, so both must go whenever it
// is written to; an unset isOpaque means not yet worked out.
struct Picture::Data {
  QImage image;
  QStringList paths;
  SpriteCache sprites;
  std::optional<bool> isOpaque;
};

Picture::Picture(double width, double height, Color argb) {
  if (!IsPossibleSize(width, height)) return;
  QImage image(ToInt(width), ToInt(height), QImage::Format_ARGB32_Premultiplied);
  // The format holds premultiplied colours, so 0x80FF0000 is stored as 0x80800000.
  image.fill(qPremultiply(argb));
  *this = Picture(image);
}

Picture::Picture(const QImage& image, const QString& path) {
  // A null image has sides of 0, so a failed decoding ends here as the empty picture.
  if (!IsPossibleSize(image.width(), image.height())) return;
  data_ = std::make_shared<Data>();
  data_->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // With a ratio of 2, QPainter would draw the image at half its size in pixels.
  data_->image.setDevicePixelRatio(1);
  // The filters count on rows without gaps.
  if (data_->image.bytesPerLine() != 4 * image.width()) data_->image = data_->image.copy(image.rect());
  SetPath(path);
}

Picture Picture::Decode(const QByteArray& bytes, const QString& path) { return Picture(DecodeImage(bytes), path); }

Picture Picture::Decode(const QByteArray& bytes, const QString& path, double mostPixels) {
  return Picture(DecodeImage(bytes, mostPixels), path);
}

QByteArray Picture::EncodePng() const {
  QBuffer buffer;
  if (data_) data_->image.save(&buffer, "png");
  return buffer.data();
}

int Picture::Width() const { return data_ ? data_->image.width() : 0; }

int Picture::Height() const { return data_ ? data_->image.height() : 0; }

Rect Picture::Bounds() const { return {0, 0, Width(), Height()}; }

const QString& Picture::Path() const {
  static const QString NONE;
  return data_ && !data_->paths.isEmpty() ? data_->paths.constFirst() : NONE;
}

void Picture::SetPath(const QString& path) {
  // Paths of a, b stay as they are when a is set again; setting c leaves c alone.
  if (!data_ || path == Path()) return;
  // Called to part the paths from those of the copies, not to change pixels.
  EditImage();
  data_->paths = path.isEmpty() ? QStringList() : QStringList(path);
}

QStringList Picture::Paths() const { return data_ ? data_->paths : QStringList(); }

// Writes to data_ as it stands, so callers go through EditImage first; otherwise the paths would
// show up in every copy.
void Picture::AddPaths(const QStringList& paths) {
  for (const QString& path : paths) {
    if (data_->paths.size() < MAX_PATHS && !data_->paths.contains(path)) data_->paths.append(path);
  }
}

const QImage& Picture::Image() const {
  static const QImage NONE;
  return data_ ? data_->image : NONE;
}

QImage& Picture::EditImage() {
  if (!data_) ThrowEmptyReference();
  // The new Data still shares its pixels through QImage, which copies them at the first write.
  // Sprites are not taken along.
  if (data_.use_count() > 1) data_ = std::make_shared<Data>(Data{data_->image, data_->paths});
  data_->sprites.Clear();
  data_->isOpaque.reset();
  return data_->image;
}

bool Picture::IsOpaque() const {
  if (!data_) return false;
  // The answer lies in Data, so one copy's finding serves all that share it.
  if (!data_->isOpaque) data_->isOpaque = display::IsOpaque(data_->image);
  return *data_->isOpaque;
}

SpriteCache& Picture::Sprites() const {
  if (!data_) ThrowEmptyReference();
  return data_->sprites;
}

Picture Picture::Derived(const QImage& image) const {
  Picture derived(image);
  if (derived) derived.data_->paths = Paths();
  return derived;
}

Color Picture::Pixel(int x, int y) const {
  if (!Image().valid(x, y)) return 0;
  return qUnpremultiply(reinterpret_cast<const QRgb*>(Image().constScanLine(y))[x]);
}

void Picture::SetPixel(int x, int y, Color argb) {
  // Checked before EditImage, so a point outside neither copies pixels nor drops sprites. A colour
  // with no alpha loses its channels: 0x00FF0000 reads back as 0.
  if (Image().valid(x, y)) reinterpret_cast<QRgb*>(EditImage().scanLine(y))[x] = qPremultiply(argb);
}

Picture Picture::Cut(const Rect& area) const {
  const QRect box = WholePixels(area);
  if (!IsPossibleSize(box.width(), box.height())) return {};
  if (box == Image().rect()) return *this;
  // From a 10 by 10 picture, an area of 8, 8, 4, 4 gives a 4 by 4 one with only its upper left 2
  // by 2 filled.
  return Derived(box.intersects(Image().rect()) ? Image().copy(box) : BlankImage(box.size()));
}

Picture Picture::Mirrored(bool horizontally, bool vertically) const {
  return Derived(Image().mirrored(horizontally, vertically));
}

Picture Picture::Filtered(const Filter& filter) const {
  QImage image = Image();
  ApplyFilters(image, {filter}, 1);
  return Derived(image);
}

void Picture::Fill(const Rect& area, Color argb) {
  const QRect box = WholePixels(area) & Image().rect();
  if (box.isEmpty()) return;
  QImage& image = EditImage();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + box.left(), box.width(), qPremultiply(argb));
  }
  // Nothing of the earlier sources is left once all is covered; a partial fill keeps their paths.
  if (box == image.rect()) data_->paths.clear();
}

void Picture::CopyPixels(const Picture& source, const Rect& area, Point to, bool blend) {
  const QRect from = WholePixels(area);
  const QRect target = WholePixels({to.x, to.y, area.width, area.height});
  if (from.isEmpty() || target.isEmpty()) return;
  const QPoint shift = target.topLeft() - from.topLeft();
  // In the source's coordinates. Between two 10 by 10 pictures, an area of 8, 0, 4, 4 copied to 0,
  // 5 has a shift of -8, 5 and leaves the part 8, 0, 2, 4.
  const QRect part = from & source.Image().rect() & Image().rect().translated(-shift);
  if (part.isEmpty()) return;

  const Picture original = source;  // it may be this very picture
  QPainter painter(&EditImage());
  // Source mode lets transparent pixels replace what was there; blending would leave it showing.
  if (!blend) painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(part.topLeft() + shift, original.Image(), part);
  AddPaths(original.data_->paths);
}

// The strip left behind keeps its old pixels: scrolling a width of 10 by 3 moves columns 0 to 6
// onto 3 to 9, and 0 to 2 stay.
void Picture::Scroll(int dx, int dy) { CopyPixels(*this, Bounds(), {dx, dy}); }

void Picture::Draw(const Picture& source) { Draw(source, {}); }

void Picture::Draw(const Picture& source, const DrawOptions& options) {
  const QRect area = DrawnArea(Image(), options);
  if (!source || area.isEmpty() || !IsPaintable(options.matrix)) return;
  Picture original = source;
  // EditImage parts this local copy from the source, whose own colours stay as they were.
  if (options.colors != ColorTransform()) Recolor(original.EditImage(), options.colors);
  QPainter painter(&EditImage());
  // Set before the transform, as QPainter reads a clip rectangle under the matrix of the moment
  // and this one is in target pixels.
  painter.setClipRect(area);
  painter.setTransform(ToQt(options.matrix));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, options.smooth);
  painter.drawImage(0, 0, original.Image());
  AddPaths(original.data_->paths);
}

void Picture::Draw(const DisplayObject& source) { Draw(source, {}); }

void Picture::Draw(const DisplayObject& source, const DrawOptions& options) {
  Node& node = Node::Of(source);
  const QRect boxOnDisplay = node.placed.box;
  // Overwrites the node's placed box with its place in this picture, hence the box saved above and
  // put back below.
  PlaceAlone(node, options.matrix, {});
  if (const QRect area = node.placed.box & DrawnArea(Image(), options); !area.isEmpty()) {
    // A separate image lets the recolouring touch the object alone, not the pixels under it. It
    // covers only the visible part, so area's top left is its origin.
    QImage image = BlankImage(area.size());
    TreePainter(image, area.topLeft(), {}).PaintFiltered(node);
    if (options.colors != ColorTransform()) Recolor(image, options.colors);
    const QStringList paths = node.AllPicturePaths();
    QPainter(&EditImage()).drawImage(area.topLeft(), image);
    AddPaths(paths);
  }
  // The object has to find its place on the display again.
  node.placed.box = boxOnDisplay;
  node.Mark(Node::REDRAWN);
}
