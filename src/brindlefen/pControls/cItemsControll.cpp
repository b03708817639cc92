#include "brindlefen/pControls/cItemsControll.h"

#include <algorithm>

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

namespace {

bool TakesClicks(const cCommonItem& cell) {
  const Value enabled = cell.GetParams()["mouseEnabled"];
  return !enabled.Exists() || enabled.Truthy();
}

}  // namespace

cItemsControll::cItemsControll(cMain& main, const Options& options)
    : cControlBase(main, options.box), options_(options) {
  options_.indent = options.indent.Or(5);
  if (!options.items.empty() || options.asBitmap) SetItems(options.items);

  for (const EventType type : {Event::PRESS, Event::RIGHT_PRESS}) On(type, [](Event& event) { event.Stop(); });
  for (const EventType type : {Event::RELEASE, Event::RIGHT_RELEASE})
    On(type, Weak([this](Event& event) { HandleRelease(event); }));
  if (options.mouseOut) On(Event::OUT, options.mouseOut);
  if (!options.mouseOver || options.asBitmap) return;
  On(Event::OVER, Weak([this](Event& event) {
       if (const auto cell = CellAt(event.stage, false)) options_.mouseOver(cell, event);
     }));
}

cItemsControll::~cItemsControll() = default;

void cItemsControll::TearDown() {
  // Cells that are off the display are no children, and would go on loading.
  for (const auto& cell : options_.items) {
    if (cell) options_.asBitmap ? cell->Destroy() : cell->Clear();
  }
  lazy_.reset();
  makeCell_ = {};
  view_ = nullptr;
  extent_ = nullptr;
  cControlBase::TearDown();
  options_ = {};
  current_ = nullptr;
  bitmap_ = nullptr;
}

void cItemsControll::SetItems(const Items& items, bool removeOld) {
  const Items former = std::exchange(options_.items, items);
  if (removeOld) {
    for (const auto& cell : former) {
      if (cell) RemoveChild(cell);
    }
  }
  positions_.clear();
  // What a lazy grid had still to make, and its length, are no longer wanted.
  lazy_.reset();
  makeCell_ = {};
  if (extent_) std::exchange(extent_, nullptr)->Destroy();

  const double pitch = options_.itemWidth + options_.indent;
  int column = 0;
  int row = 0;
  for (const auto& cell : Items(options_.items)) {
    const int wanted = cell->GetParams()["col"].Int(-1);
    column = (wanted != -1 ? wanted : column) + 1;
    const Point place(Round((column - 1) * pitch),
                      Round(row * (options_.itemHeight.Or(cell->Height()) + options_.indentY)));
    if (options_.asBitmap) {
      positions_[cell->GetParams()["id"].Text()] = place;
    } else {
      AddChild(cell, place.x, place.y);
    }
    if (options_.selectFirstItem && !current_) SetFocusItem(cell);
    if (options_.inRow > 0 && column % options_.inRow == 0) {
      ++row;
      column = 0;
    }
  }

  NameCells();
  const int rows = row + (column != 0 ? 1 : 0);
  if (options_.asBitmap)
    UpdateBitmap(options_.inRow * pitch - options_.indent,
                 rows * (options_.itemHeight + options_.indentY) - options_.indentY);
}

void cItemsControll::SetLazyItems(LazyList::Options list, Function<Ref<cCommonItem>(int)> makeCell,
                                  const std::map<int, Ref<cCommonItem>>& made) {
  const int count = std::max(list.count, 0);
  view_ = list.view;
  // Cells drawn into the shared picture are placed by their records, and rows of cells' own heights have no place
  // until the cells above them are made: such a grid is laid out whole.
  if (options_.asBitmap || options_.itemHeight <= 0) {
    Items cells;
    for (int index = 0; index < count && !IsDestroyed(); ++index) {
      const auto given = made.find(index);
      const Ref<cCommonItem> cell = given != made.end() && given->second ? given->second : makeCell(index);
      if (cell) cells.push_back(cell);
    }
    if (IsDestroyed()) return;
    SetItems(cells, true);
    makeCell_ = std::move(makeCell);
    return;
  }
  for (const auto& cell : options_.items) {
    if (cell) RemoveChild(cell);
  }
  lazy_.reset();
  makeCell_ = makeCell;
  options_.items.assign(count, nullptr);
  positions_.clear();
  HoldLength(count);
  NameCells();
  int left = count;
  for (const auto& [index, cell] : made) {
    if (index < 0 || index >= count || !cell) continue;
    options_.items[index] = cell;
    const Point place = PlaceOf(index);
    AddChild(cell, place.x, place.y);
    --left;
  }
  if (left > 0) {
    lazy_ = std::make_unique<LazyCells>(LazyCells{.makeCell = std::move(makeCell)});
    // A grid of one line is a list across, of a cell to each of its rows.
    const bool isLine = options_.inRow <= 0;
    const int inRow = isLine ? 1 : options_.inRow;
    lazy_->rows = std::make_unique<LazyList>(
        *this, LazyList::Options{
                   .count = count,
                   .perRow = inRow,
                   .makeRow = Weak([this, inRow](int row) {
                     const int end = std::min((row + 1) * inRow, static_cast<int>(options_.items.size()));
                     for (int index = row * inRow; index < end && lazy_; ++index) MakeCell(index);
                   }),
                   .pitch = isLine ? options_.itemWidth + options_.indent : options_.itemHeight + options_.indentY,
                   .gap = isLine ? options_.indent : options_.indentY,
                   .across = isLine,
                   .view = view_});
  }
  // As with cells given at once, the first is chosen when the grid asks for it: it is made now.
  if (options_.selectFirstItem && !current_ && count > 0) {
    if (const Ref<cCommonItem> first = MakeCell(0)) SetFocusItem(first);
  }
  if (lazy_) lazy_->rows->Update();
}

