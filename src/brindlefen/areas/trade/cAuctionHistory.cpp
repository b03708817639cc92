/*
 * Shows the history of one lot or purchase request as numbered rows in a scrolling view under a
 * clickable item title. The rows are built first, since their width decides that of the window.
 * StartStep lays out what both kinds of row share and hands over the place where the text goes on;
 * the two MakeHistoryStep methods add the wording for the step's state. The reload button only
 * repeats the request, and cAuction::ShowHistory swaps in a new window when the reply comes.
 */
#include "brindlefen/areas/trade/cAuctionHistory.h"

#include <QDateTime>

#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/trade/AuctionPieces.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double VIEW_HEIGHT = 205, ROW_GAP = 5, STEP_GAP = 6, BUTTON = 16, LEAST_WIDTH = 360;

// "9:05 3.07.2014" in the device's time.
QString StepTime(const Value& time) {
  constexpr double LAST_DATE = 253402300799;  // the end of the year 9999
  // A time below 0 shows as the start of 1970 and one past the limit as the end of 9999, so the
  // date keeps a year of four digits. In UTC, 0 gives "0:00 1.01.1970".
  return QDateTime::fromSecsSinceEpoch(ToLong(Clamp(time.Number(), 0, LAST_DATE))).toString("H:mm d.MM.yyyy");
}

}  // namespace

cAuctionHistory::cAuctionHistory(cMain& main, const Value& params, bool isPurchase)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isDraggable = true}}) {
  const Value lot = params["l"];
  const auto steps = New<cControlBase>(main);
  double y = 0;
  int num = 1;
  for (const Value& step : params["h"]) {
    const auto row = isPurchase ? MakeHistoryStepPurchase(step, num, lot) : MakeHistoryStep(step, num);
    steps->AddChild(row, 4, y);
    // Rows stack by their real height: two rows 14 high stand at 0 and 19.
    y += row->Height() + ROW_GAP;
    ++num;
  }
  const auto title = New<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = trade::NamedAmount(lot["tid"], lot["c"].Number()), .wordWrap = false});
  ui::HandCursor(main, *title);
  ui::StopPresses(*title);
  title->On(Event::RELEASE, Weak([this, lot](Event& event) {
              event.Stop();
              // An item with an id of its own is looked up by request; with id 0 only the type is
              // known, and its panel is shown directly.
              if (lot["id"].Number() != 0) {
                main_.Module<cHeroData>().CommandItemInfo({{"id", lot["id"]}, {"tid", lot["tid"]}});
              } else {
                main_.GetData()->ShowItemInfo({{"tid", lot["tid"]}});
              }
            }));

  const double stepsWidth = std::max(steps->Width() + 8, LEAST_WIDTH);
  // Rows 300 wide count as 360, so a title of 200 gives a window width of 376 with the title at
  // 88. A title of 400 gives 440 and stands at 20, which leaves room for the buttons in both
  // corners.
  const bool isNarrow = title->Width() < stepsWidth + 16;
  const double width = isNarrow ? stepsWidth + 16 : title->Width() + 40;
  const auto contents = New<cControlBase>(main, {.width = width});
  contents->AddChild(title, isNarrow ? Round((width - title->Width()) / 2) : 20, 0);
  const auto view = contents->Add<cControlBase>({.y = title->Bottom() + 8,
                                                 .width = width - 16,
                                                 .height = VIEW_HEIGHT,
                                                 .backgroundColor = trade::DARK,
                                                 .backgroundAlpha = 0.3});
  // The rows start 4 below the top and the scrolled height is 8 less than the view, so the same
  // margin remains at the bottom.
  view->AddChild(steps, 0, 4);
  ui::Scroll(*view, steps, VIEW_HEIGHT - 8);

  const Value id = lot["lot_id"];
  auto& auction = main.Module<cAuction>();
  // Captures the module and the id but not this window, which the reply will replace. The module
  // must therefore outlive the window.
  ui::SkinButton(*contents, "gui/buttons/reload/", Weak([&auction, id, isPurchase] {
    isPurchase ? auction.CommandGetHistoryPurchase(id) : auction.CommandGetHistory(id);
  }),
                 {0, 0});
  ui::CloseCross(*contents, Weak([this] { Destroy(); }), {width - BUTTON, 0});
  contents->ClipToContent();
  // The height is read after ClipToContent, so it is that of the clipped contents; 40 is added
  // each way for the frame.
  ClipTo(width + 40, contents->Height() + 40);
  SetContents(contents);
}

