#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <utility>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cListMenu.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/display/Node.h"
#include "platform/display/Stage.h"
#include "tests/brindlefen/pControls/KitTest.h"
#include "tools/scenario/Screen.h"
#include "tools/scenario/TextSearch.h"

namespace {

ListItems Rows(int count) {
  ListItems rows;
  for (int index = 0; index < count; ++index)
    rows.push_back({Markup::Escaped(QString("row %1.").arg(index)), {{"id", index + 100}}});
  return rows;
}

// The same rows as records, as the server's elements come.
Value RowRecords(int count) {
  Value rows = Value::List();
  for (int index = 0; index < count; ++index)
    rows.Push({{"id", index + 100}, {"value", QString("row %1.").arg(index)}});
  return rows;
}

class Lists : public KitTest {
 protected:
  Ref<cCommonItem> Cell(const Value& record) {
    return New<cCommonItem>(Main(), {.p = record, .box = {.width = 40, .height = 40}, .position = 3});
  }
  auto NoteId(const QString& what) {
    return client.Weak([this, what](const Value& record) { Note(what + record["id"].Text())(); });
  }
};

class MobileLists : public KitTest {
 protected:
  MobileLists() : KitTest("AND") {}

  static long FieldsShowing(const QString& text) {
    return std::ranges::count_if(scenario::VisibleOfType<TextField>(),
                                 [&](const auto& field) { return scenario::TextShownBy(*field) == text; });
  }
};

}  // namespace

TEST_F(Lists, AScrollBarStopsAtBothEnds) {
  const auto content = panel->Add<cControlBase>({});
  content->Add<cControlBase>({.width = 100, .height = 500});
  ui::Scroll(*panel, content, 148);
  const auto top = [&] { return content->Clip()->y; };
  // Even a scroll that stays where it is puts the view's left edge at 0.
  content->SetClip(Rect(7, 0, 100, 148));
  client.Click(Target::Picture("up/16"));
  EXPECT_EQ(content->Clip()->x, 0);
  client.Click(Target::Picture("down/16"));
  EXPECT_EQ(top(), 5);
  client.Click(Point(108, 120));
  EXPECT_EQ(top(), 153);
  client.Wheel(Point(50, 50), -9);
  EXPECT_EQ(top(), 352);
  client.Drag(Target::Picture("scroll/slider"), Point(300, 74));
  EXPECT_EQ(top(), 176);

  Stage& stage = Stage::Get();
  stage.InputTouch(Stage::TouchPhase::Begin, 1, {50, 100});
  for (const int y : {97, 94, 92}) stage.InputTouch(Stage::TouchPhase::Move, 1, {50, y});
  EXPECT_EQ(top(), 182);
}

TEST_F(Lists, AScrollAreaChoosesAndUnchooses) {
  const auto area = panel->Add<cScrollArea>({.items = Rows(10), .def = 1});
  area->On(cScrollArea::CHOICE_VALUE, Note("choice"));
  area->On(cScrollArea::REMOVE_VALUE, Note("remove"));
  client.Click("row 1.");
  EXPECT_EQ(area->GetId(), -1);
  client.Wheel("row 1.", -5);
  client.Click("row 9.");
  area->RemoveCurrentItem();
  EXPECT_EQ(area->GetId(), 109);
  client.Click("row 9.");
  EXPECT_EQ(Notes(), "remove choice choice");
}

TEST_F(Lists, ALongScrollAreaMakesItsRowsAsTheyComeIntoSightAndKeepsItsChoice) {
  const auto area = panel->Add<cScrollArea>({.items = Rows(100000), .def = 3});
  // The texts that stand in the area, shown or scrolled away.
  const auto rowsMade = [&area] {
    int count = 0;
    const auto walk = [&count](const auto& self, const DisplayObject& object) -> void {
      if (dynamic_cast<const TextField*>(&object)) ++count;
      if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (int index = 0; index < container->ChildCount(); ++index) self(self, *container->ChildAt(index));
      }
    };
    walk(walk, *area);
    return count;
  };
  client.See("row 5.");
  client.NotSee("row 7.");
  EXPECT_LT(rowsMade(), 20);
  // The bar reaches the last row, which is made when it comes into sight.
  client.Drag(Target::Picture("scroll/slider"), Point(300, 400));
  client.See("row 99999.");
  client.Click("row 99999.");
  EXPECT_EQ(area->GetId(), 100099);
  EXPECT_LT(rowsMade(), 60);
  client.Drag(Target::Picture("scroll/slider"), Point(300, 0));
  client.See("row 3.");
  client.Click("row 3.");
  EXPECT_EQ(area->GetId(), 103);
}

TEST_F(Lists, ADropDownOpensAtItsCurrentRowAndWhereThereIsRoom) {
  const auto list = panel->Add<cList>({.box = {.y = 570}, .items = Rows(13), .id = 12});
  list->On(cList::CHANGE_VALUE, Note("changed"));
  client.Click("row 12.");
  client.NotSee("row 8.");
  EXPECT_LT(client.Locate("row 9.").y, 570);
  client.Click("row 9.");
  client.NotSee("row 10.");
  EXPECT_EQ(list->GetId(), "109");

  list->SetValue(9);
  list->SetValue(99);
  list->SetValue(2, "silent", false);
  client.See("silent");
  EXPECT_EQ(Notes(), "changed");
}

TEST_F(Lists, ADropDownWidensItsOpenRowsToShowALongOptionWholeAndKeepsThemWithinTheScreen) {
  const QString wide = "an option far longer than the box";
  const ListItems items = {{"short", {{"id", 1}}}, {Markup::Escaped(wide), {{"id", 2}}}};
  // The box ends 10 pixels before the screen's right edge.
  const double right = panel->GlobalToLocal({Stage::Get().ViewWidth(), 0}).x;
  const auto list = panel->Add<cList>({.box = {.x = right - 70, .y = 100, .width = 60}, .items = items});
  client.Click(Target::Picture("updown/16"));
  const std::vector<Ref<TextField>> fields = scenario::VisibleOfType<TextField>();
  const auto shown =
      std::ranges::find_if(fields, [&](const auto& field) { return scenario::TextShownBy(*field) == wide; });
  ASSERT_NE(shown, fields.end());
  const TextField& field = **shown;
  EXPECT_LE(field.TextWidth() + 2 * TextField::GUTTER, field.Width()) << "the row holds its text";
  EXPECT_EQ(*field.DefaultFormat().size, 12) << "at its own size";
  const Rect seen = field.VisibleStageBounds();
  EXPECT_GE(seen.width, field.Width()) << "and nothing of it is clipped";
  EXPECT_LE(seen.Right(), Stage::Get().ViewWidth());
  client.Click(wide);
  EXPECT_EQ(list->GetId(), "2");
}

TEST_F(Lists, ADropDownKeepsItsWidenedRowsAndTheirScrollBarWithinTheScreenHoweverLongAnOptionIs) {
  const Stage& stage = Stage::Get();
  const double right = panel->GlobalToLocal({stage.ViewWidth(), 0}).x;
  const QString endless = QString("an option that the server made far too long ").repeated(200);
  // Wholly within the screen, and not merely in sight in part.
  const auto within = [&](const DisplayObject& object) {
    const Rect seen = object.StageBounds();
    return seen.x >= 0 && seen.Right() <= stage.ViewWidth();
  };
  for (const QString& wide : {QString("an option far longer than the box"), endless}) {
    SCOPED_TRACE(wide.left(40).toStdString());
    ListItems items = Rows(12);
    items.push_back({Markup::Escaped(wide), {{"id", 1}}});
    // The box ends 10 pixels before the screen's right edge, and its rows open with a scroll bar.
    const auto list = panel->Add<cList>({.box = {.x = right - 70, .y = 100, .width = 60}, .items = items});
    list->SetValue(12);
    client.Click(Target::Picture("updown/16"));
    const auto bars = scenario::VisibleOfType<cScrollbar>();
    EXPECT_EQ(bars.size(), 1u) << "the scroll bar is in sight";
    for (const Ref<cScrollbar>& bar : bars) EXPECT_TRUE(within(*bar)) << "the scroll bar";
    int rows = 0;
    for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
      const QString shown = scenario::TextShownBy(*field);
      if (!shown.startsWith("row ") && !shown.startsWith("an option")) continue;
      ++rows;
      EXPECT_TRUE(within(*field)) << shown.left(40).toStdString();
      // What the screen cannot hold ends in an ellipsis within it.
      if (shown.startsWith("an option")) EXPECT_TRUE(shown == wide || shown.endsWith(QChar(0x2026)));
    }
    EXPECT_GE(rows, 4);
    client.See("row 11.");
    client.Click("row 11.");
    EXPECT_EQ(list->GetId(), "111");
    list->Destroy();
  }
}

TEST_F(Lists, ADropDownOpensOverAllOfItsWindowAndFollowsItsBox) {
  // The list stands in a row of its own that is as high as its box, and a later panel lies where its rows open.
  const auto row = panel->Add<cControlBase>({.y = 100});
  const auto list = row->Add<cList>({.items = Rows(6), .numItems = 6});
  row->ClipToContent();
  list->On(cList::CHANGE_VALUE, Note("changed"));
  const auto later = panel->Add<cControlBase>(
      {.y = 125, .width = 300, .height = 200, .backgroundColor = 0x202020, .backgroundAlpha = 1});
  later->On(Event::CLICK, Note("covered"));

  client.Click(Target::Picture("updown/16"));
  const Point before = client.Locate("row 4.");
  panel->MoveTo(40, 30);
  client.Wait(100);
  EXPECT_EQ(client.Locate("row 4.") - before, Point(40, 30));
  // A window raised over the others, as a drag raises it, keeps its open rows above it.
  panel->Raise();
  client.Wait(100);
  client.Click("row 4.");
  EXPECT_EQ(Notes(), "changed");
  EXPECT_EQ(list->GetId(), "104");
  client.NotSee("row 5.");

  // Rows that are open when their box goes away go with it.
  client.Click(Target::Picture("updown/16"));
  row->SetVisible(false);
  client.Wait(100);
  client.NotSee("row 5.");
  row->SetVisible(true);
  client.Click(Target::Picture("updown/16"));
  list->Destroy();
  client.NotSee("row 5.");
}

TEST_F(Lists, AListMenuRunsItsRowsAndClosesItsHolder) {
  const auto holder = panel->Add<cControlBase>({});
  holder->Add<cListMenu>({.title = "Menu", .items = {{"Idle"}, {"Act", Note("act")}}});
  client.Click("Idle");
  client.Click("Act");
  client.Click(Target::Picture("close/16"));
  EXPECT_EQ(Notes(), "act");
  EXPECT_TRUE(holder->IsDestroyed());
}

