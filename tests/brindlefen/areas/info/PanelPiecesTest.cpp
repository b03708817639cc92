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
TEST_F(PanelPieces, ARowOfSignsOrStonesEndsWithTheScreensWidth) {
  cGameData& data = *Main().GetData();
  const int none = data.MakeSignsSprite(Value::List())->ChildCount();
  EXPECT_EQ(data.MakeSignsSprite(Many(3, {{"pic", 1}}))->ChildCount(), none + 3);
  EXPECT_LE(data.MakeSignsSprite(Many(100'000, {{"pic", 1}}))->ChildCount(), none + cMain::WINDOW_WIDTH);

  const auto stonesIn = [&](int count) {
    const auto cell = New<cControlBase>(Main());
    data.AddJewelriesToParent(*cell, {{"list", Many(count, {{"tid", 222}, {"level", 1}})}});
    return cell->ChildAt(cell->ChildCount() - 1).As<Container>()->ChildCount();
  };
  EXPECT_EQ(stonesIn(3), 3);
  EXPECT_LE(stonesIn(100'000), cMain::WINDOW_WIDTH);
}