// What scrolls is as long as all the cells, made or not. It gives the scroll bar its range, and leaves the pointer to
// what lies between the cells as the cells do.
void cItemsControll::HoldLength(int count) {
  const int rows = options_.inRow > 0 ? (count + options_.inRow - 1) / options_.inRow : std::min(count, 1);
  const int columns = options_.inRow > 0 ? std::min(count, options_.inRow) : count;
  const double pitch = options_.itemWidth + options_.indent;
  if (extent_) extent_->Destroy();
  extent_ = Add<cControlBase>({});
  extent_->IgnoreMouse();
  if (count > 0) {
    extent_->Draw().AddRect(
        {0, 0, columns * pitch - options_.indent, rows * (options_.itemHeight + options_.indentY) - options_.indentY},
        Fill::Clear());
  }
}

void cItemsControll::Changed(int first, int count) {
  if (!makeCell_) return;
  const int size = static_cast<int>(options_.items.size());
  const int from = std::max(first, 0);
  const int to = static_cast<int>(std::min<std::int64_t>(std::int64_t{first} + count, size));
  if (from < to) Remake(from, to - from);
}

void cItemsControll::Inserted(int at, int count) {
  at = Clamp(at, 0, static_cast<int>(options_.items.size()));
  if (count <= 0 || !makeCell_) return;
  options_.items.insert(options_.items.begin() + at, count, nullptr);
  if (!lazy_) return Relayout();
  // The cells after it move to their new places; those that the grid's rows now hold beside the new ones stay.
  for (int index = at + count; index < std::ssize(options_.items); ++index) {
    if (const Ref<cCommonItem>& cell = options_.items[index]) cell->MoveTo(PlaceOf(index));
  }
  HoldLength(static_cast<int>(options_.items.size()));
  NameCells();
  lazy_->rows->Inserted(at, count);
}

void cItemsControll::Remake(int first, int count) {
  bool wasCurrent = false;
  for (int index = first; index < first + count; ++index) {
    const Ref<cCommonItem> cell = std::exchange(options_.items[index], nullptr);
    if (!cell) continue;
    wasCurrent = wasCurrent || cell == current_;
    RemoveChild(cell);
  }
  if (wasCurrent) SetFocusItem(nullptr);
  if (!lazy_) return Relayout();
  lazy_->rows->Changed(first, count);
  if (wasCurrent && options_.selectFirstItem && !options_.items.empty()) {
    if (const Ref<cCommonItem> cell = MakeCell(0)) SetFocusItem(cell);
  }
}

// A grid laid out whole, or one whose cells are all made, keeps the cells that stay and makes the others.
void cItemsControll::Relayout() {
  std::map<int, Ref<cCommonItem>> kept;
  for (int index = 0; index < std::ssize(options_.items); ++index) {
    if (options_.items[index]) kept[index] = options_.items[index];
  }
  SetLazyItems({.count = static_cast<int>(options_.items.size()), .view = view_}, makeCell_, kept);
}

// The grid names every cell that it was handed, each where it stands, made or not.
void cItemsControll::NameCells() {
  SetHeld({.handed = static_cast<int>(options_.items.size()),
           .content = Ref<DisplayObject>(this),
           .entry = Weak([this](int index) { return AreaOf(index); })});
}

Rect cItemsControll::AreaOf(int index) const {
  if (index < 0 || index >= std::ssize(options_.items)) return {};
  const Ref<cCommonItem>& cell = options_.items[index];
  if (cell && options_.asBitmap) {
    const Point place = GetItemCoord(cell->GetParams()["id"]);
    return {place.x, place.y, options_.itemWidth, cell->Height()};
  }
  // A cell's place and its picture area: the selection's frame may stand beyond it.
  if (cell && cell->Parent().Get() != this) return {};
  const Point place = cell ? Point{cell->X(), cell->Y()} : PlaceOf(index);
  const double width = options_.itemWidth > 0 ? double(options_.itemWidth) : cell ? cell->Width() : 0;
  const double height = options_.itemHeight > 0 ? double(options_.itemHeight) : cell ? cell->Height() : 0;
  return {place.x, place.y, width, height};
}

