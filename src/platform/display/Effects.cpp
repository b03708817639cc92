/*
 * Applies glows, shadows, blurs and colour changes to an image in place, one filter after another,
 * each working on the result of the one before. A glow or shadow takes the image's alpha as a
 * silhouette, blurs it, turns its 256 levels into a table of colours and composes those with the
 * pixels. Blurred silhouettes are kept in a cache shared by later calls. The code treats pixels as
 * premultiplied 32-bit values in rows without gaps. Reach follows the same filter settings and
 * scale limits as ApplyFilters, so that the two agree on how far a filter spreads.
 */
#include "platform/display/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>

#include "platform/base/Geometry.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"

namespace display {
namespace {

constexpr double MAX_BLUR = 255;
constexpr double MAX_DISTANCE = 255;
constexpr int MAX_PASSES = 3;
constexpr double MAX_SCALE = 8;

using Byte = std::uint8_t;

// An average over a box of pixels. Its width need not be whole: the two outermost pixels count in part.
struct Kernel {
  static constexpr int FULL = 64;

  Kernel(double blur, double scale) {
    // A width of 1 averages a pixel with nothing else, so smaller or NaN blurs end there. Blur 6
    // at scale 1 gives half 2.5, hence radius 2 and rim 32: five full pixels and two halves, total
    // 384.
    const double half = (Clamp(std::isnan(blur) ? 0 : blur * scale, 1, MAX_BLUR) - 1) / 2;
    radius = static_cast<int>(half);
    rim = RoundToInt((half - radius) * FULL);
    const int total = (2 * radius + 1) * FULL + 2 * rim;
    inverse = 1.0f / static_cast<float>(total);
  }

  int Reach() const { return radius + (rim > 0 ? 1 : 0); }
  // The inverse follows from the other two fields and need not be compared.
  bool operator==(const Kernel& other) const { return radius == other.radius && rim == other.rim; }
  // Takes the sum of the full pixels and that of the two rim pixels. At the greatest width, 255,
  // the weighted sum is at most 255 * 255 * 64 = 4161600, which a float still holds exactly.
  Byte Average(int sum, int rims) const {
    return static_cast<Byte>(static_cast<int>(static_cast<float>(sum * FULL + rims * rim) * inverse + 0.5f));
  }

  int radius;  // of the pixels that count in full
  int rim;     // the weight of the next one, out of FULL
  float inverse;
};

struct Blur {
  template <class Settings>
  Blur(const Settings& filter, double scale)
      : across(filter.blurX, scale), down(filter.blurY, scale), passes(Clamp(filter.quality, 1, MAX_PASSES)) {}

  // Each pass spreads the result of the last, so the reach grows with their number: blur 6 reaches
  // 3 pixels, and 9 in three passes.
  QSize Reach() const { return QSize(across.Reach(), down.Reach()) * passes; }
  bool operator==(const Blur&) const = default;

  Kernel across;
  Kernel down;
  int passes;
};

// A glow or a shadow: the blurred silhouette, in one colour.
struct Halo {
  Blur blur;
  QPoint offset;
  Color color;
  double alpha;
  double strength;
  bool inner;
  bool knockout;
};

Halo HaloOf(const GlowFilter& glow, double scale) {
  return {{glow, scale}, {}, glow.color, glow.alpha, glow.strength, glow.inner, glow.knockout};
}

Halo HaloOf(const ShadowFilter& shadow, double scale) {
  // The distance is limited in filter units, before scaling. The offset is then rounded to whole
  // pixels, because the silhouette is shifted without interpolation.
  const double distance = Clamp(shadow.distance, -MAX_DISTANCE, MAX_DISTANCE) * scale;
  const Point offset = Matrix::Rotation(shadow.angle).Map(Point(distance, 0));
  const QPoint pixels(RoundToInt(offset.x), RoundToInt(offset.y));
  return {{shadow, scale}, pixels, shadow.color, shadow.alpha, shadow.strength, shadow.inner, false};
}

// Rows of bytes without gaps, one or four to a pixel.
struct Plane {
  Byte* Row(int y) const { return bytes + static_cast<size_t>(y) * length; }

