#include "brindlefen/pControls/cGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double TITLE_SHADE = 0.6, ROW_SHADE = 0.2, AUTO_SIZE_SHADE = 0.5;
constexpr double AUTO_SIZE_INDENT = 10;

template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, std::type_identity_t<T> fallback = {}) {
  return index < list.size() ? list[index] : fallback;
}

// Content that is wider than its cell gets arrows while the pointer is over the cell. The cell asks for its content as
// the pointer comes, and offers nothing while it has none that is wider. The content hears Event::SCROLL as it moves,
// so that a long row within it makes at once what comes into sight. The cell names the content that its arrows move
// (SetMoves).
void OfferScrolling(cControlBase& cell, const Function<Ref<DisplayObject>()>& wideContent) {
  const auto arrows = cell.Add<cControlBase>({});
  ui::StopPresses(*arrows);
  cell.On(Event::LEAVE, Unowned([arrows] { arrows->DiscardChildren(); }));
  cell.On(Event::ENTER, cell.Weak([&cell, wideContent, arrows] {
    arrows->DiscardChildren();
    const Ref<DisplayObject> content = wideContent();
    if (!content) return;
    const double width = cell.Width();
    const double leftmost = width - content->Width();
    const auto addArrow = [&](const char* skin, double x, double step) {
      const auto arrow = ui::SkinButton(*arrows, skin, {}, {x, 0});
      // An arrow that has moved the content as far as it goes is taken away, so that what it lay over shows whole
      // and takes the pointer.
      arrow->SetOnClickFunc(Unowned([content, leftmost, step, arrow = WeakRef<cButton>(arrow)] {
        content->SetX(Clamp(content->X() + step, leftmost, 0));
        content->Dispatch(Event::SCROLL);
        if (arrow && content->X() == (step > 0 ? 0 : leftmost)) arrow->Destroy();
      }));
      ui::CenterY(*arrow, cell.Height());
    };
    if (content->X() < 0) addArrow("gui/buttons/left/16/", 4, width / 2);
    if (content->X() > leftmost) addArrow("gui/buttons/right/16/", width - 22, -width / 2);
  }));
}

void OfferScrolling(cControlBase& cell, const Ref<DisplayObject>& content) {
  cell.SetMoves(content, cell.Width() / 2);
  OfferScrolling(cell, Unowned([content] { return content; }));
}

// A rectangle of the object's own coordinates in its parent's.
Rect Placed(const DisplayObject& object, const Rect& local) {
  return {object.X() + local.x * object.ScaleX(), object.Y() + local.y * object.ScaleY(), local.width * object.ScaleX(),
          local.height * object.ScaleY()};
}

constexpr double SLACK = 0.5;

// Where a part lies along one axis of its parent, and how much its texts' growth adds to it there.
struct Span {
  double from, to, growth;
};

// How much the growth of the parts adds along one axis. Parts that follow one another there were laid out one after
// the other, so that their growth adds up; parts beside one another grew side by side.
double GrowthAlong(std::vector<Span> spans) {
  std::ranges::sort(spans, {}, &Span::to);
  std::vector<double> chained(spans.size());  // the most growth of a row of parts that ends with this one
  double most = 0;
  for (std::size_t index = 0; index < spans.size(); ++index) {
    chained[index] = spans[index].growth;
    for (std::size_t before = 0; before < index; ++before) {
      if (spans[before].to <= spans[index].from + SLACK)
        chained[index] = std::max(chained[index], chained[before] + spans[index].growth);
    }
    most = std::max(most, chained[index]);
  }
  return most;
}

// The object's bounds, in its own coordinates, with its texts at the size that they have elsewhere. What clips, or
// shows more than its parts, keeps its size.
Rect UngrownBounds(const DisplayObject& object) {
  const Rect local = object.LocalBounds();
  if (const auto* text = dynamic_cast<const cTextF*>(&object)) return text->UngrownBounds();
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container || object.Clip() || container->ChildCount() == 0) return local;
  Rect parts;
  std::vector<Span> across, down;
  for (int index = 0; index < container->ChildCount(); ++index) {
    const DisplayObject& child = *container->ChildAt(index);
    const Rect placed = Placed(child, child.LocalBounds()), ungrown = Placed(child, UngrownBounds(child));
    parts = parts.United(placed);
    across.push_back({placed.x, placed.Right(), placed.width - ungrown.width});
    down.push_back({placed.y, placed.Bottom(), placed.height - ungrown.height});
  }
  const bool showsMore = local.x < parts.x - SLACK || local.y < parts.y - SLACK ||
                         local.Right() > parts.Right() + SLACK || local.Bottom() > parts.Bottom() + SLACK;
  if (showsMore) return local;
  return {local.x, local.y, local.width - GrowthAlong(across), local.height - GrowthAlong(down)};
}

