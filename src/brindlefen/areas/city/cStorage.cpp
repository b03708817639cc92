/*
 * Shows a storage and the hero's bag as two grids of cells and moves items between them. Opening
 * stores the storage's id, the slot price and the slot counts; later replies replace the items or
 * add a slot and go through ShowChanges. That method compares the new list with the one on show
 * and either refreshes the cells that differ or has MakeItemsContainer build the whole panel. A
 * move or a purchase here only sends a command, and the cells change when a reply arrives.
 */
#include "brindlefen/areas/city/cStorage.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cCountWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double WIDTH = 531, HEIGHT = 650;
constexpr int IN_ROW = 5, VISIBLE_ROWS = 12;
constexpr double GRID_WIDTH = ui::ItemCellsLength(IN_ROW),
                 GRID_HEIGHT = ui::ItemCellsLength(VISIBLE_ROWS) + ui::ITEM_CELL_GAP;
constexpr double PANEL_PITCH = 273, PANELS_Y = 38;
// Far more than any storage has. It limits the empty cells alone.
constexpr double MOST_SLOTS = 2000;

}  // namespace

cStorage::cStorage(cMain& main) : main_(main) {}

void cStorage::ActionEnterStorage(const Value& params) {
  storageId_ = params["sid"];
  slotPrice_ = params["p"];
  sides_[TYPE_STORAGE].slots = params["ss"].Number();
  sides_[TYPE_HERO].slots = params["bs"].Number();
  // Only one storage window stays open, since both panels and the grids are tracked in a single
  // pair of sides.
  if (window_) window_->Destroy();

  const auto contents = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  contents->ClipTo(WIDTH, HEIGHT);
  // Has to be set before Update, which builds the panels into it. The member is weak; the local
  // reference keeps the page alive until the window takes it.
  contents_ = contents;
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Склад"), 0, WIDTH);
  ui::CancelButton(*contents, Weak([this] { window_->Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  const auto buy = contents->Add<cButtonBuy>(
      {.tooltip = _(this, "Купить дополнительное место на складе"), .OnClick = Weak([this] { AskToBuySlot(); })});
  buy->SetButtonEnabled();
  Update(params);

  const auto window =
      New<cWindow>(main_, {.contents = contents,
                           .flags = cWindow::FLAG_NEED_CENTER,
                           .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isModal = true}});
  ui::ShowCentered(main_, window);
  window_ = window;
}

void cStorage::Update(const Value& params) {
  // Slot counts are not read here, so the ones from the opening and from ActionAddStore stay in
  // force.
  sides_[TYPE_STORAGE].items = params["s"];
  sides_[TYPE_HERO].items = params["i"];
  for (const Type type : {TYPE_STORAGE, TYPE_HERO}) ShowChanges(type);
}

void cStorage::ActionAddStore(const Value&) {
  ++sides_[TYPE_STORAGE].slots;
  ShowChanges(TYPE_STORAGE);
}

// The free slots after the items are empty cells.
int cStorage::CellCount(const Side& side) const {
  // Items beyond the slots are still shown: 12 items in 10 slots make 12 cells, and 3 items in 10
  // slots make 10, seven of them empty.
  return std::max(static_cast<int>(side.items.Size()), ToInt(std::min(side.slots, MOST_SLOTS)));
}

void cStorage::ShowChanges(Type type) {
  Side& side = sides_[type];
  const Ref<cItemsControll> grid = side.grid.Lock();
  const int formerCount = grid ? static_cast<int>(grid->GetItems().size()) : 0;
  const int count = CellCount(side);
  // The steps below handle changed and added cells but no removal, so a shorter list, like a
  // missing grid, means a new panel.
  if (!grid || count < formerCount) return MakeItemsContainer(type);
  std::vector<Value> shown = side.items.Items();
  shown.resize(count);
  // The cells between the first and the last that show another item, and those that came after the former last.
  int first = 0, last = formerCount;
  while (first < formerCount && side.shown[first].SameAs(shown[first])) ++first;
  while (last > first && side.shown[last - 1].SameAs(shown[last - 1])) --last;
  // With A B C on show and A X C arriving, first is 1 and last is 2, so one cell is made again.
  // The new list is stored before the grid is told, because the cell maker reads it.
  side.shown = std::move(shown);
  grid->Changed(first, last - first);
  grid->Inserted(formerCount, count - formerCount);
}

void cStorage::MakeItemsContainer(Type type) {
  // With no window open a reply only updates the stored sides.
  if (!contents_) return;
  Side& side = sides_[type];
  // The new panel takes the same place, so the old one must go first.
  if (side.panel) side.panel->Destroy();
  const auto panel = contents_->Add<cControlBase>({.x = type == TYPE_HERO ? PANEL_PITCH : 0, .y = PANELS_Y});
  side.panel = panel;
  const Markup title = type == TYPE_HERO ? _(this, "У героя") : _(this, "На складе");
  ui::CenteredInert(*panel, cTextF::TEXT_TYPE_SIMPLE, title, 0, GRID_WIDTH);

  const auto grid = ui::ItemCellGrid(
      *panel,
      {.box = {.y = 22, .width = GRID_WIDTH, .height = GRID_HEIGHT},
       .inRow = IN_ROW,
       .selectable = true,
       .ctrlClick = Weak([this](const Value& record) { main_.GetData()->ShowItemInfo(ui::ItemCellInfo(record)); })});
  // The cells are made as they scroll into sight.
  side.grid = grid;
  // Filled before SetLazyItems, whose callback looks its items up here. The padding up to
  // CellCount consists of absent values, which become empty cells.
  side.shown = side.items.Items();
  side.shown.resize(CellCount(side));
  grid->SetLazyItems({.count = static_cast<int>(side.shown.size())}, Weak([this, type](int index) {
                       // Looked up at each call instead of captured, so cells made after a change
                       // show the new list.
                       const Value& item = sides_[type].shown.at(index);
                       if (item.IsAbsent()) return ui::MakeItemCell(main_, ui::ItemCellRecord({}));
                       return MakeItem(type, item);
                     }));
  ui::Scroll(*panel, grid, GRID_HEIGHT);
}

Ref<cCommonItem> cStorage::MakeItem(Type type, const Value& item) {
  const Value record = ui::ItemCellRecord(item, {"cid", "cn", "cl", "cr"});
  cCommonItem::Options looks = ui::ItemCellOptions(record);
  looks.box.border = cBorder::TYPE_11;
  // An item with both marks gets the filters for named ones.
  if (record["named"].Truthy()) {
    looks.imageFilters = cUtils::GetNamedFilters();
  } else if (record["addparams"].Truthy()) {
    looks.imageFilters = cUtils::GetAddParamsFilters();
  }
  const auto cell = New<cCommonItem>(main_, looks);
  if (ui::IsEmptyItemCell(record)) return cell;

  // The move button appears under a hovering pointer, so mobile devices get a menu on press in its
  // place.
  if (main_.IsOnMobile()) {
    cell->On(Event::PRESS, Weak([this, type, record] { ShowItemMenu(type, record); }));
  } else {
    AddMoveButton(*cell, type);
  }
  return cell;
}

void cStorage::AddMoveButton(cCommonItem& cell, Type type) {
  const auto button = cell.Add<cControlBase>({.x = 1, .y = 1});
  ui::Image(*button, type == TYPE_HERO ? "gui/item/on.gif" : "gui/item/off.gif");
  button->SetVisible(false);
  button->On(Event::PRESS, Weak([this, type, record = cell.GetParams()] { StartMove(type, record); }));
  // One handler serves both crossings: entering shows the button, and leaving hides it.
  const Callback<Event&> follow = Unowned([button](Event& event) { button->SetVisible(event.type == Event::ENTER); });
  for (const EventType crossing : {Event::ENTER, Event::LEAVE}) cell.On(crossing, follow);
}

void cStorage::ShowItemMenu(Type type, const Value& record) {
  if (main_.mobileCtrlKey()) return;
  const Callback<> move = Weak([this, type, record] { StartMove(type, record); });
  const auto menu =
      main_.GetData()->MakeInventoryItemInteractionMenu(NameOf("item", record["tid"]), {{MoveWord(type), move}});
  ui::ShowMenu(main_, menu);
  // A menu that would rise above the top edge is centred on the pointer: at 200 with a height of
  // 300 it starts at 50.
  if (menu->Y() < 0) menu->SetY(Round(main_.LocalPointer().y - menu->Height() / 2));
}

Markup cStorage::MoveWord(Type from) const { return from == TYPE_HERO ? _(this, "Складировать") : _(this, "Забрать"); }

void cStorage::StartMove(Type from, const Value& record) {
  const double count = record["c"].Number();
  // A stack asks how many to move; a single item goes at once.
  count > 1 ? ItemsStoreWindow(from, record) : SendMove(from, record["id"], count);
}

void cStorage::ItemsStoreWindow(Type from, const Value& record) {
  const double count = record["c"].Number();
  const auto move = Weak([this, from, id = record["id"]](double chosen) {
    SendMove(from, id, chosen);
    return true;
  });
  ui::ShowBesidePointer(main_, New<cCountWindow>(main_, {.size = {280, 130},
                                                         .title = MoveWord(from),
                                                         .subject = NameOf("item", record["tid"]),
                                                         .maxValue = count,
                                                         .maxButtonValue = count,
                                                         .isDraggable = true,
                                                         .closesOnEsc = false,
                                                         .OnOk = move}));
}

void cStorage::SendMove(Type from, const Value& id, double count) {
  auto& city = main_.Module<cCity>();
  // `from` is the side where the item lies now, so an item of the hero's goes into the storage.
  from == TYPE_HERO ? city.CommandToStore(storageId_, id, count) : city.CommandFromStore(storageId_, id, count);
}

void cStorage::AskToBuySlot() {
  // The price is fixed when the dialog opens, but the storage's id is read when the callback runs.
  main_.GetData()->MakeBuyDialog(_(this, "Купить место?\nза"), slotPrice_,
                                 Weak([this] { main_.Module<cCity>().CommandBuyStore(storageId_); }));
}
