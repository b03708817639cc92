/*
 * Shows two item grids side by side, the bag's contents on the left and the hero's items on the
 * right, with buttons that move one item or all of them across. The constructor builds the frame
 * and then runs Update, which later updates use as well, so MakeHalf serves both the first build
 * and each refill. A move only asks for confirmation and sends a command through cHero; the grids
 * change when Update gets new params. Each half keeps its panel, grid and item list in halves_,
 * where the move methods look them up.
 */
#include "brindlefen/areas/hero/cBagWindow.h"

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int IN_ROW = 6, VISIBLE_ROWS = 9, LEAST_CELLS = 54;
constexpr double GAP = 10, TITLE_HEIGHT = 24, SCROLL_WIDTH = 20;
constexpr double GRID_WIDTH = ui::ItemCellsLength(IN_ROW), GRID_HEIGHT = ui::ItemCellsLength(VISIBLE_ROWS);
constexpr double HALF_WIDTH = GRID_WIDTH + SCROLL_WIDTH + 2 * GAP;
// The 22 is the height kept for the half's title and is also the grid's y and part of the buttons'
// y in MakeHalf, so the three must change together.
constexpr double HALF_HEIGHT = 22 + GRID_HEIGHT + GAP + ui::BUTTON_HEIGHT + GAP;
constexpr double WIDTH = 2 * HALF_WIDTH, HEIGHT = TITLE_HEIGHT + GAP + HALF_HEIGHT;

Value BagRecord(const Value& art) {
  const Value record = ui::ItemCellRecord(art, {"cid", "cl", "cn", "cr"});
  // Set after the record is made, so the cell's count is the text from BagCountText.
  record.Set("c", hero::BagCountText(art));
  return record;
}

}  // namespace

cBagWindow::cBagWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  contents_ = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_TITLE, NameOf("item", params["tid"]), 0, WIDTH - ui::OK_BUTTON_WIDTH);
  ui::CancelButton(*contents_, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  Update(params);
  contents_->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents_);
}

void cBagWindow::Update(const Value& params) {
  // The move callbacks read bagId_ when the player confirms, so it has to follow the params that
  // the halves show.
  bagId_ = params["id"];
  UpdateBagItems_InBag(params);
  UpdateBagItems_OnHero(params);
}

void cBagWindow::UpdateBagItems_InBag(const Value& params) { MakeHalf(IN_BAG, params); }

void cBagWindow::UpdateBagItems_OnHero(const Value& params) { MakeHalf(ON_HERO, params); }

