/*
 * Lays out the list of repair places on the left and the grid of items to repair on the right, for
 * the hero's own smithy or for other smiths' places. The type chooses the explanation and the
 * list's title, and decides whether places can be bought. The grid is made before the list because
 * the cards receive it and read its current item when their repair button is pressed.
 */
#include "brindlefen/areas/crafting/cSmithPlacesTab.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/areas/crafting/cPlaceCard.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace {

constexpr double WIDTH = 680, HEIGHT = 410, LIST_WIDTH = 390, LIST_HEIGHT = 300, LIST_TOP = 100, CARD_GAP = 5;
constexpr int IN_ROW = 5, IN_COL = 6;

constexpr const char* OWN_EXPLANATION =
    "В своей кузнице герой повышает мастерство, ремонтируя предметы. Ремонт занимает время и не всегда повышает "
    "мастерство.\nЗдесь же можно разрешить другим героям пользоваться местами этой кузницы. Если процент от цены "
    "ремонта ниже 100%, недостающую часть платит кузнец; если выше 100%, всё сверх базовой цены ремонта кузнец "
    "получает как прибыль.";
constexpr const char* OUTER_EXPLANATION =
    "Здесь герой может воспользоваться услугами других кузнецов. Перед ремонтом посмотрите на мастерство места: чем "
    "оно выше, тем лучше восстанавливается прочность артефакта.\nНе менее важен процент от цены ремонта, который "
    "назначил кузнец: если он ниже 100%, недостающую часть платит владелец места. Ремонт занимает время.";

}  // namespace

cSmithPlacesTab::cSmithPlacesTab(cMain& main, cBlackSmith& smithy, const Value& params, int bsType)
    : cControlBase(main) {
  ClipTo(WIDTH, HEIGHT);
  const bool own = bsType == cBlackSmith::BLACKSMITH_TYPE_HERO;
  Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
               .text = _(this, own ? OWN_EXPLANATION : OUTER_EXPLANATION),
               .width = WIDTH,
               .align = Align::Center,
               .mouseEnabled = false});

  if (own) {
    const Value price = params["price"];
    // The press is bound to the tab, but the confirmed purchase is bound to the smithy, so the
    // command does not need the tab once the dialog is open.
    const auto buy = Weak([this, &smithy, price] {
      main_.GetData()->MakeBuyDialog(_(this, "Купить место?\nза"), price,
                                     smithy.Weak([&smithy] { smithy.CommandBuyPlace(); }));
    });
    const auto button = Add<cButtonBuy>({.box = {.y = LIST_TOP - 30}, .OnClick = buy});
    button->SetButtonEnabled();
    button->SetTooltip(_(this, "Купить место"));
  }

  // The grid ends 20 before the tab's right edge. The heading starts 20 further left and is 40
  // wider, so it overhangs the grid equally on both sides and ends exactly at that edge.
  const double gridX = WIDTH - crafting::CellsLength(IN_ROW) - 20;
  // The title is wider than the grid below it: on mobile devices its words would not fit over five cells.
  crafting::Heading(*this, _(this, "Артефакты, требующие ремонта"), LIST_TOP - 24, crafting::CellsLength(IN_ROW) + 40,
                    14, gridX - 20);
  const auto grid =
      crafting::MakeItemsGrid(main, {.items = params["items"], .inRow = IN_ROW, .inCol = IN_COL, .lazy = true}).grid;
  AddChild(grid, gridX, LIST_TOP);
  // The scroll window is six cells high, and further rows are reached by scrolling.
  ui::Scroll(*this, grid, crafting::CellsLength(IN_COL));

  crafting::Heading(*this, own ? _(this, "Ваши кузнечные места") : _(this, "Свободные кузнечные места"), LIST_TOP - 24,
                    LIST_WIDTH, 14);
  // The cards are made as they scroll into sight.
  constexpr double PITCH = cPlaceCard::HEIGHT + CARD_GAP;
  // A row is 96 + 5 = 101 high. Three cards take 2 * 101 + 96 = 298, so they fit whole into the
  // list's height of 300.
  const auto list = Add<cGrid>({.box = {.y = LIST_TOP}, .cell = {.height = PITCH}, .columnsWidth = {LIST_WIDTH}});
  list->SetLazyContent(params["places"], Weak([this, &smithy, grid, bsType](const Value& place) {
                         // The width is written to a copy, so the record in the reply does not
                         // gain a field that only the card's layout needs.
                         const Value card = place.Copy();
                         card.Set("width", LIST_WIDTH);
                         // The holder has the full height of the row while the card is 5 lower,
                         // and this leaves the gap between cards.
                         const auto holder = New<cControlBase>(main_, {.width = LIST_WIDTH, .height = PITCH});
                         holder->AddChild(smithy.MakePlace(card, grid, bsType));
                         return cGrid::Row{holder};
                       }));
  ui::Scroll(*this, list, LIST_HEIGHT);
}
