#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include "platform/display/Picture.h"
#include "platform/display/PictureFiles.h"

namespace {

constexpr Color RED = 0xFFFF0000;
constexpr Color BLUE = 0xFF0000FF;

TEST(Picture, CopiesPartWaysWhenWritten) {
  const Picture original(4, 2, RED);
  Picture copy = original;
  copy.SetPixel(0, 0, BLUE);
  EXPECT_EQ(original.Pixel(0, 0), RED);
  EXPECT_EQ(copy.Mirrored().Pixel(3, 0), BLUE);

  const Picture cut = copy.Cut({-1, 0, 2, 2});
  EXPECT_EQ(cut.Pixel(0, 0), 0);
  EXPECT_EQ(cut.Pixel(1, 0), BLUE);

  copy.Scroll(1, 0);
  EXPECT_EQ(copy.Pixel(1, 0), BLUE);
  EXPECT_EQ(copy.Pixel(2, 0), RED);
  copy.CopyPixels(cut, cut.Bounds(), {2, 0}, true);
  EXPECT_EQ(copy.Pixel(2, 0), RED);
  copy.CopyPixels(cut, cut.Bounds(), {2, 0});
  EXPECT_EQ(copy.Pixel(2, 0), 0);

  copy.Draw(original, {.matrix = Matrix::Translation(2, 0), .colors = {0, 0, 0, 0.5}});
  EXPECT_EQ(copy.Pixel(2, 0), 0x80000000);
}

TEST(Picture, OnlyWholeFilesOfASaneSizeAreDecoded) {
  QBuffer jpeg;
  Picture(40, 30, RED).Image().save(&jpeg, "jpeg");
  const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");
  for (const QByteArray& file : {Picture(40, 30, RED).EncodePng(), jpeg.data(), gif}) {
    SCOPED_TRACE(file.left(4).toHex().toStdString());
    EXPECT_GE(Picture::Decode(file).Pixel(0, 0), 0xFFF00000);
    EXPECT_FALSE(Picture::Decode(file.chopped(file == gif ? 3 : 20)));
  }
  EXPECT_FALSE(Picture::Decode(QByteArray(gif).replace(6, 4, "\x30\x75\x30\x75")));
  EXPECT_FALSE(Picture::Decode("P1 1 1 0"));
  for (const double side : {0.0, -1.0, 3e4, 1e300, std::nan("")}) EXPECT_FALSE(Picture(side, side));
}

QByteArray Compressed(const QByteArray& bytes) {
  uLongf size = compressBound(uLong(bytes.size()));
  QByteArray compressed(qsizetype(size), '\0');
  compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
            uLong(bytes.size()), 9);
  return compressed.left(qsizetype(size));
}

QByteArray Chunk(const char* type, const QByteArray& content) {
  char length[4];
  qToBigEndian<quint32>(quint32(content.size()), length);
  const QByteArray typed = type + content;
  char crc[4];
  qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))), crc);
  return QByteArray(length, 4) + typed + QByteArray(crc, 4);
}

// A PNG file of pixels of `bitDepth` and `colourType` (by default 8-bit grey) whose image data inflates from `data`,
// with `chunks` before it.
QByteArray Png(int width, int height, bool interlaced, const QByteArray& data, const QByteArray& chunks = {},
               int bitDepth = 8, int colourType = 0) {
  char header[13] = {};
  qToBigEndian<quint32>(quint32(width), header);
  qToBigEndian<quint32>(quint32(height), header + 4);
  header[8] = char(bitDepth);
  header[9] = char(colourType);
  header[12] = interlaced;
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", QByteArray(header, 13)) + chunks + Chunk("IDAT", Compressed(data)) +
         Chunk("IEND", {});
}

TEST(Picture, KeepsNoTextOfAFileAndRefusesDataPastItsPixels) {
  // The texts of a file are not kept, however much they inflate to.
  QByteArray texts = Chunk("tEXt", QByteArray("Title\0", 6) + "a");
  const QByteArray comment = Chunk("zTXt", QByteArray("Comment\0\0", 9) + Compressed(QByteArray(7'900'000, 'x')));
  for (int chunk = 0; chunk < 25; ++chunk) texts += comment;
  texts += Chunk("iTXt", QByteArray("Author\0\1\0\0\0", 11) + Compressed("b"));
  const Picture shown = Picture::Decode(Png(1, 1, false, QByteArray("\0\x80", 2), texts));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown.Pixel(0, 0), 0xFF808080);
  EXPECT_TRUE(shown.Image().textKeys().isEmpty()) << shown.Image().textKeys().join(", ").toStdString();

  // Image data may inflate to what its rows take, one filter byte and the pixels of each, and not a byte more; an
  // interlaced file's rows are those of its seven passes (a 3 x 3 file has one row in the first, fourth, fifth and
  // seventh passes and two in the sixth).
  const std::tuple<int, int, bool, int> cases[] = {{3, 2, false, 8}, {1, 1, false, 2}, {3, 3, true, 15}};
  for (const auto& [width, height, interlaced, size] : cases) {
    SCOPED_TRACE(testing::Message() << width << " x " << height << (interlaced ? " interlaced" : ""));
    EXPECT_TRUE(Picture::Decode(Png(width, height, interlaced, QByteArray(size, '\0'))));
    EXPECT_FALSE(Picture::Decode(Png(width, height, interlaced, QByteArray(size + 1, '\0'))));
  }
  EXPECT_FALSE(Picture::Decode(Png(1, 1, false, QByteArray(50'000'000, '\0'))));
}