// Texts are larger on a mobile device, and may outgrow a cell whose size is fixed: content that no longer fits is
// shown smaller, by no more than the growth of its texts added, and beyond that the arrows above take over. Gives the
// factor, which undoes the same content's fitting before it is fitted again.
double FitGrownContent(DisplayObject& content, double width, double height) {
  const Rect ungrown = Placed(content, UngrownBounds(content));
  const auto scaleFor = [](double room, double size, double least) {
    return size > room ? std::max(room, least) / size : 1;
  };
  const double scale =
      std::min(scaleFor(width, content.Width(), ungrown.width), scaleFor(height, content.Height(), ungrown.height));
  if (scale < 1) content.SetScale(content.ScaleX() * scale, content.ScaleY() * scale);
  return scale;
}

// The content leaves its cell at the size that it came with.
void TakeOut(const cGrid::Cell& cell) {
  if (!cell.content) return;
  cell.cell->RemoveChild(cell.content);
  cell.content->SetScale(cell.content->ScaleX() / cell.fitting, cell.content->ScaleY() / cell.fitting);
}

void RunOnPress(cControlBase& cell, Callback<> action) {
  cell.On(Event::PRESS, Unowned([action](Event& event) {
            event.Stop();
            action();
          }));
}

}  // namespace

cGrid::cGrid(cMain& main, const Options& options) : cControlBase(main, options.box), options_(options) {
  for (int column = 0; const SortType type : options.columnsSortType) sortTypes_[column++] = type;
}

void cGrid::TearDown() {
  cControlBase::TearDown();
  EndLazyRows();
  cells_.assign(1, {});
  options_.objects.clear();
  options_.titleFunctions.clear();
}

double cGrid::ColumnWidth(std::size_t column) const {
  return EntryOr(options_.columnsWidth, column, options_.cell.width);
}

double cGrid::RowHeight(std::size_t row) const { return EntryOr(options_.rowsHeight, row, options_.cell.height); }

bool cGrid::IsColumnDisabled(std::size_t column) const { return EntryOr(options_.columnDisabledArray, column) == 1; }

cGrid::SortType cGrid::GetColumnSortType(int index) const {
  return sortTypes_.contains(index) ? sortTypes_.at(index) : SORT_TYPE_UNSET;
}

void cGrid::ShowGrid() {
  if (!options_.titles.empty()) SetTitles(options_.titles);
  if (!options_.objects.empty()) SetContent(options_.objects);
}

Ref<cControlBase> cGrid::NewCell(const Rect& box, double shade) const {
  const bool isStyled = options_.style == 0;
  const auto cell = New<cControlBase>(main_, {.x = box.x,
                                              .y = box.y,
                                              .width = box.width,
                                              .height = box.height,
                                              .backgroundColor = 0x030303,
                                              .backgroundAlpha = isStyled ? shade : 0});
  cell->ClipTo(box.width, box.height);
  if (isStyled) cell->SetBorder(cBorder::TYPE_8);
  return cell;
}

// Puts the content under whatever else the cell holds. Gives the scale by which it was made to fit.
double cGrid::PutContent(cControlBase& cell, const Ref<DisplayObject>& content, Align align, double inset) const {
  if (!content) return 1;
  const double width = cell.Width(), height = cell.Height();
  double fitting = 1;
  const double room = align == Align::Left || align == Align::Right ? width - inset : width;
  if (main_.IsOnMobile() && !options_.autoSize) fitting = FitGrownContent(*content, room, height);
  ui::Center(*content, {0, 0, width, height});
  if (align == Align::Left) content->SetX(inset);
  if (align == Align::Right) content->SetX(width - content->Width() - inset);
  cell.AddChildAt(content, 0);
  return fitting;
}

cGrid::Cell cGrid::MakeCell(cControlBase& layer, const Rect& box, double shade, const Ref<DisplayObject>& content,
                            Align align, double inset) const {
  const auto cell = NewCell(box, shade);
  const double fitting = PutContent(*cell, content, align, inset);
  return {content, layer.AddChild(cell), fitting};
}

