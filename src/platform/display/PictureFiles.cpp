#include "platform/display/PictureFiles.h"

#include <QBuffer>
#include <QImageReader>

namespace display {
namespace {

constexpr double MAX_SIDE = 32767;

// Qt takes a GIF or JPEG file that ends early for a good one, so these two look for the end themselves.
bool HasWholeJpegScan(const QByteArray& bytes) { return bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA"); }

bool HasWholeGifFrame(const QByteArray& bytes) {
  const auto byteAt = [&](qsizetype at) { return at < bytes.size() ? static_cast<uchar>(bytes[at]) : 0; };
  const auto paletteSize = [](int flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
  qsizetype at = 13 + paletteSize(byteAt(10));
  while (byteAt(at) == '!' || byteAt(at) == ',') {
    const bool isFrame = byteAt(at) == ',';
    at += isFrame ? 11 + paletteSize(byteAt(at + 9)) : 2;
    while (byteAt(at) > 0) at += byteAt(at) + 1;
    if (at++ >= bytes.size()) return false;
    if (isFrame) return true;
  }
  return false;
}

const char* FormatOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return "png";
  if (bytes.startsWith("GIF8") && HasWholeGifFrame(bytes)) return "gif";
  if (bytes.startsWith("\xFF\xD8") && HasWholeJpegScan(bytes)) return "jpeg";
  return nullptr;
}

}  // namespace

bool IsPossibleSize(double width, double height) {
  return width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

QImage DecodeImage(const QByteArray& bytes, double mostPixels) {
  const char* format = FormatOf(bytes);
  if (!format) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  const bool fits = IsPossibleSize(size.width(), size.height()) && double(size.width()) * size.height() <= mostPixels;
  return fits ? reader.read() : QImage();
}

}  // namespace display