// The header chunk of a PNG file; `methods` are its compression, filter and interlace methods.
QByteArray Header(quint32 width, quint32 height, int bitDepth, int colourType, std::array<int, 3> methods = {}) {
  char header[13] = {};
  qToBigEndian<quint32>(width, header);
  qToBigEndian<quint32>(height, header + 4);
  header[8] = char(bitDepth);
  header[9] = char(colourType);
  for (int at = 0; at < 3; ++at) header[10 + at] = char(methods[at]);
  return Chunk("IHDR", QByteArray(header, 13));
}

TEST(Picture, RefusesAPngFileThatIsBrokenOrOutOfOrder) {
  // Two rows of two pixels, 8-bit grey or palette indices; `half` and `rest` split their image data in two.
  const QByteArray rows("\0\x00\x01\0\x01\x00", 6), data = Compressed(rows);
  const QByteArray half = data.left(4), rest = data.mid(4);
  const QByteArray grey = Header(2, 2, 8, 0), indexed = Header(2, 2, 8, 3);
  const QByteArray palette = Chunk("PLTE", QByteArray::fromHex("ff000000ff00")), end = Chunk("IEND", {});
  const auto idat = [](const QByteArray& content) { return Chunk("IDAT", content); };
  const auto broken = [](QByteArray chunk, qsizetype at) {
    chunk[at] = char(chunk[at] ^ 1);
    return chunk;
  };
  const std::tuple<const char*, std::vector<QByteArray>, bool> files[] = {
      {"grey", {grey, idat(data), end}, true},
      {"palette", {indexed, palette, idat(data), end}, true},
      {"image data in parts, an empty one first", {grey, idat({}), idat(half), idat(rest), end}, true},
      {"an empty part in the middle", {grey, idat(half), idat({}), idat(rest), end}, true},
      {"an unknown ancillary chunk", {grey, Chunk("quIt", "x"), idat(data), end}, true},

      {"a broken header checksum", {broken(grey, 10), idat(data), end}, false},
      {"a broken image data checksum", {grey, broken(idat(data), idat(data).size() - 1), end}, false},
      {"a filter above 4", {grey, idat(Compressed(QByteArray(rows).replace(0, 1, "\5"))), end}, false},
      {"a palette image without a palette", {indexed, idat(data), end}, false},
      {"an unknown critical chunk", {grey, Chunk("QUIT", "x"), idat(data), end}, false},
      {"no width", {Header(0, 2, 8, 0), idat(data), end}, false},
      {"no height", {Header(2, 0, 8, 0), idat(data), end}, false},
      {"a huge width", {Header(0x80000000, 2, 8, 0), idat(data), end}, false},
      {"too many pixels", {Header(32767, 32767, 8, 0), idat(data), end}, false},
      {"grey of 3 bits", {Header(2, 2, 3, 0), idat(data), end}, false},
      {"a 16-bit palette", {Header(2, 2, 16, 3), palette, idat(data), end}, false},
      {"colour of 4 bits", {Header(2, 2, 4, 2), idat(data), end}, false},
      {"colour type 5", {Header(2, 2, 8, 5), idat(data), end}, false},
      {"colour type 7", {Header(2, 2, 8, 7), idat(data), end}, false},
      {"compression method 1", {Header(2, 2, 8, 0, {1, 0, 0}), idat(data), end}, false},
      {"filter method 1", {Header(2, 2, 8, 0, {0, 1, 0}), idat(data), end}, false},
      {"interlace method 2", {Header(2, 2, 8, 0, {0, 0, 2}), idat(data), end}, false},
      {"image data short of its rows", {grey, idat(Compressed(rows.chopped(1))), end}, false},
      {"image data without its zlib checksum", {grey, idat(data.chopped(4)), end}, false},
      {"image data with a broken zlib checksum", {grey, idat(broken(data, data.size() - 1)), end}, false},
      {"image data cut short after its rows", {grey, idat(data.chopped(2)), end}, false},
      {"a chunk name with a digit", {grey, Chunk("qu1t", "x"), idat(data), end}, false},
      {"a chunk name with a byte past ASCII", {grey, Chunk("qu\xE9t", "x"), idat(data), end}, false},
      {"a second palette", {indexed, palette, palette, idat(data), end}, false},
      {"a palette after the image data", {indexed, palette, idat(data), palette, end}, false},
      {"a chunk between two parts of the image data", {grey, idat(half), Chunk("quIt", "x"), idat(rest), end}, false},
  };
  for (const auto& [name, chunks, decodes] : files) {
    SCOPED_TRACE(name);
    QByteArray file = "\x89PNG\r\n\x1a\n";
    for (const QByteArray& chunk : chunks) file += chunk;
    const Picture decoded = Picture::Decode(file);
    QBuffer buffer;
    buffer.setData(file);
    const QImage read = QImageReader(&buffer, "png").read();
    EXPECT_EQ(bool(decoded), decodes);
    EXPECT_EQ(!read.isNull(), decodes);
    if (decoded && !read.isNull()) EXPECT_EQ(decoded.Image(), Picture(read).Image());
  }
}

