#include "platform/display/PictureFiles.h"

#include <zlib.h>

// The vector form of a row's filter moves 64-bit words, which only a 64-bit build can.
#if defined(__SSE2__) && defined(__x86_64__)
#define BRINDLEFEN_PNG_SSE2 1
#include <emmintrin.h>
#endif

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace display {
namespace {

constexpr double MAX_SIDE = 32767;
// A JPEG file's scans, each of them a pass over the whole picture. Encoders write about ten to a progressive file; one
// of many more does its work again and again past what its pixels take.
constexpr int MAX_JPEG_SCANS = 64;

bool IsPossibleSizeWithin(double width, double height, double mostPixels) {
  return IsPossibleSize(width, height) && width * height <= mostPixels;
}

uchar ByteAt(const QByteArray& bytes, qsizetype at) { return at < bytes.size() ? uchar(bytes[at]) : 0; }

// Qt takes a GIF file that ends early for a good one, so this looks for the end of the first frame itself. Every frame
// is held to the size that `mostPixels` allows, for a frame may be larger than the screen that the file declares.
bool IsGifWithin(const QByteArray& bytes, double mostPixels) {
  const auto sideAt = [&](qsizetype at) { return ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8; };
  const auto paletteSize = [](int flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
  if (!IsPossibleSizeWithin(sideAt(6), sideAt(8), mostPixels)) return false;
  bool hasFrame = false;
  qsizetype at = 13 + paletteSize(ByteAt(bytes, 10));
  while (ByteAt(bytes, at) == '!' || ByteAt(bytes, at) == ',') {
    const bool isFrame = ByteAt(bytes, at) == ',';
    if (isFrame && at + 10 >= bytes.size()) return hasFrame;
    if (isFrame && !IsPossibleSizeWithin(sideAt(at + 5), sideAt(at + 7), mostPixels)) return false;
    at += isFrame ? 11 + paletteSize(ByteAt(bytes, at + 9)) : 2;
    while (ByteAt(bytes, at) > 0) at += ByteAt(bytes, at) + 1;
    if (at++ >= bytes.size()) return hasFrame;
    hasFrame = hasFrame || isFrame;
  }
  return hasFrame;
}

// Qt takes a JPEG file that ends early for a good one, so this looks for its end itself, walking its segments. The
// frame is held to the size that `mostPixels` allows, and the scans to `MAX_JPEG_SCANS`.
bool IsJpegWithin(const QByteArray& bytes, double mostPixels) {
  const auto sideAt = [&](qsizetype at) { return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1); };
  const char* const end = bytes.constData() + bytes.size();
  const auto nextMark = [&](qsizetype from) {
    return std::find(bytes.constData() + std::min(from, bytes.size()), end, '\xFF') - bytes.constData();
  };
  int scans = 0;
  for (qsizetype at = nextMark(2); at + 1 < bytes.size(); at = nextMark(at)) {
    const uchar marker = ByteAt(bytes, at + 1);
    if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (marker == 0xD9) return scans > 0;
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame && !IsPossibleSizeWithin(sideAt(at + 7), sideAt(at + 5), mostPixels)) return false;
    at += 2 + sideAt(at + 2);
    if (marker != 0xDA) continue;
    if (++scans > MAX_JPEG_SCANS) return false;
    // The coded data of a scan holds a 0xFF only before a zero or a restart marker.
    for (at = nextMark(at); at + 1 < bytes.size(); at = nextMark(at + 2)) {
      const uchar next = ByteAt(bytes, at + 1);
      if (next != 0 && (next < 0xD0 || next > 0xD7)) break;
    }
  }
  return false;
}

// The image data of a PNG file, inflated as far as its rows are read.
class PngData {
 public:
  explicit PngData(std::vector<std::string_view> parts) : parts_(std::move(parts)) {
    ok_ = inflateInit(&stream_) == Z_OK;
  }
  ~PngData() {
    if (ok_) inflateEnd(&stream_);
  }
  PngData(const PngData&) = delete;
  PngData& operator=(const PngData&) = delete;

  // Fills the `size` bytes at `out`, unless the data ends or is broken first.
  bool Read(uchar* out, size_t size) {
    stream_.next_out = out;
    stream_.avail_out = uInt(size);
    while (ok_ && stream_.avail_out > 0) {
      Feed();
      if (inflate(&stream_, Z_NO_FLUSH) != Z_OK) break;
    }
    return ok_ && stream_.avail_out == 0;
  }
  // Whether the data ends right after the rows read, its check of the whole sound; nothing past them is inflated.
  bool Ends() {
    uchar none;
    stream_.next_out = &none;
    stream_.avail_out = 0;
    for (int result = Z_OK; ok_ && result == Z_OK;) {
      Feed();
      result = inflate(&stream_, Z_NO_FLUSH);
      if (result == Z_STREAM_END) return true;
    }
    return false;
  }

 private:
  // Gives zlib the next part that holds a byte once it has taken the last; a part may be empty.
  void Feed() {
    while (stream_.avail_in == 0 && next_ < parts_.size()) {
      stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parts_[next_].data()));
      stream_.avail_in = uInt(parts_[next_++].size());
    }
  }

  z_stream stream_{};
  std::vector<std::string_view> parts_;
  size_t next_ = 0;
  bool ok_ = false;
};