void cGrid::SetTitles(const MarkupList& titles) {
  options_.titles = titles;
  if (titleLayer_) titleLayer_->Destroy();
  titleLayer_ = Add<cControlBase>({});
  cells_.front().clear();

  const int columns = std::max<int>(titles.size(), EntryOr(options_.objects, 0).size());
  Rect box(0, 0, 0, RowHeight(0));
  for (int column = 0; column < columns; ++column) {
    box = {box.Right(), 0, ColumnWidth(column), box.height};
    const Ref<DisplayObject> text = column < std::ssize(titles) ? ui::CellText(titles[column]) : nullptr;
    const Cell title = MakeCell(*titleLayer_, box, TITLE_SHADE, text, EntryOr(options_.titleAlign, column), 0);
    if (text && text->Width() > box.width + 2 * CONTENT_INSET) OfferScrolling(*title.cell, text);
    if (EntryOr(options_.titleFunctions, column)) {
      MakeSortable(*title.cell, column);
    } else if (IsColumnDisabled(column)) {
      title.cell->IgnoreMouse();
    }
    cells_.front().push_back(title);
  }
  titleLayer_->ClipTo(box.Right(), box.height);
  ClipTo(box.Right(), box.height);
  FinishLayout();
}

void cGrid::MakeSortable(cControlBase& cell, int column) {
  ui::HandCursor(main_, cell);
  RunOnPress(cell, Weak([this, column] {
               const SortType present = GetColumnSortType(column);
               const bool ascends = present == SORT_TYPE_NONE || present == SORT_TYPE_DESCENDING;
               SetColumnSortType(column, ascends ? SORT_TYPE_ASCENDING : SORT_TYPE_DESCENDING);
               EntryOr(options_.titleFunctions, column)();
             }));
}

void cGrid::SetContent(const Rows& content, const std::vector<Callback<>>& onRowClick, bool isPreventDestroy) {
  for (std::size_t row = 1; isPreventDestroy && row < cells_.size(); ++row) {
    for (const Cell& old : cells_[row]) TakeOut(old);
  }
  columns_ = std::max<std::size_t>(options_.titles.size(), content.empty() ? 0 : content.front().size());
  StartContent(content.size());
  double y = 0;
  for (std::size_t row = 0; row < content.size(); ++row) {
    AddRow(row, y, content[row], EntryOr(onRowClick, row));
    y += RowHeight(row + 1);
  }
  FinishContent(content.empty() ? 0 : TableWidth(), y);
}

void cGrid::SetLazyContent(LazyList::Options list, Function<Row(int)> makeRow, Callback<int> onRowClick) {
  columns_ = std::max<std::size_t>(options_.titles.size(), options_.columnsWidth.size());
  const int count = std::max(list.count, 0);
  StartContent(count);
  std::vector<double> tops;
  if (options_.rowsHeight.size() > 2) {
    tops.reserve(count + 1);
    tops.push_back(0);
    for (int row = 0; row < count; ++row) tops.push_back(tops.back() + LazyRowHeight(row));
  }
  FinishContent(count > 0 ? TableWidth() : 0, tops.empty() ? count * RowHeight(1) : tops.back());
  if (count == 0) return;

  lazy_ = std::make_unique<LazyRows>(LazyRows{.makeRow = std::move(makeRow), .onRowClick = std::move(onRowClick)});
  // Rows taken down leave their cells for the rows that come into sight next. What a row in sight holds that makes
  // its own parts as they come into sight, and names itself their view, hears that the table scrolled.
  WeakRef<DisplayObject> view = rowsScroll_ ? nullptr : list.view ? list.view : this;
  lazy_->list = std::make_unique<LazyList>(
      *contentLayer_, LazyList::Options{.count = count,
                                        .makeRow = Weak([this](int row) { MakeLazyRow(row); }),
                                        .pitch = RowHeight(1),
                                        .tops = std::move(tops),
                                        .takeDown = Weak([this](int row) { TakeDownLazyRow(row); }),
                                        .shown = Weak([this](int first, int last) { TellShownRows(first, last); }),
                                        .view = std::move(view)});
  lazy_->list->Update();
}

void cGrid::SetLazyContent(const Value& elements, Function<Row(const Value&, int)> makeRow, LazyList::Options list,
                           Callback<int> onRowClick) {
  const auto items = std::make_shared<const std::vector<Value>>(elements.Items());
  list.count = static_cast<int>(items->size());
  SetLazyContent(std::move(list), Unowned([items, makeRow](int index) { return makeRow(items->at(index), index); }),
                 std::move(onRowClick));
}