Point cItemsControll::PlaceOf(int index) const {
  const int column = options_.inRow > 0 ? index % options_.inRow : index;
  const int row = options_.inRow > 0 ? index / options_.inRow : 0;
  return {Round(column * (options_.itemWidth + options_.indent)),
          Round(row * (options_.itemHeight + options_.indentY))};
}

// The cell at that index, made and put in its place when it is still to be made. A cell's maker may end the grid;
// what it leaves is then no longer wanted.
Ref<cCommonItem> cItemsControll::MakeCell(int index) {
  if (index < 0 || index >= std::ssize(options_.items)) return nullptr;
  if (options_.items[index] || !lazy_) return options_.items[index];
  const Ref<cCommonItem> cell = lazy_->makeCell(index);
  if (!lazy_ || !cell) return nullptr;
  options_.items[index] = cell;
  const Point place = PlaceOf(index);
  AddChild(cell, place.x, place.y);
  return cell;
}

void cItemsControll::UpdateBitmap(double width, double height) {
  if (!bitmap_) {
    bitmap_ = New<Bitmap>();
    AddChildAt(bitmap_, 0);
  }
  bitmap_->SetPicture(Picture(std::max(width, 1.0), std::max(height, 1.0)));
}

void cItemsControll::SetFocusItem(const Ref<cCommonItem>& item, int frameType, bool runClick) {
  const Ref<cCommonItem> cell = item;
  if (cell && !options_.selectable) return;
  if (current_ && !options_.asBitmap) current_->SetItemBorder();
  current_ = cell;
  if (!cell) {
    if (selection_) selection_->Destroy();
    return;
  }

  if (!options_.asBitmap) {
    cell->SetItemBorder(cBorder::TYPE_10);
  } else {
    if (!selection_) {
      selection_ = Add<cControlBase>(
          {.width = options_.itemWidth, .height = cell->Height(), .border = frameType ? frameType : cBorder::TYPE_10});
    }
    selection_->MoveTo(GetItemCoord(cell->GetParams()["id"]));
  }
  const Value record = cell->GetParams();
  if (runClick) {
    Event none(Event::RELEASE);
    options_.OnClick(record, none);
  }
  options_.callBack(record["c"]);
}

Value cItemsControll::GetCurrentItemData() const { return current_ ? current_->GetParams() : Value(); }

Ref<cCommonItem> cItemsControll::GetItemById(int index) { return MakeCell(index); }

Ref<cCommonItem> cItemsControll::GetItemByInnerId(const Value& id) {
  const auto matches = [&](const Ref<cCommonItem>& cell) { return cell && cell->GetParams()["id"] == id; };
  const auto cell = std::ranges::find_if(options_.items, matches);
  if (cell != options_.items.end()) return *cell;
  // Only the cells still to be made are left to look at, first to last.
  for (int index = 0; index < std::ssize(options_.items) && lazy_; ++index) {
    if (options_.items[index]) continue;
    if (const Ref<cCommonItem> made = MakeCell(index); matches(made)) return made;
  }
  return nullptr;
}

Value cItemsControll::GetItemsData() {
  Value records = Value::List();
  for (int index = 0; index < std::ssize(options_.items); ++index) {
    if (const Ref<cCommonItem> cell = MakeCell(index)) records.Push(cell->GetParams());
  }
  return records;
}

Point cItemsControll::GetItemCoord(const Value& id) const {
  const auto place = positions_.find(id.Text());
  return place == positions_.end() ? Point() : place->second;
}

Ref<cCommonItem> cItemsControll::CellAt(Point global, bool forClick) const {
  if (options_.asBitmap) {
    const Point local = GlobalToLocal(global);
    for (const auto& cell : options_.items) {
      const Rect box =
          Rect(0, 0, cell->Width() + 1, cell->Height() + 1).Translated(GetItemCoord(cell->GetParams()["id"]));
      if (TakesClicks(*cell) && box.Contains(local)) return cell;
    }
    return {};
  }
  for (int index = ChildCount() - 1; index >= 0; --index) {
    const auto cell = ChildAt(index).As<cCommonItem>();
    if (cell && cell->IsVisible() && cell->HitTest(global, true) && (!forClick || TakesClicks(*cell))) return cell;
  }
  return {};
}

void cItemsControll::HandleRelease(Event& event) {
  event.Stop();
  const Ref<cCommonItem> cell = CellAt(event.stage, true);
  if (!cell) return;
  const Value record = cell->GetParams();
  const bool isCtrlClick = options_.noCtrlKey || event.type == Event::RIGHT_RELEASE || main_.GetKeys(event).ctrl;
  if (isCtrlClick && options_.ctrlClick) return options_.ctrlClick(record, event);
  // A grid that shows a selection lets the player move it, whether or not its owner wants to hear of it.
  if (!options_.OnClick) {
    if (options_.callBack || options_.selectable) SetFocusItem(cell);
    return;
  }
  if (!options_.asBitmap && record["tid"] != -1) {
    SetFocusItem(cell);
    if (!options_.selectable) current_ = cell;
  }
  options_.OnClick(record, event);
}