TEST_F(Lists, AWindowThatAMenuOpensKeepsTheKeyboardAsTheMenuCloses) {
  const auto holder = panel->Add<cControlBase>({});
  Ref<cTextF> field;
  holder->Add<cListMenu>({.title = "Menu", .items = {{"Write", client.Weak([&] {
                                                        field = ui::Input(*panel, {0, 200, 100, 20});
                                                        field->TakeFocus();
                                                        holder->Destroy();
                                                      })}}});
  client.Click("Write");
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->HasFocus());
}

TEST_F(Lists, AGridSortsAndReusesItsContents) {
  cGrid::Rows rows = {{ui::CellText("first"), ui::CellText("deaf")}, {ui::CellText("second")}};
  Ref<cGrid> grid;
  const auto sort = client.Weak([&] {
    Note(grid->GetColumnSortType(0) == cGrid::SORT_TYPE_ASCENDING ? "up" : "down")();
    std::swap(rows[0], rows[1]);
    grid->SetContent(rows, {Note("top")}, true);
  });
  grid = panel->Add<cGrid>({.titles = {"Name", "Other"},
                            .objects = rows,
                            .columnsWidth = {100, 50},
                            .columnDisabledArray = {0, 1},
                            .titleFunctions = {sort}});
  grid->ShowGrid();
  client.Click("Name");
  EXPECT_LT(client.Locate("second").y, client.Locate("first").y);
  client.Click("Name");
  client.Click("deaf");
  client.Click("first");
  EXPECT_EQ(Notes(), "down up top");
  EXPECT_EQ(grid->LocalBounds(), Rect(0, 0, 150, 90));

  grid->SetContent({});
  EXPECT_TRUE(rows[0][0]->IsDestroyed());
  EXPECT_EQ(grid->LocalBounds(), Rect(0, 0, 150, 30));
}

TEST_F(Lists, ALongGridMakesOnlyTheRowsThatComeIntoView) {
  std::vector<int> made;
  const auto grid = New<cGrid>(Main(), {.titles = {"Name"}, .cell = {.height = 30}, .columnsWidth = {100}});
  grid->ShowGrid();
  grid->SetLazyContent({.count = 100}, client.Weak([&made](int index) {
    made.push_back(index);
    return cGrid::Row{ui::CellText(Markup::Own(QString("row %1").arg(index)))};
  }));
  EXPECT_EQ(grid->LocalBounds(), Rect(0, 0, 100, 30 + 100 * 30));
  EXPECT_TRUE(made.empty());
  ui::Scroll(*panel, grid, 150);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3}));

  // What scrolls into view is there at once; what lies a view beyond it follows at the next frame.
  client.Wheel("row 1", -2);
  client.See("row 7");
  EXPECT_EQ(made.size(), 8);
  client.Wait(100);
  EXPECT_EQ(made.size(), 13);
  client.Drag(Target::Picture("scroll/slider"), Point(116, 400));
  client.See("row 99");
  EXPECT_EQ(std::ranges::count(made, 50), 0);
  EXPECT_EQ(grid->GetContentByCell(40, 0), nullptr);

  // A new table forgets what was left of the old one.
  grid->SetLazyContent({.count = 2}, client.Weak([](int index) {
    return cGrid::Row{ui::CellText(Markup::Own(QString("new %1").arg(index)))};
  }));
  client.Wait(100);
  client.See("new 1");
  EXPECT_EQ(std::ranges::count(made, 50), 0);
}

// Scrolled far, a long grid keeps only the rows near what is in sight, fills the cells of those it took down with the
// rows that come, and makes a row again from its data when it comes back.
TEST_F(Lists, ALongGridTakesDownWhatGoesOutOfSightAndReusesItsCells) {
  const Value lots = Value::List();
  for (int index = 0; index < 1000; ++index) lots.Push({{"name", QString("lot %1").arg(index)}});
  std::vector<int> made, pressed;
  const auto grid = New<cGrid>(Main(), {.titles = {"Name", ""}, .cell = {.height = 30}, .columnsWidth = {100, 20}});
  grid->ShowGrid();
  grid->SetLazyContent(lots, client.Weak([&made](const Value& lot, int index) {
    made.push_back(index);
    return cGrid::Row{ui::CellText(Markup::Own(lot["name"].Text()))};
  }),
                       {}, client.Weak([&pressed](int index) { pressed.push_back(index); }));
  ui::Scroll(*panel, grid, 150);
  client.Wait(100);
  const auto standing = [&] {
    std::vector<int> rows;
    for (int row = 1; row < std::ssize(grid->GetGridCells()); ++row) {
      if (!grid->GetGridCells()[row].empty()) rows.push_back(row - 1);
    }
    return rows;
  };
  // The cells of the rows that stand, and how many rows were seen standing.
  std::set<const cControlBase*> cells;
  int seen = 0;
  const auto look = [&] {
    for (const int row : standing()) {
      ++seen;
      for (const cGrid::Cell& cell : grid->GetGridCells()[row + 1]) cells.insert(cell.cell.Get());
    }
  };
  EXPECT_EQ(standing().size(), 9);
  look();

  client.Drag(Target::Picture("scroll/slider"), Point(116, 300));
  client.Wait(100);
  const std::vector<int> far = standing();
  ASSERT_FALSE(far.empty());
  EXPECT_GT(far.front(), 100);
  EXPECT_LE(far.size(), 14);
  EXPECT_EQ(grid->GetGridCells()[1].size(), 0);
  look();
  client.Click(QString("lot %1").arg(far[far.size() / 2]));
  EXPECT_EQ(pressed, std::vector<int>{far[far.size() / 2]});

  client.Drag(Target::Picture("scroll/slider"), Point(116, 0));
  client.Wait(100);
  client.See("lot 0");
  EXPECT_EQ(std::ranges::count(made, 0), 2);
  EXPECT_LT(made.size(), 60);
  look();
  // The rows that came later stand in the cells of those taken down.
  EXPECT_LT(cells.size(), 2 * seen * 3 / 4);
}

// A grid that stands whole, with no scroll bar, makes what lies on the screen.
TEST_F(Lists, AGridTooLongForTheScreenMakesWhatTheScreenShows) {
  int made = 0;
  const auto grid = New<cGrid>(Main(), {.cell = {.height = 20}, .columnsWidth = {100}});
  grid->SetLazyContent({.count = 100000}, client.Weak([&made](int index) {
    ++made;
    return cGrid::Row{ui::CellText(Markup::Own(QString("row %1").arg(index)))};
  }));
  panel->AddChild(grid);
  client.Wait(100);
  client.See("row 0");
  EXPECT_EQ(grid->Height(), 100'000 * 20);
  // The screen is 780 high: what it shows, and a screen more below.
  EXPECT_LE(made, 2 * 780 / 20 + 2);
}

// The grid scrolls with a column beside it, inside an area whose clip rectangle is what shows.
TEST_F(Lists, ALongGridInsideAScrolledAreaMakesTheRowsThatTheAreaShows) {
  std::vector<int> made;
  const auto area = New<cControlBase>(Main());
  area->Add<cControlBase>({.width = 50, .height = 40 + 30 + 100 * 30});
  const auto grid =
      area->Add<cGrid>({.box = {.x = 50, .y = 40}, .titles = {"Name"}, .cell = {.height = 30}, .columnsWidth = {100}});
  grid->ShowGrid();
  const Function<cGrid::Row(int)> makeRow = client.Weak([&made](int index) {
    made.push_back(index);
    return cGrid::Row{ui::CellText(Markup::Own(QString("row %1").arg(index)))};
  });
  grid->SetLazyContent({.count = 100, .view = area}, makeRow);
  EXPECT_TRUE(made.empty());
  // Of the area's 150 pixels, the column head and the title row take 70.
  ui::Scroll(*panel, area, 150);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2}));

  client.Wheel("row 1", -2);
  client.See("row 4");
  client.Wait(100);
  EXPECT_LT(made.size(), 20);
  client.Drag(Target::Picture("scroll/slider"), Point(166, 400));
  client.See("row 99");
  EXPECT_EQ(std::ranges::count(made, 50), 0);

  // Filled again where it stands, it makes at once the rows that the area shows there.
  made.clear();
  grid->SetLazyContent({.count = 100, .view = area}, makeRow);
  EXPECT_EQ(made, (std::vector<int>{95, 96, 97, 98, 99}));
}

// Rows that the grid's heights give each a height of its own stand one under the other, and are made, pressed and
// served by cells of their own height as those of a grid whose rows are all alike.
TEST_F(Lists, ALongGridOfRowsOfTheirOwnHeightsMakesThoseThatComeIntoViewWhereTheyStand) {
  std::vector<Real> heights = {0};
  for (int index = 0; index < 1000; ++index) heights.emplace_back(index % 3 == 0 ? 60 : 20);
  std::vector<int> made, pressed;
  const auto grid = New<cGrid>(Main(), {.columnsWidth = {100}, .rowsHeight = heights});
  grid->SetLazyContent({.count = 1000}, client.Weak([&made](int index) {
    made.push_back(index);
    return cGrid::Row{ui::CellText(Markup::Own(QString("row %1").arg(index)))};
  }),
                       client.Weak([&pressed](int index) { pressed.push_back(index); }));
  // Three rows take 100 pixels.
  const auto top = [](int row) { return row / 3 * 100 + (row % 3 == 0 ? 0 : row % 3 == 1 ? 60 : 80); };
  const auto height = [](int row) { return row % 3 == 0 ? 60 : 20; };
  EXPECT_EQ(grid->Height(), top(1000));
  ui::Scroll(*panel, grid, 150);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3}));
  // The cells of the rows that stand are where their rows are, and as high.
  const auto expectStanding = [&] {
    int standing = 0;
    for (int row = 0; row < 1000; ++row) {
      const auto& cells = grid->GetGridCells()[row + 1];
      if (cells.empty()) continue;
      ++standing;
      EXPECT_EQ(cells[0].cell->Y(), top(row)) << row;
      EXPECT_EQ(cells[0].cell->Height(), height(row)) << row;
    }
    return standing;
  };
  EXPECT_EQ(expectStanding(), 4);

  client.Drag(Target::Picture("scroll/slider"), Point(116, 75));
  client.Wait(100);
  const int middle = grid->Clip()->y + 75;
  int row = middle / 100 * 3;
  while (top(row + 1) <= middle) ++row;
  client.Click(QString("row %1").arg(row));
  EXPECT_EQ(pressed, std::vector<int>{row});
  EXPECT_GT(expectStanding(), 4);
  EXPECT_LT(made.size(), 80);

  client.Drag(Target::Picture("scroll/slider"), Point(116, 400));
  client.Wait(100);
  client.See("row 999");
  EXPECT_GT(expectStanding(), 4);
}