void cGrid::SetWholeContent(const Value& elements, Function<Row(const Value&, int)> makeRow,
                            std::optional<double> room) {
  GiveBackBarWidth();
  // The frame shows whole rows, as many as the room holds. Rows that pass it scroll in a frame at least as high as
  // their bar needs to work, even where the room is shorter or there is none: every row stays within the frame's
  // reach, and the grid passes its room by no more than the bar needs.
  double frame = std::floor(std::max(room ? *room : RoomInClip(), 0.0));
  frame = std::max(std::floor(frame / RowHeight(1)) * RowHeight(1), std::min(frame, RowHeight(1)));
  frame = std::max(frame, cScrollbar::ShortestHeight());
  double length = 0;
  for (int row = 0; row < elements.Size() && length <= frame + SLACK; ++row) length += LazyRowHeight(row);
  const bool scrolls = length > frame + SLACK;
  if (scrolls && options_.columnsWidth.empty())
    options_.columnsWidth.assign(options_.titles.size(), options_.cell.width);
  // The bar stands beside the columns where the room holds it there, the grid moving left into its margin where only
  // that makes the room (a grid that stands centred staying centred); elsewhere a column gives up its width (the
  // widest, unless the options name one), so that the grid stays as wide.
  const double columns = TableWidthBefore(std::max(options_.titles.size(), options_.columnsWidth.size()));
  double before = 0;
  const double after = RoomInClip(true, &before) - columns;
  if (scrolls && after + SLACK < Thumb::SIZE && before + after + SLACK >= Thumb::SIZE) {
    const bool centred = std::abs(before - after) <= 1;
    shifted_ = std::ceil(centred ? (before - after + Thumb::SIZE) / 2 : Thumb::SIZE - after);
    SetX(X() - shifted_);
  } else if (scrolls && after + SLACK < Thumb::SIZE && !options_.columnsWidth.empty()) {
    auto narrowed = std::ranges::max_element(options_.columnsWidth, {}, [](Real width) { return double(width); });
    const std::optional<int> chosen = options_.barColumn;
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(options_.columnsWidth.size()))
      narrowed = options_.columnsWidth.begin() + *chosen;
    narrowed_ = static_cast<int>(narrowed - options_.columnsWidth.begin());
    *narrowed = *narrowed - Thumb::SIZE;
    if (titleLayer_) SetTitles(options_.titles);
  }
  // Rows that scroll under the titles are made as their own clip brings them into sight.
  rowsScroll_ = scrolls;
  SetLazyContent(elements, std::move(makeRow));
  rowsScroll_ = false;
  const int handed = elements.Size();
  SetHeld({.handed = handed, .content = contentLayer_, .entry = Weak([this, handed](int row) {
                                                         return lazy_ && row < lazy_->list->Count() && row < handed
                                                                    ? Rect(0, LazyRowTop(row), TableWidth(),
                                                                           LazyRowHeight(row))
                                                                    : Rect();
                                                       })});
  if (!scrolls) return;
  const double width = TableWidth();
  // The bar measures what the rows' layer holds: it holds their whole length, though it makes only those in sight.
  if (lazy_) {
    const auto length = contentLayer_->Add<cControlBase>({});
    length->IgnoreMouse();
    length->ClipTo(std::max(width, 1.0), LazyRowTop(lazy_->list->Count()));
  }
  contentLayer_->SetClip(Rect(0, 0, width, frame));
  const double titles = titleLayer_ ? titleLayer_->Height() : 0;
  ClipTo(width + Thumb::SIZE, titles + frame);
  wholeBar_ = Add<cScrollbar>({.target = contentLayer_});
  if (lazy_) lazy_->list->Update();
}

void cGrid::GiveBackBarWidth() {
  SetX(X() + std::exchange(shifted_, 0.0));
  if (narrowed_ < 0) return;
  Real& narrowed = options_.columnsWidth[narrowed_];
  narrowed = narrowed + Thumb::SIZE;
  narrowed_ = -1;
  if (titleLayer_) SetTitles(options_.titles);
}

double cGrid::RoomInClip(bool across, double* before) const {
  double start = across ? X() : Y() + (titleLayer_ ? titleLayer_->Height() : 0);
  for (Ref<Container> holder = Parent(); holder; holder = holder->Parent()) {
    if (const std::optional<Rect>& clip = holder->Clip()) {
      if (before) *before = start - (across ? clip->x : clip->y);
      return (across ? clip->Right() : clip->Bottom()) - start;
    }
    start += across ? holder->X() : holder->Y();
  }
  if (before) *before = start;
  return (across ? cMain::WINDOW_WIDTH : cMain::WINDOW_HEIGHT) - start;
}