struct PngHeader {
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  bool interlaced = false;
};

std::optional<PngHeader> ReadPngHeader(const uchar* content, double mostPixels) {
  const quint32 width = qFromBigEndian<quint32>(content), height = qFromBigEndian<quint32>(content + 4);
  const int bitDepth = content[8], colourType = content[9];
  // The bit depths that each colour type may have, a bit each.
  constexpr int WIDE = 1 << 8 | 1 << 16, NARROW = 1 << 1 | 1 << 2 | 1 << 4 | 1 << 8;
  static constexpr int DEPTHS[] = {NARROW | WIDE, 0, WIDE, NARROW, WIDE, 0, WIDE};
  const bool isKnown = colourType <= 6 && bitDepth <= 16 && (DEPTHS[colourType] >> bitDepth & 1);
  if (!isKnown || content[10] != 0 || content[11] != 0 || content[12] > 1) return std::nullopt;
  if (!IsPossibleSizeWithin(width, height, mostPixels)) return std::nullopt;
  return PngHeader{int(width), int(height), bitDepth, colourType, content[12] == 1};
}

// The 8-bit value of a sample of `bitDepth` bits.
uint ScaledSample(uint sample, int bitDepth) { return sample * 255 / ((1u << bitDepth) - 1); }

// Undoes a row's filter, which is reckoned a byte at a time from the bytes of the pixel to the left, above and above
// left; `STEP` is the bytes of a pixel, or one where a pixel takes less. The bytes of a pixel are reckoned together.
template <int STEP>
void UnfilterRow(int filter, uchar* data, const uchar* above, qsizetype length) {
  if (filter == 0) return;
  if (filter == 2) {
    for (qsizetype at = 0; at < length; ++at) data[at] += above[at];
    return;
  }
#ifdef BRINDLEFEN_PNG_SSE2
  // Sixteen bits a byte, so that the sums do not wrap.
  const __m128i zero = _mm_setzero_si128();
  const auto load = [&](const uchar* at) {
    qint64 bytes = 0;
    std::memcpy(&bytes, at, STEP);
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(bytes), zero);
  };
  const auto addTo = [&](uchar* at, __m128i predicted) {
    const __m128i pixel = _mm_and_si128(_mm_add_epi16(load(at), predicted), _mm_set1_epi16(0xFF));
    const qint64 bytes = _mm_cvtsi128_si64(_mm_packus_epi16(pixel, zero));
    std::memcpy(at, &bytes, STEP);
    return pixel;
  };
  const auto magnitude = [&](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
  __m128i left = zero, corner = zero;
  qsizetype at = 0;
  for (; at + STEP <= length; at += STEP) {
    const __m128i up = load(above + at);
    __m128i predicted = left;
    if (filter == 3) {
      predicted = _mm_srli_epi16(_mm_add_epi16(left, up), 1);
    } else if (filter == 4) {
      const __m128i byLeft = magnitude(_mm_sub_epi16(up, corner)), byUp = magnitude(_mm_sub_epi16(left, corner));
      const __m128i byBoth = magnitude(_mm_sub_epi16(_mm_add_epi16(left, up), _mm_add_epi16(corner, corner)));
      const __m128i takesLeft = _mm_andnot_si128(
          _mm_or_si128(_mm_cmpgt_epi16(byLeft, byUp), _mm_cmpgt_epi16(byLeft, byBoth)), _mm_set1_epi16(-1));
      const __m128i takesUp = _mm_andnot_si128(_mm_cmpgt_epi16(byUp, byBoth), _mm_set1_epi16(-1));
      const __m128i upOrCorner = _mm_or_si128(_mm_and_si128(takesUp, up), _mm_andnot_si128(takesUp, corner));
      predicted = _mm_or_si128(_mm_and_si128(takesLeft, left), _mm_andnot_si128(takesLeft, upOrCorner));
    }
    left = addTo(data + at, predicted);
    corner = up;
  }
  if (at == length) return;
#else
  qsizetype at = 0;
#endif
  for (; at < length; ++at) {
    const int left = at >= STEP ? data[at - STEP] : 0, up = above[at], corner = at >= STEP ? above[at - STEP] : 0;
    if (filter == 1) {
      data[at] += left;
    } else if (filter == 3) {
      data[at] += (left + up) >> 1;
    } else {
      const int byLeft = std::abs(up - corner), byUp = std::abs(left - corner),
                byBoth = std::abs(left + up - 2 * corner);
      data[at] += byLeft <= byUp && byLeft <= byBoth ? left : byUp <= byBoth ? up : corner;
    }
  }
}

