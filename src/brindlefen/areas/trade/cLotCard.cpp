/*
 * Builds the window for one lot record, entirely in the constructor. The sale text and, for a
 * finished lot, its outcome are gathered as one piece of markup, which then becomes a single text
 * control under the title. The window takes its height from that control. Later clicks work on the
 * copy of lot that the title's handler holds.
 */
#include "brindlefen/areas/trade/cLotCard.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr double WIDTH = 360, GAP = 10;

}  // namespace

cLotCard::cLotCard(cMain& main, const Value& lot)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const auto title =
      ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE,
                   _(this, "Лот:") + " " + trade::NamedAmount(lot["tid"], lot["c"].Number()), 0, WIDTH - 20);
  ui::HandCursor(main, *title);
  // A nonzero id points to one particular item, so its details are requested by id and tid. With
  // id 0 there is just the tid, and the card shows the information for that kind of item.
  title->On(Event::CLICK, Weak([this, lot] {
              if (lot["id"].Number() != 0) {
                main_.Module<cHeroData>().CommandItemInfo({{"id", lot["id"]}, {"tid", lot["tid"]}});
              } else {
                main_.GetData()->ShowItemInfo({{"tid", lot["tid"]}});
              }
            }));
  ui::CloseCross(*contents, Weak([this] { Destroy(); }), {WIDTH - 16, 0});

  const auto name = [](const Value& hero) { return markup::Plain(hero); };
  Markup text = _(this,
                  "Выставлен на продажу в %0 героем <a href='event:%1'><FONT COLOR='#FFE794'>%2</FONT></a> по цене %3 "
                  "на срок до %4.\n",
                  {markup::Plain(cTimer::GetFullTime(lot["tcreate"].Number())), name(lot["seller_name"]),
                   name(lot["seller_name"]), markup::Plain(trade::Amount(lot["price"].Number())),
                   markup::Plain(cTimer::GetFullTime(lot["texpire"].Number()))});
  const int state = lot["s"].Int();
  // Any other state adds nothing and leaves the sale sentence alone.
  if (state == cCity::MARKETPLACE_LOT_STATE_BUOGHT) {
    text +=
        _(this, "Куплен в %0 героем <a href='event:%1'><FONT COLOR='#FFE794'>%2</FONT></a>.",
          {markup::Plain(cTimer::GetFullTime(lot["tend"].Number())), name(lot["buyer_name"]), name(lot["buyer_name"])});
  } else if (state == cCity::MARKETPLACE_LOT_STATE_EXPIRED) {
    text += _(this, "Снят с торгов.");
  }
  const auto body = main.GetData()->MakeHeroHref(text, cTextF::TEXT_TYPE_SIMPLE);
  body->SetWidth(WIDTH);
  contents->AddChild(body, 0, title->Bottom() + GAP);
  contents->ClipToContent();
  // ClipToContent has to run first, since this height is its result: contents 120 high give a
  // window of 400 by 160.
  ClipTo(WIDTH + 40, contents->Height() + 40);
  SetContents(contents);
}
