/*
 * Shows a yes-or-no question about a purchase and leaves the buying itself to the caller's onOk.
 * The constructor stacks the question, the buttons and the statistics hint from top to bottom,
 * each placed by the one above it. The hint is a free function, so that the sale window can use it
 * too.
 */
#include "brindlefen/areas/trade/cMarketBuyWindow.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 300, GAP = 10;

}  // namespace

namespace trade {

Ref<cTextF> StatisticsHint(cControlBase& parent, double y, double width) {
  const auto hint = ui::Centered(parent, cTextF::TEXT_TYPE_MINI,
                                 _<cCity>("Для определения цены лота воспользуйтесь<br><a href='event:0'><FONT "
                                          "COLOR='#FFE794'>статистикой Рынка</FONT></a>.<br>Необоснованные цены "
                                          "запрещены правилами."),
                                 y, width);
  hint->On(Event::LINK, parent.Weak([&main = parent.GetMain()] { main.Module<cShop>().CommandMarketStat(); }));
  return hint;
}

}  // namespace trade

cMarketBuyWindow::cMarketBuyWindow(cMain& main, const Value& lot, double count, Callback<> onOk)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true, .OnEscClose = [] {}}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const double price = lot["price"].Number();
  // The sum is the price of one piece times the count: 4 pieces at 25 show 25 as the price and 100
  // as the sum.
  const Markup text = _(this, "Купить?") + "<br>" + markup::Colored(markup::GOLD, NameOf("item", lot["tid"])) + ": " +
                      markup::Plain(count) + " " + _(this, "шт.") + "<br>" + _(this, "по цене") + ": " +
                      markup::Plain(trade::Amount(price)) + "<br>" + _(this, "на сумму") + ": " +
                      markup::Plain(trade::Amount(price * count)) + "<br>";
  const auto question = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, text, 0, WIDTH);
  // onOk runs before Destroy, while the window that holds the callback still stands.
  ui::OkCancelRow(*contents, {WIDTH / 2, question->Bottom() + GAP}, Weak([this, onOk] {
    onOk();
    Destroy();
  }),
                  Weak([this] { Destroy(); }));
  // Leaves 24 for the button row and a GAP on both sides of it: a question ending at 80 puts the
  // buttons at 90 and the hint at 124.
  trade::StatisticsHint(*contents, question->Bottom() + GAP + 24 + GAP, WIDTH);
  contents->ClipToContent();
  ClipTo(WIDTH + 40, contents->Height() + 40);
  SetContents(contents);
}
