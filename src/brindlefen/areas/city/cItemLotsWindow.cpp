/*
 * Shows a table of market lots in a window of its own, built once from `params`: the day count and
 * item type go into the title, the list `l` into the rows. The constructor lays out the title, the
 * column heads and the scrolling grid, and MakeRow turns one lot into four cells when the grid
 * asks for it. A click on a lot's number is passed on to cCity as a lot history command.
 */
#include "brindlefen/areas/city/cItemLotsWindow.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 436, HEIGHT = 500, HEADER_HEIGHT = 30, ROW_HEIGHT = 26;
constexpr int VISIBLE_ROWS = 16;

Markup LinkTo(const Value& target) { return markup::Link(markup::Plain(target), markup::Plain(target)); }

}  // namespace

cItemLotsWindow::cItemLotsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isDraggable = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const Markup caption = _(this, "Список лотов Рынка за %0 дней на товар:", {EscapeHtml(params["p"].Text())});
  const auto title =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, caption + "<br>" + NameOf("item", params["tid"]), 0,
                        WIDTH - ui::OK_BUTTON_WIDTH);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});

  // Both grids take these widths, 420 in total, so the heads stay in line with the rows below.
  const std::vector<Real> columns = {150, 100, 100, 70};
  const auto header =
      contents->Add<cGrid>({.box = {.y = Round(title->Bottom()) + 5},
                            .titles = {_(this, "Продавец"), _(this, "Цена"), _(this, "Количество"), _(this, "Лот")},
                            .cell = {.height = HEADER_HEIGHT},
                            .columnsWidth = columns,
                            .style = 0});
  header->ShowGrid();

  // Without lots the window still opens, with just the title and the column heads.
  if (!params["l"].IsEmpty()) {
    // The seller and lot cells hold links, so their columns are not among the disabled ones.
    const auto lots = contents->Add<cGrid>({.box = {.y = header->Y() + HEADER_HEIGHT},
                                            .cell = {.height = ROW_HEIGHT},
                                            .columnsWidth = columns,
                                            .style = 0,
                                            .columnDisabledArray = {0, 1, 1, 0}});
    lots->SetLazyContent(params["l"], Weak([this](const Value& lot, int) { return MakeRow(lot); }));
    // Sixteen rows of 26 make a view 416 high.
    ui::Scroll(*contents, lots, VISIBLE_ROWS * ROW_HEIGHT);
  }
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

cGrid::Row cItemLotsWindow::MakeRow(const Value& lot) {
  const auto number = ui::CellText("<u>" + LinkTo(lot["id"]) + "</u>");
  // LinkTo uses the id as both target and label, so the event's text is the lot id that the
  // command needs.
  number->On(Event::LINK, Weak([this](Event& event) { main_.Module<cCity>().CommandLotHistory(event.text); }));
  return {main_.GetData()->MakeHeroHref(LinkTo(lot["s"]), cTextF::TEXT_TYPE_MINI),
          ui::CellText(markup::Plain(Grouped(lot["p"]))), ui::CellText(markup::Plain(Grouped(lot["c"]))), number};
}
