/*
 * Supplies the parts that trade screens are assembled from: rows of controls, item cells, the type
 * list, the sale grid with its picker, and the grid of lots. SaleCells turns server items into
 * cell records and pads them with blanks; SalePicker puts the cells into the grid and keeps the
 * name and the count in step with the choice. A "tid" below 0 marks a blank throughout, and the
 * picker refuses it. The default item type is kept in the game options and read back when the type
 * filter is built.
 */
#include "brindlefen/areas/trade/TradeWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace trade {

namespace {

constexpr const char* ITEM_FIELDS[] = {"sp", "pet", "creator", "for_hero", "jewelry", "pic", "named", "addparams"};
constexpr int TYPE_LIST_ROWS = 21, TYPE_LIST_TEXT_SIZE = 11;

}  // namespace

// Only the position is rounded; x_ advances by the exact width and gap, so fractions do not add up
// to a drift along the row. Smaller objects are centred in the row's height.
void Row::Place(DisplayObject& object) {
  object.MoveTo(std::round(x_), std::round(y_ + (height_ - object.Height()) / 2));
  x_ += object.Width() + gap_;
}

// The page has a fixed size and is clipped to it, so content that reaches past the edge is cut
// off. The margin moves the content but does not shrink it.
Ref<cControlBase> TabPage(const Ref<cControlBase>& content, double width, double height) {
  constexpr Point MARGIN = {10, 8};
  const auto page = New<cControlBase>(content->GetMain(), {.width = width, .height = height});
  page->ClipTo(width, height);
  page->AddChild(content);
  content->MoveTo(MARGIN.x, MARGIN.y);
  return page;
}

// Beyond the largest amount, and for a value that is no number, the comparison fails and the text
// is empty.
QString Amount(double value) { return std::abs(value) <= LARGEST_AMOUNT ? cUtils::GetSeparatedText(value) : QString(); }

Markup NamedAmount(const Value& itemType, double count) {
  return NameOf("item", itemType) + " x" + markup::Plain(Amount(count));
}

// Added after the types were sorted, so it stays first; its id 0 is the value that SaleCells takes
// for no filter.
std::vector<ItemType> WithAll(std::vector<ItemType> types) {
  types.insert(types.begin(), {0, _<cList>("Все предметы")});
  return types;
}

// The list starts from an index, not a type id, hence the lookup. A start type that is not among
// the types falls back to index 0, the first entry.
Ref<cList> MakeThingsGroupList(cControlBase& parent, const std::vector<ItemType>& types, int startType,
                               const BoxOptions& box) {
  ListItems entries;
  for (const ItemType& type : types) entries.push_back({type.name, {{"id", type.id}}});
  return parent.Add<cList>({.box = box,
                            .items = entries,
                            .numItems = TYPE_LIST_ROWS,
                            .textSize = TYPE_LIST_TEXT_SIZE,
                            .id = IndexOfType(types, startType).value_or(0)});
}

// A named item takes the named glow even if it has added parameters as well.
Filters ItemGlow(const Value& item) {
  if (item["named"].Exists()) return cUtils::GetNamedFilters();
  if (item["addparams"].Exists()) return cUtils::GetAddParamsFilters();
  return {};
}

bool IsModel(cMain& main, const Value& itemType) { return main.GetData()->Item(itemType)["@MODEL"] == "1"; }

Ref<cCommonItem> ItemCell(cMain& main, const Value& record, bool showCount) {
  // A record without a type counts as blank too: it gets no picture and skips the cache.
  const bool isEmpty = record["tid"].Number(-1) < 0;
  return New<cCommonItem>(main, {.p = record,
                                 .box = {.width = CELL_SIZE, .height = CELL_SIZE},
                                 .color = DARK,
                                 .alpha = 0.4,
                                 .showCount = showCount,
                                 .position = cCommonItem::BOTTOM_RIGHT,
                                 .fixedSize = true,
                                 .image = isEmpty ? QString() : ServerFile("pics/items/", record["tid"].Text(), ".png"),
                                 // The store decodes each picture once; a model is loaded as such.
                                 .useCache = !isEmpty && !IsModel(main, record["tid"]),
                                 .imageFilters = ItemGlow(record)});
}

Value ItemInfoInput(const Value& item, double liveTime) {
  const Value input = {
      {"tid", item["tid"]}, {"liveTime", liveTime}, {"art", {{"d", item["d"]}, {"dmax", item["dmax"]}}}};
  // Optional fields are copied only if the item has them, so those that are missing stay absent in
  // the input instead of being set to an empty value.
  for (const char* key : ITEM_FIELDS) {
    if (item[key].Exists()) input.Set(key, item[key]);
  }
  return input;
}