// The grids of an interlaced file's seven passes, or the one of a file that is not: the first column and row, and the
// steps between columns and rows.
std::vector<std::array<int, 4>> Passes(bool interlaced) {
  if (!interlaced) return {{0, 0, 1, 1}};
  return {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
}

TEST(Picture, DecodesEveryKindOfPngAsQtReadsIt) {
  // Rows of random bytes, each with a random filter, and a palette and transparency of random entries: every colour
  // type at every bit depth it may have, whole and interlaced, with and without a transparent colour or alpha of the
  // palette, at sizes that leave passes of an interlaced file empty.
  QRandomGenerator random(7);
  const auto bytes = [&](qsizetype size) {
    QByteArray filled(size, '\0');
    for (char& byte : filled) byte = char(random.bounded(256));
    return filled;
  };
  const std::pair<int, std::vector<int>> kinds[] = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  for (const auto& [colourType, depths] : kinds) {
    for (const int depth : depths) {
      for (const auto& [width, height] : {std::pair(13, 11), std::pair(1, 1), std::pair(9, 1), std::pair(2, 40)}) {
        for (const bool interlaced : {false, true}) {
          for (const bool transparent : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "type " << colourType << ", " << depth << " bits, " << width << " x " << height
                         << (interlaced ? ", interlaced" : "") << (transparent ? ", transparent" : ""));
            const int channels = std::array{1, 0, 3, 1, 2, 0, 4}[colourType];
            // The rows of each pass, the first unfiltered, for it names the transparent colour.
            QByteArray data;
            for (const auto& [x, y, dx, dy] : Passes(interlaced)) {
              const int columns = width > x ? (width - x + dx - 1) / dx : 0;
              for (int row = y; columns && row < height; row += dy) {
                data += char(data.isEmpty() ? 0 : random.bounded(5)) + bytes((columns * channels * depth + 7) / 8);
              }
            }
            QByteArray chunks;
            // A palette may hold fewer colours than the samples name, but for one of two, whose second Qt makes up.
            const int colours = depth == 1 ? 2 : random.bounded(1, 1 + (1 << depth));
            if (colourType == 3) chunks += Chunk("PLTE", bytes(3 * colours));
            if (transparent && colourType == 3) chunks += Chunk("tRNS", bytes(random.bounded(1, 1 + colours)));
            if (transparent && (colourType == 0 || colourType == 2)) {
              QByteArray key(2 * channels, '\0');
              for (int channel = 0; channel < channels; ++channel) {
                const uint sample = depth == 16  ? qFromBigEndian<quint16>(data.constData() + 1 + 2 * channel)
                                    : depth == 8 ? uchar(data[1 + channel])
                                                 : uchar(data[1]) >> (8 - depth);
                qToBigEndian<quint16>(quint16(sample), key.data() + 2 * channel);
              }
              chunks += Chunk("tRNS", key);
            }
            const QByteArray file = Png(width, height, interlaced, data, chunks, depth, colourType);
            // Qt reads a 16-bit colour file with a transparent colour askew, so that one is read without its
            // transparent colour, and the pixels of that colour are taken away.
            const bool isReadAskew = colourType == 2 && depth == 16 && transparent;
            QBuffer buffer;
            buffer.setData(isReadAskew ? Png(width, height, interlaced, data, {}, depth, colourType) : file);
            QImage read = Picture(QImageReader(&buffer, "png").read()).Image();
            ASSERT_FALSE(read.isNull());
            const QRgb key = read.pixel(0, 0);
            for (int y = 0; isReadAskew && y < height; ++y) {
              for (int x = 0; x < width; ++x) {
                if (read.pixel(x, y) == key) read.setPixel(x, y, 0);
              }
            }
            const Picture decoded = Picture::Decode(file);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded.Image(), read);
          }
        }
      }
    }
  }
}