// A table inside a row of the column scrolls with it, and shows at once what comes into sight.
TEST_F(Lists, ALongTableInARowOfAColumnMakesWhatTheColumnScrollsIntoSight) {
  const auto column = New<cLazyView>(
      Main(), {.list = {.count = 3, .measured = client.Weak([this](int index) -> Ref<DisplayObject> {
                          const auto row = New<cControlBase>(Main(), {.width = 100});
                          ui::Label(*row, Markup::Own(QString("table %1.").arg(index)));
                          const auto grid =
                              row->Add<cGrid>({.box = {.y = 20}, .cell = {.height = 30}, .columnsWidth = {100}});
                          grid->SetLazyContent({.count = 100, .view = row}, client.Weak([index](int line) {
                            return cGrid::Row{ui::CellText(Markup::Own(QString("line %1 of %2").arg(line).arg(index)))};
                          }));
                          return row;
                        })}});
  ui::Scroll(*panel, column, 150);
  client.See("line 3 of 0");
  // Far further than what was made ahead, within the first row.
  client.Drag(Target::Picture("scroll/slider"), Point(116, 40));
  ASSERT_LT(column->Clip()->y, 3000);
  ASSERT_GT(column->Clip()->y, 1000);
  client.See(QString("line %1 of 0").arg(static_cast<int>(column->Clip()->y - 20) / 30 + 1));
  client.Drag(Target::Picture("scroll/slider"), Point(116, 75));
  const Ref<DisplayObject> middle = column->List().MadeRow(1);
  ASSERT_TRUE(middle);
  ASSERT_GT(column->Clip()->y, middle->Y() + 20);
  client.See(QString("line %1 of 1").arg(static_cast<int>(column->Clip()->y - middle->Y() - 20) / 30 + 1));
}

TEST_F(Lists, AColumnOfRowsOfAnyHeightMakesThemAsTheyComeIntoSightOneUnderTheOther) {
  std::vector<int> made;
  const auto column = New<cLazyView>(
      Main(),
      {.list = {.count = 1000, .gap = 2, .measured = client.Weak([this, &made](int index) -> Ref<DisplayObject> {
                  made.push_back(index);
                  const auto row = New<cControlBase>(Main(), {.width = 100, .height = index % 2 == 1 ? 40.0 : 20.0});
                  ui::Label(*row, Markup::Own(QString("line %1.").arg(index)));
                  return row;
                })}});
  EXPECT_EQ(made, (std::vector<int>{0}));
  ui::Scroll(*panel, column, 300);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(column->List().MadeRow(9)->Y(), 4 * (22 + 42) + 22);
  client.NotSee("line 10.");

  client.Drag(Target::Picture("scroll/slider"), Point(116, 400));
  client.See("line 999.");
  EXPECT_LT(made.size(), 60);
  // The last rows stand one under the other, and the view ends with the last.
  EXPECT_EQ(column->List().MadeRow(999)->Y(), column->List().MadeRow(998)->Y() + 22);
  EXPECT_EQ(column->Clip()->Bottom(), column->List().MadeRow(999)->Y() + 40);

  // Rows made above the view as it scrolls up leave what it shows where it was: a notch moves it as far as ever.
  const double shown = client.Locate("line 993.").y;
  client.Wheel("line 993.", 1);
  const double notch = client.Locate("line 993.").y - shown;
  EXPECT_GT(notch, 0);
  const std::size_t before = made.size();
  client.Wheel("line 993.", 2);
  EXPECT_GT(made.size(), before);
  EXPECT_EQ(client.Locate("line 993.").y, shown + 3 * notch);
  client.Drag(Target::Picture("scroll/slider"), Point(116, 0));
  client.See("line 0.");
}

// Measured rows that are made again, taken down or come into a list that had none: a row above the view that is made
// again leaves what the view shows where it was, a row taken down leaves nothing behind, rows that come into an empty
// column, or after a first row of no height, are made as they come into sight.
TEST_F(Lists, MeasuredRowsMadeAgainTakenDownOrComingInShowWhatTheyShouldWhereTheyShould) {
  std::set<int> standing;
  const auto column = [this, &standing](int count, bool reused) {
    return New<cLazyView>(
        Main(),
        {.list = {.count = count,
                  .measured = client.Weak([this, &standing](int index) -> Ref<DisplayObject> {
                    standing.insert(index);
                    // The first row has no height; every tenth is three times as high as the others.
                    const double height = index == 0 ? 0.0 : index % 10 == 8 ? 60.0 : 20.0;
                    const auto row = New<cControlBase>(Main(), {.width = 60, .height = height});
                    if (index > 0) ui::Label(*row, Markup::Own(QString("entry %1.").arg(index)));
                    return row;
                  }),
                  .takeDown = reused ? Function<void(int)>(client.Weak([&standing](int row) { standing.erase(row); }))
                                     : Function<void(int)>{}}});
  };

  const auto kept = column(500, false);
  ui::Scroll(*panel, kept, 100);
  client.See("entry 1.");
  kept->SetClip(Rect(0, kept->List().TopOf(100), 60, 100));
  kept->Dispatch(Event::SCROLL);
  client.Wait(100);
  ASSERT_TRUE(kept->List().MadeRow(98));
  const Ref<DisplayObject> shown = kept->List().MadeRow(101);
  ASSERT_TRUE(shown);
  const double at = shown->Y() - kept->Clip()->y;
  kept->List().Changed(98, 1);
  client.Wait(100);
  EXPECT_TRUE(kept->List().MadeRow(98));
  EXPECT_EQ(shown->Y() - kept->Clip()->y, at);

  panel->RemoveChildren();
  standing.clear();
  const auto reused = column(500, true);
  ui::Scroll(*panel, reused, 100);
  for (const double y : {5000.0, 0.0}) {
    reused->SetClip(Rect(0, y, 60, 100));
    reused->Dispatch(Event::SCROLL);
    client.Wait(100);
  }
  // The rows that stand, and the length behind them.
  EXPECT_EQ(reused->ChildCount(), std::ssize(standing) + 1);
  client.See("entry 1.");

  panel->RemoveChildren();
  standing.clear();
  const auto empty = column(0, false);
  ui::Scroll(*panel, empty, 100);
  empty->List().Inserted(0, 500);
  client.See("entry 1.");
  EXPECT_EQ(empty->List().MadeRow(1)->Y(), 0);
  EXPECT_LT(std::ssize(standing), 30);
}

// Once every row is made there is nothing left to look for at each frame.
// Whatever kind of list it is, once it is still it looks at no frame, however many of its rows are still to be made;
// a scroll has it make what comes into sight, and the next frame what lies a view beyond, and then it is still again.
TEST_F(Lists, AListThatIsStillLooksAtNoFrame) {
  const auto looksAtFrames = [](const DisplayObject& object) {
    const auto walk = [](const auto& self, const display::Node& node) -> bool {
      return node.listeners.Has(Event::FRAME) ||
             std::ranges::any_of(node.children, [&](const display::Node* child) { return self(self, *child); });
    };
    return walk(walk, display::Node::Of(object));
  };
  const auto box = [this] { return New<cControlBase>(Main(), {.width = 100, .height = 20}); };
  const std::vector<std::pair<const char*, Function<Ref<DisplayObject>(int)>>> lists = {
      {"column", client.Weak([this, box](int count) -> Ref<DisplayObject> {
         return New<cLazyView>(Main(),
                               {.list = {.count = count, .measured = client.Weak([box](int) { return box(); })}});
       })},
      {"grid", client.Weak([this](int count) -> Ref<DisplayObject> {
         const auto grid = New<cGrid>(Main(), {.cell = {.height = 20}, .columnsWidth = {100}});
         grid->SetLazyContent({.count = count}, client.Weak([](int index) {
           return cGrid::Row{ui::CellText(Markup::Own(QString("row %1").arg(index)))};
         }));
         return grid;
       })},
      {"lines", client.Weak([this, box](int count) -> Ref<DisplayObject> {
         const auto lines = New<cControlBase>(Main(), {.width = 100});
         const auto made = std::make_shared<std::unique_ptr<LazyList>>();
         *made = LazyList::Make(
             *lines, {.count = count,
                      .makeRow = lines->Weak([&lines = *lines, box](int line) { lines.AddChild(box(), 0, line * 20); }),
                      .pitch = 20,
                      .holdsLength = true});
         lines->On(Event::REMOVED_FROM_STAGE, Unowned([made] { made->reset(); }));
         return lines;
       })},
  };
  for (const auto& [kind, make] : lists) {
    for (const int count : {1, 3, 1000}) {
      panel->RemoveChildren();
      const Ref<DisplayObject> list = make(count);
      ui::Scroll(*panel, list, 150);
      client.Wait(100);
      EXPECT_FALSE(looksAtFrames(*list)) << kind << ", " << count << " rows";
      if (count < 1000) continue;
      list->SetClip(Rect(0, 10000, list->Clip()->width, 150));
      list->Dispatch(Event::SCROLL);
      client.Wait(100);
      EXPECT_FALSE(looksAtFrames(*list)) << kind << ", scrolled";
    }
  }
}