// How the rows of a PNG file become pixels: their filters undone, their samples taken as colours and premultiplied.
class PngRows {
 public:
  PngRows(const PngHeader& header, std::string_view palette, std::string_view transparency) : header_(header) {
    static constexpr int CHANNELS[] = {1, 0, 3, 1, 2, 0, 4};
    bitsPerPixel_ = header.bitDepth * CHANNELS[header.colourType];
    const auto keyAt = [&](int at) { return qFromBigEndian<quint16>(transparency.data() + 2 * at); };
    if (header.colourType == 0 && transparency.size() == 2) key_ = std::array<uint, 3>{keyAt(0), keyAt(0), keyAt(0)};
    if (header.colourType == 2 && transparency.size() == 6) key_ = std::array<uint, 3>{keyAt(0), keyAt(1), keyAt(2)};
    if (header.colourType == 3) {
      // An index past the palette is taken for the first, as Qt takes it.
      const size_t entries = palette.size() / 3;
      if (transparency.size() > entries) transparency = {};
      for (size_t entry = 0; entry < colours_.size(); ++entry) {
        const size_t shown = entry < entries ? entry : 0;
        const auto channel = [&](size_t at) { return uchar(palette[3 * shown + at]); };
        const int alpha = shown < transparency.size() ? uchar(transparency[shown]) : 255;
        colours_[entry] = qPremultiply(qRgba(channel(0), channel(1), channel(2), alpha));
      }
    } else if (header.colourType == 0 && header.bitDepth <= 8) {
      for (uint sample = 0; sample < 1u << header.bitDepth; ++sample) {
        const uint grey = ScaledSample(sample, header.bitDepth);
        colours_[sample] = key_ && (*key_)[0] == sample ? 0 : qRgb(grey, grey, grey);
      }
    }
  }

  qsizetype Bytes(int columns) const { return 1 + (qsizetype(columns) * bitsPerPixel_ + 7) / 8; }

  // Undoes the filter of `row`, whose first byte names it, by the row above it, `previous`; false for a filter that
  // does not exist.
  bool Unfilter(uchar* row, const uchar* previous, qsizetype size) const {
    if (row[0] > 4) return false;
    switch (std::max(1, bitsPerPixel_ / 8)) {
      case 1:
        return UnfilterRow<1>(row[0], row + 1, previous + 1, size - 1), true;
      case 2:
        return UnfilterRow<2>(row[0], row + 1, previous + 1, size - 1), true;
      case 3:
        return UnfilterRow<3>(row[0], row + 1, previous + 1, size - 1), true;
      case 4:
        return UnfilterRow<4>(row[0], row + 1, previous + 1, size - 1), true;
      case 6:
        return UnfilterRow<6>(row[0], row + 1, previous + 1, size - 1), true;
      default:
        return UnfilterRow<8>(row[0], row + 1, previous + 1, size - 1), true;
    }
  }

