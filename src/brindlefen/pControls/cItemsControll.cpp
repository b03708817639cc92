#include "brindlefen/pControls/cItemsControll.h"

#include <algorithm>

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/RowsInView.h"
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
  lazy_.reset();
  lazyArea_ = nullptr;
  // Cells that are off the display are no children, and would go on loading.
  for (const auto& cell : options_.items) options_.asBitmap ? cell->Destroy() : cell->Clear();
  cControlBase::TearDown();
  options_ = {};
  current_ = nullptr;
  bitmap_ = nullptr;
}

void cItemsControll::SetItems(const Items& items, bool removeOld) {
  lazy_.reset();
  if (lazyArea_) std::exchange(lazyArea_, nullptr)->Destroy();
  const Items former = std::exchange(options_.items, items);
  if (removeOld) {
    for (const auto& cell : former) RemoveChild(cell);
  }
  positions_.clear();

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

  const int rows = row + (column != 0 ? 1 : 0);
  if (options_.asBitmap)
    UpdateBitmap(options_.inRow * pitch - options_.indent,
                 rows * (options_.itemHeight + options_.indentY) - options_.indentY);
}

void cItemsControll::SetLazyItems(int count, Function<Ref<cCommonItem>(int)> makeItem) {
  SetItems({}, true);
  if (options_.asBitmap || options_.inRow < 1 || count < 1) return;
  const int rows = (count + options_.inRow - 1) / options_.inRow;
  // It stands for the rows not made yet, so that the scroll bar knows how far the list goes.
  lazyArea_ =
      Add<cControlBase>({.width = Round(options_.inRow * (options_.itemWidth + options_.indent) - options_.indent),
                         .height = Round(rows * RowPitch() - options_.indentY)});
  lazyArea_->IgnoreMouse();
  lazy_ = std::make_unique<LazyItems>(LazyItems{
      .makeItem = std::move(makeItem), .count = count, .madeRows = std::vector<bool>(rows), .rowsLeft = rows});
  lazy_->subscriptions = ui::MakeRowsInView(*this, Weak([this](double margin) { MakeShownRows(margin); }));
  if (IsOnStage()) MakeShownRows(0);
}

void cItemsControll::MakeShownRows(double margin) {
  if (!lazy_) return;
  const auto [first, last] = ui::RowsInView(*this, 0, RowPitch(), static_cast<int>(lazy_->madeRows.size()), margin);
  const double pitch = options_.itemWidth + options_.indent;
  // A cell's maker may end the list; what it leaves is then no longer wanted.
  for (int row = first; row < last && lazy_; ++row) {
    if (lazy_->madeRows[row]) continue;
    lazy_->madeRows[row] = true;
    for (int index = row * options_.inRow; lazy_ && index < std::min((row + 1) * options_.inRow, lazy_->count);
         ++index) {
      const Ref<cCommonItem> cell = lazy_->makeItem(index);
      if (!lazy_ || !cell) continue;
      options_.items.push_back(cell);
      AddChild(cell, Round((index % options_.inRow) * pitch), Round(row * RowPitch()));
      if (options_.selectFirstItem && !current_) SetFocusItem(cell);
    }
    if (lazy_ && --lazy_->rowsLeft == 0) lazy_.reset();
  }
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

Ref<cCommonItem> cItemsControll::GetItemById(int index) const {
  return index >= 0 && index < std::ssize(options_.items) ? options_.items[index] : nullptr;
}

Ref<cCommonItem> cItemsControll::GetItemByInnerId(const Value& id) const {
  const auto cell =
      std::ranges::find_if(options_.items, [&](const auto& each) { return each->GetParams()["id"] == id; });
  return cell == options_.items.end() ? nullptr : *cell;
}

Value cItemsControll::GetItemsData() const {
  Value records = Value::List();
  for (const auto& cell : options_.items) records.Push(cell->GetParams());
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
  if (!options_.OnClick) {
    if (options_.callBack) SetFocusItem(cell);
    return;
  }
  if (!options_.asBitmap && record["tid"] != -1) {
    SetFocusItem(cell);
    if (!options_.selectable) current_ = cell;
  }
  options_.OnClick(record, event);
}
