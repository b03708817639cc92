#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "tests/support/ClientTest.h"

using PanelPieces = ClientTest;

namespace {

Value Many(int count, const Value& element) {
  Value list = Value::List();
  for (int index = 0; index < count; ++index) list.Push(element);
  return list;
}

}  // namespace

// A row that is shown whole holds no more than a screen's width of pictures, however many the server sends, and
// every one of a few.
TEST_F(PanelPieces, ARowOfSignsEndsWithTheScreensWidth) {
  cGameData& data = *Main().GetData();
  const int none = data.MakeSignsSprite(Value::List())->ChildCount();
  EXPECT_EQ(data.MakeSignsSprite(Many(3, {{"pic", 1}}))->ChildCount(), none + 3);
  EXPECT_LE(data.MakeSignsSprite(Many(100'000, {{"pic", 1}}))->ChildCount(), none + cMain::WINDOW_WIDTH);
}

namespace {

// The jewel row laid over a cell of the item cells' size, clipped or not, with so many stones and holes.
Ref<cControlBase> StonesIn(cMain& main, int stones, int holes, bool isClipped = true) {
  const auto cell = New<cControlBase>(main);
  if (isClipped) cell->ClipTo(44, 44);
  main.GetData()->AddJewelriesToParent(
      *cell, {{"list", Many(stones, {{"tid", 222}, {"level", 1}})}, {"max_cnt", stones + holes}});
  return cell->ChildAt(cell->ChildCount() - 1).As<cControlBase>();
}

// Where the row's entries stand in sight within the cell's clip, one after another, each at least that wide.
void ExpectEachInSight(const cControlBase& row, int handed, double least) {
  const cControlBase::HeldList& held = row.GetHeld();
  ASSERT_EQ(held.handed, handed);
  double end = 0;
  for (int entry = 0; entry < handed; ++entry) {
    const Rect area = held.entry(entry);
    EXPECT_GE(area.x, end) << entry;
    EXPECT_GE(area.width, least) << entry;
    end = area.Right();
  }
  EXPECT_LE(row.X() + end, 44) << "the last entry passes the cell";
}

}  // namespace

// Stones and holes that fit stand side by side from the left; more step closer, each keeping a slice that takes the
// pointer and the last whole, and the topmost icon at each slice is that entry's, its tooltip in reach.
TEST_F(PanelPieces, AJewelRowKeepsEveryStoneAndHoleInSight) {
  struct Case {
    int stones, holes;
    double least;
  };
  for (const Case& each : {Case{2, 2, 10}, Case{3, 0, 10}, Case{9, 2, 3}, Case{0, 6, 3}}) {
    SCOPED_TRACE(each.stones);
    const auto row = StonesIn(Main(), each.stones, each.holes);
    const int handed = each.stones + each.holes;
    ExpectEachInSight(*row, handed, each.least);
    ASSERT_EQ(row->ChildCount(), handed);
    for (int entry = 0; entry < handed; ++entry) {
      EXPECT_EQ(row->ChildAt(entry)->X(), row->GetHeld().entry(entry).x);
    }
  }
  // Unclipped, a few stand side by side with no gap.
  const auto free = StonesIn(Main(), 3, 1, false);
  ASSERT_EQ(free->ChildCount(), 4);
  EXPECT_EQ(free->ChildAt(3)->X(), 3 * free->ChildAt(0)->Width());
}

// Where even the narrowest slices pass the cell, the row keeps to it and the wheel over it brings each stone into
// view; a hundred thousand make only the icons in view.
TEST_F(PanelPieces, AJewelRowTooLongForItsCellMovesWithTheWheel) {
  const auto row = StonesIn(Main(), 100'000, 5);
  ASSERT_TRUE(row->Clip());
  EXPECT_LE(row->Clip()->width, 43);
  const auto strip = row->GetHeld().content.Lock().As<Container>();
  ASSERT_TRUE(strip);
  EXPECT_EQ(row->GetMoves().Lock().Get(), strip.Get());
  EXPECT_LE(strip->ChildCount(), 20);
  // Holes past the most that an item has are not counted.
  EXPECT_EQ(row->GetHeld().handed, 100'000);
  EXPECT_GE(strip->Width(), 99'999 * 3);
  const double step = row->GetMovesStep();
  ASSERT_GE(step, 3);
  for (int notch = 0; notch < 3; ++notch) {
    Event wheel(Event::WHEEL);
    wheel.wheel = -1;
    row->Dispatch(wheel);
  }
  EXPECT_EQ(strip->X(), -3 * step);
  EXPECT_LE(strip->ChildCount(), 20);
  EXPECT_LE(strip->ChildAt(0)->X(), 3 * step);
  // The last in view is whole, at the view's end.
  const auto last = strip->ChildAt(strip->ChildCount() - 1);
  EXPECT_EQ(last->X() + last->Width(), 3 * step + row->Clip()->width);
  EXPECT_GE(last->Width(), 10);
}
