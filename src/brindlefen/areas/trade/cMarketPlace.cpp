/*
 * Shows one page of lots and turns the filter bar into requests. Filters, pager and buy cells all
 * build their query with MakeFilterData and send it through cShop; the reply returns to
 * UpdateItemsList, which rebuilds the rows. The current page and the controls of the bar are the
 * state shared between them. Countdown entries belong to the rows on show and are dropped whenever
 * the list is refilled or the panel is torn down.
 */
#include "brindlefen/areas/trade/cMarketPlace.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cMarketBuyWindow.h"
#include "brindlefen/areas/trade/cMarketSellWindow.h"
#include "brindlefen/areas/trade/cMarketWindow.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = cMarketWindow::BODY_WIDTH - 20, ROW_HEIGHT = 50, BAR_HEIGHT = 94, GAP = 8;
constexpr double ITEM_WIDTH = 230, LIST_WIDTH = 150, PRICE_WIDTH = 60, FIELD_HEIGHT = 20;
// Widths, titles, PLAIN_COLUMNS and the cells from MakeRow share one order of seven columns.
// MakeSeller and CreateBuySprite read widths 5 and 6 by index, so moving a column means changing
// them too.
const std::vector<Real> COLUMNS = {70, ITEM_WIDTH, 80, 60, 90, 120, 90};
// Only the item, the seller and the buy cell take the pointer.
const std::vector<int> PLAIN_COLUMNS = {1, 0, 1, 1, 1, 0, 0};
constexpr int DEFAULT_PAGE_LENGTH = 5, FRAME_STYLE = 12;

Ref<cTextF> Colored(const Markup& html, Color color, double width = 0) {
  const auto text = ui::CellText(html, width);
  text->SetTextColor(color);
  return text;
}

}  // namespace

// In the reply itself "c" is the total number of lots, while inside a lot it is the number of
// pieces. A missing, zero or negative "pl" falls back to five rows, and the grid and the pager
// must get the same page length.
cMarketPlace::cMarketPlace(cMain& main, const Value& params)
    : cControlBase(main),
      fee_(params["t"].Number()),
      pageLength_(params["pl"].Int() > 0 ? params["pl"].Int() : DEFAULT_PAGE_LENGTH) {
  lots_ = std::make_unique<trade::LotGrid>(
      main,
      cGrid::Options{.titles = {_(this, "Срок"), _(this, "Предмет"), _(this, "Прочность"), _(this, "Шт."),
                                _(this, "Цена за ед."), _(this, "Продавец"), _(this, "Купить")},
                     .cell = {.height = ROW_HEIGHT},
                     .columnsWidth = COLUMNS,
                     .style = 0,
                     .columnDisabledArray = PLAIN_COLUMNS},
      pageLength_);
  pager_ = Add<cPager>({.box = {.y = BAR_HEIGHT, .width = WIDTH},
                        .totalElements = params["c"].Number(),
                        .pageElementCount = pageLength_,
                        .onClick = Weak([this](int page) {
                          // The pager counts from 1 and the requests from 0, so a click on page 3
                          // asks for page 2.
                          currentPage_ = page - 1;
                          UpdatePager(currentPage_);
                        })});
  pager_->SetContent(lots_->grid);
  // The bar comes last, so that its open type list lies over the grid.
  MakeControlSprite();
}

// Defined here, where the controls that the header merely declares are complete types.
cMarketPlace::~cMarketPlace() = default;

// The entries go before the base class takes the controls down, so that no countdown is left to
// write to a label that is gone.
void cMarketPlace::TearDown() {
  DestroyAllTimeFunctions();
  cControlBase::TearDown();
}

