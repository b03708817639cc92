/*
 * Builds a modal menu of plates: one opens a shop, if the payload names one, and the others each
 * ask cHero for the exchange list of a dialog. Every plate is placed by the column's height at
 * that moment, so the order of the calls is the order on the screen, and the column is clipped
 * only after the last plate.
 */
#include "brindlefen/areas/hero/cTradingPost.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"

namespace {

constexpr double WIDTH = 300, PLATE_WIDTH = 250, PLATE_HEIGHT = 30, GAP = 10;

// Below what the column already holds.
Ref<cControlBase> AddPlate(cControlBase& column, const Markup& text) {
  // Rounding up keeps plates on whole pixels: in a column 24.3 high the plate goes to 35, ends at
  // 65, and the next one starts at 75. The x of (300 - 250) / 2 = 25 centres it.
  const auto plate = column.Add<cControlBase>({.x = (WIDTH - PLATE_WIDTH) / 2,
                                               .y = std::ceil(column.Height()) + GAP,
                                               .width = PLATE_WIDTH,
                                               .height = PLATE_HEIGHT,
                                               .border = 14,
                                               .shadow = true});
  plate->SetStoneBackground();
  ui::CenterY(*ui::CenteredInert(*plate, cTextF::TEXT_TYPE_MINI, text, 0, PLATE_WIDTH), PLATE_HEIGHT);
  return plate;
}

}  // namespace

cTradingPost::cTradingPost(cMain& main, const Value& params, Callback<> onClosed)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto column = New<cControlBase>(main, {.width = WIDTH});
  ui::CenteredInert(*column, cTextF::TEXT_TYPE_TITLE, _(this, "Торговый пост"), 0, WIDTH);
  // The caller's callback runs after Destroy(), so it finds the window already closed. The plates
  // do not call it, nor do they close the window.
  const auto close = Weak([this, onClosed] {
    Destroy();
    onClosed();
  });
  ui::CancelButton(*column, close, {WIDTH - ui::OK_BUTTON_WIDTH, 0});

  // A missing or zero id gives no shop plate, and the dialogs then start right under the title.
  if (const Value shopId = params["shop_id"]; shopId.Truthy()) {
    AddPlate(*column, NameOf("shop", shopId))->On(Event::CLICK, Weak([this, shopId](Event& event) {
                                                    event.Stop();
                                                    main_.Module<cHero>().OpenShop(shopId);
                                                  }));
  }
  MakeDialogList(*column, params["e"]);

  // Clipping adds the bottom gap, and the window is then sized from the column's new height, so
  // this order matters.
  column->ClipTo(WIDTH, column->Height() + GAP);
  ClipTo(WIDTH + 30, column->Height() + 30);
  SetContents(column);
}

void cTradingPost::MakeDialogList(cControlBase& column, const Value& dialogs) {
  for (const Value& dialog : dialogs) {
    // The command needs both ids of the record, though the plate's text comes from `did` alone. An
    // empty list adds no plates.
    const auto ask = Weak([this, dialog] { main_.Module<cHero>().CommandExchangeList(dialog["eid"], dialog["did"]); });
    AddPlate(column, NameOf("dialog", dialog["did"]))->On(Event::PRESS, ask);
  }
}
