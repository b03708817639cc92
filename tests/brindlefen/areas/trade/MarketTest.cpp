#include "brindlefen/areas/trade/cMarketWindow.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/text/TextField.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

namespace {

class Market : public ClientTest {
 protected:
  Market() : ClientTest({.start = "city"}) {}
};

TEST_F(Market, ALotsBuyButtonStandsLevelWithItsRowsTexts) {
  client.Server().UseStandIn(true);
  client.Reply(client.Server().AskStandIn("city", "EnterBuilding", Value{{"id", 5}}));
  client.See("Короткий меч");
  double price = -1;
  for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
    if (field->Text() == "420") price = field->StageBounds().Center().y;
  }
  const auto buttons = scenario::VisibleOfType<cButtonBuy>();
  ASSERT_FALSE(buttons.empty());
  ASSERT_GE(price, 0);
  EXPECT_NEAR(buttons.front()->StageBounds().Center().y, price, 1);
}

// A page longer than the five lots that the window is made for scrolls its rows under the titles, in the room of five,
// beside a bar that the tab holds beside the columns, so that the item column keeps its width; so also the first page,
// laid out before the panel joins its tab.
TEST_F(Market, ALongPagesRowsScrollUnderItsTitlesBesideABarThatLeavesTheColumnsTheirWidths) {
  client.Server().UseStandIn(true);
  client.Reply(client.Server().AskStandIn("city", "EnterBuilding", Value{{"id", 5}}));
  Value lots = Value::List();
  for (int lot = 1; lot <= 8; ++lot) {
    lots.Push({{"lid", lot},
               {"hid", 2},
               {"hname", QString("Ждан %1").arg(lot)},
               {"hlevel", 3},
               {"time", 60},
               {"c", 1},
               {"price", 70},
               {"tid", 109},
               {"d", 40},
               {"dmax", 40}});
  }
  client.Reply(
      Value::List({{{"m", "city"}, {"a", "market"}, {"p", {{"c", 16}, {"t", 3}, {"pl", 8}, {"p", 0}, {"l", lots}}}}}));
  client.See("Ждан 5 [3]");
  client.NotSee("Ждан 6 [3]");
  // The lots' grid is the one of seven columns, and its bar the one that stands level with its rows.
  Ref<cGrid> grid;
  for (const Ref<cGrid>& each : scenario::VisibleOfType<cGrid>()) {
    if (each->GetGridCells().size() > 1 && each->GetGridCells()[1].size() == 7) grid = each;
  }
  ASSERT_TRUE(grid);
  const Rect shown = grid->StageBounds();
  Ref<cScrollbar> bar;
  for (const Ref<cScrollbar>& each : scenario::VisibleOfType<cScrollbar>()) {
    if (each->StageBounds().Center().y > shown.y && each->StageBounds().Center().y < shown.Bottom()) bar = each;
  }
  ASSERT_TRUE(bar);
  const auto windows = scenario::VisibleOfType<cMarketWindow>();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(grid->GetGridCells()[1][1].cell->Width(), 230);
  EXPECT_EQ(shown.height, 50 + 5 * 50);
  // Grid and bar stand within the tabs' body, which clips them.
  const Rect body = windows.front()->GetTabs()->StageBounds();
  EXPECT_GE(shown.x, body.x);
  EXPECT_LE(bar->StageBounds().Right(), body.Right());
  client.Wheel("Ждан 1 [3]", -10);
  client.See("Ждан 8 [3]");
  client.NotSee("Ждан 3 [3]");
  client.See("Прочность");
}

}  // namespace
