#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/display/Region.h"

using display::RegionOf;

namespace {

// Qt's own union, a box at a time.
QRegion UnitedOneByOne(const std::vector<QRect>& boxes) {
  QRegion region;
  for (const QRect& box : boxes) region += box;
  return region;
}

// What Qt asks of a region made of rectangles given as they are.
void ExpectBanded(const QRegion& region) {
  const std::vector<QRect> rects(region.begin(), region.end());
  for (size_t i = 1; i < rects.size(); ++i) {
    const QRect &above = rects[i - 1], &rect = rects[i];
    if (rect.top() == above.top()) {
      EXPECT_EQ(rect.bottom(), above.bottom()) << "a band of one height";
      EXPECT_GT(rect.left(), above.right() + 1) << "spans apart, left to right";
    } else {
      EXPECT_GT(rect.top(), above.bottom()) << "bands from top to bottom";
    }
  }
}

}  // namespace

TEST(Region, IsTheUnionOfItsBoxesAsQtKeepsIt) {
  struct Case {
    const char* name;
    std::vector<QRect> boxes;
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"empty ones", {QRect(5, 5, 0, 3), QRect(1, 1, 4, -2)}},
      {"one", {QRect(-3, 7, 10, 4)}},
      {"side by side, touching", {QRect(0, 0, 10, 10), QRect(10, 0, 5, 10)}},
      {"one above the other, touching", {QRect(0, 0, 10, 10), QRect(0, 10, 10, 3)}},
      {"one within the other", {QRect(0, 0, 10, 10), QRect(2, 2, 3, 3)}},
      {"a cross", {QRect(4, 0, 2, 10), QRect(0, 4, 10, 2)}},
      {"apart, then joined", {QRect(0, 0, 4, 4), QRect(8, 0, 4, 4), QRect(3, 1, 6, 2)}},
      {"bands alike with a gap", {QRect(0, 0, 4, 4), QRect(0, 6, 4, 4)}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const QRegion region = RegionOf(each.boxes);
    EXPECT_EQ(region, UnitedOneByOne(each.boxes));
    ExpectBanded(region);
  }

  // Boxes as damage comes: many small, overlapping and touching, and a few large.
  std::mt19937 random(7);
  const auto within = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
  for (int round = 0; round < 2000; ++round) {
    std::vector<QRect> boxes(within(1, 24));
    const int reach = round % 2 == 0 ? 40 : 1000;
    for (QRect& box : boxes)
      box = QRect(within(-5, reach), within(-5, reach), within(0, reach / 3), within(0, reach / 3));
    SCOPED_TRACE(round);
    const QRegion region = RegionOf(boxes);
    ExpectBanded(region);
    const QRegion own = UnitedOneByOne(boxes);
    ASSERT_EQ(region, own);
    // Qt's later work with it, as the window's store does: what it has put, and whether the next paint meets it.
    const QRect probe(within(-5, reach), within(-5, reach), within(1, reach / 3), within(1, reach / 3));
    EXPECT_EQ(region.intersects(probe), own.intersects(probe));
    EXPECT_EQ(region.united(probe), own.united(probe));
    EXPECT_EQ(region.intersected(probe), own.intersected(probe));
  }
}