// The one list over its options: rows of one pitch or of their own heights, kept or taken down once far out of sight,
// one element or several to a row, one under the other or across, in an object that scrolls them or in a larger view.
// Each makes the rows in sight and a view ahead, makes again only the rows that hold elements that changed, and takes
// in elements at the end.
TEST_F(Lists, TheLazyListMakesWhatComesIntoSightOverItsOptions) {
  struct Case {
    const char* name;
    bool measured, reused;
    int perRow;
    bool inView;
    bool across = false;
  };
  const Case cases[] = {{"fixed, kept", false, false, 1, false},
                        {"measured, kept", true, false, 1, false},
                        {"fixed, reused", false, true, 1, false},
                        {"measured, reused", true, true, 1, false},
                        {"fixed, three to a row", false, false, 3, false},
                        {"fixed, in a view", false, false, 1, true},
                        {"measured, reused, in a view", true, true, 2, true},
                        {"fixed, kept, across", false, false, 1, false, true},
                        {"measured, reused, in a view, across", true, true, 2, true, true}};
  constexpr int ROWS = 500;
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    panel->RemoveChildren();
    // A box that starts so far along the rows and is so long along them, 100 across them.
    const auto along = [&one](double start, double length) {
      return one.across ? Rect(start, 0, length, 100) : Rect(0, start, 100, length);
    };
    // Rows of their own heights are 20 and 30 high by turns.
    std::vector<double> tops{0};
    for (int row = 0; row < ROWS; ++row) tops.push_back(tops.back() + (one.measured && row % 2 ? 30 : 20));
    std::map<int, int> made;  // how often each row was made
    std::set<int> standing;
    const auto view = New<cControlBase>(Main(), {.width = one.across ? 0.0 : 100, .height = one.across ? 100.0 : 0});
    // In a view, the rows stand after a header 40 long.
    const Rect header = along(0, 40);
    const auto lines = one.inView ? view->Add<cControlBase>({.x = one.across ? 40.0 : 0,
                                                             .y = one.across ? 0 : 40.0,
                                                             .width = one.across ? 0 : 100.0,
                                                             .height = one.across ? 100.0 : 0})
                                  : view;
    if (one.inView) view->Add<cControlBase>({.width = header.width, .height = header.height});
    LazyList list(*lines,
                  {.count = ROWS * one.perRow,
                   .perRow = one.perRow,
                   .makeRow = client.Weak([&](int row) {
                     ++made[row];
                     standing.insert(row);
                   }),
                   .pitch = 20,
                   .tops = one.measured ? tops : std::vector<double>{},
                   .takeDown = one.reused ? Function<void(int)>(client.Weak([&](int row) { standing.erase(row); }))
                                          : Function<void(int)>{},
                   .across = one.across,
                   .holdsLength = true,
                   .view = one.inView ? view.Get() : nullptr});
    if (one.across) {
      view->SetClip(along(0, 100));
      panel->AddChild(view);
    } else {
      ui::Scroll(*panel, view, 100);
    }
    // What the view shows, and as much again below it at the next frame.
    const double shown = one.inView ? 60 : 100;
    const auto rowsAbove = [&](double y) {
      return std::ranges::count_if(tops | std::views::take(ROWS), [&](double top) { return top < y; });
    };
    EXPECT_EQ(std::ssize(made), rowsAbove(shown));
    client.Wait(100);
    EXPECT_EQ(std::ssize(made), rowsAbove(shown + 100));

    const int far = 300;
    view->SetClip(along((one.inView ? 40 : 0) + tops[far], 100));
    view->Dispatch(Event::SCROLL);
    client.Wait(100);
    EXPECT_EQ(made[far], 1);
    EXPECT_EQ(standing.contains(0), !one.reused);

    // Only the rows in sight that hold a changed element are made again; the others wait until they come into sight.
    list.Changed(far * one.perRow + one.perRow - 1, 2);
    list.Changed(0, 1);
    EXPECT_EQ(made[far], 2);
    EXPECT_EQ(made[far + 1], 2);
    EXPECT_EQ(made[far + 2], 1);
    EXPECT_EQ(made[0], 1);
    view->SetClip(along(0, 100));
    view->Dispatch(Event::SCROLL);
    EXPECT_EQ(made[0], 2);
    EXPECT_EQ(made[1], one.reused ? 2 : 1);

    view->SetClip({});
    const auto end = [&] { return one.across ? view->LocalBounds().Right() : view->LocalBounds().Bottom(); };
    const double length = end();
    list.Inserted(list.Count(), 2 * one.perRow, one.measured ? [&] {
      tops.push_back(tops.back() + 20);
      tops.push_back(tops.back() + 20);
      return tops;
    }() : std::vector<double>{});
    EXPECT_EQ(list.Count(), (ROWS + 2) * one.perRow);
    EXPECT_EQ(end(), length + 40);
    view->SetClip(along(end() - 100, 100));
    view->Dispatch(Event::SCROLL);
    EXPECT_EQ(made[ROWS + 1], 1);
  }

  // The same list under the controls that turn its elements into rows of their own, each over the list's options: a
  // column of rows that the list measures as it makes them, a grid whose columns make a row's cells, and an item grid
  // of three cells to a row, alone or in a larger view. Each makes what is in sight, and a view ahead at the next
  // frame.
  struct Front {
    const char* name;
    int perRow;
    bool inView;
    std::function<Ref<cControlBase>(std::set<int>&, const Ref<DisplayObject>&)> make;
  };
  const auto rowOf = [this](int index) {
    // Rows from the 100th on are 20 or 40 high by turns, where the column measures them.
    const auto row = New<cControlBase>(Main(), {.width = 60, .height = index >= 100 && index % 2 ? 40.0 : 20.0});
    ui::Label(*row, Markup::Own(QString("element %1.").arg(index)));
    return row;
  };
  const auto column = [this, rowOf](std::set<int>& made, const Ref<DisplayObject>& view) -> Ref<cControlBase> {
    return New<cLazyView>(Main(), {.list = {.count = ROWS,
                                            .measured = client.Weak([&made, rowOf](int index) {
                                              made.insert(index);
                                              return Ref<DisplayObject>(rowOf(index));
                                            }),
                                            .view = view}});
  };
  const auto grid = [this](std::set<int>& made, const Ref<DisplayObject>& view) -> Ref<cControlBase> {
    const auto grid = New<cGrid>(Main(), {.cell = {.height = 20}, .columnsWidth = {60}});
    grid->SetLazyContent({.count = ROWS, .view = view}, client.Weak([&made](int index) {
      made.insert(index);
      return cGrid::Row{ui::CellText(Markup::Own(QString("element %1.").arg(index)))};
    }));
    return grid;
  };
  const auto items = [this](std::set<int>& made, const Ref<DisplayObject>& view) -> Ref<cControlBase> {
    const auto grid = New<cItemsControll>(
        Main(), {.itemWidth = 20, .itemHeight = 20, .indent = 0, .inRow = 3, .selectFirstItem = false});
    grid->SetLazyItems({.count = 3 * ROWS, .view = view}, client.Weak([this, &made](int index) {
      made.insert(index);
      return Cell({{"id", index}, {"tid", 1}});
    }));
    return grid;
  };
  const Front fronts[] = {{"a column", 1, false, column},    {"a column in a view", 1, true, column},
                          {"a grid", 1, false, grid},        {"a grid in a view", 1, true, grid},
                          {"an item grid", 3, false, items}, {"an item grid in a view", 3, true, items}};
  for (const Front& front : fronts) {
    SCOPED_TRACE(front.name);
    panel->RemoveChildren();
    std::set<int> made;
    const auto view = New<cControlBase>(Main(), {.width = 60});
    if (front.inView) view->Add<cControlBase>({.width = 60, .height = 40});
    const Ref<cControlBase> shown = front.make(made, front.inView ? view : nullptr);
    const Ref<cControlBase> scrolled = front.inView ? view : shown;
    if (front.inView) view->AddChild(shown, 0, 40);
    ui::Scroll(*panel, scrolled, 100);
    const int inSight = front.inView ? 3 : 5;
    EXPECT_EQ(std::ssize(made), inSight * front.perRow);
    client.Wait(100);
    EXPECT_EQ(std::ssize(made), (inSight + 5) * front.perRow);
    EXPECT_EQ(*made.rbegin(), (inSight + 5) * front.perRow - 1);
    scrolled->SetClip(Rect(0, (front.inView ? 40 : 0) + 80 * 20, 60, 100));
    scrolled->Dispatch(Event::SCROLL);
    EXPECT_TRUE(made.contains(80 * front.perRow));
    EXPECT_FALSE(made.contains(60 * front.perRow));
  }

  // A column's rows that prove higher than the first as they are made move those below them, and the view keeps
  // what it showed where it was; a view at the end stays at the end, however the rows there prove. So too a line of
  // rows across, which prove wider.
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "across" : "down");
    panel->RemoveChildren();
    const auto along = [across](double start, double length) {
      return across ? Rect(start, 0, length, 60) : Rect(0, start, 60, length);
    };
    const auto at = [across](const DisplayObject& object) { return across ? object.X() : object.Y(); };
    const auto start = [across](const Rect& box) { return across ? box.x : box.y; };
    std::set<int> made;
    const auto measured = New<cLazyView>(
        Main(), {.list = {.count = ROWS,
                          .measured = client.Weak([this, &made, across](int index) {
                            made.insert(index);
                            // Rows from the 100th on are 20 or 40 long by turns.
                            const double length = index >= 100 && index % 2 ? 40.0 : 20.0;
                            const Rect box = across ? Rect(0, 0, length, 60) : Rect(0, 0, 60, length);
                            const auto row = New<cControlBase>(Main(), {.width = box.width, .height = box.height});
                            ui::Label(*row, Markup::Own(QString("element %1.").arg(index)));
                            // What a row shows does not make it longer.
                            row->SetClip(box);
                            return Ref<DisplayObject>(row);
                          }),
                          .across = across}});
    measured->SetClip(along(200 * 20, 100));
    panel->AddChild(measured);
    client.Wait(100);
    const Ref<DisplayObject> kept = measured->List().MadeRow(201);
    ASSERT_TRUE(kept);
    // Further up than what was made ahead, so that rows above are made as the view moves.
    const double shown = at(*kept) - start(*measured->Clip());
    const std::size_t before = made.size();
    measured->SetClip(along(start(*measured->Clip()) - 150, 100));
    measured->Dispatch(Event::SCROLL);
    client.Wait(100);
    EXPECT_GT(made.size(), before);
    EXPECT_EQ(at(*kept) - start(*measured->Clip()), shown + 150);
    const double end = measured->List().TopOf(ROWS);
    measured->SetClip(along(end - 100, 100));
    measured->Dispatch(Event::SCROLL);
    client.Wait(100);
    EXPECT_GT(measured->List().TopOf(ROWS), end);
    EXPECT_EQ(start(*measured->Clip()) + 100, measured->List().TopOf(ROWS));
    client.See("element 499.");
    // A changed row is measured again where it is in sight, and a row that comes in above moves those below it.
    const Ref<DisplayObject> last = measured->List().MadeRow(ROWS - 1);
    measured->List().Changed(ROWS - 1, 1);
    ASSERT_TRUE(measured->List().MadeRow(ROWS - 1));
    EXPECT_NE(measured->List().MadeRow(ROWS - 1), last);
    const Ref<DisplayObject> shownLast = measured->List().MadeRow(ROWS - 1);
    const double lastAt = at(*shownLast);
    measured->List().Inserted(0, 1);
    EXPECT_EQ(measured->List().MadeRow(ROWS), shownLast);
    EXPECT_EQ(at(*shownLast), lastAt + 20);
    EXPECT_EQ(measured->List().TopOf(ROWS + 1), measured->List().TopOf(ROWS) + 40);
  }
}

