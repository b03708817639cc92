#include "brindlefen/pControls/cLazyColumn.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "brindlefen/pControls/Ui.h"

cLazyColumn::cLazyColumn(cMain& main, Options options) : cControlBase(main, options.box), options_(std::move(options)) {
  options_.count = std::max(options_.count, 0);
  extent_ = Add<cControlBase>({});
  if (options_.count == 0) return;
  // The first row gives the pitch that every other counts at until it is made.
  Ref<DisplayObject> first = options_.makeRow(0);
  if (!first) first = New<cControlBase>(main);
  estimate_ = first->Height() + options_.gap;
  const int count = options_.count;
  tree_.assign(count + 1, 0);
  for (int index = 1; index <= count; ++index) {
    tree_[index] += estimate_;
    if (const int parent = index + (index & -index); parent <= count) tree_[parent] += tree_[index];
  }
  total_ = estimate_ * count;
  extent_->ClipTo(std::max(Width(), 1.0), Extent());
  made_[0] = AddChild(first, 0, 0);
  list_ = std::make_unique<LazyList>(
      *this,
      LazyList::Options{.count = count,
                        .makeRow = Weak([this](int row) {
                          if (!made_.contains(row)) Make(row);
                        }),
                        .gap = options_.gap,
                        .rowAt = Weak([this](double y) { return RowAt(y); }),
                        .topOf = Weak([this](int row) { return row < options_.count ? Top(row) : total_; }),
                        .shown = Weak([this](int first, int last) { TellShownRows(first, last); }),
                        .settle = Weak([this] { return KeepView(); })},
      options_.view.Lock().Get());
  list_->Update();
}

Ref<DisplayObject> cLazyColumn::MadeRow(int row) const {
  const auto found = made_.find(row);
  return found == made_.end() ? nullptr : found->second;
}

// The gap stands between rows, not below the last.
double cLazyColumn::Extent() const { return std::max(total_ - options_.gap, 0.0); }

double cLazyColumn::Top(int row) const {
  double top = 0;
  for (int index = row; index > 0; index -= index & -index) top += tree_[index];
  return top;
}

void cLazyColumn::Grow(int row, double by) {
  for (int index = row + 1; index <= options_.count; index += index & -index) tree_[index] += by;
}

// The row that stands at that height: the count of rows that end at or above it.
int cLazyColumn::RowAt(double y) const {
  int row = 0;
  double left = y;
  for (int step = std::bit_floor(static_cast<unsigned>(options_.count)); step > 0; step >>= 1) {
    if (row + step <= options_.count && tree_[row + step] <= left) {
      row += step;
      left -= tree_[row];
    }
  }
  return std::min(row, options_.count - 1);
}

// What the view showed stays where it was as rows are made around it, and a view at the end stays there; either may
// show other rows, which are made in turn.
bool cLazyColumn::KeepView() {
  const Anchor anchor = std::exchange(anchor_, {});
  const std::optional<Rect> clip = Clip();
  if (!clip) return false;
  const double last = std::max(Extent() - clip->height, 0.0);
  const double kept = clip->y + (anchor.row ? anchor.row->Y() - anchor.y : 0);
  const double y = std::clamp(anchor.isAtEnd ? last : kept, 0.0, last);
  if (y == clip->y) return false;
  SetClip(Rect(clip->x, y, clip->width, clip->height));
  Dispatch(Event::SCROLL);
  return true;
}

// A row that makes its own parts as they come into sight, and names itself their view, hears that it scrolled.
void cLazyColumn::TellShownRows(int first, int last) {
  std::vector<Ref<DisplayObject>> shown;
  for (auto row = made_.lower_bound(first); row != made_.end() && row->first < last; ++row)
    shown.push_back(row->second);
  for (const Ref<DisplayObject>& row : shown) row->Dispatch(Event::SCROLL);
}

void cLazyColumn::Make(int row) {
  // The first row made in a pass marks what the view shows before any moves.
  if (const std::optional<Rect> clip = Clip(); clip && !anchor_.row && !anchor_.isAtEnd) {
    anchor_.isAtEnd = clip->y > 0 && clip->Bottom() >= Extent();
    for (auto shown = made_.lower_bound(RowAt(clip->y)); shown != made_.end() && !anchor_.row; ++shown) {
      if (shown->second->Y() >= clip->y) anchor_.row = shown->second;
    }
    anchor_.y = anchor_.row ? anchor_.row->Y() : 0;
  }
  Ref<DisplayObject> shown = options_.makeRow(row);
  if (!shown) shown = New<cControlBase>(main_);
  made_[row] = AddChild(shown, 0, Top(row));
  const double difference = shown->Height() + options_.gap - estimate_;
  if (difference == 0) return;
  Grow(row, difference);
  total_ += difference;
  for (auto below = made_.upper_bound(row); below != made_.end(); ++below) {
    below->second->SetY(below->second->Y() + difference);
  }
  extent_->ClipTo(std::max(Width(), 1.0), Extent());
}
