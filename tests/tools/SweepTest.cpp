#include <QTemporaryDir>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Sweep.h"

namespace {

using scenario::Finding;

class SweepTest : public ClientTest {
 protected:
  // A framed window of 300 × 200 in the middle of the screen.
  Ref<cControlBase> OpenWindow() {
    contents_ = New<cControlBase>(Main());
    contents_->ClipTo(300, 200);
    window_ = New<cWindow>(Main(), {.caption = "Окно", .contents = contents_});
    ui::ShowCentered(Main(), window_);
    return contents_;
  }

  static Ref<cButton> Button(cControlBase& parent, const QString& text, Point at) {
    return ui::TextButton(parent, text, 80, parent.Weak([](Event&) {}), at);
  }

  QStringList Findings() {
    client.Settle();
    QStringList lines;
    for (const Finding& finding : scenario::SweepWindow(window_)) lines << finding.Text();
    return lines;
  }

  Ref<cControlBase> contents_;
  Ref<cWindow> window_;
};

TEST_F(SweepTest, AWindowWhoseControlsAllAnswerHasNoFinding) {
  const Ref<cControlBase> contents = OpenWindow();
  Button(*contents, "Взять", {20, 20});
  ui::Label(*contents, "Всё видно", {20, 80});
  EXPECT_EQ(Findings(), QStringList());
}

TEST_F(SweepTest, FindsAControlThatAnotherCoversOrPaintsOver) {
  const Ref<cControlBase> contents = OpenWindow();
  Button(*contents, "Взять", {20, 20});
  const auto cover = contents->AddChild(New<Container>(), 10, 10);
  cover->Draw().AddRect({0, 0, 100, 40}, Fill::Solid(0x202020));
  Button(*contents, "Отдать", {20, 100});
  // A picture lets the pointer through, yet hides what lies under it.
  contents->AddChild(New<Bitmap>(Picture(100, 40, 0xFF000000)), 10, 90);

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 2) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(), testing::MatchesRegex(".*covered cButton \"Взять\".*covered by Container.*"));
  EXPECT_THAT(findings[1].toStdString(),
              testing::MatchesRegex(".*covered cButton \"Отдать\".*painted over by Bitmap.*"));
}

TEST_F(SweepTest, FindsATextCutByItsFieldButNotOneClippedToItsRoomAndAControlOutsideTheWindow) {
  const Ref<cControlBase> contents = OpenWindow();
  Button(*window_, "Далеко", {2000, 20});
  const auto label = ui::Label(*contents, "Слишком длинная надпись для такого поля", {20, 80});
  label->SetAutoSize(AutoSize::None);
  label->SetWordWrap(false);
  label->Resize(60, 20);
  // What takes no input still shows its text.
  const auto off = contents->Add<cControlBase>({.x = 20, .y = 120, .width = 100, .height = 30});
  const auto caption = ui::Label(*off, "Отключённая кнопка с длинной надписью", {0, 0});
  caption->SetAutoSize(AutoSize::None);
  caption->SetWordWrap(false);
  caption->Resize(60, 20);
  off->SetEnabled(false);
  // A text that the screen clips to its room is clipped there on purpose.
  const auto name = ui::Label(*contents, "Имя длиннее своего места в столбце", {20, 160});
  name->SetClip(Rect(0, 0, 60, name->Height()));

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 3) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(), testing::MatchesRegex(".*cut cTextF \"Слишком.*wide in 56 .*"));
  EXPECT_THAT(findings[1].toStdString(), testing::MatchesRegex(".*cut .*cTextF \"Отключённая.*wide in 56 .*"));
  EXPECT_THAT(findings[2].toStdString(), testing::MatchesRegex(".*outside cButton \"Далеко\".*beyond the window.*"));
}