void ShowItemInfo(cMain& main, const Value& item, double liveTime) {
  main.GetData()->ShowItemInfo(ItemInfoInput(item, liveTime));
}

// Writes the time at once, so the label is right before the timer first runs, and works out what
// is left from the starting moment instead of counting down, so a late call does not make it
// drift.
cTimer::Entry GameTimeUpdater(const Ref<cTextF>& label, double seconds, std::int64_t since) {
  // Written as a negation so that a value that is no number becomes 0 as well.
  if (!(seconds > 0)) seconds = 0;
  const auto left = [seconds, since] { return ui::SecondsLeft(seconds, since); };
  label->SetHtml(markup::Plain(cTimer::NumberToTime(left())));
  // The handler captures a plain pointer, so the timer does not keep the label alive; Weak ties
  // the call to the label.
  return cTimer::addFunction({.func = label->Weak([label = label.Get(), left] {
                                label->SetHtml(markup::Plain(cTimer::NumberToTime(left())));
                              }),
                              .delay = std::ceil(left())});
}

// Keeps the server's order and fills up with blanks to 60 cells, six rows of the ten that SaleGrid
// puts side by side. More than 60 items are kept in full.
std::vector<Ref<cCommonItem>> SaleCells(cMain& main, const Value& items, int type, double now) {
  constexpr int LEAST_CELLS = 60;
  std::vector<Ref<cCommonItem>> cells;
  for (const Value& item : items) {
    // Type 0 lets every item through.
    if (type != 0 && item["sid"].Int() != type) continue;
    const Value record = {{"tid", item["tid"].Number(-1)}, {"id", item["id"]}, {"c", item["c"]}};
    for (const char* key : {"d", "dmax"}) {
      if (item[key].Exists()) record.Set(key, item[key]);
    }
    for (const char* key : ITEM_FIELDS) {
      if (item[key].Exists()) record.Set(key, item[key]);
    }
    // Turns the item's moment into time left, allowing for the difference from the server's clock:
    // 1000 at now 900 with a difference of 10 leaves 90.
    record.Set("time", item["time"].Number() - now - cUtils::GetDifferenceServerTime());
    cells.push_back(ItemCell(main, record));
  }
  while (std::ssize(cells) < LEAST_CELLS)
    cells.push_back(ItemCell(main, {{"tid", -1}, {"time", -1}, {"id", -1}}, false));
  return cells;
}

Ref<cItemsControll> SaleGrid(cControlBase& parent, double y, bool isSelectable, Callback<const Value&> onChoose) {
  // Chosen so that six rows of cell and gap fill the visible height exactly.
  constexpr double GAP = SALE_GRID_VIEW / 6 - CELL_SIZE;
  cMain& main = parent.GetMain();
  // The grid selects nothing by itself; SalePicker::Show sets the focus, so that name and count
  // change with it.
  return parent.Add<cItemsControll>({.box = {.y = y},
                                     .itemWidth = CELL_SIZE,
                                     .itemHeight = CELL_SIZE,
                                     .indent = GAP,
                                     .indentY = GAP,
                                     .inRow = 10,
                                     .selectable = isSelectable,
                                     .selectFirstItem = false,
                                     .OnClick = parent.Weak([onChoose](const Value& item) { onChoose(item); }),
                                     .ctrlClick = parent.Weak([&main](const Value& item) {
                                       // Blank cells carry "tid" -1 and open no info.
                                       if (item["tid"].Number(-1) >= 0) ShowItemInfo(main, item, item["time"].Number());
                                     })});
}