void cGrid::StartContent(std::size_t rows) {
  EndLazyRows();
  // What held the rows before, and the bar that scrolled them, go with them.
  SetHeld({});
  if (wholeBar_) wholeBar_->Destroy();
  wholeBar_ = nullptr;
  if (contentLayer_) contentLayer_->Destroy();
  contentLayer_ = New<cControlBase>(main_);
  cells_.resize(1);
  cells_.resize(rows + 1);
}

double cGrid::TableWidth() const { return TableWidthBefore(columns_); }

double cGrid::TableWidthBefore(std::size_t columns) const {
  double width = 0;
  for (std::size_t column = 0; column < columns; ++column) width += ColumnWidth(column);
  return width;
}

void cGrid::FinishContent(double width, double height) {
  contentLayer_->ClipTo(width, height);
  const Rect titles = titleLayer_ ? titleLayer_->LocalBounds() : Rect();
  ClipTo(width > 0 ? width : titles.width, titles.height + height);
  AddChild(contentLayer_);
  FinishLayout();
}

void cGrid::AddRow(std::size_t row, double y, const Row& content, const Callback<>& onClick) {
  const double shade = (row % 2 == 0) == HasTitles() ? 0 : ROW_SHADE;
  Rect box(0, y, 0, RowHeight(row + 1));
  std::vector<Cell>& cells = cells_[row + 1];
  for (std::size_t column = 0; column < columns_; ++column) {
    box = {box.Right(), box.y, ColumnWidth(column), box.height};
    const Ref<DisplayObject> object = EntryOr(content, column);
    cells.push_back(
        MakeCell(*contentLayer_, box, shade, object, EntryOr(options_.contentAlign, column), CONTENT_INSET));
    cControlBase& cell = *cells.back().cell;
    if (object && object->Width() > box.width) OfferScrolling(cell, object);
    if (onClick) RunOnPress(cell, onClick);
    if (IsColumnDisabled(column)) cell.IgnoreMouse();
  }
}

void cGrid::EndLazyRows() {
  if (!lazy_) return;
  // The cells of rows taken down lie outside the tree.
  for (auto& spare : lazy_->spare) {
    for (const auto& row : spare) {
      for (const Ref<cControlBase>& cell : row) cell->Destroy();
    }
  }
  lazy_.reset();
}

double cGrid::LazyRowHeight(int row) const { return EntryOr(options_.rowsHeight, row + 1, RowHeight(1)); }

double cGrid::LazyRowTop(int row) const { return lazy_->list->TopOf(row); }

void cGrid::TellShownRows(int first, int last) {
  std::vector<Ref<DisplayObject>> scrolled;
  for (int row = first; row < last; ++row) {
    for (const Cell& cell : cells_[row + 1]) {
      if (cell.content) scrolled.push_back(cell.content);
    }
  }
  for (const Ref<DisplayObject>& content : scrolled) content->Dispatch(Event::SCROLL);
}

void cGrid::MakeLazyRow(int row) {
  const Row content = lazy_->makeRow(row);
  if (!lazy_) return;
  const int shading = row % 2;
  const double shade = (shading == 0) == HasTitles() ? 0 : ROW_SHADE;
  const double height = LazyRowHeight(row);
  std::vector<Ref<cControlBase>> cells;
  if (auto& spare = lazy_->spare[shading]; !spare.empty()) {
    cells = std::move(spare.back());
    spare.pop_back();
  }
  // Cells of another height serve no more.
  if (!cells.empty() && cells.front()->Height() != height) {
    for (const Ref<cControlBase>& cell : std::exchange(cells, {})) cell->Destroy();
  }
  const double y = LazyRowTop(row);
  std::vector<Cell>& made = cells_[row + 1];
  made.clear();
  for (std::size_t column = 0; column < columns_; ++column) {
    const Ref<cControlBase> cell = column < cells.size() ? cells[column] : NewLazyCell(column, shade, height);
    cell->SetY(y);
    const Ref<DisplayObject> object = EntryOr(content, column);
    const double fitting = PutContent(*cell, object, EntryOr(options_.contentAlign, column), CONTENT_INSET);
    cell->SetMoves(object && object->Width() > cell->Width() ? object : nullptr, cell->Width() / 2);
    made.push_back({object, contentLayer_->AddChild(cell), fitting});
  }
}