TEST_F(SweepTest, FindsAControlBelowTheBackgroundOfAWindowWithoutAClip) {
  // The window paints 100 pixels of background; its frame follows its contents further down.
  const auto contents = New<cControlBase>(Main(), {.width = 300, .height = 60});
  window_ =
      New<cWindow>(Main(), {.contents = contents,
                            .isStone = false,
                            .box = {.width = 330, .height = 100, .backgroundColor = 0x202020, .backgroundAlpha = 1}});
  Button(*contents, "Взять", {20, 150});
  ui::ShowCentered(Main(), window_);

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 1) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(), testing::MatchesRegex(".*outside cButton \"Взять\".*beyond the window.*"));
}

TEST_F(SweepTest, FindsAWordBrokenAcrossLinesButNotATextThatScrolls) {
  const Ref<cControlBase> contents = OpenWindow();
  ui::Label(*contents, "Трактирщик:", {20, 20}, 50);
  const auto list = ui::Label(*contents, Markup::Own(QString("строка<br>").repeated(20)), {120, 20}, 100);
  list->SetAutoSize(AutoSize::None);
  list->Resize(100, 100);
  ui::Scroll(*contents, list, 100);

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 1) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(),
              testing::MatchesRegex(".*cut cTextF \"Трактирщик:\".*a word is broken: \"Трактирщик:\".*"));
}

TEST_F(SweepTest, FindsAScrollBarTooShortForItsArrowsAndThumb) {
  const Ref<cControlBase> contents = OpenWindow();
  const auto list = ui::Label(*contents, Markup::Own(QString("строка<br>").repeated(5)), {20, 20}, 100);
  ui::Scroll(*contents, list, 30);

  const QStringList findings = Findings();
  ASSERT_FALSE(findings.isEmpty());
  EXPECT_THAT(findings[0].toStdString(), testing::MatchesRegex(".*cut cScrollbar.*32 high has no room.*"));
}

TEST_F(SweepTest, FindsAControlThatAFixedClipCutsOrHidesButNotARowOfAScrolledList) {
  const Ref<cControlBase> contents = OpenWindow();
  // A panel clipped to its first 100 pixels, which nothing scrolls.
  const auto panel = contents->Add<cControlBase>({.x = 10, .y = 10, .width = 280, .height = 100});
  panel->ClipTo(280, 100);
  Button(*panel, "Видна", {10, 10});
  Button(*panel, "Срезана", {10, 90});
  Button(*panel, "Скрыта", {10, 130});
  // A scroll bar that the panel's clip hides is named once, not by its arrows and thumb.
  const auto lines = ui::Label(*panel, Markup::Own(QString("строка<br>").repeated(30)), {120, 10}, 100);
  ui::Scroll(*panel, lines, 60)->SetX(290);
  // The rows of a scrolled list below its view come into sight as it scrolls.
  const auto list = contents->Add<cControlBase>({.x = 10, .y = 120});
  for (int row = 0; row < 6; ++row) Button(*list, QString("Строка %1").arg(row), {0, row * 30.0});
  ui::Scroll(*contents, list, 70);
  // A frame reaching past the origin of a control that takes the pointer, as an item's frame reaches round its title,
  // lets the pointer through.
  const auto framed = panel->Add<cControlBase>({.x = 40,
                                                .y = 60,
                                                .width = 70,
                                                .height = 24,
                                                .backgroundColor = 0x202020,
                                                .backgroundAlpha = 1,
                                                .border = cBorder::TYPE_4});
  framed->On(Event::CLICK, framed->Weak([] {}));
  framed->GetBorder()->Reach(-60);

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 3) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(),
              testing::MatchesRegex(".*clipped cButton \"Срезана\".*is cut by the clip of cControlBase.*, which no "
                                    "scroll bar moves.*"));
  EXPECT_THAT(findings[1].toStdString(),
              testing::MatchesRegex(".*clipped cButton \"Скрыта\".*is hidden whole by the clip of cControlBase.*"));
  EXPECT_THAT(findings[2].toStdString(),
              testing::MatchesRegex(".*clipped cScrollbar.*is hidden whole by the clip of cControlBase.*"));
}

