/*
 * Shows a character's exchanges as a scrolling grid of goods to give, a button, and goods to get.
 * The constructor measures all offers first, since column widths and row height must be known
 * before any row exists; rows and item squares are then made on demand. A press on the button asks
 * ExchangeQuestion's text and, on agreement, sends the offer's id through cHero, without closing
 * this window.
 */
#include "brindlefen/pGame/hero/cExchangesWindow.h"

#include <algorithm>

#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGame/hero/ServiceRules.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr double LIST_WIDTH = 400, LIST_HEIGHT = 420, LIST_TOP = 75, MOST_WIDTH = 730, SCROLL_WIDTH = 16;

// Joins the goods into one line such as "name x3, name x1 (time)". The time appears for items that
// carry one, trimmed so that the bracket closes tightly; an empty list gives an empty string.
QString ItemsText(const Value& items) {
  QStringList parts;
  for (const Value& item : items) {
    QString part = NameOf("item", item["tid"]) + " x" + markup::Plain(item["c"]);
    if (item["time"].Exists()) part += " (" + cTimer::GetTime(item["time"].Number()).trimmed() + ")";
    parts << part;
  }
  return parts.join(", ");
}

}  // namespace

QString cExchangesWindow::ExchangeQuestion(const Value& offer) {
  return _<cHero>("Обменять?") + "<br><br>" + ItemsText(offer["iin"]) + "<br>" + _<cHero>("на") + "<br>" +
         ItemsText(offer["iout"]);
}

cExchangesWindow::cExchangesWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const hero::ExchangeSizes sizes = hero::MeasureExchanges(params["l"]);
  // The list widens to the whole grid, so that every offer's goods and button can be reached.
  const double listWidth = std::clamp(sizes.Width(), LIST_WIDTH, MOST_WIDTH);
  // A grid of 300 still gets the least list width of 400, one of 500 keeps its own, and one of 900
  // is held to 730. The scroll bar's 16 comes on top, so these windows' contents are 416, 516 and
  // 746 wide, and 500 high.
  const double width = listWidth + SCROLL_WIDTH, height = LIST_TOP + LIST_HEIGHT + 5;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {width - ui::OK_BUTTON_WIDTH, 0});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Обмен"), 0, width);
  // The arrow's `>` is escaped because the text is read as markup.
  const auto heads =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, _(this, "Отдать  -&gt; Получить"), title->Bottom(), width);
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, TextOf("dialog", params["did"]), heads->Bottom(), width);
  const auto grid = contents->Add<cGrid>({.box = {.y = LIST_TOP},
                                          .cell = {.height = sizes.rowHeight},
                                          .columnsWidth = {sizes.giveWidth, sizes.middleWidth, sizes.getWidth},
                                          .style = 1});
  // Rows are built through MakeExchangeRow with its default arguments, 10 items in a line to give,
  // 3 to get and a pitch of 50. A change to those defaults has to be matched against the sizes
  // measured above.
  grid->SetLazyContent(params["l"], Weak([this](const Value& offer) { return MakeExchangeRow(offer); }));
  // An empty list gets no scrolling at all.
  if (!params["l"].IsEmpty()) ui::Scroll(*contents, grid, LIST_HEIGHT);
  contents->ClipTo(width, height);
  ClipTo(width + 30, height + 30);
  SetContents(contents);
}

cGrid::Row cExchangesWindow::MakeExchangeRow(const Value& offer, int maxIn, int maxOut, double itemSize) {
  return {ItemsCell(offer["iin"], maxIn, itemSize), MakeExchangeButton(offer),
          ItemsCell(offer["iout"], maxOut, itemSize)};
}

Ref<cControlBase> cExchangesWindow::ItemsCell(const Value& items, int inLine, double itemSize) {
  // The squares are made as the list scrolls them into sight, so that a long offer costs what the view shows.
  const auto cell = New<cItemsControll>(main_, {.itemWidth = ui::ITEM_CELL_SIZE,
                                                .itemHeight = ui::ITEM_CELL_SIZE,
                                                .indent = itemSize - ui::ITEM_CELL_SIZE,
                                                .indentY = itemSize - ui::ITEM_CELL_SIZE,
                                                .inRow = inLine});
  // The maker below runs long after this method has returned, so the goods need an owner of their
  // own. Sharing one constant list means that copies of the callback do not copy the items.
  const auto goods = std::make_shared<const std::vector<Value>>(items.Items());
  cell->SetLazyItems(
      std::ssize(*goods), {}, Weak([this, goods](int index) {
        const Value item = (*goods)[index];
        const auto square = New<cCommonItem>(main_, ui::ItemCellOptions({{"tid", item["tid"]}, {"c", item["c"]}}));
        // Stops the press at the square, then opens the item's info with its type and those extra
        // fields that exist. The count is left out, as it describes the offer.
        square->On(Event::PRESS, Weak([this, item](Event& event) {
                     event.Stop();
                     const Value input = {{"tid", item["tid"]}};
                     for (const char* key : {"sp", "addparams", "named", "jewelry", "pic"}) {
                       if (item[key].Exists()) input.Set(key, item[key]);
                     }
                     main_.GetData()->ShowItemInfo(input);
                   }));
        return square;
      }));
  return cell;
}

// The whole offer is kept for wording the question, while the confirmed command needs nothing but
// its id. The second closure takes that id for itself, since the dialog is answered later.
Ref<cControlBase> cExchangesWindow::MakeExchangeButton(const Value& offer) {
  const auto cell = New<cControlBase>(main_);
  ui::SkinButton(*cell, "gui/buttons/exchange/", Weak([this, offer] {
    cDialog::ShowDialog(main_, {.text = ExchangeQuestion(offer),
                                .width = 400,
                                .height = 220,
                                .isModal = true,
                                .OnOk = Weak([this, id = offer["id"]] { main_.Module<cHero>().CommandExchange(id); })});
  }));
  return cell;
}