void cBagWindow::MakeHalf(Side side, const Value& params) {
  Half& half = halves_[side];
  // The first build has no panel to copy from and starts at y 34 (24 + 10), with x 0 for the bag
  // and HALF_WIDTH for the hero. Later builds reuse the old panel's position.
  const Point place = half.panel ? half.panel->Position() : Point(side == IN_BAG ? 0 : HALF_WIDTH, TITLE_HEIGHT + GAP);
  // The scroll offset has to be read before the panel is destroyed below, since the grid sits
  // inside that panel. Without a grid or a clip it is 0.
  const double offset = half.grid && half.grid->Clip() ? half.grid->Clip()->y : 0;
  if (half.panel) half.panel->Destroy();

  Value items = params[side == IN_BAG ? "b" : "h"];
  if (params["s"] == "j") items = hero::SortedAsJewels(items);
  // Kept so that MoveAll can tell an empty side from the list itself; the grid can't show that, as
  // it is padded with empty cells.
  half.items = items;
  half.panel = contents_->Add<cControlBase>({.x = place.x, .y = place.y, .width = HALF_WIDTH, .height = HALF_HEIGHT});
  const Markup title =
      side == IN_BAG ? _(this, "В мешке ( %0 )", {markup::Plain(items.Size()) + " / " + markup::Plain(params["max"])})
                     : _(this, "У героя ( %0 )", {items.Size()});
  ui::CenteredInert(*half.panel, cTextF::TEXT_TYPE_SIMPLE, title, 0, HALF_WIDTH);

  half.grid = ui::ItemCellGrid(
      *half.panel,
      {.box = {.x = GAP, .y = 22},
       .inRow = IN_ROW,
       .selectable = true,
       .selectFirstItem = false,
       .OnClick = [](const Value&) {},
       .ctrlClick = Weak([this](const Value& record) { main_.GetData()->ShowItemInfo(ui::ItemCellInfo(record)); })});
  // The cells are made as they scroll into sight.
  const auto arts = std::make_shared<const std::vector<Value>>(items.Items());
  // At least 54 cells are made, the 6 by 9 that are in sight: 10 items give 54 cells, of which 10
  // to 53 are empty, while 60 items give 60. The list is held through a shared pointer, so copies
  // of the callback share one vector, which lives as long as any of them.
  half.grid->SetLazyItems({.count = std::max<int>(std::ssize(*arts), LEAST_CELLS)}, Weak([this, arts](int index) {
                            if (index >= std::ssize(*arts)) return ui::MakeItemCell(main_, ui::ItemCellRecord({}));
                            const Value record = BagRecord(arts->at(index));
                            cCommonItem::Options looks = ui::ItemCellOptions(record);
                            looks.separateCount = false;
                            // Items whose catalogue entry has "@MODEL" set to 1 are drawn without
                            // the cache.
                            looks.useCache = main_.GetData()->Item(record["tid"])["@MODEL"] != "1";
                            if (record["jewelry"].Truthy())
                              looks.tooltip = main_.GetData()->MakeJewelryText(record["jewelry"]);
                            return New<cCommonItem>(main_, looks);
                          }));
  const auto scrollbar = ui::Scroll(*half.panel, half.grid, GRID_HEIGHT);
  // The saved offset goes in as a delta on the newly built grid, which needs the scrollbar made
  // first.
  scrollbar->ScrollForDelta(offset);

  const double y = 22 + GRID_HEIGHT + GAP;
  const bool left = side == IN_BAG;
  const Markup oneTip = left ? _(this, "Достать артефакт") : _(this, "Убрать в мешок");
  const Markup allTip = left ? _(this, "Достать все артефакты") : _(this, "Убрать в мешок все");
  const auto one = ui::SkinButton(*half.panel, left ? "gui/buttons/right/1/*.gif" : "gui/buttons/left/1/*.gif",
                                  Weak([this, side] { MoveOne(side); }), {}, oneTip);
  const auto all = ui::TextButton(*half.panel, _(this, "Все"), 54, Weak([this, side] { MoveAll(side); }));
  all->SetTooltip(allTip);
  // The two buttons and the gap between them are centred as one row, so the widths are measured
  // after both exist.
  const double row = one->Width() + GAP + all->Width();
  one->MoveTo(Round((HALF_WIDTH - row) / 2), y);
  all->MoveTo(one->Right() + GAP, y);
  ui::CenterY(*one, ui::BUTTON_HEIGHT, y);
}

void cBagWindow::MoveOne(Side side) {
  const Value record = halves_[side].grid ? halves_[side].grid->GetCurrentItemData() : Value();
  // Padding cells can be selected too, so a missing record, an empty cell and an id of 0 all end
  // in the same notice and no command.
  if (!record.Exists() || ui::IsEmptyItemCell(record) || record["id"].Number() == 0) {
    ui::Notice(main_, _(this, "Выберите артефакт"));
    return;
  }
  const Markup question = (side == IN_BAG ? _(this, "Достать артефакт") : _(this, "Убрать в мешок")) + "?";
  // The item's id is copied when the question is asked, so a change of selection or a refill while
  // the dialog is open does not alter which item is moved. The bag's id is read only on
  // confirmation.
  ui::Confirm(main_, question, Weak([this, side, id = record["id"]] {
                cHero& hero = main_.Module<cHero>();
                side == IN_BAG ? hero.CommandFromBag(bagId_, id) : hero.CommandToBag(bagId_, id);
              }));
}

void cBagWindow::MoveAll(Side side) {
  // Only the list from the last update is checked; the command names no items, just the bag.
  if (halves_[side].items.IsEmpty()) {
    ui::Notice(main_, _(this, "Нет артефактов"));
    return;
  }
  const Markup question = (side == IN_BAG ? _(this, "Достать все артефакты") : _(this, "Убрать в мешок все")) + "?";
  ui::Confirm(main_, question, Weak([this, side] {
                cHero& hero = main_.Module<cHero>();
                side == IN_BAG ? hero.CommandFromBagAll(bagId_) : hero.CommandToBagAll(bagId_);
              }));
}
