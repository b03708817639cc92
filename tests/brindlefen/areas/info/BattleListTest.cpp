#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "platform/base/Numbers.h"
#include "tests/support/ClientTest.h"

using BattleList = ClientTest;

namespace {

Value Battles(int count) {
  Value list = Value::List();
  for (int id = 1; id <= count; ++id) {
    list.Push({{"id", id},
               {"sides", 2},
               {"start", 1700000000},
               {"params", Value::List({{{"id", id}, {"name", "Соперник"}, {"level", 3}, {"rid", 1}, {"side", 0}}})}});
  }
  return list;
}

// The grid's table is as high as its titles and its rows, of 30 pixels each.
int RowsIn(const cGrid& grid) { return ToInt(grid.Clip()->height / 30) - 1; }

// The rows of the page that the list's pager shows.
int RowsShown(const cBattleList& list) {
  const Ref<cPager> pager = list.GetPager();
  for (int index = 0; index < pager->ChildCount(); ++index) {
    if (const Ref<cGrid> grid = pager->ChildAt(index).As<cGrid>()) return RowsIn(*grid);
  }
  return -1;
}

}  // namespace

// A page shows the rows that the list's height holds whole below its page buttons, its filter and its headings, and
// leaves out those below. A page of its owner's own that the height cannot hold is the owner's fault and is reported.
TEST_F(BattleList, APageShowsOnlyTheRowsThatItsHeightHoldsWhole) {
  struct Case {
    double height;
    bool filter;
    int page;
    int shown;
    bool reported;
  };
  const Value battles = Battles(12);
  for (const Case& check : {Case{214, false, 1, 5, false}, Case{214, false, 3, 2, false}, Case{210, false, 1, 4, true},
                            Case{240, true, 2, 5, false}, Case{239, true, 1, 4, true}}) {
    SCOPED_TRACE(QString("height %1, page %2").arg(check.height).arg(check.page).toStdString());
    const auto list = New<cBattleList>(Main(), {.height = check.height,
                                                .totalElements = battles.Size(),
                                                .pageElementCount = 5,
                                                .gridWidth = 680,
                                                .pagerOnClickFunc = [](int) {},
                                                .additionalOptions = check.filter});
    const qsizetype errors = client.Errors().size();
    list->ShowPage(battles, check.page);
    EXPECT_EQ(RowsShown(*list), check.shown);
    EXPECT_EQ(client.Errors().size() > errors, check.reported);
  }
}

// The server's page may hold more rows than its page size says: the list shows those that its height holds whole.
// An owner that takes the grid out to show it alone in a scrolled view of its own gets every row.
TEST_F(BattleList, ARowThatTheHeightCannotHoldIsLeftOutButNotFromAGridTakenOut) {
  const auto paged = New<cBattleList>(Main(), {.height = 630, .totalElements = 1000, .gridWidth = 620});
  paged->UpdateGamesList({{"b", {{"l", Battles(1000)}}}});
  EXPECT_EQ(RowsShown(*paged), 18);

  const auto whole = New<cBattleList>(
      Main(),
      {.height = 40, .totalElements = 50, .pageElementCount = 50, .gridWidth = 620, .additionalOptions = false});
  whole->UpdateGamesList({{"b", {{"l", Battles(50)}}}});
  const Ref<cGrid> grid = whole->GetGrid();
  EXPECT_EQ(grid->Parent(), nullptr);
  EXPECT_EQ(RowsIn(*grid), 50);
  EXPECT_EQ(client.Errors().size(), 0);
}

// A grid taken out of a list of a hundred thousand battles and scrolled by its owner still makes only the rows in
// sight.
TEST_F(BattleList, AGridTakenOutOfALongListMakesOnlyTheRowsInSight) {
  const auto holder = Main().GetDialogSprite()->AddChild(New<cControlBase>(Main(), {.width = 800, .height = 600}));
  const auto list = holder->Add<cBattleList>({.height = 40,
                                              .totalElements = 100000,
                                              .pageElementCount = 100000,
                                              .gridWidth = 620,
                                              .additionalOptions = false});
  list->UpdateGamesList({{"b", {{"l", Battles(100000)}}}});
  const Ref<cGrid> grid = list->GetGrid();
  holder->AddChild(grid);
  ui::Scroll(*holder, grid, 450);
  client.Wait(100);
  const auto& rows = grid->GetGridCells();
  EXPECT_EQ(std::ssize(rows), 100001);
  EXPECT_LT(std::ranges::count_if(rows, [](const auto& cells) { return !cells.empty(); }), 60);
}