  // How the rows are stored: premultiplied, but for those of 8-bit samples with alpha, which are premultiplied once
  // all are in; those of colours with alpha keep the order of their bytes.
  QImage::Format Format() const {
    if (header_.bitDepth == 16 || !(header_.colourType & 4)) return QImage::Format_ARGB32_Premultiplied;
    return header_.colourType == 6 ? QImage::Format_RGBA8888 : QImage::Format_ARGB32;
  }

  // The pixels of an unfiltered row into every `step`th pixel of `line` from `first`.
  void Store(const uchar* data, int columns, QRgb* line, int first, int step) const {
    const auto put = [&](int column, QRgb colour) { line[first + column * step] = colour; };
    const int depth = header_.bitDepth;
    if (depth == 16) return StoreWide(data, columns, line, first, step);
    const auto isKey = [&](uint red, uint green, uint blue) {
      return key_ && (*key_)[0] == red && (*key_)[1] == green && (*key_)[2] == blue;
    };
    switch (header_.colourType) {
      case 0:
      case 3:
        if (depth == 8) {
          for (int column = 0; column < columns; ++column) put(column, colours_[data[column]]);
          break;
        }
        for (int column = 0; column < columns; ++column) {
          const int bit = column * depth;
          put(column, colours_[data[bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1)]);
        }
        break;
      case 2:
        for (int column = 0; column < columns; ++column, data += 3) {
          put(column, isKey(data[0], data[1], data[2]) ? 0 : qRgb(data[0], data[1], data[2]));
        }
        break;
      case 4:
        for (int column = 0; column < columns; ++column, data += 2) {
          put(column, qRgba(data[0], data[0], data[0], data[1]));
        }
        break;
      case 6:
        // In the order of the picture's own bytes.
        if (step == 1) std::memcpy(line + first, data, 4 * size_t(columns));
        for (int column = 0; step > 1 && column < columns; ++column)
          std::memcpy(&line[first + column * step], data + 4 * column, 4);
        break;
    }
  }

 private:
  // 16-bit samples go down to 8 bits as Qt takes them, through a row of its own 16-bit pixels.
  void StoreWide(const uchar* data, int columns, QRgb* line, int first, int step) const {
    QImage wide(columns, 1, QImage::Format_RGBA64);
    auto* pixels = reinterpret_cast<QRgba64*>(wide.bits());
    const int channels = bitsPerPixel_ / 16;
    for (int column = 0; column < columns; ++column) {
      std::array<quint16, 4> sample{};
      for (int channel = 0; channel < channels; ++channel) {
        sample[channel] = qFromBigEndian<quint16>(data + 2 * (column * channels + channel));
      }
      const bool isColour = header_.colourType & 2, hasAlpha = header_.colourType & 4;
      const quint16 red = sample[0], green = isColour ? sample[1] : red, blue = isColour ? sample[2] : red;
      quint16 alpha = hasAlpha ? sample[channels - 1] : 0xFFFF;
      if (key_ && (*key_)[0] == red && (*key_)[1] == green && (*key_)[2] == blue) alpha = 0;
      pixels[column] = QRgba64::fromRgba64(red, green, blue, alpha);
    }
    const QImage narrow = wide.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto* shown = reinterpret_cast<const QRgb*>(narrow.constBits());
    for (int column = 0; column < columns; ++column) line[first + column * step] = shown[column];
  }

  PngHeader header_;
  int bitsPerPixel_ = 0;
  std::optional<std::array<uint, 3>> key_;
  // The colours of a palette, or of the grey samples of 8 bits or fewer.
  std::array<QRgb, 256> colours_{};
};

