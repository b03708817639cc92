#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "platform/display/Picture.h"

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

// A PNG file of 8-bit grey pixels whose image data inflates from `data`, with `chunks` before it.
QByteArray Png(int width, int height, bool interlaced, const QByteArray& data, const QByteArray& chunks = {}) {
  char header[13] = {};
  qToBigEndian<quint32>(quint32(width), header);
  qToBigEndian<quint32>(quint32(height), header + 4);
  header[8] = 8;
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

}  // namespace
