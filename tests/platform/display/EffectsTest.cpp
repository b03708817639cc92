/*
 * Checks the halos that shadow and glow filters draw around a body, above all that a halo kept
 * from earlier gives the same pixels as one made anew. EndRun drops what is kept, so
 * FilteredAfresh calls it before and after its work and gives the reference image. The tests then
 * filter in one run, where keeping is possible, and compare whole images. The last test samples
 * single pixels to tell body, halo and cleared ground apart.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <tuple>

#include "platform/base/PerRun.h"
#include "platform/display/Effects.h"
#include "platform/display/Pixels.h"

namespace {

// A window's body in a margin for its halo, with a corner cut off when `isCut`.
QImage Body(QSize size, QSize margin, bool isCut = false) {
  // The margin is added on both sides of each direction, so a body of 60 by 40 with margins of 24
  // makes an image of 108 by 88.
  QImage image = display::BlankImage(size + 2 * margin);
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(margin.width(), margin.height()), size), QColor(0x40, 0x60, 0x80));
  if (isCut) {
    // In the default mode, painting with a transparent colour would leave the pixels as they were;
    // Clear empties them.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(margin.width(), margin.height(), 6, 4, Qt::transparent);
  }
  return image;
}

// The image comes by value, so the filters change this copy and the caller can use its body again.
QImage Filtered(QImage image, const Filters& filters) {
  display::ApplyFilters(image, filters, 1);
  return image;
}

// As the only halo made in a run, which can have kept nothing and keeps nothing of it.
QImage FilteredAfresh(const QImage& image, const Filters& filters) {
  EndRun();
  QImage filtered = Filtered(image, filters);
  EndRun();
  return filtered;
}

const Filters HALOS[] = {{ShadowFilter{.distance = 10, .alpha = 0.5}},
                         {GlowFilter{.color = 0xFFFF00, .alpha = 0.5, .blurX = 20, .blurY = 20}},
                         {GlowFilter{.color = 0x000000, .strength = 6}, ShadowFilter{.angle = 200, .quality = 3}},
                         {GlowFilter{.inner = true, .knockout = true}}};

TEST(Effects, AHaloMadeAgainEqualsOneMadeAfresh) {
  for (const Filters& filters : HALOS) {
    for (const bool isCut : {false, true}) {
      const QImage body = Body({60, 40}, {24, 24}, isCut);
      const QImage fresh = FilteredAfresh(body, filters);
      // The run has just ended, so this call makes the halo, and the next can find it kept. The
      // copy there has a pixel block of its own, so being the same image cannot be what identifies
      // an outline.
      EXPECT_TRUE(Filtered(body, filters) == fresh) << "a body of the same outline again";
      EXPECT_TRUE(Filtered(body.copy(), filters) == fresh) << "a body of the same outline in other pixels";
    }
  }
}

TEST(Effects, AHaloFollowsTheOutlineItsSizeAndItsSettings) {
  const Filters shadow = {ShadowFilter{.distance = 10, .alpha = 0.5}};
  const Filters innerGlow = {GlowFilter{.inner = true}};
  const QImage body = Body({60, 40}, {24, 24});
  // Each a halo made first, and then one that must not be taken for it.
  const std::tuple<QImage, Filters, QImage, Filters> cases[] = {
      {body, shadow, Body({61, 40}, {24, 24}), shadow},
      {body, shadow, Body({60, 41}, {24, 24}), shadow},
      {body, shadow, Body({60, 40}, {24, 24}, true), shadow},
      // The same bytes of alpha in rows of another length.
      {Body({60, 40}, {0, 0}), innerGlow, Body({40, 60}, {0, 0}), innerGlow},
      {body, shadow, body, {ShadowFilter{.distance = 10, .alpha = 0.5, .blurX = 8}}},
      {body, shadow, body, {ShadowFilter{.distance = 10, .alpha = 0.5, .quality = 2}}},
      {body, shadow, body, {ShadowFilter{.distance = 6, .alpha = 0.5}}},
      {body, shadow, body, {ShadowFilter{.distance = 10, .color = 0xFF0000, .alpha = 0.5}}},
  };
  for (const auto& [first, firstFilters, second, secondFilters] : cases) {
    // The reference has to come first: it ends the run, and would otherwise drop the halo that the
    // second image might be mistaken for.
    const QImage fresh = FilteredAfresh(second, secondFilters);
    // The result is thrown away; the call is there to have this halo made earlier in the same run.
    Filtered(first, firstFilters);
    EXPECT_TRUE(Filtered(second, secondFilters) == fresh) << second.width() << " x " << second.height();
  }
}

TEST(Effects, ManyHalosAndOneTooLargeToKeepComeOutAsAfresh) {
  const Filters shadow = {ShadowFilter{.distance = 10, .alpha = 0.5}};
  const QImage first = Body({60, 40}, {24, 24});
  const QImage fresh = FilteredAfresh(first, shadow);
  const QImage large = Body({2000, 1200}, {24, 24});
  const QImage largeFresh = FilteredAfresh(large, shadow);
  // Made before the three hundred others, so that by the last line it may have been kept or
  // dropped; both must give the same pixels.
  Filtered(first, shadow);
  // Every width is another outline and so another halo.
  for (int width = 1; width <= 300; ++width) Filtered(Body({width, 10}, {8, 8}), shadow);
  EXPECT_TRUE(Filtered(large, shadow) == largeFresh);
  // Asked for twice, because a halo too large to keep has to be made again correctly.
  EXPECT_TRUE(Filtered(large, shadow) == largeFresh);
  EXPECT_TRUE(Filtered(first, shadow) == fresh);
}

TEST(Effects, EachKindOfGlowKeepsOrClearsTheBodyAndLiesWithinOrWithout) {
  enum Look { BODY, CLEAR, HALO };
  // Pixels of the body deep inside and on its edge, and of the margin next to it and far from it.
  const QPoint deep(9, 9), edge(6, 9), near(5, 9), far(0, 0);
  // Each row gives inner, knockout and the looks expected at deep, edge, near and far. An inner
  // glow lies on the body's edge and leaves the margin clear; an outer one lies next to the body.
  // Knockout clears the body's own colour and leaves the halo.
  const std::tuple<bool, bool, std::array<Look, 4>> cases[] = {
      {false, false, {BODY, BODY, HALO, CLEAR}},
      {false, true, {CLEAR, CLEAR, HALO, CLEAR}},
      {true, false, {BODY, HALO, CLEAR, CLEAR}},
      {true, true, {CLEAR, HALO, CLEAR, CLEAR}},
  };
  // The body covers 6 to 13 in both directions, so x = 6 is its first column and x = 5 the last of
  // the margin.
  const QImage body = Body({8, 8}, {6, 6});
  const QRgb bodyColor = body.pixel(deep);
  for (const auto& [isInner, isKnockout, looks] : cases) {
    const QImage glowing = Filtered(
        body, {GlowFilter{.color = 0x00FF00, .blurX = 4, .blurY = 4, .inner = isInner, .knockout = isKnockout}});
    const QPoint probes[] = {deep, edge, near, far};
    for (size_t i = 0; i < 4; ++i) {
      const QRgb pixel = glowing.pixel(probes[i]);
      // Colours are compared exactly, so any mixture of glow and body counts as halo.
      const Look look = pixel == bodyColor ? BODY : pixel == 0 ? CLEAR : HALO;
      EXPECT_EQ(look, looks[i]) << "inner " << isInner << ", knockout " << isKnockout << ", probe " << i;
    }
  }
}

}  // namespace