// A GIF file of a `screen` × `screen` logical screen and one frame of `side` × `side` pixels of its first colour, as
// few bytes as the coding allows: the codes after each clear stand for ever longer runs.
QByteArray Gif(int screen, int side) {
  QByteArray file = "GIF89a";
  const auto add16 = [&](int value) { file += char(value & 0xFF) + QByteArray(1, char(value >> 8)); };
  add16(screen);
  add16(screen);
  file += QByteArray::fromHex(
              "800000"
              "000000"
              "ffffff") +
          ',';
  add16(0);
  add16(0);
  add16(side);
  add16(side);
  file += QByteArray::fromHex("0002");
  QByteArray coded;
  quint64 bits = 0;
  int held = 0;
  const auto put = [&](int code, int width) {
    bits |= quint64(code) << held;
    for (held += width; held >= 8; held -= 8, bits >>= 8) coded += char(bits & 0xFF);
  };
  constexpr int CLEAR = 4, END = 5;
  int width = 3;
  for (qint64 left = qint64(side) * side; left > 0;) {
    put(CLEAR, width);
    width = 3;
    put(0, width);
    left -= 1;
    for (int next = 6; next < 4096 && left > 0; ++next) {
      put(next, width);
      left -= next - 4;
      if (next + 1 == 1 << width && width < 12) ++width;
    }
    if (left <= 0) put(END, width);
  }
  put(0, 7);
  for (qsizetype at = 0; at < coded.size(); at += 255) {
    const QByteArray block = coded.mid(at, 255);
    file += char(block.size()) + block;
  }
  return file + '\0' + ';';
}

// The nanoseconds that `work` takes.
template <typename Work>
qint64 Timed(const Work& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.nsecsElapsed();
}

// A refusal is timed against the decoding of a file of a hundredth or less of the work that the refused file would
// take, in the same run, so that a loaded machine slows both alike.
TEST(Picture, RefusesAFrameOrScansPastThePixelBoundAtOnce) {
  const QByteArray hundredth = Gif(2000, 2000);
  const qint64 decodingHundredth = Timed([&] { EXPECT_TRUE(Picture::Decode(hundredth)); });
  // A frame larger than the screen is held to the bound, not only the screen.
  for (const auto& [screen, side, mostPixels, shown] :
       {std::tuple(1, 20'000, display::MAX_PIXELS, false), std::tuple(1, 300, 100'000.0, true),
        std::tuple(400, 300, 100'000.0, false), std::tuple(300, 300, 100'000.0, true)}) {
    SCOPED_TRACE(testing::Message() << screen << " x " << screen << " screen, " << side << " x " << side << " frame");
    const QByteArray gif = Gif(screen, side);
    const qint64 decoding = Timed([&] { EXPECT_EQ(bool(Picture::Decode(gif, {}, mostPixels)), shown); });
    if (!shown) EXPECT_LT(decoding, decodingHundredth);
  }

  // A progressive JPEG file of about ten scans is shown; one whose last refinement scan comes back 1,500 times is not.
  const auto progressive = [](int side) {
    QBuffer file;
    QImageWriter writer(&file, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(Picture(side, side, RED).Image()));
    return file.data();
  };
  const QByteArray small = progressive(40);
  EXPECT_EQ(Picture::Decode(small).Pixel(20, 20) & 0xFFF00000, 0xFFF00000);
  const QByteArray large = progressive(2800);
  ASSERT_GT(large.count("\xFF\xDA"), 5);
  const qsizetype lastScan = large.lastIndexOf("\xFF\xDA"), end = large.lastIndexOf("\xFF\xD9");
  const QByteArray bomb = large.left(end) + large.mid(lastScan, end - lastScan).repeated(1'500) + large.mid(end);
  // The bomb's scans are some 150 times those of the file it is made of.
  const qint64 decodingLarge = Timed([&] { EXPECT_TRUE(Picture::Decode(large)); });
  const qint64 refusingBomb = Timed([&] { EXPECT_FALSE(Picture::Decode(bomb)); });
  EXPECT_LT(refusingBomb, decodingLarge);
}

}  // namespace
