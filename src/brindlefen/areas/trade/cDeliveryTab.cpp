/*
 * Lists the offers of mines and plants and lets the hero buy a chosen count of one. The
 * constructor filters the offers and hands them to a lazy view, which calls MakeRow for each row
 * it needs. Within a row the stepper drives the price, and both the price on show and the one in
 * the purchase dialog come from PriceOf, so they follow the same rules. Mines and plants differ in
 * how the price is found and in which command is sent.
 */
#include "brindlefen/areas/trade/cDeliveryTab.h"

#include <limits>
#include <memory>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cMarketWindow.h"
#include "brindlefen/areas/trade/cShop.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = cMarketWindow::BODY_WIDTH - 40, ROW_GAP = 10, TITLE_HEIGHT = 30, ROW_HEIGHT = 70;
// Used by the grid of titles and again by MakeRow for its offsets, so both move together. The
// purchase column, for example, starts at 220 + 120 + 230 = 570.
const std::vector<Real> COLUMNS = {220, 120, 230, 150};
constexpr double LIST_HEIGHT = cMarketWindow::BODY_HEIGHT - TITLE_HEIGHT - 40;

}  // namespace

// The hero's clan is read once, so prices on this tab keep to the clan the hero had when it was
// built.
cDeliveryTab::cDeliveryTab(cMain& main, const Value& offers)
    : cControlBase(main), heroClanId_(main.Module<cHero>().GetHeroClanId()) {
  Add<cGrid>({.titles = {_(this, "Поставщик"), _(this, "Продукция"), _(this, "Стоимость"), _(this, "Купить")},
              .cell = {.height = TITLE_HEIGHT},
              .columnsWidth = COLUMNS,
              .style = 0})
      ->ShowGrid();
  // The count and the row indexes both refer to this filtered list and not to the offers as
  // received. The row callback shares it, which keeps it alive after the constructor ends.
  const auto shown = std::make_shared<std::vector<Value>>();
  for (const Value& offer : offers) {
    const int kind = offer["t"].Int(-1);
    // Offers of any other kind have no layout.
    if (kind == cCity::DELIVERY_TYPE_MINE || kind == cCity::DELIVERY_TYPE_PLANT) shown->push_back(offer);
  }
  // The rows are made as they scroll into sight, and keep the counts chosen in them.
  const auto list = New<cLazyView>(main, {.box = {.y = TITLE_HEIGHT + 5},
                                          .list = {.count = static_cast<int>(shown->size()),
                                                   .gap = ROW_GAP,
                                                   .measured = Weak([this, shown](int index) -> Ref<DisplayObject> {
                                                     return MakeRow(shown->at(index));
                                                   })}});
  ui::Scroll(*this, list, LIST_HEIGHT);
}

Value cDeliveryTab::PriceOf(const Value& offer, double count) const {
  Value price = Value::List();
  // A plant's offer carries its own unit price, which gives a single line: a price of 150 and a
  // count of 4 make 600.
  if (offer["t"].Int() == cCity::DELIVERY_TYPE_PLANT) {
    price.Push({{"id", 31}, {"c", offer["price"].Number() * count}});
    return price;
  }
  // A mine's price starts from the item's catalogue entry, one result line for each usable PRICE
  // line. The offer adds its xp and tax, and MineLineAmount is told whether the mine belongs to
  // the hero's own clan.
  const XmlNode descriptor = main_.GetData()->Item(offer["tid"]);
  const bool isOwnerClan = heroClanId_ == offer["cid"].Int();
  for (const XmlNode& line : descriptor.Child("PRICE").Children("ITEM")) {
    const double lineCount = line["@COUNT"].Number();
    // Written as a negation so that a count that is not a number is skipped too; a plain test for
    // less than 1 would let it through.
    if (!(lineCount >= 1)) continue;
    price.Push(
        {{"id", line["@ID"]},
         {"c", trade::MineLineAmount(lineCount, offer["xp"].Number(), count, offer["tax"].Number(), isOwnerClan)}});
  }
  return price;
}

