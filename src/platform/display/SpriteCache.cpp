/*
 * Makes the form in which a source image is shown under a given matrix, smoothing and filters, and
 * keeps the results for reuse. Get searches by look alone; on a miss it trims the list and has
 * Make build the sprite, and either way the answer ends up at the front. The source is not
 * compared, so Clear must be called when its pixels change.
 */
#include "platform/display/SpriteCache.h"

#include <QPainter>

#include "platform/display/Effects.h"
#include "platform/display/Pixels.h"

namespace display {
namespace {

// At a fractional scale one picture comes in four sizes, each with and without an outline.
constexpr size_t MAX_FORMS = 8;
constexpr qint64 MAX_PIXELS_OF_OLDER_FORMS = 1'000'000;

QImage Scaled(const QImage& source, const SpriteCache::Look& look, QSize size) {
  const QImage scaled =
      source.scaled(size, Qt::IgnoreAspectRatio, look.isSmooth ? Qt::SmoothTransformation : Qt::FastTransformation);
  // The size carries no sign, so a negative a or d is made up for by flipping.
  return scaled.mirrored(look.matrix.a < 0, look.matrix.d < 0);
}

Sprite Make(const QImage& source, const SpriteCache::Look& look) {
  const QRect body = Covering(look.matrix.Map(Rect(0, 0, source.width(), source.height())));
  if (IsUpright(look.matrix) && look.filters.empty()) return {Scaled(source, look, body.size()), body.topLeft()};

  const QRect box = Grown(body, Reach(look.filters, look.filterScale));
  QImage image = BlankImage(box.size());
  QPainter painter(&image);
  painter.translate(-box.topLeft());
  if (IsUpright(look.matrix)) {
    painter.drawImage(body.topLeft(), Scaled(source, look, body.size()));
  } else {
    painter.setTransform(ToQt(look.matrix), true);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, look.isSmooth);
    painter.drawImage(0, 0, source);
  }
  painter.end();
  ApplyFilters(image, look.filters, look.filterScale);
  return {image, box.topLeft()};
}

}  // namespace

const Sprite& SpriteCache::Get(const QImage& source, const Look& look) {
  const auto found = std::ranges::find(entries_, look, &std::pair<Look, Sprite>::first);
  if (found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
  } else {
    DropOldest();
    entries_.emplace_front(look, Make(source, look));
  }
  return entries_.front().second;
}

void SpriteCache::DropOldest() {
  qint64 pixels = 0;
  for (const auto& [look, sprite] : entries_) pixels += Area(sprite.image.rect());
  // The form about to be added is not counted yet: at 8 entries one goes, and the new one makes 8
  // again. Three forms of 600 by 600 come to 1,080,000 pixels, so one goes and 720,000 remain. The
  // latest used stays whatever its size.
  while (entries_.size() >= MAX_FORMS || (entries_.size() > 1 && pixels > MAX_PIXELS_OF_OLDER_FORMS)) {
    pixels -= Area(entries_.back().second.image.rect());
    entries_.pop_back();
  }
}

}  // namespace display
