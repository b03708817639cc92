#include "platform/display/PictureFiles.h"

#include <zlib.h>

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <array>
#include <optional>
#include <string_view>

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

bool IsPossibleSizeWithin(double width, double height, double mostPixels) {
  return IsPossibleSize(width, height) && width * height <= mostPixels;
}

// The bytes that the image data of a PNG file inflates to, by its header: a row of each pass is a filter byte and its
// pixels' bits.
quint64 PngDataSize(quint32 width, quint32 height, int bitDepth, int colourType, bool interlaced) {
  static constexpr int CHANNELS[] = {1, 0, 3, 1, 2, 0, 4};
  const quint64 bits = quint64(bitDepth) * (colourType >= 0 && colourType <= 6 ? CHANNELS[colourType] : 4);
  const auto passSize = [&](quint64 x, quint64 y, quint64 dx, quint64 dy) -> quint64 {
    const quint64 columns = width > x ? (width - x + dx - 1) / dx : 0;
    const quint64 rows = height > y ? (height - y + dy - 1) / dy : 0;
    return columns && rows ? rows * (1 + (columns * bits + 7) / 8) : 0;
  };
  if (!interlaced) return passSize(0, 0, 1, 1);
  return passSize(0, 0, 8, 8) + passSize(4, 0, 8, 8) + passSize(0, 4, 4, 8) + passSize(2, 0, 4, 4) +
         passSize(0, 2, 2, 4) + passSize(1, 0, 2, 2) + passSize(0, 1, 1, 2);
}

// Whether a zlib stream, given in parts, inflates to no more than `most` bytes. A stream that is broken is left to the
// decoder to refuse.
class InflatesWithin {
 public:
  explicit InflatesWithin(quint64 most) : most_(most) { ok_ = inflateInit(&stream_) == Z_OK; }
  ~InflatesWithin() {
    if (ok_) inflateEnd(&stream_);
  }
  InflatesWithin(const InflatesWithin&) = delete;
  InflatesWithin& operator=(const InflatesWithin&) = delete;

  void Add(const char* data, quint32 size) {
    if (!ok_ || ended_) return;
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream_.avail_in = size;
    do {
      stream_.next_out = scratch_.data();
      stream_.avail_out = uInt(scratch_.size());
      const int result = inflate(&stream_, Z_NO_FLUSH);
      inflated_ += scratch_.size() - stream_.avail_out;
      if (inflated_ > most_) return void(past_ = ended_ = true);
      if (result == Z_BUF_ERROR) return;
      if (result != Z_OK) return void(ended_ = true);
    } while (stream_.avail_in > 0 || stream_.avail_out == 0);
  }
  bool IsPast() const { return past_; }

 private:
  z_stream stream_{};
  std::array<Bytef, 1 << 16> scratch_;
  quint64 most_;
  quint64 inflated_ = 0;
  bool ok_ = false, ended_ = false, past_ = false;
};

// A PNG file as the decoder is to read it: without its text chunks and its colour profile, which the client never
// shows and which inflate as they like, so that nothing of them is kept. Nothing where the file is cut short, its
// declared size is not one that `mostPixels` allows, or its image data would inflate past what that size takes.
std::optional<QByteArray> ShownPng(const QByteArray& bytes, double mostPixels) {
  constexpr qsizetype SIGNATURE = 8;
  QByteArray shown = bytes.left(SIGNATURE);
  std::optional<InflatesWithin> data;
  for (qsizetype at = SIGNATURE; at + 12 <= bytes.size();) {
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
    if (length > quint32(bytes.size() - at - 12)) return std::nullopt;
    const std::string_view type(bytes.constData() + at + 4, 4);
    const char* content = bytes.constData() + at + 8;
    const qsizetype next = at + 12 + length;
    if (type == "IHDR" && length >= 13 && !data) {
      const quint32 width = qFromBigEndian<quint32>(content), height = qFromBigEndian<quint32>(content + 4);
      if (!IsPossibleSizeWithin(width, height, mostPixels)) return std::nullopt;
      data.emplace(PngDataSize(width, height, uchar(content[8]), uchar(content[9]), content[12] != 0));
    } else if (type == "IDAT" && data) {
      data->Add(content, length);
      if (data->IsPast()) return std::nullopt;
    }
    if (type != "tEXt" && type != "zTXt" && type != "iTXt" && type != "iCCP") shown += bytes.mid(at, next - at);
    if (type == "IEND") return shown;
    at = next;
  }
  return std::nullopt;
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
  if (format == std::string_view("png")) {
    std::optional<QByteArray> shown = ShownPng(bytes, mostPixels);
    if (!shown) return {};
    buffer.setData(*shown);
  } else {
    buffer.setData(bytes);
  }
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  return IsPossibleSizeWithin(size.width(), size.height(), mostPixels) ? reader.read() : QImage();
}

}  // namespace display