// Tab goes from a field to the next row's, though that row was not made yet and rows further down were, and scrolls
// it into sight; Shift+Tab goes back the same way.
TEST_F(Lists, TabStepsThroughTheFieldsOfALazyListInItsOrder) {
  std::map<int, Ref<cTextF>> fields;
  const auto column = New<cLazyView>(
      Main(), {.box = {.width = 100}, .list = {.count = 100, .measured = client.Weak([this, &fields](int index) {
                                                 const auto row =
                                                     New<cControlBase>(Main(), {.width = 100, .height = 30});
                                                 fields[index] = ui::Input(*row, {0, 5, 80, 20});
                                                 fields[index]->SetText(QString("f%1").arg(index));
                                                 return row;
                                               })}});
  ui::Scroll(*panel, column, 150);
  client.Wait(100);
  // Rows far down are made, as by a jump of the bar, and the view goes back to the top.
  for (const double y : {1500.0, 0.0}) {
    column->SetClip(Rect(0, y, 100, 150));
    column->Dispatch(Event::SCROLL);
    client.Wait(100);
  }
  const int madeAtTop =
      static_cast<int>(std::ranges::count_if(fields, [](const auto& made) { return made.first < 40; }));
  ASSERT_TRUE(fields.contains(50));
  ASSERT_LT(madeAtTop, 15);
  client.Click("f0");
  for (int tab = 0; tab < 20; ++tab) client.Key("tab");
  ASSERT_TRUE(fields.contains(20));
  EXPECT_TRUE(fields[20]->HasFocus());
  EXPECT_LE(column->Clip()->y, 20 * 30);
  EXPECT_GE(column->Clip()->Bottom(), 21 * 30);
  client.See("f20");
  for (int tab = 0; tab < 20; ++tab) client.Key("shift+tab");
  EXPECT_TRUE(fields[0]->HasFocus());
  EXPECT_EQ(column->Clip()->y, 0);
}

// Rows without a field between rows with fields are made and passed over: Tab does not leap to a row made further down.
TEST_F(Lists, TabPassesOverTheRowsOfALazyListThatHaveNoField) {
  std::map<int, Ref<cTextF>> fields;
  const auto column = New<cLazyView>(
      Main(), {.box = {.width = 100}, .list = {.count = 100, .measured = client.Weak([this, &fields](int index) {
                                                 const auto row =
                                                     New<cControlBase>(Main(), {.width = 100, .height = 30});
                                                 if (index % 10 == 0) {
                                                   fields[index] = ui::Input(*row, {0, 5, 80, 20});
                                                   fields[index]->SetText(QString("f%1").arg(index));
                                                 }
                                                 return row;
                                               })}});
  ui::Scroll(*panel, column, 150);
  client.Wait(100);
  for (const double y : {1500.0, 0.0}) {
    column->SetClip(Rect(0, y, 100, 150));
    column->Dispatch(Event::SCROLL);
    client.Wait(100);
  }
  ASSERT_TRUE(fields.contains(50));
  ASSERT_FALSE(fields.contains(10));
  client.Click("f0");
  for (const int expected : {10, 20, 30}) {
    client.Key("tab");
    ASSERT_TRUE(fields.contains(expected));
    EXPECT_TRUE(fields[expected]->HasFocus()) << expected;
  }
  client.See("f30");
  for (const int expected : {20, 10, 0}) {
    client.Key("shift+tab");
    EXPECT_TRUE(fields[expected]->HasFocus()) << expected;
  }
}

// A column whose rows come as they scroll into sight, given no width, stands as wide as its parent gives it room, not
// at its first row's width: its later, wider rows are not cut and its bar stands at the right edge of the list.
TEST_F(Lists, AColumnWithoutAWidthScrollsInTheRoomOfItsParent) {
  const auto page = panel->Add<cControlBase>({});
  page->Add<cGrid>({.titles = {"A", "B"}, .cell = {.height = 30}, .columnsWidth = {300, 400}})->ShowGrid();
  const auto column = New<cLazyView>(
      Main(), {.box = {.y = 34}, .list = {.count = 50, .measured = client.Weak([this](int index) {
                                            return New<cControlBase>(
                                                Main(), {.width = index == 0 ? 650.0 : 700.0, .height = 30});
                                          })}});
  const auto bar = ui::Scroll(*page, column, 200);
  EXPECT_EQ(column->Clip()->width, 700);
  EXPECT_EQ(bar->X(), 700);
}

TEST_F(Lists, AColumnInsideALargerScrolledObjectMakesWhatComesIntoSightAsTheObjectScrolls) {
  std::vector<int> made;
  const auto list = New<cControlBase>(Main(), {.width = 100, .height = 20000});
  list->AddChild(
      New<cLazyView>(Main(), {.list = {.count = 1000,
                                       .measured = client.Weak([this, &made](int index) -> Ref<DisplayObject> {
                                         made.push_back(index);
                                         return New<cControlBase>(Main(), {.width = 100, .height = 20});
                                       }),
                                       .view = list}}));
  ui::Scroll(*panel, list, 200);
  ASSERT_LT(made.size(), 40);
  // Before any frame: the rows in the new view are made as the scroll is heard.
  list->SetClip(Rect(0, 10000, 100, 200));
  list->Dispatch(Event::SCROLL);
  EXPECT_NE(std::ranges::find(made, 505), made.end());
  EXPECT_LT(made.size(), 80);
}

// Lines that stand in a larger stack, which scrolls them with other things beside it and is not named their view,
// make what the stack scrolls into sight, however far it goes.
TEST_F(Lists, LinesInsideAScrolledStackMakeWhatTheStackScrollsIntoSight) {
  std::vector<int> made;
  const auto stack = New<cControlBase>(Main(), {.width = 100});
  stack->Add<cControlBase>({.width = 100, .height = 50});
  const auto lines = stack->Add<cControlBase>({.y = 50, .width = 100});
  const auto shown =
      LazyList::Make(*lines, {.count = 1000,
                              .makeRow = lines->Weak([&lines = *lines, &made, this](int line) {
                                made.push_back(line);
                                lines.AddChild(New<cControlBase>(Main(), {.width = 100, .height = 20}), 0, line * 20);
                              }),
                              .pitch = 20,
                              .holdsLength = true});
  ui::Scroll(*panel, stack, 200);
  client.Wait(100);
  ASSERT_LT(made.size(), 200);
  stack->SetClip(Rect(0, 50 + 500 * 20, 100, 200));
  stack->Dispatch(Event::SCROLL);
  client.Wait(100);
  EXPECT_NE(std::ranges::find(made, 505), made.end());
}

// A line of cells at the foot of what scrolls down: the bar reaches the line's foot, not as far down as the line is
// long.
TEST_F(Lists, AScrollBarDownAStackStopsAtTheFootOfALineOfCellsAcrossIt) {
  const auto stack = panel->Add<cControlBase>({.width = 300});
  stack->Add<cControlBase>({.width = 300, .height = 300});
  const auto line = stack->Add<cItemsControll>({.box = {.y = 300}, .itemWidth = 40, .itemHeight = 40});
  line->SetLazyItems({.count = 5}, client.Weak([this](int index) { return Cell({{"id", index}, {"tid", 5}}); }));
  const auto bar = ui::Scroll(*panel, stack, 200);
  client.Wait(100);
  EXPECT_EQ(bar->HiddenHeight(), 140);
  for (int press = 0; press < 50; ++press) client.Click(Target::Picture("down/16"));
  EXPECT_EQ(stack->Clip()->y, 140);
}

// What holds a column and is named its view goes when it is let go, however many rows the column has.
TEST_F(Lists, AColumnKeepsNotTheViewThatHoldsIt) {
  for (const int count : {0, 3}) {
    WeakRef<cControlBase> held;
    {
      const auto list = New<cControlBase>(Main(), {.width = 100});
      list->AddChild(New<cLazyView>(Main(), {.list = {.count = count,
                                                      .measured = client.Weak([this](int) -> Ref<DisplayObject> {
                                                        return New<cControlBase>(Main(), {.width = 100, .height = 20});
                                                      }),
                                                      .view = list}}));
      held = list;
    }
    EXPECT_FALSE(held.Lock()) << count << " rows";
  }
}

TEST_F(Lists, ALongItemGridMakesOnlyTheCellsWhoseRowsComeIntoView) {
  std::vector<int> made;
  const auto grid = New<cItemsControll>(
      Main(),
      {.itemWidth = 40, .itemHeight = 40, .indentY = 5, .inRow = 3, .selectable = true, .OnClick = NoteId("click")});
  grid->SetLazyItems({.count = 31}, client.Weak([this, &made](int index) {
    made.push_back(index);
    return Cell({{"id", index}, {"tid", 5}, {"c", index}});
  }));
  ui::Scroll(*panel, grid, 85);
  // Two rows are in view; the last row holds one cell.
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid->GetCurrentItemData()["id"], 0);
  client.Wait(100);
  EXPECT_EQ(made.size(), 12);

  client.Drag(Target::Picture("scroll/slider"), Point(150, 400));
  client.See("30");
  client.NotSee("15");
  client.Click("30");
  EXPECT_EQ(Notes(), "click30");
  EXPECT_EQ(grid->GetCurrentItemData()["id"], 30);
  EXPECT_EQ(std::ranges::count(made, 15), 0);

  // Cells that are given at once replace the lazy ones and what was left of them.
  grid->SetItems({Cell({{"id", 99}, {"tid", 5}, {"c", 99}})}, true);
  client.Wait(100);
  EXPECT_EQ(std::ranges::count(made, 15), 0);
  EXPECT_EQ(grid->GetItems().size(), 1);
}

TEST_F(Lists, ALazyItemGridMakesItsCellsAsTheyComeIntoView) {
  std::vector<int> made;
  const auto grid = New<cItemsControll>(Main(), {.itemWidth = 40,
                                                 .itemHeight = 40,
                                                 .indentY = 5,
                                                 .inRow = 4,
                                                 .selectable = true,
                                                 .selectFirstItem = false,
                                                 .OnClick = NoteId("click")});
  grid->SetLazyItems({.count = 40}, client.Weak([this, &made](int index) {
    made.push_back(index);
    return Cell({{"id", index}, {"tid", 5}});
  }),
                     {{30, Cell({{"id", 30}, {"tid", 5}})}});
  EXPECT_TRUE(made.empty());
  EXPECT_NE(grid->GetItemByInnerId(30), nullptr);
  const auto backdrop = panel->Add<cControlBase>({.width = 800, .height = 600, .backgroundColor = 0x000001});
  backdrop->On(Event::RELEASE, Note("backdrop"));
  ui::Scroll(*panel, grid, 85);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  client.Wait(100);
  EXPECT_EQ(made.size(), 16);

  // Between the cells the pointer reaches what lies below, as in a grid whose cells are all made.
  client.Click(Point(43, 20));
  client.Click(Point(20, 20));
  EXPECT_EQ(Notes(), "backdrop click0");

  // The cell that was given stands in its place and is not made again.
  client.Wheel(Point(20, 20), -5);
  client.Click(Point(110, 35));
  EXPECT_EQ(Notes(), "click30");
  EXPECT_EQ(grid->GetCurrentItemData()["id"], 30);
  EXPECT_EQ(std::ranges::count(made, 30), 0);

  // Cells set after it leave nothing of the lazy grid's length.
  grid->SetItems({Cell({{"id", 99}, {"tid", 5}})}, true);
  grid->SetClip({});
  EXPECT_EQ(grid->LocalBounds(), Rect(0, 0, 40, 40));
}