TEST_F(SweepTest, ExcusesWhatACarouselsArrowsBringWholeIntoSightButNotWhatNoStepShowsWhole) {
  const Ref<cControlBase> contents = OpenWindow();
  // A view of 200 pixels onto a row of cells that listens to the pointer leaving it, as a strip of icons does.
  const auto view = contents->Add<cControlBase>({.x = 10, .y = 10});
  view->ClipTo(200, 30);
  const auto row = view->Add<cControlBase>({});
  row->On(Event::OUT, row->Weak([] {}));
  for (int cell = 0; cell < 8; ++cell) Button(*row, QString("Ячейка %1").arg(cell), {cell * 90.0, 5});
  // A cell wider than the view is cut at every step.
  const auto wide = row->Add<cControlBase>({.x = 720, .y = 5, .width = 250, .height = 20, .backgroundColor = 0x202020});
  ui::Label(*wide, "Широкая", {10, 0});
  wide->On(Event::CLICK, wide->Weak([] {}));
  const auto back = Button(*contents, "Назад", {10, 45});
  const auto forward = Button(*contents, "Вперёд", {100, 45});
  // A panel that nothing moves still cuts what it holds.
  const auto panel = contents->Add<cControlBase>({.x = 10, .y = 80});
  panel->ClipTo(280, 40);
  Button(*panel, "Срезана", {10, 30});

  const QStringList unmarked = Findings();
  ASSERT_EQ(unmarked.size(), 2) << unmarked.join('\n').toStdString();
  EXPECT_THAT(unmarked[0].toStdString(),
              testing::MatchesRegex(".*clipped cControlBase \"Ячейка 0\".*is cut by the clip of cControlBase.*"));

  back->SetMoves(row);
  forward->SetMoves(row);
  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 2) << findings.join('\n').toStdString();
  EXPECT_THAT(
      findings[0].toStdString(),
      testing::MatchesRegex(".*clipped cControlBase \"Широкая\".*is hidden whole by the clip of cControlBase.*"));
  EXPECT_THAT(findings[1].toStdString(),
              testing::MatchesRegex(".*clipped cButton \"Срезана\".*is cut by the clip of cControlBase.*"));
}

TEST_F(SweepTest, FindsANameThatItsCellCutsButNotOneThatEndsAtItsRoom) {
  const Ref<cControlBase> contents = OpenWindow();
  const auto name = [&](double y) {
    const auto cell = contents->Add<cControlBase>({.x = 10, .y = y, .width = 100, .height = 30});
    cell->ClipTo(100, 30);
    const auto line = ui::Label(*cell, "Имя длиннее своего столбца", {0, 5});
    line->On(Event::CLICK, [](Event&) {});
    return line;
  };
  name(10);
  ui::EndAtRoom(*name(50), 100);

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 1) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(),
              testing::MatchesRegex(".*clipped .*cTextF \"Имя.*is cut by the clip of cControlBase.*"));
}

TEST_F(SweepTest, AControlThatTheArrowsOfAGridsCellMoveAlongIsNoFindingUnlessItIsCutAcrossThem) {
  const Ref<cControlBase> contents = OpenWindow();
  // A row of buttons wider than its cell, within a strip that listens to the pointer beside them: the arrows bring
  // each into the cell in turn, and the strip is judged by them.
  const auto row = New<cControlBase>(Main());
  const auto strip = row->Add<cControlBase>({});
  strip->On(Event::OUT, strip->Weak([] {}));
  for (int index = 0; index < 5; ++index) Button(*strip, QString("Кнопка %1").arg(index), {index * 90.0, 0});
  contents
      ->Add<cGrid>({.objects = {{row}}, .cell = {.height = 30}, .columnsWidth = {200}, .contentAlign = {Align::Left}})
      ->ShowGrid();
  // Those of a row that is also higher than its cell stay cut across them.
  const auto high = New<cControlBase>(Main());
  Button(*high, "Высокая", {0, 0});
  Button(*high, "Ниже", {150, 30});
  contents->Add<cGrid>({.box = {.y = 100}, .objects = {{high}}, .cell = {.height = 30}, .columnsWidth = {200}})
      ->ShowGrid();

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 2) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(), testing::MatchesRegex(".*clipped cButton \"Высокая\".*is cut by.*"));
  EXPECT_THAT(findings[1].toStdString(), testing::MatchesRegex(".*clipped cButton \"Ниже\".*is cut by.*"));
}