// A PNG file decoded a row at a time, inflating its image data once and only as far as its rows take, so that no
// more than its pixels costs. Its texts and colour profile are passed over unread. A chunk that the file needs and that
// is broken, cut short, missing or out of its place gives a null image, as does a size that `mostPixels` does not allow
// or image data that does not end, its check sound, right after the rows.
QImage DecodePng(const QByteArray& bytes, double mostPixels) {
  std::optional<PngHeader> header;
  std::string_view palette, transparency;
  std::vector<std::string_view> data;
  bool hasPalette = false, hasDataEnded = false;
  for (qsizetype at = 8;;) {
    if (at + 12 > bytes.size()) return {};
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
    if (length > quint32(bytes.size() - at - 12)) return {};
    const std::string_view type(bytes.constData() + at + 4, 4), content(bytes.constData() + at + 8, length);
    at += 12 + length;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!std::all_of(type.begin(), type.end(), isLetter)) return {};
    // The image data stands in a run of chunks of its own, and the palette once before it.
    if (type != "IDAT" && !data.empty()) hasDataEnded = true;
    if ((type == "IDAT" && hasDataEnded) || (type == "PLTE" && (hasPalette || !data.empty()))) return {};
    const bool isCritical = !(type[0] & 0x20);
    if (isCritical || type == "tRNS") {
      const auto* typed = reinterpret_cast<const Bytef*>(type.data());
      if (crc32(0, typed, 4 + length) != qFromBigEndian<quint32>(content.data() + length)) {
        if (isCritical) return {};
        continue;
      }
    }
    if (!header && type != "IHDR") return {};
    if (type == "IHDR") {
      if (header || length != 13 ||
          !(header = ReadPngHeader(reinterpret_cast<const uchar*>(content.data()), mostPixels)))
        return {};
    } else if (type == "PLTE") {
      if (header->colourType == 3 && (length == 0 || length % 3 || length > 768)) return {};
      palette = content;
      hasPalette = true;
    } else if (type == "tRNS") {
      transparency = content;
    } else if (type == "IDAT") {
      data.push_back(content);
    } else if (type == "IEND") {
      break;
    } else if (isCritical) {
      return {};
    }
  }
  if (header->colourType == 3 && palette.empty()) return {};

  const PngRows rows(*header, palette, transparency);
  QImage image(header->width, header->height, rows.Format());
  if (image.isNull()) return {};
  PngData inflated(std::move(data));
  // An interlaced file holds its pixels in seven passes, each over a grid of its own.
  static constexpr std::array<std::array<int, 4>, 7> PASSES = {
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  static constexpr std::array<std::array<int, 4>, 1> WHOLE = {{{0, 0, 1, 1}}};
  using Passes = std::span<const std::array<int, 4>>;
  const Passes passes = header->interlaced ? Passes(PASSES) : Passes(WHOLE);
  uchar* const pixels = image.bits();
  std::vector<uchar> row, previous;
  for (const auto& [x, y, dx, dy] : passes) {
    const int columns = header->width > x ? (header->width - x + dx - 1) / dx : 0;
    if (columns == 0 || header->height <= y) continue;
    const qsizetype size = rows.Bytes(columns);
    row.assign(size, 0);
    previous.assign(size, 0);
    for (int line = y; line < header->height; line += dy) {
      if (!inflated.Read(row.data(), size) || !rows.Unfilter(row.data(), previous.data(), size)) return {};
      rows.Store(row.data() + 1, columns, reinterpret_cast<QRgb*>(pixels + line * image.bytesPerLine()), x, dx);
      row.swap(previous);
    }
  }
  if (!inflated.Ends()) return {};
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  return image;
}

}  // namespace

bool IsPossibleSize(double width, double height) {
  return width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

QImage DecodeImage(const QByteArray& bytes, double mostPixels) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return DecodePng(bytes, mostPixels);
  const char* format = nullptr;
  if (bytes.startsWith("GIF8") && IsGifWithin(bytes, mostPixels)) format = "gif";
  if (bytes.startsWith("\xFF\xD8") && IsJpegWithin(bytes, mostPixels)) format = "jpeg";
  if (!format) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  return IsPossibleSizeWithin(size.width(), size.height(), mostPixels) ? reader.read() : QImage();
}

}  // namespace display