  Byte* bytes;
  int length;
  int height;
  int channels;
};

// Uses running sums, so the cost per byte does not grow with the blur. The zeroed margins stand
// for transparent pixels beyond the row and spare the loops any edge checks.
void BlurAcross(const Plane& plane, const Kernel& kernel) {
  const int step = plane.channels;
  const int margin = (kernel.radius + 1) * step;
  std::vector<Byte> padded(plane.length + 2 * margin);
  std::vector<int> sums(padded.size() + step);  // of the same channel's bytes before each place
  const Byte* const source = padded.data();
  int* const before = sums.data();
  const int length = plane.length;
  for (int y = 0; y < plane.height; ++y) {
    Byte* const row = plane.Row(y);
    std::memcpy(padded.data() + margin, row, length);
    for (int channel = 0; channel < step; ++channel) {
      for (int i = channel, sum = 0; i < length + 2 * margin; i += step) before[i + step] = sum += source[i];
    }
    for (int i = 0; i < length; ++i) {
      // Place i in the row is i + margin in the padded copy. With one channel and radius 2 the
      // margin is 3, so for i = 0 the full pixels are 1 to 5, before[6] - before[1], and the rims
      // are 0 and 6.
      row[i] = kernel.Average(before[i + 2 * margin] - before[i + step], source[i] + source[i + 2 * margin]);
    }
  }
}

// Slides a window of rows down the plane and keeps one sum per column. It reads from a copy, since
// the rows above have already been overwritten when they leave the window.
void BlurDown(const Plane& plane, const Kernel& kernel) {
  const int length = plane.length;
  const std::vector<Byte> copy(plane.Row(0), plane.Row(plane.height));
  const std::vector<Byte> blank(length);
  const auto rowAt = [&](int y) {
    return y >= 0 && y < plane.height ? copy.data() + static_cast<size_t>(y) * length : blank.data();
  };
  std::vector<int> columnSums(length);
  int* const sums = columnSums.data();
  // The window of row 0; the rows above it are blank and add nothing.
  for (int y = 0; y <= kernel.radius; ++y) {
    const Byte* const row = rowAt(y);
    for (int i = 0; i < length; ++i) sums[i] += row[i];
  }
  for (int y = 0; y < plane.height; ++y) {
    const Byte* const above = rowAt(y - kernel.radius - 1);
    const Byte* const leaving = rowAt(y - kernel.radius);
    const Byte* const below = rowAt(y + kernel.radius + 1);
    Byte* const row = plane.Row(y);
    for (int i = 0; i < length; ++i) row[i] = kernel.Average(sums[i], above[i] + below[i]);
    // Moves the window on only after the row is averaged. With radius 1, the sums for row 0 hold
    // rows 0 and 1; adding row 2 and taking off the blank row -1 makes them right for row 1.
    for (int i = 0; i < length; ++i) sums[i] += below[i] - leaving[i];
  }
}

void BlurPlane(const Plane& plane, const Blur& blur) {
  for (int pass = 0; pass < blur.passes; ++pass) {
    // A kernel without reach would give back the same bytes, so that direction is skipped.
    if (blur.across.Reach() > 0) BlurAcross(plane, Kernel(blur.across));
    if (blur.down.Reach() > 0) BlurDown(plane, Kernel(blur.down));
  }
}

QRgb* PixelsOf(QImage& image) { return reinterpret_cast<QRgb*>(image.bits()); }

size_t PixelCount(const QImage& image) { return static_cast<size_t>(image.width()) * image.height(); }

// All four channels times amount / 255.
QRgb Times(QRgb pixel, unsigned amount) {
  // Multiplies two channels at once, each in 16 bits of its own, and rounds to the nearest. 200
  // times 128 plus 128 is 25728; adding its upper byte, 100, and shifting gives 100. An amount
  // above 255 could carry into the neighbouring channel.
  const auto pair = [amount](unsigned channels) {
    const unsigned product = (channels & 0xFF00FF) * amount + 0x800080;
    return ((product + ((product >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  };
  return pair(pixel) | pair(pixel >> 8) << 8;
}

std::vector<Byte> Silhouette(QImage& image, QPoint offset) {
  std::vector<Byte> alphas(PixelCount(image));
  // Only where the image and its shifted self overlap is there alpha to copy; the rest stays 0.
  // With offset (3, 3), pixel (5, 5) takes the alpha of (2, 2).
  const QRect area = image.rect() & image.rect().translated(offset);
  const int width = area.width();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* const from = PixelsOf(image) + (y - offset.y()) * image.width() + area.left() - offset.x();
    Byte* const to = alphas.data() + y * image.width() + area.left();
    for (int x = 0; x < width; ++x) to[x] = qAlpha(from[x]);
  }
  return alphas;
}

// The silhouettes lately blurred, with what they were blurred to. A window opens again and again with the same outline
// and shadow, as do the cells and labels with one glow, and blurring is most of what a glow or a shadow costs.
class BlurredSilhouettes {
 public:
  // What the silhouette, one image's alpha shifted as the halo lies, blurs to. Good until the next call; a silhouette
  // too large to keep is blurred where it is.
  const std::vector<Byte>& Blurred(std::vector<Byte>& silhouette, int width, const Blur& blur) {
    // The width is compared too, since the same bytes in rows of another length are another
    // picture.
    const auto isSame = [&](const Entry& entry) {
      return entry.width == width && entry.blur == blur && entry.silhouette == silhouette;
    };
    // The width must not be 0; ApplyFilters turns null images away before they get here.
    const int height = static_cast<int>(silhouette.size() / width);
    if (const auto found = std::ranges::find_if(entries_, isSame); found != entries_.end()) {
      // Moves the entry to the front without copying it, so that the least recently used one stays
      // last.
      entries_.splice(entries_.begin(), entries_, found);
      return entries_.front().blurred;
    }
    // An entry holds the silhouette twice, as it was and blurred. One of 1024 by 1024 pixels takes
    // 2 MB, just the quarter of the budget that is still kept.
    const size_t bytes = 2 * silhouette.size();
    if (bytes > MAX_BYTES / 4) {
      BlurPlane({silhouette.data(), width, height, 1}, blur);
      return silhouette;
    }
    MakeRoomFor(bytes);
    // Braces evaluate from left to right, so the key is copied before the vector is moved away.
    // The caller's silhouette must not be read afterwards.
    entries_.push_front({width, blur, silhouette, std::move(silhouette)});
    bytes_ += bytes;
    BlurPlane({entries_.front().blurred.data(), width, height, 1}, blur);
    return entries_.front().blurred;
  }

 private:
  // A few windows of the screen's size, or hundreds of cells and labels.
  static constexpr size_t MAX_BYTES = 8 << 20;
  static constexpr size_t MAX_ENTRIES = 256;

  struct Entry {
    int width;
    Blur blur;
    std::vector<Byte> silhouette;
    std::vector<Byte> blurred;
  };

  void MakeRoomFor(size_t bytes) {
    while (!entries_.empty() && (entries_.size() >= MAX_ENTRIES || bytes_ + bytes > MAX_BYTES)) {
      // Must mirror what Blurred added, and come before the entry is gone, or bytes_ would drift
      // from what is held.
      bytes_ -= 2 * entries_.back().silhouette.size();
      entries_.pop_back();
    }
  }

  std::list<Entry> entries_;  // the latest used first
  size_t bytes_ = 0;
};

// Lays the halo's colours, one for each level of the blurred silhouette, over or under the pixels. The choice of the
// halo's kind is made once for all pixels, and an outer halo that keeps its object leaves an opaque pixel alone.
template <bool isInner, bool isKnockout>
void Compose(QRgb* pixels, const Byte* levels, size_t count, const std::array<QRgb, 256>& colors) {
  for (size_t i = 0; i < count; ++i) {
    const QRgb pixel = pixels[i];
    const QRgb kept = isKnockout ? 0 : pixel;
    if constexpr (isInner) {
      const QRgb color = colors[levels[i]];
      // The pixel's alpha confines an inner halo to the object. As both operands are
      // premultiplied, the sum of a channel cannot pass 255.
      pixels[i] = Times(color, qAlpha(pixel)) + Times(kept, 255 - qAlpha(color));
    } else if (qAlpha(pixel) != 255) {
      // An outer halo shows through only as far as the pixel is transparent: at alpha 155 it is
      // weighted by 100 / 255.
      pixels[i] = kept + Times(colors[levels[i]], 255 - qAlpha(pixel));
    } else if constexpr (isKnockout) {
      pixels[i] = 0;
    }
  }
}

void Apply(QImage& image, const Halo& halo) {
  // Has to be taken before composing, which overwrites the alphas. It must also outlive the
  // composing, since the result may refer to it.
  std::vector<Byte> silhouette = Silhouette(image, halo.offset);
  const std::vector<Byte>& blurred = PerRun<BlurredSilhouettes>().Blurred(silhouette, image.width(), halo.blur);

  std::array<QRgb, 256> colors;
  for (int level = 0; level < 256; ++level) {
    // An inner halo is strongest where the blurred silhouette is weakest, hence the inverted
    // level. Strength is capped before alpha applies: level 200 with strength 2 gives 255, and
    // alpha 0.6 makes that 153.
    const double cover = std::min((halo.inner ? 255 - level : level) * halo.strength, 255.0);
    colors[level] = Times(halo.color | 0xFF000000, Clamp(RoundToInt(cover * halo.alpha), 0, 255));
  }

  const auto compose = halo.inner ? (halo.knockout ? Compose<true, true> : Compose<true, false>)
                                  : (halo.knockout ? Compose<false, true> : Compose<false, false>);
  compose(PixelsOf(image), blurred.data(), PixelCount(image), colors);
}

// Changes each pixel's plain colour; runs of one colour are worked out once.
template <class Change>
void MapPixels(QImage& image, QRgb forTransparent, Change change) {
  // The starting pair already fits an image that begins with transparent pixels.
  QRgb before = 0;
  QRgb after = forTransparent;
  QRgb* const pixels = PixelsOf(image);
  for (size_t i = 0, count = PixelCount(image); i < count; ++i) {
    if (pixels[i] != before) {
      before = pixels[i];
      after = qAlpha(before) == 0 ? forTransparent : qPremultiply(change(qUnpremultiply(before)));
    }
    pixels[i] = after;
  }
}

int ToChannel(double level) { return static_cast<int>(Clamp(level, 0, 255) + 0.5); }

void Apply(QImage& image, const ColorMatrixFilter& filter) {
  const auto change = [&filter](QRgb color) {
    const auto channel = [&](int row) {
      const double* const weights = filter.matrix.data() + 5 * row;
      return ToChannel(weights[0] * qRed(color) + weights[1] * qGreen(color) + weights[2] * qBlue(color) +
                       weights[3] * qAlpha(color) + weights[4]);
    };
    return qRgba(channel(0), channel(1), channel(2), channel(3));
  };
  // For a transparent pixel only the offsets count, so a matrix with an alpha offset can make
  // empty areas visible.
  MapPixels(image, qPremultiply(change(0)), change);
}

// Overloads for a particular filter win over the template, which leaves glows and shadows to it.
// Reacher divides the filters in the same way.
struct Applier {
  template <class HaloFilter>
  void operator()(const HaloFilter& filter) const {
    Apply(image, HaloOf(filter, scale));
  }
  void operator()(const BlurFilter& filter) const {
    BlurPlane({image.bits(), image.width() * 4, image.height(), 4}, {filter, scale});
  }
  void operator()(const ColorMatrixFilter& filter) const { Apply(image, filter); }

  QImage& image;
  double scale;
};

struct Reacher {
  template <class HaloFilter>
  QSize operator()(const HaloFilter& filter) const {
    const Halo halo = HaloOf(filter, scale);
    // The offset counts by its size, so the reach is the same on both sides even though a shadow
    // falls to one.
    return halo.blur.Reach() + QSize(std::abs(halo.offset.x()), std::abs(halo.offset.y()));
  }
  QSize operator()(const BlurFilter& filter) const { return Blur(filter, scale).Reach(); }
  QSize operator()(const ColorMatrixFilter&) const { return {0, 0}; }

  double scale;
};

}  // namespace

QSize Reach(const Filters& filters, double scale) {
  QSize reach(0, 0);
  // Reaches add up because the next filter spreads what the last one has spread: blur 4 and then a
  // glow of blur 6, at one pass and scale 1, reach 2 + 3 = 5 pixels.
  for (const Filter& filter : filters) reach += std::visit(Reacher{Clamp(scale, 0, MAX_SCALE)}, filter);
  return reach;
}

bool KeepsOpaquePixels(const Filters& filters) {
  const auto keeps = [](const Filter& filter) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) return !glow->inner && !glow->knockout;
    if (const auto* shadow = std::get_if<ShadowFilter>(&filter)) return !shadow->inner;
    // Blurs and colour matrices count as changing pixels whatever their settings; an empty list
    // keeps them.
    return false;
  };
  return std::ranges::all_of(filters, keeps);
}

void ApplyFilters(QImage& image, const Filters& filters, double scale) {
  if (image.isNull()) return;
  for (const Filter& filter : filters) std::visit(Applier{image, Clamp(scale, 0, MAX_SCALE)}, filter);
}

void Recolor(QImage& image, const ColorTransform& colors) {
  MapPixels(image, 0, [&colors](QRgb color) {
    return qRgba(ToChannel(qRed(color) * colors.red + colors.redOffset),
                 ToChannel(qGreen(color) * colors.green + colors.greenOffset),
                 ToChannel(qBlue(color) * colors.blue + colors.blueOffset),
                 ToChannel(qAlpha(color) * colors.alpha + colors.alphaOffset));
  });
}

}  // namespace display