// Cells that change, or come in between others, are made again alone; those after them move to their new places. So
// too in a line of cells, which a clip shows five at a time.
TEST_F(Lists, ALazyItemGridMakesAgainOnlyTheCellsThatChangedOrCameIn) {
  for (const int inRow : {3, 0}) {
    SCOPED_TRACE(inRow > 0 ? "rows" : "one line");
    panel->RemoveChildren();
    std::vector<QString> shown;
    for (int index = 0; index < 30; ++index) shown.push_back(QString::number(index));
    std::vector<int> made;
    const auto grid = New<cItemsControll>(Main(), {.itemWidth = 40,
                                                   .itemHeight = 40,
                                                   .indent = 0,
                                                   .indentY = 0,
                                                   .inRow = inRow,
                                                   .selectable = true,
                                                   .selectFirstItem = false});
    grid->SetLazyItems({.count = 30}, client.Weak([this, &made, &shown](int index) {
      made.push_back(index);
      return Cell({{"id", shown[index]}, {"tid", 5}});
    }));
    if (inRow > 0) {
      ui::Scroll(*panel, grid, 80);
    } else {
      grid->SetClip(Rect(0, 0, 200, 40));
      panel->AddChild(grid);
    }
    client.Wait(100);
    ASSERT_LT(made.size(), 20);
    made.clear();
    const Ref<cCommonItem> second = grid->GetItemById(1);
    const Point thirdPlace = grid->GetItemById(2)->DisplayObject::Position(),
                fourthPlace = grid->GetItemById(3)->DisplayObject::Position();

    shown[4] = "changed";
    grid->Changed(4, 1);
    EXPECT_EQ(made, (std::vector<int>{4}));
    EXPECT_EQ(grid->GetItemById(4)->GetParams()["id"], "changed");

    made.clear();
    shown.insert(shown.begin() + 1, "new");
    grid->Inserted(1, 1);
    EXPECT_EQ(made, (std::vector<int>{1}));
    EXPECT_EQ(grid->GetItems().size(), 31);
    EXPECT_EQ(grid->GetItemById(2), second);
    EXPECT_EQ(second->DisplayObject::Position(), thirdPlace);
    EXPECT_EQ(grid->GetItemById(1)->GetParams()["id"], "new");
    // The cells pushed into the next row stand there, and the last stands in a row of its own; or the line is a cell
    // longer.
    EXPECT_EQ(grid->GetItemById(3)->DisplayObject::Position(), fourthPlace);
    grid->SetClip({});
    if (inRow > 0) EXPECT_EQ(grid->LocalBounds().Bottom(), 10 * fourthPlace.y + 40);
    if (inRow == 0) EXPECT_EQ(grid->LocalBounds().Right(), 31 * 45 - 5);
  }
}

TEST_F(Lists, ALazyItemGridFindsTheCellsThatAreNotYetInView) {
  std::vector<int> made;
  const auto grid = New<cItemsControll>(
      Main(), {.itemWidth = 40, .itemHeight = 40, .inRow = 4, .selectable = true, .selectFirstItem = false});
  grid->SetLazyItems({.count = 40}, client.Weak([this, &made](int index) {
    made.push_back(index);
    return Cell({{"id", index + 100}, {"tid", 5}});
  }));
  ui::Scroll(*panel, grid, 85);
  client.Wait(100);
  const std::size_t shown = made.size();
  ASSERT_LT(shown, 30);

  // The cell asked for by its place is made alone, and stands where it belongs.
  const auto byPlace = grid->GetItemById(30);
  ASSERT_NE(byPlace, nullptr);
  EXPECT_EQ(byPlace->GetParams()["id"], 130);
  EXPECT_EQ(Point(byPlace->X(), byPlace->Y()), Point(90, 280));
  EXPECT_EQ(made.size(), shown + 1);
  EXPECT_EQ(grid->GetItemById(40), nullptr);

  // One asked for by its record's id is found though it was never shown; one that no cell has is not.
  const auto byId = grid->GetItemByInnerId("133");
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(byId, grid->GetItems()[33]);
  EXPECT_EQ(grid->GetItemByInnerId(999), nullptr);
  grid->SetFocusItem(byId);
  EXPECT_EQ(grid->GetCurrentItemData()["id"], 133);

  const Value records = grid->GetItemsData();
  ASSERT_EQ(records.Size(), 40);
  EXPECT_EQ(records[0]["id"], 100);
  EXPECT_EQ(records[39]["id"], 139);
  EXPECT_EQ(made.size(), 40);
}

TEST_F(Lists, AnItemGridThatCannotBeLazyIsLaidOutWhole) {
  struct Case {
    const char* name;
    cItemsControll::Options options;
  };
  const Case cases[] = {
      {"bitmap", {.itemWidth = 40, .itemHeight = 40, .inRow = 4, .asBitmap = true}},
      {"own heights", {.itemWidth = 40, .inRow = 4}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto grid = New<cItemsControll>(Main(), each.options);
    grid->SetLazyItems({.count = 10}, client.Weak([this](int index) {
      return Cell({{"id", index}, {"tid", 5}});
    }),
                       {{5, Cell({{"id", 5}, {"tid", 7}})}});
    panel->AddChild(grid);
    ASSERT_EQ(grid->GetItems().size(), 10);
    EXPECT_TRUE(std::ranges::none_of(grid->GetItems(), [](const auto& cell) { return cell == nullptr; }));
    EXPECT_EQ(grid->GetItemById(5)->GetParams()["tid"], 7);
    // The sixth cell stands in the second row, below the first.
    const Point second =
        each.options.asBitmap ? grid->GetItemCoord(5) : Point(grid->GetItemById(5)->X(), grid->GetItemById(5)->Y());
    EXPECT_EQ(second, Point(45, 40));
    grid->Destroy();
  }
}

TEST_F(Lists, AWideCellScrollsItsContent) {
  const auto wide = New<cControlBase>(Main(), {.width = 300, .height = 20});
  panel->Add<cGrid>({.objects = {{wide}}, .columnsWidth = {200}})->ShowGrid();
  client.Hover(Point(100, 15));
  client.Click(Target::Picture("left/16"));
  EXPECT_EQ(wide->X(), 0);
  // An arrow that has brought the content to its end goes at once, not to lie over what ends there.
  client.NotSee(Target::Picture("left/16"));
  client.Click(Target::Picture("right/16"));
  EXPECT_EQ(wide->X(), -100);
  client.NotSee(Target::Picture("right/16"));
  client.Hover(Point(400, 400));
  client.NotSee(Target::Picture("left/16"));
  client.Hover(Point(100, 15));
  client.See(Target::Picture("left/16"));
  client.NotSee(Target::Picture("right/16"));
}

TEST_F(Lists, ALongRowOfCellsInAWideCellIsMadeAsItsArrowsMoveItAlong) {
  std::vector<int> made;
  const auto row = New<cItemsControll>(Main(), {.itemWidth = 40, .itemHeight = 40, .OnClick = NoteId("click")});
  row->SetLazyItems({.count = 100000}, client.Weak([this, &made](int index) {
    made.push_back(index);
    return Cell({{"id", index}, {"tid", 5}, {"c", index + 1}});
  }));
  // Off the screen the row makes only the cell that it selects, as a grid of rows does.
  EXPECT_EQ(made, std::vector<int>{0});
  ASSERT_EQ(row->Width(), 100000 * 45 - 5);
  panel->Add<cGrid>({.objects = {{row}}, .columnsWidth = {200}, .contentAlign = {Align::Left}})->ShowGrid();
  client.Wait(100);
  EXPECT_LT(made.size(), 30);
  client.Click("2");
  EXPECT_EQ(Notes(), "click1");

  // Each press moves it by half the cell; the cells that come into sight are made, and take clicks.
  client.Hover(Point(100, 20));
  for (int click = 0; click < 20; ++click) client.Click(Target::Picture("right/16"));
  EXPECT_EQ(row->X(), -1996);
  EXPECT_NE(std::ranges::find(made, 46), made.end());
  EXPECT_LT(made.size(), 80);
  client.Click("47");
  EXPECT_EQ(Notes(), "click46");
}

TEST_F(Lists, ARowThatItsArrowsMoveAlongShowsEachEntryWholeAtSomeStop) {
  // Rooms that cut an entry at the right edge of a view a whole view wide.
  for (const double length : {300.0, 410.0, 777.0}) {
    SCOPED_TRACE(length);
    const auto holder = ui::EveryEntry(*panel, 40, {0, 0}, {.pitch = 45, .length = length, .across = true},
                                       client.Weak([this](int index) -> Ref<DisplayObject> {
                                         return Cell({{"id", index}, {"tid", 5}, {"c", index + 1}});
                                       }));
    const cControlBase::HeldList& held = holder->GetHeld();
    const Ref<DisplayObject> content = held.content.Lock();
    ASSERT_TRUE(content && content->Parent() && content->Parent()->Clip());
    const Rect view = *content->Parent()->Clip();
    EXPECT_LE(view.width, length - 36);
    std::set<int> whole;
    for (int stop = 0; stop < 20; ++stop) {
      for (int entry = 0; entry < held.handed; ++entry) {
        const Rect area = held.entry(entry).Translated({content->X(), 0});
        if (!area.IsEmpty() && area.x >= view.x - 0.5 && area.Right() <= view.Right() + 0.5) whole.insert(entry);
      }
      client.Click(Target::Picture("right/16"));
    }
    EXPECT_EQ(whole.size(), 40);
    holder->Destroy();
  }
}

TEST_F(Lists, TheArrowsOfARowAreOffWhereTheyCanMoveItNoFurther) {
  const auto holder = ui::EveryEntry(*panel, 10, {0, 0}, {.pitch = 45, .length = 200, .across = true},
                                     client.Weak([this](int index) -> Ref<DisplayObject> {
                                       return Cell({{"id", index}, {"tid", 5}, {"c", index + 1}});
                                     }));
  std::vector<Ref<cButton>> arrows;
  for (int index = 0; index < holder->ChildCount(); ++index) {
    const auto strip = holder->ChildAt(index).As<Container>();
    for (int part = 0; strip && part < strip->ChildCount(); ++part) {
      if (const auto arrow = strip->ChildAt(part).As<cButton>()) arrows.push_back(arrow);
    }
  }
  ASSERT_EQ(arrows.size(), 2);
  const auto states = [&] { return std::pair(arrows[0]->IsEnabled(), arrows[1]->IsEnabled()); };
  EXPECT_EQ(states(), std::pair(false, true));
  client.Click(Target::Picture("right/16"));
  EXPECT_EQ(states(), std::pair(true, true));
  for (int click = 0; click < 4; ++click) client.Click(Target::Picture("right/16"));
  EXPECT_EQ(states(), std::pair(true, false));
  for (int click = 0; click < 5; ++click) client.Click(Target::Picture("left/16"));
  EXPECT_EQ(states(), std::pair(false, true));
}

TEST_F(Lists, AnEntryThatItsScreenTakesAwayIsNotMadeAgainNorCountedAsHeld) {
  std::map<int, int> makes;
  std::vector<WeakRef<DisplayObject>> made(6);
  const auto holder = ui::EveryEntry(*panel, 6, {0, 0}, {.pitch = 45, .length = 150, .across = true},
                                     client.Weak([this, &makes, &made](int index) -> Ref<DisplayObject> {
                                       ++makes[index];
                                       const auto cell = Cell({{"id", index}, {"tid", 5}, {"c", index + 1}});
                                       made[index] = cell;
                                       return cell;
                                     }));
  ASSERT_TRUE(made[1]);
  made[1].Lock()->Destroy();
  for (int click = 0; click < 4; ++click) client.Click(Target::Picture("right/16"));
  for (int click = 0; click < 4; ++click) client.Click(Target::Picture("left/16"));
  EXPECT_EQ(makes[1], 1);
  EXPECT_EQ(makes[0], 1);
  const cControlBase::HeldList& held = holder->GetHeld();
  EXPECT_EQ(held.handed, 5);
  // What is left stands where it stood: the second left is the third entry.
  EXPECT_EQ(held.entry(1).x, 2 * 45);
  EXPECT_EQ(held.entry(4).x, 5 * 45);
}

TEST_F(MobileLists, ContentThatTheLargerTextMakesOutgrowItsCellIsShownSmallerAsFarAsTheGrowthGoes) {
  // A name a little wider than its column, lines a little taller than their row, and content far wider than its cell;
  // the name keeps to its column beside the inset of a column that is aligned to the left.
  QStringList sums;
  for (int line = 0; line < 7; ++line) sums << "Сумма кредита:";
  const auto lines = ui::CellText(Markup::Own(sums.join("<br>")));
  const auto name = ui::CellText("Ночной двор");
  const auto wide = New<cControlBase>(Main(), {.width = 300, .height = 20});
  ASSERT_GT(name->Width(), 70);
  ASSERT_GT(lines->Height(), 100);
  const auto grid = panel->Add<cGrid>({.titles = {"Фракция", "Суммы", "Всё"},
                                       .cell = {.height = 100},
                                       .columnsWidth = {70, 130, 200},
                                       .contentAlign = {Align::Left}});
  grid->ShowGrid();
  grid->SetContent({{name, lines, wide}});
  for (const auto& [content, cell, fitting] : grid->GetGridCells()[1]) {
    if (content == wide) continue;
    const Rect inner = content->StageBounds(), outer = cell->StageBounds();
    EXPECT_TRUE(inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() + 0.01 &&
                inner.Bottom() <= outer.Bottom() + 0.01)
        << content->Width() << " × " << content->Height();
  }
  EXPECT_EQ(wide->Width(), 300) << "content without text grew by nothing";

  // What fits keeps its size.
  EXPECT_EQ(grid->GetGridCells()[0][0].content->ScaleX(), 1);
}

TEST_F(MobileLists, CellContentIsShownSmallerByNoMoreThanItsTextsGrewAndAsMuchWhenItIsLaidOutAgain) {
  const QString text = "Сумма кредита и проценты по нему";
  const double desktop =
      New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = Markup::Own(text), .fixedSize = true})->Width();
  // Far too wide for its column at either size, and a label beside a picture that is too wide by itself.
  const auto name = ui::CellText(Markup::Own(text));
  const auto labelled = New<cControlBase>(Main(), {});
  labelled->Add<cControlBase>({.width = 90, .height = 20});
  ui::Mini(*labelled, "5", {90, 2});
  const double labelledWidth = labelled->Width();
  ASSERT_GT(name->Width(), desktop + 10);
  const auto grid = panel->Add<cGrid>({.cell = {.height = 30}, .columnsWidth = {60, 60}});
  const std::vector<double> once = [&] {
    grid->SetContent({{name, labelled}}, {}, true);
    return std::vector{name->Width(), labelled->Width()};
  }();
  EXPECT_NEAR(once[0], desktop, 3) << "the text is shown about as on a desktop";
  EXPECT_GT(once[1], labelledWidth - 4) << "only the label's growth is taken away";
  for (int again = 0; again < 2; ++again) grid->SetContent({{name, labelled}}, {}, true);
  EXPECT_EQ(name->Width(), once[0]);
  EXPECT_EQ(labelled->Width(), once[1]);

  // Nor when another content took a cell for a while, or the cells were sized to their contents.
  const auto five = ui::CellText("5");
  const double fiveWidth = five->Width();
  grid->SetContentToCell(1, 0, five, true);
  grid->SetContent({{five, labelled}}, {}, true);
  EXPECT_EQ(five->Width(), fiveWidth);
  grid->SetContent({{name, labelled}}, {}, true);
  EXPECT_EQ(name->Width(), once[0]);
  EXPECT_EQ(labelled->Width(), once[1]);
}

