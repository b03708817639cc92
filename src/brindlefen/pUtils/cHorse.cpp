#include "brindlefen/pUtils/cHorse.h"

#include "platform/base/PerRun.h"
#include "platform/storage/Files.h"

namespace {

constexpr int FRAME_MS = 80;

// The animation comes with the program as a strip of square frames. It is read at once: the start is laid out by it.
struct Frames {
  Frames() {
    const QString path = "app:/assets/loading.png";
    const Picture strip = Picture::Decode(files::Read(files::PathOf(path).value_or("")).value_or(""), path);
    const int side = strip.Height();
    for (int x = 0; side > 0 && x + side <= strip.Width(); x += side) pictures.push_back(strip.Cut({x, 0, side, side}));
    if (pictures.empty()) pictures.emplace_back();
  }

  std::vector<Picture> pictures;
};

}  // namespace

cHorse::cHorse() : bitmap_(AddChild(New<Bitmap>(PerRun<Frames>().pictures.front(), true))) {
  IgnoreMouse();
  On(Event::ADDED_TO_STAGE, Weak([this] { timer_.Start(FRAME_MS, Weak([this] { ShowNextFrame(); })); }));
  On(Event::REMOVED_FROM_STAGE, Weak([this] { timer_.Stop(); }));
}

void cHorse::ShowNextFrame() {
  const std::vector<Picture>& frames = PerRun<Frames>().pictures;
  if (IsVisible()) bitmap_->SetPicture(frames[++frame_ % frames.size()]);
}
