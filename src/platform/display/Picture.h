#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/base/Geometry.h"
#include "platform/display/Color.h"
#include "platform/display/Filter.h"

class DisplayObject;
class QImage;
namespace display {
class SpriteCache;
}

// Pixels. A picture is a value: copies are cheap and share their pixels until one of them is written to.
class Picture {
 public:
  struct DrawOptions {
    Matrix matrix;
    ColorTransform colors;
    std::optional<Rect> clip;
    bool smooth = false;
  };

  Picture() = default;
  // An impossible or enormous size gives the empty picture.
  Picture(double width, double height, Color argb = 0);
  // PNG, GIF or JPEG, recognised by content; the empty picture for anything else.
  static Picture Decode(const QByteArray& bytes, const QString& path = {});
  // The same, and the empty picture, not decoded, for a file with a frame of more pixels than that.
  static Picture Decode(const QByteArray& bytes, const QString& path, double mostPixels);
  QByteArray EncodePng() const;

  explicit operator bool() const { return data_ != nullptr; }
  int Width() const;
  int Height() const;
  Rect Bounds() const;

  // Where the pixels came from. Copies, cuts and what they are painted into keep it, so that tests can find them.
  const QString& Path() const;
  void SetPath(const QString& path);
  // That path, and those of the other pictures that were painted into this one.
  QStringList Paths() const;

  // 0xAARRGGBB; 0 outside the picture.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color argb);

  // What lies outside this picture is transparent.
  Picture Cut(const Rect& area) const;
  Picture Mirrored(bool horizontally = true, bool vertically = false) const;
  Picture Filtered(const Filter& filter) const;

  void Fill(const Rect& area, Color argb);
  // Replaces the pixels, or with `blend` paints over them.
  void CopyPixels(const Picture& source, const Rect& area, Point to, bool blend = false);
  void Scroll(int dx, int dy);
  void Draw(const Picture& source);
  void Draw(const Picture& source, const DrawOptions& options);
  // Paints the object with its children, text and filters, in its own coordinates.
  void Draw(const DisplayObject& source);
  void Draw(const DisplayObject& source, const DrawOptions& options);

  // For the runtime and the tools.
  explicit Picture(const QImage& image, const QString& path = {});
  const QImage& Image() const;
  bool SharesPixelsWith(const Picture& other) const { return data_ == other.data_; }
  // The pixels for writing, no longer shared, and the scaled and filtered forms; neither for the empty picture.
  QImage& EditImage();
  display::SpriteCache& Sprites() const;
  // Whether every pixel hides what lies below it; found once for the pixels as they are since the last EditImage.
  bool IsOpaque() const;

 private:
  struct Data;

  Picture Derived(const QImage& image) const;
  void AddPaths(const QStringList& paths);

  std::shared_ptr<Data> data_;
};
