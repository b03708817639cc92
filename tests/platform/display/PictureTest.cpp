#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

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

}  // namespace
