// A bare window of Qt's that paints the city's snow over an opaque still picture, and nothing else, by the client's
// rules but with Qt's painter alone: a flake every fourth frame, each flake's old and new place damaged, the damage
// gathered into a few boxes, each box given the picture below and the faded flakes in it, then handed to X. Its share
// of a core, next to the client's in the city with the snow, tells how much of that is the window's and how much the
// client's own.
//
//   DISPLAY=:N brindlefen-snow-floor [--seconds S]     prints its share of a core over the last S seconds (default 60)

#include <QBackingStore>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/display/Placement.h"

namespace {

// As in the client: the window, the city view below the top bar, and the frames.
constexpr QSize WINDOW(1000, 780);
constexpr QRect VIEW(0, 33, 800, 374);
constexpr double FRAME_MS = 1000.0 / 24;
constexpr int FRAMES_PER_FLAKE = 4;
constexpr double FLAKE_RADIUS = 4, FLAKE_SPEED = 2;
constexpr int MARGIN = 2;  // around what a shape paints

struct Flake {
  QPointF at;
  QPointF step;
  double scale;
  double alpha;
};

// A flake is painted on whole pixels of the view, as the client places what it paints unscaled.
QPoint Corner(const Flake& flake) { return flake.at.toPoint() + VIEW.topLeft(); }

QRect Covering(const Flake& flake) {
  const int size = static_cast<int>(std::ceil(2 * FLAKE_RADIUS * flake.scale));
  return QRect(Corner(flake), QSize(size, size)).adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class SnowWindow {
 public:
  SnowWindow() : store_(&window_), ground_(VIEW.size(), QImage::Format_RGB32) {
    window_.resize(WINDOW);
    window_.installEventFilter(&exposed_);
    window_.show();
    store_.resize(WINDOW);
    // Opaque, as the city's ground is, so that it is copied into each box rather than blended.
    QPainter painter(&ground_);
    QLinearGradient gradient(0, 0, VIEW.width(), VIEW.height());
    gradient.setColorAt(0, QColor(0x2E6B2E));
    gradient.setColorAt(1, QColor(0x3A5FA0));
    painter.fillRect(ground_.rect(), gradient);
    clock_.start();
    Schedule();
  }

 private:
  void AddFlake() {
    QRandomGenerator& random = *QRandomGenerator::global();
    const double x = random.generateDouble() * VIEW.width();
    const double scale = 0.6 + 0.5 * random.generateDouble();
    const double alpha = 0.5 + 0.3 * random.generateDouble();
    const double amplitude = 1 + random.generateDouble();
    const double phase = 10 * random.generateDouble();
    flakes_.push_back({{x, 0}, {amplitude * std::sin(phase), FLAKE_SPEED * scale}, scale, alpha});
  }

  // Frames keep to 24 a second, each due a 24th of a second after the one before.
  void Schedule() {
    const auto delay = static_cast<int>(std::lround(static_cast<double>(frames_ + 1) * FRAME_MS - clock_.elapsed()));
    QTimer::singleShot(std::max(delay, 0), Qt::PreciseTimer, [this] {
      Frame();
      Schedule();
    });
  }

  void Frame() {
    // The damage is gathered into boxes as the client gathers it.
    display::Damage damage;
    if (++frames_ % FRAMES_PER_FLAKE == 0) AddFlake();
    for (Flake& flake : flakes_) {
      const QRect before = Covering(flake);
      flake.at += flake.step;
      damage.Add((before | Covering(flake)) & VIEW);
    }
    std::erase_if(flakes_, [](const Flake& flake) { return flake.at.y() >= VIEW.height(); });
    // A whole painting asked for while the window is not shown waits until it is.
    if (!window_.isExposed()) return;
    const bool isWhole = std::exchange(exposed_.isPending, false);
    const std::vector<QRect> boxes = isWhole ? std::vector{QRect(QPoint(), WINDOW)} : damage.Boxes();
    if (boxes.empty()) return;

    QRegion region;
    for (const QRect& box : boxes) region += box;
    store_.beginPaint(region);
    QPainter painter(store_.paintDevice());
    painter.setRenderHint(QPainter::Antialiasing);
    if (isWhole) painter.fillRect(QRect(QPoint(), WINDOW), Qt::black);
    for (const QRect& box : boxes) {
      painter.setClipRect(box);
      painter.drawImage(VIEW.topLeft(), ground_);
      for (const Flake& flake : flakes_) Paint(painter, flake, box);
    }
    painter.end();
    store_.endPaint();
    store_.flush(region);
  }

  static void Paint(QPainter& painter, const Flake& flake, const QRect& box) {
    if (!Covering(flake).intersects(box)) return;
    painter.setOpacity(flake.alpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xDDFFFF));
    const double radius = FLAKE_RADIUS * flake.scale;
    painter.drawEllipse(QPointF(Corner(flake)) + QPointF(radius, radius), radius, radius);
    painter.setOpacity(1);
  }

  // Asks for the whole window to be painted when X shows it anew.
  struct Exposed : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Expose) isPending = true;
      return false;
    }
    bool isPending = true;
  };

  Exposed exposed_;
  QWindow window_;
  QBackingStore store_;
  QImage ground_;
  QElapsedTimer clock_;
  std::vector<Flake> flakes_;
  long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Paints the city's snow in a bare window and prints its share of a core.");
  parser.addHelpOption();
  const QCommandLineOption seconds("seconds", "Measure over so many seconds, after five to settle.", "S", "60");
  parser.addOption(seconds);
  parser.process(app);
  bool isNumber = false;
  const int span = parser.value(seconds).toInt(&isNumber);
  if (!isNumber || span < 1) {
    std::fprintf(stderr, "brindlefen-snow-floor: --seconds takes a whole number of seconds\n");
    return 2;
  }

  SnowWindow window;
  // The share is of the time that has really passed, whenever the timers come.
  double cpu = 0;
  QElapsedTimer wall;
  QTimer::singleShot(5000, Qt::PreciseTimer, [&cpu, &wall] {
    cpu = CpuSeconds();
    wall.start();
  });
  QTimer::singleShot(5000 + span * 1000, Qt::PreciseTimer, [&cpu, &wall] {
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    std::printf("%.2f%% of a core over %.1f s\n", 100 * (CpuSeconds() - cpu) / seconds, seconds);
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}
