/*
 * Shows the items that need repair and mends the chosen one at once for a share of its base price.
 * The button leads to Repair, which checks the choice, and then to ShowPriceSprite, which opens a
 * small window with the price beside the pointer. Only its OK button sends the command, through
 * the smithy, which must outlive the tab.
 */
#include "brindlefen/areas/crafting/cStateSmithyTab.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr double WIDTH = 680, HEIGHT = 410, GRID_TOP = 110, PRICE_WIDTH = 300, PRICE_MARGIN = 30;
constexpr int IN_ROW = 7, IN_COL = 6;

}  // namespace

cStateSmithyTab::cStateSmithyTab(cMain& main, cBlackSmith& smithy, const Value& params)
    : cControlBase(main), smithy_(smithy) {
  ClipTo(WIDTH, HEIGHT);
  const Markup text = _(this,
                        "Столичная Кузница мгновенно чинит поломанный артефакт за %0% от его базовой стоимости.\n"
                        "После ремонта артефакта его прочность станет равна %1% от текущей прочности.",
                        {markup::Gold(smithy.GetPercentRate()), markup::Gold(smithy.GetStrRate())});
  Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
               .text = text,
               .y = 10,
               .width = WIDTH,
               .align = Align::Center,
               .mouseEnabled = false});
  ui::TextButton(*this, _(this, "Чинить"), 80, Weak([this] { Repair(); }), {20, GRID_TOP});

  // The grid stands 30 before the right edge, and its heading above has the same left edge and
  // width.
  const double gridX = WIDTH - crafting::CellsLength(IN_ROW) - 30;
  crafting::Heading(*this, _(this, "Артефакты, требующие ремонта"), GRID_TOP - 26, crafting::CellsLength(IN_ROW), 12,
                    gridX);
  grid_ = crafting::MakeItemsGrid(main, {.items = params["i"], .inRow = IN_ROW, .inCol = IN_COL, .lazy = true}).grid;
  AddChild(grid_, gridX, GRID_TOP);
  ui::Scroll(*this, grid_, crafting::CellsLength(IN_COL));
}

void cStateSmithyTab::Repair() {
  const Value item = grid_->GetCurrentItemData();
  // There may be no current item, or it may be an empty cell, and neither has a price to show.
  if (!item.Exists() || crafting::IsEmptyCell(item)) {
    cDialog::ShowDialog(main_, {.text = _(this, "Выберите предмет"), .buttons = cDialog::BUTTON_OK, .isModal = true});
    return;
  }
  ShowPriceSprite(item, smithy_.GetPercentRate());
}

void cStateSmithyTab::ShowPriceSprite(const Value& item, double percentRate) {
  const auto panel = New<cControlBase>(main_);
  // From here on y carries the bottom of the last part plus a gap, so the next part is placed
  // under whatever height the text took.
  double y = crafting::Heading(*panel, _(this, "Починить?"), 0, PRICE_WIDTH)->Bottom() + 4;
  y = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, NameOf("item", item["tid"]), y, PRICE_WIDTH)->Bottom() + 6;
  Value price = Value::List();
  // The price is worked out entry by entry from the catalogue type, with the rate alone and no
  // smith's percent. An item without price entries gets no price row, and the buttons move up into
  // its place.
  for (const XmlNode& entry : main_.GetData()->Item(item["tid"]).Child("PRICE").Children("ITEM"))
    price.Push({{"id", entry["@ID"].Text()}, {"c", crafting::RepairCount(entry["@COUNT"].Number(), percentRate)}});
  if (!price.IsEmpty()) {
    const auto row = ui::PriceRow(*panel, price, {0, y}, false);
    ui::CenterX(*row, PRICE_WIDTH);
    y = row->Bottom() + 6;
  }
  // The buttons need a way to close a window that is made only after them, so they share a slot
  // that is filled at the end. The slot holds a weak reference: a strong one would let the window,
  // through its own buttons, keep itself alive.
  const auto window = std::make_shared<WeakRef<cWindow>>();
  const auto close = [window] {
    if (const auto open = window->Lock()) open->Destroy();
  };
  const Value id = item["id"];
  // The window closes before the command goes out. The id was copied when the window opened, so a
  // later choice in the grid does not change which item is repaired.
  ui::OkCancelRow(*panel, {PRICE_WIDTH / 2, y}, smithy_.Weak([&smithy = smithy_, close, id] {
    close();
    smithy.CommandRepairItem(id);
  }),
                  smithy_.Weak(close));
  panel->SetWidth(PRICE_WIDTH);
  const auto framed =
      ui::Framed(panel, {PRICE_MARGIN, PRICE_MARGIN}, {.border = cBorder::TYPE_1, .shadow = true, .isDraggable = true});
  *window = framed;
  ui::ShowBesidePointer(main_, framed);
}