Ref<cControlBase> cDeliveryTab::MakeRow(const Value& offer) {
  const bool isMine = offer["t"].Int() == cCity::DELIVERY_TYPE_MINE;
  const auto row = New<cControlBase>(main_, {.width = WIDTH, .height = ROW_HEIGHT});

  const auto supplier = row->Add<cControlBase>({.width = COLUMNS[0]});
  ui::Title(*supplier, markup::Colored(markup::GOLD, isMine ? _(this, "Шахта") : _(this, "Фабрика")), {5, 5});
  const auto badge = main_.GetData()->MakeClanSprite({{"prefix", ""},
                                                      {"align", false},
                                                      {"clan_id", offer["cid"]},
                                                      {"clan_name", offer["cname"]},
                                                      {"clan_level", offer["clevel"]},
                                                      {"crest", offer["crest"]}});
  supplier->AddChild(badge, 5, 30);

  const double available = offer["c"].Number();
  // Centred in the second column: half of what the cell leaves of the column's width is added to
  // the column's left edge, and likewise for the height.
  const auto item =
      row->AddChild(trade::ItemCell(main_, {{"tid", offer["tid"].Number(-1)}, {"c", available}}, available != 0),
                    COLUMNS[0] + (COLUMNS[1] - trade::CELL_SIZE) / 2, (ROW_HEIGHT - trade::CELL_SIZE) / 2);
  const Value type = offer["tid"];
  item->On(Event::CLICK, Weak([this, type] { main_.GetData()->ShowItemInfo({{"tid", type}}); }));

  const auto cost = row->Add<cControlBase>({.x = COLUMNS[0] + COLUMNS[1] + 10, .y = 25});
  const double buyX = COLUMNS[0] + COLUMNS[1] + COLUMNS[2];
  const auto count =
      row->Add<cNumericStepper>({.box = {.x = buyX + 40, .y = 8},
                                 .minValue = 1,
                                 .maxValue = available > 0 ? available : std::numeric_limits<double>::infinity(),
                                 .value = 1});
  // The row owns the cost holder and the stepper, and the stepper keeps this callback. Capturing
  // owning references would make the stepper hold itself alive, so plain pointers are taken.
  const Callback<> showCost = Weak([this, offer, cost = cost.Get(), count = count.Get()] {
    // The old price goes first, or each change of the count would draw another over it.
    cost->DiscardChildren();
    ui::PriceRow(*cost, PriceOf(offer, count->GetValue()));
  });
  // Called once by hand, so that the price for a count of 1 is there before the stepper first
  // changes.
  showCost();
  count->On(cNumericStepper::CHANGE_VALUE, showCost);

  const auto buy = row->Add<cButtonBuy>({.box = {.x = buyX + 48, .y = 38}});
  // A mine's offer with a non-zero bstate keeps its row and price, but the button is disabled and
  // the row is returned before a click handler is attached.
  if (isMine && offer["bstate"].Int() != 0) return buy->SetButtonDisabled(), row;
  buy->SetButtonEnabled();
  buy->On(Event::CLICK, Weak([this, offer, isMine, count = count.Get()] {
            // The count is read once per click. The title, the price and the command all use this
            // value, so turning the stepper while the dialog is open can't make them differ.
            const double chosen = count->GetValue();
            const Markup title =
                _(this, "Купить?\n\n%0 %1\nза", {NameOf("item", offer["tid"]), "x" + markup::Plain(chosen)});
            main_.GetData()->MakeBuyDialog(
                title, PriceOf(offer, chosen), Weak([this, offer, isMine, chosen] {
                  auto& shop = main_.Module<cShop>();
                  // A mine is asked for by its id and the item type, a plant by the sid of the
                  // offer alone.
                  if (isMine) {
                    shop.CommandBuyFromMine({{"mid", offer["mid"]}, {"tid", offer["tid"]}, {"c", chosen}});
                  } else {
                    shop.CommandBuyFromPlant({{"sid", offer["sid"]}, {"c", chosen}});
                  }
                }));
          }));
  return row;
}