// Returns the row and, through x, where the next piece begins: a number ending at 12 puts the time
// at 18.
Ref<cControlBase> cAuctionHistory::StartStep(const Value& step, int num, double& x) {
  const auto row = New<cControlBase>(main_);
  x = ui::Mini(*row, markup::Plain(QString::number(num) + "."))->Right() + STEP_GAP;
  x = ui::Mini(*row, markup::Plain(StepTime(step["time"])), {x, 0})->Right() + STEP_GAP;
  // A step without a hero's name goes straight from the time to the state.
  if (step["hname"].Exists()) {
    const auto hero = main_.GetData()->MakeHeroHref(trade::HeroLink(step["hname"], step["level"]),
                                                    cTextF::TEXT_TYPE_MINI, markup::GOLD);
    x = row->AddChild(hero, x, 0)->Right() + STEP_GAP;
  }
  return row;
}

Ref<cControlBase> cAuctionHistory::MakeHistoryStep(const Value& step, int num) {
  double x = 0;
  const auto row = StartStep(step, num, x);
  Markup state;
  // A missing state becomes -100, which matches no case, so it is handled like an unknown one.
  switch (step["s"].Int(-100)) {
    case cAuction::AUCTION_LOT_STATE_EXPOSED:
      state = _(this, "Выставлен на продажу") + " " + _(this, "по цене:");
      break;
    case cAuction::AUCTION_LOT_STATE_BUOGHT:
      state = _(this, "Выкуплен за");
      break;
    case cAuction::AUCTION_LOT_STATE_EXPIRED:
      state = _(this, "Снят с торгов");
      break;
    case cAuction::AUCTION_LOT_STATE_BET:
      state = _(this, "Стоимость повышена до");
      break;
    case cAuction::AUCTION_LOT_STATE_CANCELED:
      state = _(this, "Лот аннулирован");
      break;
    default:
      // The row still counts, showing its number, time and hero, so the numbering has no gap.
      return row;
  }
  x = ui::Mini(*row, state, {x, 0})->Right() + 5;
  // States without a price, or with one of 0, end after their text.
  if (step["p"].Number() > 0) {
    ui::Mini(*row,
             markup::Colored(markup::GOLD, trade::CurrencyName(step["ptid"]) + " x" +
                                               markup::Plain(trade::Amount(step["p"].Number()))),
             {x, 0});
  }
  return row;
}

Ref<cControlBase> cAuctionHistory::MakeHistoryStepPurchase(const Value& step, int num, const Value& lot) {
  double x = 0;
  const auto row = StartStep(step, num, x);
  Markup state;
  switch (step["s"].Int(-100)) {
    // A sale into the request. As -1 is a real state here, the fallback for a missing one has to
    // be another number.
    case -1:
      state = _(this, "Продано") + ":";
      break;
    case cAuction::PURCHASE_LOT_STATE_EXPOSED:
      // The price is taken from the request as a whole, while the currency comes from the step.
      state = _(this, "Оформлена закупка") + " #" + markup::Plain(lot["lot_id"]) + " " + _(this, "по цене:") + " " +
              trade::CurrencyName(step["ptid"]) + " x" + markup::Plain(trade::Amount(lot["p"].Number()));
      break;
    case cAuction::PURCHASE_LOT_STATE_EXPIRED:
      state = _(this, "Срок закупки истёк");
      break;
    case cAuction::PURCHASE_LOT_STATE_BUYED:
      state = _(this, "Закупка исполнена");
      break;
    case cAuction::PURCHASE_LOT_STATE_NO_GOLD:
      state = _(this, "Закупка отменена из-за нехватки Золота у закупщика");
      break;
    case cAuction::PURCHASE_LOT_STATE_FINISHED:
      state = _(this, "Закупка отменена закупщиком");
      break;
    case cAuction::PURCHASE_LOT_STATE_CANCELED:
      state = _(this, "Закупка аннулирована");
      break;
    default:
      return row;
  }
  const auto text = ui::Mini(*row, state, {x, 0});
  // The count follows the text without a gap: a text ending at 150 puts it at 150. A count of 0 is
  // left out.
  if (step["c"].Number() > 0) ui::Mini(*row, markup::Plain(trade::Amount(step["c"].Number())), {text->Right(), 0});
  return row;
}