// Lays out the bar in two rows, at 26 and 58, within BAR_HEIGHT. The checkboxes, the type list and
// the price fields have no handlers here: a change counts from the next request that
// MakeFilterData builds.
void cMarketPlace::MakeControlSprite() {
  const auto bar = Add<cControlBase>({.width = WIDTH, .height = BAR_HEIGHT});
  // The first %0 is the placeholder and the percent sign after it is text, so a fee of 2 reads as
  // "2%".
  ui::Label(*bar, _(this, "Оплата услуг Рынка производится из расчета %0% от стоимости лота за каждые сутки.",
                    {markup::Plain(fee_)}));

  trade::Row row({0, 26}, GAP);
  row.Add(ui::Label(*bar, _(this, "Выставить лот")));
  row.Add(ui::TextButton(*bar, _(this, "Выбрать"), 80, Weak([this] { main_.Module<cShop>().CommandGetItems(); })));
  mine_ = bar->Add<cCheckbox>({.text = _(this, "Мои лоты"), .name = "mine"});
  row.Add(mine_);
  whole_ = bar->Add<cCheckbox>({.text = _(this, "Только целые"), .name = "whole"});
  row.Add(whole_);
  row.Add(
      ui::TextButton(*bar, _(this, "Статистика"), 120, Weak([this] { main_.Module<cShop>().CommandMarketStat(); })));

  trade::Row search({0, 58}, GAP);
  search.Add(ui::Label(*bar, _(this, "Условия поиска. Тип предмета")));
  typeList_ =
      trade::MakeThingsGroupList(*bar, trade::WithAll(trade::ItemTypes(trade::UNSOLD_TYPES)), 0, {.width = LIST_WIDTH});
  search.Add(typeList_);
  search.Add(ui::Label(*bar, _(this, "Цена") + " " + _(this, "от")));
  lowPrice_ = ui::Input(*bar, {0, 0, PRICE_WIDTH, FIELD_HEIGHT});
  search.Add(lowPrice_);
  search.Add(ui::Label(*bar, _(this, "до")));
  highPrice_ = ui::Input(*bar, {0, 0, PRICE_WIDTH, FIELD_HEIGHT});
  search.Add(highPrice_);
  // Starts from page 0, because changed filters may leave fewer pages than the one now shown.
  search.Add(ui::TextButton(*bar, _(this, "Обновить"), 80, Weak([this] { UpdatePager(0); })));
}

// Reads the controls at the moment of the call. Filters that are not set are left out of the
// query: a price without a usable number adds no "lp" or "hp", and type "0", which stands for all
// types, adds no "g". The two boxes are sent in any case.
Value cMarketPlace::MakeFilterData(int page, bool boxesAsFlags) {
  const Value query = {{"pg", page}};
  const auto filter = [&query](cTextF& field, const char* key) {
    QString text = field.Text();
    const std::optional<QString> number = trade::FilterNumber(text);
    // FilterNumber may rewrite the text it is given; the field is touched just when that happened,
    // so that the player sees the text actually used.
    if (text != field.Text()) field.SetText(text);
    if (number) query.Set(key, *number);
  };
  filter(*lowPrice_, "lp");
  filter(*highPrice_, "hp");
  if (const QString type = typeList_->GetId(); type != "0") query.Set("g", type);
  if (boxesAsFlags) {
    query.Set("m", mine_->IsChecked());
    query.Set("f", whole_->IsChecked());
  } else {
    query.Set("m", mine_->IsChecked() ? 1 : 0);
    query.Set("f", whole_->IsChecked() ? 1 : 0);
  }
  return query;
}

void cMarketPlace::UpdatePager(int page) { main_.Module<cShop>().CommandGetLots(MakeFilterData(page, false)); }

void cMarketPlace::UpdateItemsList(const Value& params) {
  // A reply without "p" keeps the page last asked for.
  if (params["p"].Exists()) currentPage_ = params["p"].Int();
  pager_->SetTotalElements(params["c"].Number());
  pager_->UpdatePagerButtons(currentPage_ + 1);
  // Must come before Fill, which adds new entries through MakeCountdown; clearing afterwards would
  // stop the new countdowns.
  DestroyAllTimeFunctions();
  const double now = trade::NowSeconds();
  // now and since are taken once for the whole list, so its rows count from the same moment, even
  // a row made later.
  lots_->Fill(params["l"],
              Weak([this, now, since = Clock::Elapsed()](const Value& lot) { return MakeRow(lot, now, since); }));
}

cGrid::Row cMarketPlace::MakeRow(const Value& lot, double now, std::int64_t since) {
  const Color color = trade::LotColor(lot, main_.Module<cHero>().GetHeroId(), "expire");
  return {MakeCountdown(lot, color, since),
          MakeItemInfo(lot, color, now),
          Colored(markup::Plain(lot["d"]) + "/" + markup::Plain(lot["dmax"]), color),
          Colored(markup::Plain(trade::Amount(lot["c"].Number())), color),
          Colored(markup::Plain(trade::Amount(lot["price"].Number())), color),
          MakeSeller(lot, color),
          CreateBuySprite(lot)};
}

Ref<cTextF> cMarketPlace::MakeCountdown(const Value& lot, Color color, std::int64_t since) {
  const auto label = Colored("", color);
  // The returned entry is kept in countdowns_, which is what lets a refill or TearDown drop it.
  countdowns_.push_back(trade::GameTimeUpdater(label, lot["time"].Number(), since));
  return label;
}