void cGrid::TakeDownLazyRow(int row) {
  std::vector<Ref<cControlBase>> cells;
  for (const Cell& each : std::exchange(cells_[row + 1], {})) {
    if (each.content) each.content->Destroy();
    each.cell->RemoveFromParent();
    cells.push_back(each.cell);
  }
  lazy_->spare[row % 2].push_back(std::move(cells));
}

// A cell that serves one row after another: what it does on a press and whether it offers its arrows depend on the row
// that it stands for at the time.
Ref<cControlBase> cGrid::NewLazyCell(std::size_t column, double shade, double height) {
  const double width = ColumnWidth(column);
  const auto cell = NewCell({TableWidthBefore(column), 0, width, height}, shade);
  const Function<Ref<DisplayObject>()> content = Weak([this, column, &cell = *cell]() -> Ref<DisplayObject> {
    if (!lazy_) return nullptr;
    const Ref<DisplayObject> shown = EntryOr(EntryOr(cells_, lazy_->list->RowAt(cell.Y()) + 1), column).content;
    return shown && shown->Width() > cell.Width() ? shown : nullptr;
  });
  OfferScrolling(*cell, content);
  if (lazy_->onRowClick) {
    RunOnPress(*cell, Weak([this, &cell = *cell] {
      if (lazy_) lazy_->onRowClick(lazy_->list->RowAt(cell.Y()));
    }));
  }
  if (IsColumnDisabled(column)) cell->IgnoreMouse();
  return cell;
}

void cGrid::FinishLayout() {
  if (options_.autoSize) AutoSize();
  if (contentLayer_) contentLayer_->SetY(titleLayer_ ? titleLayer_->Height() : 0);
  if (options_.style != 0) return;
  Draw().Clear();
  SetStoneBackground();
}

void cGrid::AutoSize() {
  std::vector<double> widths;
  std::vector<double> heights(cells_.size());
  for (std::size_t row = 0; row < cells_.size(); ++row) {
    widths.resize(std::max(widths.size(), cells_[row].size()));
    for (std::size_t column = 0; column < cells_[row].size(); ++column) {
      const Ref<DisplayObject>& content = cells_[row][column].content;
      if (!content) continue;
      content->RemoveFromParent();
      widths[column] = std::max(widths[column], content->Width());
      heights[row] = std::max(heights[row], content->Height());
    }
  }

  for (const auto& layer : {titleLayer_, contentLayer_}) {
    if (!layer) continue;
    layer->DiscardChildren();
    layer->SetClip({});
  }
  Rect box;
  for (std::size_t row = 0; row < cells_.size(); ++row) {
    box = {0, row > 1 ? box.Bottom() : 0, 0, heights[row] + AUTO_SIZE_INDENT};
    for (std::size_t column = 0; column < cells_[row].size(); ++column) {
      box = {box.Right(), box.y, widths[column] + AUTO_SIZE_INDENT, box.height};
      Cell& cell = cells_[row][column];
      const double fitting = cell.fitting;
      cell = MakeCell(row == 0 ? *titleLayer_ : *contentLayer_, box, row % 2 == 0 ? AUTO_SIZE_SHADE : 0, cell.content,
                      Align::Center, 0);
      cell.fitting *= fitting;
    }
  }
}

Ref<DisplayObject> cGrid::GetContentByCell(int row, int col) const {
  if (row < 0) return {};
  return EntryOr(EntryOr(cells_, HasTitles() ? row : row + 1), col).content;
}

void cGrid::SetContentToCell(int row, int col, const Ref<DisplayObject>& object, bool resize) {
  if (!EntryOr(EntryOr(cells_, row), col).cell) return;
  Cell& cell = cells_[row][col];
  TakeOut(cell);
  cell.content = object;
  cell.fitting = 1;
  if (object) ui::Center(*cell.cell->AddChild(object), cell.cell->LocalBounds());
  if (!resize) return;
  if (!options_.autoSize) AutoSize();
  FinishLayout();
}

void cGrid::SetMouseChildren(bool flag, const std::vector<int>& rows, const std::vector<int>& cols) {
  const bool isForAll = rows.empty() && cols.empty();
  for (int row = 0; row < std::ssize(cells_); ++row) {
    for (int column = 0; column < std::ssize(cells_[row]); ++column) {
      if (!isForAll && !std::ranges::count(rows, row) && !std::ranges::count(cols, column)) continue;
      cells_[row][column].cell->SetMouseEnabled(flag);
      cells_[row][column].cell->SetChildrenMouseEnabled(flag);
    }
  }
}
