/*
 * Shows one stamp in a one-row table, with today's remainder and price as text and tomorrow's
 * count and price as steppers. The payload keeps the stamp's own figures under "f" and the price
 * bounds beside it. Save reads both steppers at the moment of the press and sends them with the
 * fief's ID; its handler does not close the window.
 */
#include "brindlefen/areas/fortress/cStampWindow.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

// The content size is declared in cFortress, and the window's box below adds 30 to each side
// length for its frame.
constexpr double WIDTH = cFortress::STAMP_CONTENT_WIDTH, HEIGHT = cFortress::STAMP_CONTENT_HEIGHT;

}  // namespace

cStampWindow::cStampWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isModal = true}}) {
  const Value stamp = params["f"];
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  // The table's top is measured from the heading, so a stamp name that wraps onto another line
  // moves the table down. The heading is narrowed by the close button's width to keep clear of it.
  const double top = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE,
                                  markup::Colored(markup::GOLD, _(this, "Установите количество и цену продажи для:") +
                                                                    "<br>" + NameOf("item", stamp["stid"])),
                                  2, WIDTH - fortress::CLOSE_WIDTH)
                         ->Bottom() +
                     6;
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Destroy(); }));

  // The count can go down to 0, while cmin appears in the line of limits under the table. It
  // starts from what is already set for tomorrow.
  const auto count =
      New<cNumericStepper>(main, {.minValue = 0, .maxValue = stamp["cmax"].Number(), .value = stamp["cnext"].Number()});
  // The price bounds come from the payload itself, unlike the count's, which belong to the stamp.
  const auto price = New<cNumericStepper>(main, {.box = {.width = 60},
                                                 .minValue = params["pmin"].Number(),
                                                 .maxValue = params["pmax"].Number(),
                                                 .value = stamp["pnext"].Number()});
  // Made after the two steppers because its handler holds references to them. They do not refer
  // back to the button, so no ownership cycle arises. The fief's ID is copied, as the payload
  // reference ends with the constructor.
  const auto save = New<cButton>(main, {.box = {.width = 80, .height = fortress::BUTTON_HEIGHT},
                                        .text = _(this, "Сохранить"),
                                        .fontSize = 10,
                                        .textColor = cTextF::GOLD,
                                        .align = true,
                                        .skin = "gui/buttons/empty/80/",
                                        .OnClick = Weak([this, fid = stamp["fid"], count, price] {
                                          main_.Module<cFortress>().CommandFeodSetStampQ(
                                              {{"fid", fid}, {"c", count->GetValue()}, {"p", price->GetValue()}});
                                        })});
  // Titles, widths and the cells of the row below go by position: six of each, in the same order.
  // The widths add up to 590, and the table starts 5 from the left.
  const auto grid =
      fortress::TitledGrid(*contents,
                           {_(this, "Артефакт"), fortress::TwoLines(_(this, "Остаток"), _(this, "сегодня")),
                            fortress::TwoLines(_(this, "Цена"), _(this, "сегодня")),
                            fortress::TwoLines(_(this, "Количество"), _(this, "завтра")),
                            fortress::TwoLines(_(this, "Цена"), _(this, "завтра")), _(this, "Сохранить")},
                           {80, 90, 90, 120, 110, 100}, 56, {5, Round(top)});
  grid->SetContent({{fortress::ItemCell(main, stamp["stid"]), ui::CellText(fortress::GroupedOrDash(stamp["cnow"])),
                     ui::CellText(fortress::GroupedOrDash(stamp["pnow"])), count, price, save}});

  // Placed by the table's real bottom edge, so a taller row or header moves the limits down with
  // it.
  const double y = grid->Bottom() + 8;
  const auto limits =
      ui::Centered(*contents, cTextF::TEXT_TYPE_MINI,
                   _(this, "Ограничения для цены: от %0 до %1",
                     {markup::Plain(Grouped(params["pmin"])), markup::Plain(Grouped(params["pmax"]))}) +
                       "<br>" +
                       _(this, "Ограничения для количества: от %0 до %1",
                         {markup::Plain(Grouped(stamp["cmin"])), markup::Plain(Grouped(stamp["cmax"]))}),
                   y, WIDTH);
  // Usually clips at the content height, but when the limits end lower the clip reaches down to
  // them, so that their last line is not cut off.
  contents->ClipTo(WIDTH, std::max(HEIGHT, limits->Bottom()));
  SetContents(contents);
}
