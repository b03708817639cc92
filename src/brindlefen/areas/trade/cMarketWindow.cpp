/*
 * Builds the market's frame around a tab panel: the constructor adds a tab per id, fills it with
 * what `makeTab` returns for that id, shows the marketplace tab and then places the close and
 * minimise buttons. The window keeps only the panel; a click on a tab goes back out through
 * `onClick` with the tab's id.
 */
#include "brindlefen/areas/trade/cMarketWindow.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/pControls/Ui.h"

namespace {

constexpr double MARGIN = 15, HEAD_HEIGHT = 30, BUTTON_WIDTH = 54;
// Indexed by tab id, so the order must follow the MARKET_TAB_ID constants of cCity.
constexpr const char* TAB_NAMES[] = {"Рынок", "Поставки", "Аренда", "Кредиты"};

}  // namespace

cMarketWindow::cMarketWindow(cMain& main, Function<Ref<DisplayObject>(int)> makeTab, Callback<int> onClick)
    : cWindow(main, {.box = {.width = BODY_WIDTH + 2 * MARGIN,
                             .height = BODY_HEIGHT + HEAD_HEIGHT + 2 * MARGIN,
                             .shadow = true}}) {
  const auto contents = New<cControlBase>(main);
  tabs_ = contents->Add<cTabPanel>(
      {.box = {.width = BODY_WIDTH, .height = BODY_HEIGHT}, .head_height = HEAD_HEIGHT, .button_width = 110});
  // `makeTab` runs for each id before the constructor returns, so the caller has no window to call
  // GetTabs() on yet.
  for (int id = cCity::MARKET_TAB_ID_MARKETPLACE; id <= cCity::MARKET_TAB_ID_CREDIT; ++id) {
    tabs_->AddTab({.name = _(this, TAB_NAMES[id]), .callBack = Weak([onClick, id] { onClick(id); })});
    tabs_->SetTabContent(id, makeTab(id));
  }
  tabs_->ShowTab(cCity::MARKET_TAB_ID_MARKETPLACE);
  SetContents(contents);
  contents->MoveTo(MARGIN, MARGIN);

  const auto close = ui::CancelButton(*this, Weak([this] { Destroy(); }), {Width() - MARGIN - BUTTON_WIDTH, MARGIN});
  ui::MinimizeButton(*this, *close, _(this, "Рынок"), "market", this);
}