// What the sweep lets by at a control's edge, the step "clear" finds.
TEST_F(SweepTest, FindsWhatReachesIntoAControlsBoxThoughNotItsCentre) {
  const Ref<cControlBase> contents = OpenWindow();
  const auto framed = contents->Add<cControlBase>({.x = 10, .y = 10, .width = 280, .height = 80, .border = 4});
  const auto edge = Button(*framed, "С краю", {0, 30});
  const auto inside = Button(*framed, "Внутри", {100, 30});
  const auto left = Button(*contents, "Слева", {20, 120});
  Button(*contents, "Справа", {97, 120});
  EXPECT_EQ(Findings(), QStringList());

  const auto centre = [](const cControlBase& control) { return control.StageBounds().Center(); };
  EXPECT_THAT(scenario::WhatOverlaps(centre(*edge)).join('\n').toStdString(),
              testing::MatchesRegex("the frame NineSlice .* is painted over it at .*"));
  EXPECT_EQ(scenario::WhatOverlaps(centre(*inside)), QStringList());
  EXPECT_THAT(scenario::WhatOverlaps(centre(*left)).join('\n').toStdString(),
              testing::MatchesRegex("cButton \"Справа\".* takes the pointer at .*"));
}

TEST_F(SweepTest, TheExceptionsCoverTheirWindowKindControlAndFindingOnly) {
  QTemporaryDir folder;
  const QString path = folder.filePath("exceptions.txt");
  ASSERT_TRUE(files::Write(path,
                           "# a comment\n\ncBank covered cButton \"Взять\": is covered by NineSlice gui/border/0.png "
                           "-- the bank's frame lies over it\n"));
  const auto exceptions = scenario::SweepExceptions::Read(path);
  const Finding covered = {"cBank", "covered", "cButton \"Взять\" gui/buttons/up.png",
                           "is covered by NineSlice gui/border/0.png at (10, 20) (in cBank)"};
  EXPECT_EQ(exceptions.Find(covered), 0);
  EXPECT_EQ(-1, exceptions.Find({"cShop", covered.kind, covered.control, covered.detail}));
  EXPECT_EQ(-1, exceptions.Find({covered.window, "outside", covered.control, covered.detail}));
  EXPECT_EQ(-1, exceptions.Find({covered.window, covered.kind, "cButton \"Отдать\"", covered.detail}));
  // The same control covered by something else is another fault.
  EXPECT_EQ(-1, exceptions.Find({covered.window, covered.kind, covered.control,
                                 "is covered by cButton \"Отдать\" at (10, 20) (in cBank)"}));
  EXPECT_EQ(-1, exceptions.Find({covered.window, covered.kind, covered.control,
                                 "lets the pointer through the window to cMap at (10, 20) (in cBank)"}));

  for (const char* line :
       {"cBank covered cButton\n", "cBank covered cButton -- no finding named\n",
        "cBank covered cButton: -- an empty finding\n", "cBank covered : is covered -- no control\n",
        "cBank covered cButton: is covered by NineSlice gui/border/0.png at (714, -- a place, not what covers it\n",
        "cBank outside cButton: [2000, 20, -- a place\n"}) {
    ASSERT_TRUE(files::Write(path, line));
    EXPECT_THROW(scenario::SweepExceptions::Read(path), StepFailure) << line;
  }
}

TEST_F(SweepTest, FindsAControlWhosePointerPassesThroughItsWindow) {
  const Ref<cControlBase> contents = OpenWindow();
  // The button's holder lets nothing of it take the pointer, nor does the window: the pointer reaches what lies under.
  const auto deaf = contents->AddChild(New<Container>(), 20, 20);
  deaf->AddChild(Button(*contents, "Взять", {0, 0}));
  deaf->SetMouseEnabled(false);
  deaf->SetChildrenMouseEnabled(false);
  window_->SetMouseEnabled(false);
  contents->SetMouseEnabled(false);

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 1) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(),
              testing::MatchesRegex(".*covered cButton \"Взять\".*lets the pointer through the window to.*"));
}