TEST_F(MobileLists, LinesLaidOutOneBelowAnotherAreShownAsSmallAsTheyAreElsewhereWhenTheirRowHoldsThemThere) {
  // Each line put below the one before it, so that the larger letters move the lines after them down as well.
  const auto stack = [this](bool fixedSize) {
    const auto lines = New<cControlBase>(Main(), {.width = 120});
    double y = 0;
    for (const Markup& line :
         {Markup("Сумма кредита:"), Markup("999"), Markup("Сумма возврата:"), Markup("1`098"), Markup("Выплачено:")}) {
      y = lines
              ->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                             .text = line,
                             .y = y,
                             .width = 120,
                             .align = Align::Center,
                             .fixedSize = fixedSize})
              ->Bottom();
    }
    return lines;
  };
  const double desktop = stack(true)->Height(), row = desktop + 4;
  const auto lines = stack(false);
  ASSERT_GT(lines->Height(), row + 5);
  const auto grid = panel->Add<cGrid>({.cell = {.height = row}, .columnsWidth = {130}});
  grid->SetContent({{lines}});
  const Rect inner = lines->StageBounds(), outer = grid->GetGridCells()[1][0].cell->StageBounds();
  EXPECT_GE(inner.y, outer.y);
  EXPECT_LE(inner.Bottom(), outer.Bottom() + 0.01) << lines->Height() << " in a row of " << row;
  EXPECT_GT(lines->Height(), desktop - 3) << "no smaller than elsewhere";
}

TEST_F(MobileLists, AWrappedCellTextKeepsItsSizeOfElsewhereWhereTheLargerOneWouldTakeMoreLines) {
  // One line at the size of a desktop system, two at the larger one.
  const auto widthAt = [](double size) {
    return New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = "1:01:39", .size = size, .fixedSize = true})
        ->TextWidth();
  };
  const double width = (widthAt(10) + widthAt(10 + cTextF::MOBILE_GROWTH)) / 2 + 2 * TextField::GUTTER;
  EXPECT_EQ(ui::CellText("1:01:39", width)->LineCount(), 1);
  EXPECT_EQ(ui::CellText("1:01:39<br>2:02:40", width)->LineCount(), 2);
  EXPECT_EQ(ui::CellText("30", width)->DefaultFormat().size, 10 + cTextF::MOBILE_GROWTH)
      << "a text that takes as many lines in either size keeps the larger one";
}

TEST_F(MobileLists, ListRowsKeepTheirDesktopSizeOnlyWhereTheLargerTextWouldPassTheRow) {
  const QString wide = "Царь Горы #3 (22:43 14.11.2023)", narrow = "Холл";
  const auto widthAt = [](const QString& text, double size) {
    return New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = Markup::Own(text), .size = size, .fixedSize = true})
        ->TextWidth();
  };
  // Rows for which the growth makes the long text too long, and not the short one.
  const double room = (widthAt(wide, 12) + widthAt(wide, 12 + cTextF::MOBILE_GROWTH)) / 2;
  const ListItems items = {{Markup::Escaped(wide), {{"id", 1}}}, {Markup::Escaped(narrow), {{"id", 2}}}};
  panel->Add<cScrollArea>({.box = {.width = room + 5 + 16, .height = 100}, .items = items, .textSize = 12});
  panel->Add<cList>({.box = {.y = 300, .width = room + 3}, .items = items, .textSize = 12});
  client.Click(Target::Picture("updown/16"));
  for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
    const QString text = scenario::TextShownBy(*field);
    if (text == wide) EXPECT_LE(field->TextWidth(), room);
    if (text == narrow) EXPECT_EQ(field->TextWidth(), widthAt(narrow, 12 + cTextF::MOBILE_GROWTH));
  }
  // The scroll area's rows, the list's closed box and its open rows.
  EXPECT_EQ(FieldsShowing(wide), 3);
  EXPECT_EQ(FieldsShowing(narrow), 2);
}

TEST_F(Lists, AListRowThatPassesItsRowIsShownSmallerUntilItFitsAndOneThatFitsKeepsItsSize) {
  const QString wide = "King of the Hill #3 (22:43 14.11.2023)", narrow = "Hall";
  const auto widthAt = [](const QString& text, double size) {
    return New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = Markup::Own(text), .size = size})->TextWidth();
  };
  // A few pixels short of the long text, and far more than a text at the least size needs.
  const double room = widthAt(wide, 12) + 2 * TextField::GUTTER - 4;
  const QString absurd = wide + wide;
  const ListItems items = {{Markup::Escaped(wide), {{"id", 1}}},
                           {Markup::Escaped(narrow), {{"id", 2}}},
                           {Markup::Escaped(absurd), {{"id", 3}}}};
  const auto area =
      panel->Add<cScrollArea>({.box = {.width = room + 5 + 16, .height = 100}, .items = items, .textSize = 12});
  for (const int row : {0, 1}) client.Click(row == 0 ? wide : narrow);
  for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
    const QString text = scenario::TextShownBy(*field);
    if (text == wide) EXPECT_LE(field->TextWidth() + 2 * TextField::GUTTER, room) << "again after it was chosen";
    if (text == narrow) EXPECT_EQ(field->TextWidth(), widthAt(narrow, 12));
    if (text == absurd) EXPECT_EQ(field->TextWidth(), widthAt(absurd, 12 - cTextF::MOST_NARROWING));
  }
  EXPECT_EQ(area->GetId(), 2);
}

