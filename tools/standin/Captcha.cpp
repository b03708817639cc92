#include "tools/standin/Captcha.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform/base/Random.h"

namespace standin {
namespace {

constexpr int DIGIT_COUNT = 5;
constexpr int DIGIT_STEP = 21;

// Each digit is one stroke through the corners of a grid two wide and three high, numbered row by row; so the server
// needs no fonts.
constexpr std::array<std::string_view, 10> STROKES = {"01540",  "215",    "013245", "0132354", "02315",
                                                      "102354", "104532", "014",    "2015423", "320154"};

}  // namespace

QByteArray PaintCaptcha(Random& random) {
  QImage image(120, 44, QImage::Format_RGB32);
  image.fill(0xE8DCB8);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x4A3018), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int place = 0; place < DIGIT_COUNT; ++place) {
    QPolygonF stroke;
    for (const char corner : STROKES[random.Below(STROKES.size())]) {
      const int column = (corner - '0') % 2;
      const int row = (corner - '0') / 2;
      stroke << QPointF(column * 12 - 6, row * 11 - 11);
    }
    painter.setTransform(
        QTransform().translate(18 + place * DIGIT_STEP, random.Between(18, 26)).rotate(random.Between(-18, 18)));
    painter.drawPolyline(stroke);
  }
  painter.end();

  QBuffer png;
  image.save(&png, "png");
  return png.data();
}

}  // namespace standin