Ref<cControlBase> cMarketPlace::MakeItemInfo(const Value& lot, Color color, double now) {
  const auto info = New<cControlBase>(main_, {.width = ITEM_WIDTH, .height = ROW_HEIGHT});
  // The count has a column of its own.
  const Value record = lot.Copy();
  // These changes go to the copy, because the press handler below passes the full lot on, count
  // included. An absent id becomes -1.
  record.Remove("c");
  record.Set("tid", lot["tid"].Number(-1));
  record.Set("id", lot["id"].Exists() ? lot["id"].Number(-1) : -1);
  const auto cell = trade::ItemCell(main_, record, false);
  cell->SetBorder(FRAME_STYLE);
  info->AddChild(cell, 3, (ROW_HEIGHT - trade::CELL_SIZE) / 2);

  const double left = trade::CELL_SIZE + 8;
  const auto name = info->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                       .text = NameOf("item", lot["tid"]),
                                       .width = ITEM_WIDTH - left,
                                       .color = color,
                                       .align = Align::Center});
  ui::CenterY(*name, ROW_HEIGHT);
  name->SetX(left);
  if (trade::IsNeedGlow(lot["addparams"]))
    name->SetFilters({GlowFilter{.color = color, .alpha = 1, .blurX = 2, .blurY = 2}});

  // Takes the clock and the server difference off the end time: an expire of 1000600, a now of
  // 1000000 and a difference of 100 leave 500 seconds.
  const double lifeLeft = lot["expire"].Number() - now - cUtils::GetDifferenceServerTime();
  cell->On(Event::PRESS, Weak([this, lot, lifeLeft] { trade::ShowItemInfo(main_, lot, lifeLeft); }));
  return info;
}

Ref<cControlBase> cMarketPlace::MakeSeller(const Value& lot, Color color) {
  const auto seller = New<cControlBase>(main_, {.width = COLUMNS[5], .height = ROW_HEIGHT});
  const auto name = Colored(markup::Plain(lot["hname"]) + " [" + markup::Plain(lot["hlevel"]) + "]", color, COLUMNS[5]);
  seller->AddChild(name);
  ui::CenterY(*name, ROW_HEIGHT);
  ui::HandCursor(main_, *seller);
  const QString hero = lot["hname"].Text();
  seller->On(Event::CLICK, Weak([this, hero] { main_.GetData()->ShowHeroInteractionMenu(hero); }));
  return seller;
}

// A lot of 7 gets a stepper from 1 to 7; a single piece gets none, and the click then takes the
// lot's own count.
Ref<cControlBase> cMarketPlace::CreateBuySprite(const Value& lot) {
  const auto cell = New<cControlBase>(main_, {.width = COLUMNS[6], .height = ROW_HEIGHT});
  const double count = lot["c"].Number();
  Ref<cNumericStepper> stepper;
  if (count > 1)
    stepper = cell->Add<cNumericStepper>(
        {.box = {.x = 5, .y = 2, .width = 50}, .minValue = 1, .maxValue = count, .value = 1});
  const auto buy = cell->Add<cButtonBuy>({.box = {.x = 18, .y = 26}});
  // Alone, it stands level with the row's texts; under a stepper the two share the row.
  if (!stepper) ui::CenterY(*buy, ROW_HEIGHT);
  buy->SetButtonEnabled();
  buy->On(Event::CLICK, Weak([this, lot, stepper, count] {
            const double chosen = stepper ? stepper->GetValue() : count;
            // Built on the click and not with the row, so it holds the filters and page of that
            // moment. The lot goes by "lid", since "id" in the lot record belongs to the item.
            const Value query = MakeFilterData(currentPage_, true);
            query.Set("id", lot["lid"]);
            query.Set("c", chosen);
            ui::ShowCentered(main_, New<cMarketBuyWindow>(main_, lot, chosen, Weak([this, query] {
                                                            main_.Module<cShop>().CommandBuyLot(query);
                                                          })));
          }));
  return cell;
}

void cMarketPlace::ShowItemsSellList(const Value& params) {
  // Keeps one sale window at most, the one GetSellListWindow returns for closing after a sale.
  if (sellWindow_) sellWindow_->Destroy();
  const auto window = New<cMarketSellWindow>(main_, *this, params);
  sellWindow_ = window;
  ui::ShowCentered(main_, window);
}