Ref<cList> SaleTypeFilter(cControlBase& parent, Point at, const std::vector<ItemType>& types, ClassKey owner,
                          Callback<int> onChoose) {
  Row filter(at, 8);
  filter.Add(ui::Label(parent, _(owner, "Тип предмета")));
  const Ref<cList> list = filter.Add(MakeThingsGroupList(parent, types, DefaultSaleType(), {.width = 150}));
  filter.Skip(16);
  const auto box =
      filter.Add(parent.Add<cCheckbox>({.tooltip = _(owner, "Установить по умолчанию"), .name = "byDefault"}));
  // Holds the list weakly, because the list's own handler captures this and a strong reference
  // would keep the list alive in a circle. If the list is gone the type reads as 0.
  const auto shownType = [list = WeakRef<cList>(list)] {
    const auto shown = list.Lock();
    return shown ? shown->GetId().toInt() : 0;
  };
  // Ticking the box stores the type on show at once. Unticking it leaves the stored default as it
  // is.
  box->On(cCheckbox::CHANGE_VALUE, parent.Weak([box = WeakRef<cCheckbox>(box), shownType] {
    if (const auto ticked = box.Lock(); ticked && ticked->IsChecked()) StoreDefaultSaleType(shownType());
  }));
  // While the box stays ticked, each later choice becomes the default too. The handler is attached
  // after the list has its start type, so onChoose hears of changes and not of that first type.
  list->On(cList::CHANGE_VALUE, parent.Weak([box = WeakRef<cCheckbox>(box), shownType, onChoose] {
    onChoose(shownType());
    if (const auto ticked = box.Lock(); ticked && ticked->IsChecked()) StoreDefaultSaleType(shownType());
  }));
  return list;
}

namespace {

// Also a marker: Chosen reads a name of just this blank as nothing chosen.
const Markup NO_NAME = " ";

// A greatest count below the least would let the stepper give 0.
double CountBound(const Value& count) { return std::max(count.Number(), 1.0); }

}  // namespace

// Replaces the cells and chooses the first item, if there is one. The count's maximum is set here
// but not its value, unlike in Choose, which goes back to 1.
void SalePicker::Show(const std::vector<Ref<cCommonItem>>& cells) const {
  grid->SetFocusItem(nullptr);
  // The old cells are noted before the swap and destroyed after it, so the grid does not hold
  // destroyed cells. The focus is dropped first for the same reason.
  const std::vector<Ref<cCommonItem>> former = grid->GetItems();
  grid->SetItems(cells, true);
  for (const auto& cell : former) cell->Destroy();

  // Looking at the first cell is enough, as SaleCells puts its blanks after the items.
  const bool any = !cells.empty() && cells.front()->GetParams()["tid"].Number(-1) >= 0;
  count->SetParams({.maxValue = CountBound(any ? cells.front()->GetParams()["c"] : Value(0))});
  if (any) grid->SetFocusItem(cells.front());
  name->SetHtml(any ? NameOf("item", cells.front()->GetParams()["tid"]) : NO_NAME);
}

void SalePicker::Choose(const Value& item) const {
  // A click on a blank changes nothing, so the name and the count of the former choice stay.
  if (item["tid"].Number(-1) < 0) return;
  count->SetParams({.maxValue = CountBound(item["c"]), .value = 1});
  name->SetHtml(NameOf("item", item["tid"]));
}

// An empty Value means there is nothing to sell: no current item, a blank cell, or a name that
// Show has reset.
Value SalePicker::Chosen() const {
  const Value item = grid->GetCurrentItemData();
  if (!item.Exists() || item["tid"].Number(-1) < 0 || name->Text() == NO_NAME) return {};
  return item;
}

int DefaultSaleType() {
  constexpr int BUILT_IN = 5;
  const double stored = cGameOptions::GetOption("settings", "itemslist_default").Number(BUILT_IN);
  // The check comes before the conversion because an infinite or undefined number has no int to
  // become.
  return std::isfinite(stored) ? ToInt(stored) : BUILT_IN;
}

void StoreDefaultSaleType(int type) { cGameOptions::SetOptions("settings", {{"itemslist_default", type}}); }

// Rounds up, unlike CreditClock: 1200 ms gives 2 here and 1 there.
double NowSeconds() { return std::ceil(static_cast<double>(Clock::UnixMs()) / 1000); }

LotGrid::LotGrid(cMain& main, cGrid::Options layout, int pageLength) {
  // The height is read from the layout before the next line moves it away. With pages of
  // SHOWN_LOTS or fewer, room keeps its initial value.
  if (pageLength > SHOWN_LOTS) room = SHOWN_LOTS * layout.cell.height;
  grid = New<cGrid>(main, std::move(layout));
  grid->ShowGrid();
}

void LotGrid::Fill(const Value& lots, Function<cGrid::Row(const Value&)> makeRow) {
  const auto rowOf = [makeRow](const Value& lot, int) { return makeRow(lot); };
  // rowOf is local to Fill and handed over unowned, so the grid may use it only while this call
  // runs.
  grid->SetWholeContent(lots, Unowned(rowOf), room);
}

}  // namespace trade