TEST_F(Lists, APagerShowsAWindowOfPages) {
  const auto pager = panel->Add<cPager>({.box = {.width = 400},
                                         .totalElements = 100,
                                         .onClick = client.Weak([this](int page) { Note(QString::number(page))(); })});
  pager->Show();
  for (const char* button : {"<<", "5", "7", ">>", ">"}) client.Click(button);
  client.See("16");
  client.NotSee("15");
  for (const char* typed : {"21", "10"}) {
    client.Click(Target::Input(0));
    client.Key("shift+home");
    client.Type(typed);
    client.Click("Страница");
  }
  EXPECT_EQ(Notes(), "5 7 20 10");

  pager->SetTotalElements(0);
  pager->Show();
  client.NotSee("Страница");
}

TEST_F(Lists, ASimplePagerNeverGoesBelowOne) {
  panel
      ->Add<cSimplePager>(
          {.box = {.width = 400}, .OnClick = client.Weak([this](int page) { Note(QString::number(page))(); })})
      ->Show();
  for (const char* button : {"<", ">", ">", "<"}) client.Click(button);
  EXPECT_EQ(Notes(), "2 3 2");
}

TEST_F(Lists, ACellShowsItsCountInTheRightForm) {
  const std::pair<Value, const char*> cases[] = {
      {{{"c", 1500}}, "1`500"},
      {{{"c", 2'500'000}}, "2`500K"},
      {{{"c", "1500"}}, "1500"},
      {{{"c", 1}, {"jewelry", {{"level", 3}, {"ups", 2}}}}, "3/2"},
  };
  for (const auto& [record, text] : cases) {
    const auto cell = panel->AddChild(Cell(record));
    client.See(text);
    cell->UpdateItemCount("2500000");
    client.See("2`500`000");
    cell->Destroy();
  }
}

TEST_F(Lists, ASelectableItemGridMovesItsSelectionWithoutACallback) {
  const auto grid = panel->Add<cItemsControll>({.items = {Cell({{"id", 1}, {"tid", 5}}), Cell({{"id", 2}, {"tid", 5}})},
                                                .itemWidth = 40,
                                                .itemHeight = 40,
                                                .selectable = true});
  EXPECT_EQ(grid->GetCurrentItemData()["id"], 1);
  client.Click(Point(65, 20));
  EXPECT_EQ(grid->GetCurrentItemData()["id"], 2);
}

TEST_F(Lists, AnItemGridTellsClicksFromSelection) {
  for (const bool asBitmap : {false, true}) {
    const auto grid =
        panel->Add<cItemsControll>({.items = {Cell({{"id", 1}, {"tid", 5}}), Cell({{"id", 2}, {"tid", -1}}),
                                              Cell({{"id", 3}, {"tid", 5}, {"col", 1}})},
                                    .itemWidth = 40,
                                    .itemHeight = 40,
                                    .inRow = 2,
                                    .selectable = true,
                                    .asBitmap = asBitmap,
                                    .OnClick = NoteId("click"),
                                    .ctrlClick = NoteId("ctrl")});
    client.Click(Point(65, 20));
    client.RightClick(Point(65, 60));
    EXPECT_EQ(grid->GetCurrentItemData()["id"], 1);
    client.Click(Point(20, 60));
    client.Click(Point(65, 60));
    EXPECT_EQ(Notes(), "click2 ctrl3 click3");

    grid->SetItems({Cell({{"id", 4}})}, true);
    EXPECT_EQ(grid->GetCurrentItemData()["id"], asBitmap ? 1 : 3);
    grid->Destroy();
  }
}

// However many entries a grid, a list laid out by its screen or a menu is handed, each comes into sight: what passes
// the frame scrolls.
TEST_F(Lists, AListHandedMoreThanItsFrameHoldsBringsEachEntryIntoSight) {
  const auto grid = panel->Add<cGrid>({.titles = {"Name", "Id"}, .cell = {.height = 20}, .columnsWidth = {120, 60}});
  grid->ShowGrid();
  int made = 0;
  grid->SetWholeContent(RowRecords(1000), client.Weak([&made](const Value& row, int) {
    ++made;
    return cGrid::Row{ui::CellText(markup::Plain(row["value"])), ui::CellText(markup::Plain(row["id"]))};
  }),
                        100);
  client.See("row 0.");
  client.NotSee("row 5.");
  // The bar stands beside the columns, where the room holds it.
  EXPECT_EQ(grid->Width(), 180 + Thumb::SIZE);
  EXPECT_EQ(grid->Height(), 20 + 100);
  client.Wheel("row 1.", -3);
  client.See("row 10.");
  // The bar reaches the last of the rows, which are made only as they come into sight.
  client.Drag(Target::Picture("scroll/slider"), Point(170, 2000));
  client.See("row 999.");
  EXPECT_LT(made, 100);
  // A shorter list drops its bar and gives the column back its width.
  grid->SetWholeContent(
      RowRecords(3),
      client.Weak([](const Value& row, int) { return cGrid::Row{ui::CellText(markup::Plain(row["value"]))}; }), 100);
  client.See("row 2.");
  EXPECT_EQ(grid->GetGridCells()[1][0].cell->Width(), 120);
  EXPECT_TRUE(scenario::VisibleOfType<cScrollbar>().empty());
  grid->Destroy();

  const auto text = client.Weak([](const Value& row) {
    return Ref<DisplayObject>(New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = markup::Plain(row["value"])}));
  });
  const auto down = ui::EveryEntry(*panel, RowRecords(12), {0, 0}, {.pitch = 30, .length = 90}, text);
  client.See("row 0.");
  client.Wheel("row 0.", -100);
  client.See("row 11.");
  down->Destroy();

  // A hundred thousand across, made as the arrows bring them near.
  const auto across =
      ui::EveryEntry(*panel, RowRecords(100'000), {0, 0}, {.pitch = 60, .length = 300, .across = true}, text);
  client.See("row 0.");
  client.NotSee("row 5.");
  // A view holds four whole entries, and a press moves it by three of them.
  for (int step = 0; step < 3; ++step) client.Click(Target::Picture("right/16"));
  client.See("row 9.");
  client.See("row 12.");
  client.NotSee("row 13.");
  EXPECT_LT(scenario::VisibleOfType<cTextF>().size() + 0, 40u);
  across->Destroy();

  std::vector<cListMenu::Item> items;
  for (int index = 0; index < 100'000; ++index) items.push_back({Markup::Own(QString("award %1.").arg(index))});
  items.back().Callback = Note("last");
  panel->Add<cListMenu>({.title = "Awards", .items = items});
  client.See("award 0.");
  client.Drag(Target::Picture("scroll/slider"), Point(0, 2000));
  client.Click("award 99999.");
  EXPECT_EQ(Notes(), "last");
}

// A grid whose rows pass their room stands its bar beside the columns where the nearest clip holds it there, moving
// left into its margin where only that makes the room, and elsewhere its widest column makes way for the bar. However
// short the room, or where there is none, every row stays within reach of a bar that works; the grid passes its room
// only where the bar needs more. A list that fits gives back what the bar took.
TEST_F(Lists, AScrolledGridsBarStandsBesideItsColumnsWhereTheClipHoldsItAndWorksInAnyRoom) {
  struct Case {
    const char* what;
    double clipWidth, x;
    std::optional<double> room;
    int rows;
    double frame;   // below the titles
    double widest;  // the widest column
    bool bar;
    double movedTo;
  };
  const double least = cScrollbar::ShortestHeight(), narrowed = 120 - Thumb::SIZE;
  const Case cases[] = {
      {"a clip that holds the bar beside the columns", 300, 0, 100, 50, 100, 120, true, 0},
      {"a clip that holds it beside a centred grid that moves left", 200, 10, 100, 50, 100, 120, true, 2},
      {"a clip that holds it beside a grid that moves left into its margin", 200, 16, 100, 50, 100, 120, true, 4},
      {"a clip as wide as the columns", 180, 0, 100, 50, 100, narrowed, true, 0},
      {"a clip that holds only a part of the bar", 190, 0, 100, 50, 100, narrowed, true, 0},
      {"the room that the clip shows below the titles", 300, 0, {}, 50, 200 - 20, 120, true, 0},
      {"no room", 300, 0, 0, 50, least, 120, true, 0},
      {"a room that ends above the titles' foot", 300, 0, -40, 50, least, 120, true, 0},
      {"a room shorter than the bar", 300, 0, 30, 50, least, 120, true, 0},
      {"a room shorter than the bar, whose rows fit within the bar's height", 300, 0, 30, 2, 40, 120, false, 0},
  };
  const auto makeRow = client.Weak([](const Value& row, int) {
    return cGrid::Row{ui::CellText(markup::Plain(row["value"])), ui::CellText(markup::Plain(row["id"]))};
  });
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const auto holder = panel->Add<cControlBase>({.width = each.clipWidth, .height = 200});
    holder->ClipTo(each.clipWidth, 200);
    const auto grid = holder->Add<cGrid>(
        {.box = {.x = each.x}, .titles = {"Name", "Id"}, .cell = {.height = 20}, .columnsWidth = {120, 60}});
    grid->ShowGrid();
    grid->SetWholeContent(RowRecords(each.rows), makeRow, each.room);
    EXPECT_EQ(grid->Height(), 20 + each.frame);
    EXPECT_EQ(grid->GetGridCells()[0][0].cell->Width(), each.widest);
    EXPECT_EQ(grid->Width(), each.widest + 60 + (each.bar ? Thumb::SIZE : 0));
    EXPECT_EQ(grid->X(), each.movedTo);
    EXPECT_LE(grid->X() + grid->Width(), each.clipWidth);
    EXPECT_EQ(scenario::VisibleOfType<cScrollbar>().size(), each.bar ? 1u : 0u);
    // The last row comes into sight by the bar's arrow and the wheel.
    const QString last = QString("row %1.").arg(each.rows - 1);
    if (each.bar) {
      client.NotSee(last);
      for (int press = 0; press < 5; ++press) client.Click(Target::Picture("down/16"));
      client.NotSee("row 0.");
      client.Wheel("row 3.", -100);
    }
    client.See(last);
    grid->SetWholeContent(RowRecords(1), makeRow, each.room);
    EXPECT_EQ(grid->GetGridCells()[1][0].cell->Width(), 120);
    EXPECT_EQ(grid->X(), each.x);
    holder->Destroy();
  }
}