TEST_F(SweepTest, AControlUnderAnotherWindowIsSweptOnceThatWindowHasGone) {
  scenario::WindowSweep sweep({});
  const Ref<cControlBase> contents = OpenWindow();
  Button(*contents, "Взять", {20, 20});
  contents->AddChild(New<Container>(), 0, 0)->Draw().AddRect({0, 0, 300, 200}, Fill::Solid(0x202020));
  const auto over = Main().GetDialogSprite()->AddChild(New<cControlBase>(Main(), {.width = 1000, .height = 780}));
  client.Settle();
  EXPECT_NO_THROW(sweep.SweepOpened());
  over->Destroy();
  client.Settle();
  EXPECT_THROW(sweep.SweepOpened(), StepFailure);
}

TEST_F(SweepTest, AWindowFailsTheStepThatOpenedItOnce) {
  scenario::WindowSweep sweep({});
  const Ref<cControlBase> contents = OpenWindow();
  Button(*contents, "Взять", {20, 20});
  contents->AddChild(New<Container>(), 0, 0)->Draw().AddRect({0, 0, 300, 200}, Fill::Solid(0x202020));
  client.Settle();
  EXPECT_THROW(sweep.SweepOpened(), StepFailure);
  EXPECT_NO_THROW(sweep.SweepOpened());
}

}  // namespace

TEST_F(SweepTest, FindsAHolderThatDropsEntriesItWasHandedButNotOneThatScrollsThem) {
  const Ref<cControlBase> contents = OpenWindow();
  // Handed ten, it lays out five.
  const auto cut = contents->Add<cControlBase>({.x = 10, .y = 10, .width = 80, .height = 50});
  cut->SetHeld({.handed = 10, .content = cut, .entry = Unowned([](int entry) {
                                                return entry < 5 ? Rect(0, entry * 10, 80, 10) : Rect();
                                              })});
  // It lays out all ten, but its clip, which nothing moves, shows three.
  const auto hidden = contents->Add<cControlBase>({.x = 100, .y = 10});
  hidden->ClipTo(80, 100);
  hidden->SetHeld(
      {.handed = 10, .content = hidden, .entry = Unowned([](int entry) { return Rect(0, entry * 30, 80, 30); })});
  // The kit's holders scroll what passes their frame.
  Value eight = Value::List();
  for (int row = 1; row <= 8; ++row) eight.Push(row);
  const auto grid = contents->Add<cGrid>({.box = {.x = 10, .y = 120}, .cell = {.height = 20}, .columnsWidth = {80}});
  grid->SetWholeContent(
      eight, grid->Weak([](const Value& row, int) { return cGrid::Row{ui::CellText(markup::Plain(row))}; }), 60);
  ui::EveryEntry(*contents, eight, {200, 120}, {.pitch = 20, .length = 60}, contents->Weak([](const Value& row) {
    return Ref<DisplayObject>(New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = markup::Plain(row)}));
  }));
  // Its arrows move its row a whole view at a press, so the third entry, which the first view cuts at its right, the
  // next cuts at its left.
  const auto cell = [] {
    const auto drawn = New<Container>();
    drawn->Draw().AddRect({0, 0, 20, 20}, Fill::Solid(0x808080));
    return drawn;
  };
  const auto stepped = contents->Add<cControlBase>({.x = 190, .y = 10});
  const auto row = stepped->AddChild(New<Container>(), 0, 0);
  for (int entry = 0; entry < 10; ++entry) row->AddChild(cell(), entry * 25, 0);
  ui::ScrollAcross(*stepped, row, 100);
  stepped->SetHeld({.handed = 10,
                    .content = row,
                    .entry = Unowned([](int entry) { return Rect(entry * 25, 0, 20, 20); }),
                    .step = 100 - 36});
  // The kit's row steps by whole entries.
  ui::EveryEntry(*contents, 10, {190, 40}, {.pitch = 25, .length = 100, .across = true},
                 contents->Weak([cell](int) { return Ref<DisplayObject>(cell()); }));

  const QStringList findings = Findings();
  ASSERT_EQ(findings.size(), 3) << findings.join('\n').toStdString();
  EXPECT_THAT(findings[0].toStdString(),
              testing::MatchesRegex(".*dropped cControlBase.*: brings 5 of the 10 entries that it was handed into "
                                    "sight, not entry 6 .*"));
  EXPECT_THAT(findings[1].toStdString(), testing::HasSubstr("brings 3 of the 10 entries"));
  EXPECT_THAT(findings[2].toStdString(), testing::HasSubstr("brings 7 of the 10 entries that it was handed into "
                                                            "sight, not entry 3 "));
}

// The kit's item grids and every list that the lazy engine lays out name what they hold, without a screen's word.
TEST_F(SweepTest, FindsAnItemGridOrALazyListThatDropsEntriesButNotOnesThatBringThemIntoSight) {
  const Ref<cControlBase> contents = OpenWindow();
  const auto cell = [this](int index) {
    const Value record = {{"id", index}, {"tid", 5}};
    return New<cCommonItem>(Main(), {.p = record, .box = {.width = 20, .height = 20}});
  };
  // Ten cells in two rows, of which its clip, which nothing moves, shows the first.
  cItemsControll::Items ten;
  for (int index = 0; index < 10; ++index) ten.push_back(cell(index));
  const auto cut = contents->Add<cItemsControll>({.box = {.x = 10, .y = 10}, .itemWidth = 20, .inRow = 5});
  cut->SetItems(ten);
  cut->ClipTo(120, 20);
  // Thirty cells made as they come into the sight of the bar's view, and a line of them that a cell's arrows move.
  const auto scrolled =
      New<cItemsControll>(Main(), {.box = {.x = 10, .y = 40}, .itemWidth = 20, .itemHeight = 20, .inRow = 5});
  scrolled->SetLazyItems({.count = 30}, contents->Weak(cell));
  ui::Scroll(*contents, scrolled, 50);
  const auto line = New<cItemsControll>(Main(), {.itemWidth = 40, .itemHeight = 20, .selectFirstItem = false});
  line->SetLazyItems({.count = 20}, contents->Weak(cell));
  const auto grid = contents->Add<cGrid>({.box = {.x = 10, .y = 120}, .cell = {.width = 100, .height = 24}});
  grid->SetContent({{line}});
  // A line of cells nearly as wide as the cell that moves it by half its width: no stop shows the second whole.
  const auto wide = New<cItemsControll>(Main(), {.itemWidth = 50, .itemHeight = 20, .selectFirstItem = false});
  wide->SetLazyItems({.count = 20}, contents->Weak(cell));
  const auto narrow = contents->Add<cGrid>({.box = {.x = 10, .y = 160}, .cell = {.width = 60, .height = 24}});
  narrow->SetContent({{wide}});
  // Rows of the lazy engine, ten in a clip of three that nothing moves, and ten beside a bar.
  const auto fixed = contents->Add<cControlBase>({.x = 150, .y = 10});
  fixed->ClipTo(80, 60);
  const auto box = [this](Container& in, int row) {
    in.AddChild(New<cControlBase>(Main(), {.width = 80, .height = 18, .backgroundColor = 0x808080}), 0, row * 20);
  };
  const auto fixedRows = LazyList::Make(
      *fixed, {.count = 10, .makeRow = fixed->Weak([&](int row) { box(*fixed, row); }), .pitch = 20, .gap = 2});
  const auto moved = New<cControlBase>(Main(), {.x = 150, .y = 90});
  const auto movedRows =
      std::make_unique<LazyList>(*moved, LazyList::Options{.count = 10,
                                                           .makeRow = moved->Weak([&](int row) { box(*moved, row); }),
                                                           .pitch = 20,
                                                           .gap = 2,
                                                           .holdsLength = true});
  ui::Scroll(*contents, moved, 60);

  QStringList dropped;
  for (const QString& finding : Findings()) {
    if (finding.contains(" dropped ")) dropped << finding;
  }
  ASSERT_EQ(dropped.size(), 3) << dropped.join('\n').toStdString();
  EXPECT_THAT(dropped[0].toStdString(), testing::MatchesRegex(".*dropped cItemsControll.*: brings 5 of the 10 entries "
                                                              "that it was handed into sight, not entry 6 .*"));
  EXPECT_THAT(dropped[1].toStdString(),
              testing::MatchesRegex(".*of the 20 entries that it was handed into sight, not entry 2 .*"));
  EXPECT_THAT(dropped[2].toStdString(), testing::HasSubstr("brings 3 of the 10 entries that it was handed into sight, "
                                                           "not entry 4 "));
}

// A list that names its entries is out of sight too where a clip round it that nothing moves cuts them, or where they
// lie past the end to which its scroll bar takes it.
TEST_F(SweepTest, FindsAListThatAClipRoundItOrTheReachOfItsBarCutsShort) {
  const Ref<cControlBase> contents = OpenWindow();
  const auto cell = [this](int index) {
    const Value record = {{"id", index}, {"tid", 5}};
    return New<cCommonItem>(Main(), {.p = record, .box = {.width = 20, .height = 20}});
  };
  // Ten cells in two rows, made as they come into sight, in a panel whose clip, which nothing moves, shows the first:
  // one finding, of the cells.
  const auto panel = contents->Add<cControlBase>({.x = 10, .y = 10});
  panel->ClipTo(120, 24);
  panel->Add<cItemsControll>({.itemWidth = 20, .itemHeight = 20, .inRow = 5, .selectFirstItem = false})
      ->SetLazyItems({.count = 10}, contents->Weak(cell));
  // The same beside a bar that scrolls the panel.
  const auto scrolled = contents->Add<cControlBase>({.x = 10, .y = 50});
  cItemsControll::Items more;
  for (int index = 0; index < 10; ++index) more.push_back(cell(index));
  scrolled->Add<cItemsControll>({.itemWidth = 20, .itemHeight = 20, .inRow = 5, .selectFirstItem = false})
      ->SetItems(more);
  ui::Scroll(*contents, scrolled, 24);
  // Ten rows of the lazy engine that stand in a part of a view, made only as they come into its sight: the view's bar
  // measures the rows made, and stops where they end.
  const auto box = [this](Container& in, int row) {
    in.AddChild(New<cControlBase>(Main(), {.width = 80, .height = 18, .backgroundColor = 0x808080}), 0, row * 20);
  };
  const auto view = contents->Add<cControlBase>({.x = 150, .y = 10, .width = 80, .height = 60});
  const auto part = view->Add<cControlBase>({})->Add<cControlBase>({});
  ui::Scroll(*contents, view, 60);
  const auto rows = LazyList::Make(*part, {.count = 10,
                                           .makeRow = part->Weak([&](int row) { box(*part, row); }),
                                           .pitch = 20,
                                           .gap = 2,
                                           .margin = 0,
                                           .view = view.Get()});
  // Those that stand in the view itself it measures whole.
  const auto whole = contents->Add<cControlBase>({.x = 150, .y = 100, .width = 80, .height = 60});
  ui::Scroll(*contents, whole, 60);
  const auto wholeRows = LazyList::Make(
      *whole, {.count = 10, .makeRow = whole->Weak([&](int row) { box(*whole, row); }), .pitch = 20, .gap = 2});

  QStringList dropped;
  for (const QString& finding : Findings()) {
    if (finding.contains(" dropped ")) dropped << finding;
  }
  ASSERT_EQ(dropped.size(), 2) << dropped.join('\n').toStdString();
  EXPECT_THAT(dropped[0].toStdString(), testing::MatchesRegex(".*dropped cItemsControll.*: brings 5 of the 10 entries "
                                                              "that it was handed into sight, not entry 6 .*"));
  EXPECT_THAT(dropped[1].toStdString(), testing::HasSubstr("brings 3 of the 10 entries that it was handed into sight, "
                                                           "not entry 4 "));
}
