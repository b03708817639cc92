#include "brindlefen/pControls/LazyList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "platform/base/Numbers.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Stage.h"

namespace {

// The way along which the rows follow one another: down, or across. Where a place, a box or an object begins along it
// and how long it is.
struct Axis {
  bool across = false;

  double Of(Point point) const { return across ? point.x : point.y; }
  Point At(double along) const { return across ? Point(along, 0) : Point(0, along); }
  double Start(const Rect& box) const { return across ? box.x : box.y; }
  double Length(const Rect& box) const { return across ? box.width : box.height; }
  double End(const Rect& box) const { return Start(box) + Length(box); }
  Rect MovedTo(const Rect& box, double start) const {
    return across ? Rect(start, box.y, box.width, box.height) : Rect(box.x, start, box.width, box.height);
  }
  // A box as long as that along the way, and as wide as `breadth` across it.
  Rect Box(double start, double length, double breadth) const {
    return across ? Rect(start, 0, length, breadth) : Rect(0, start, breadth, length);
  }
  double StartOf(const DisplayObject& object) const { return across ? object.X() : object.Y(); }
  double LengthOf(const DisplayObject& object) const { return across ? object.Width() : object.Height(); }
  double BreadthOf(const DisplayObject& object) const { return across ? object.Height() : object.Width(); }
  void Place(DisplayObject& object, double start) const { across ? object.SetX(start) : object.SetY(start); }
  double Screen(const Stage& stage) const { return across ? stage.ViewWidth() : stage.ViewHeight(); }
};

// The rows of that pitch, the first at `top`, that the object's clip rectangle shows, and `margin` more on either
// side: [first, last), within the count.
std::pair<int, int> ShownRows(const DisplayObject& object, Axis axis, double top, double pitch, int count,
                              double margin) {
  const Rect shown = object.Clip().value_or(Rect(0, 0, object.Width(), object.Height()));
  double from = axis.Start(shown) - margin, to = axis.End(shown) + margin;
  // What the clip rectangles of the object's holders or the screen's edge cut away is out of sight too, and what is
  // made ahead is at most a screen more. What is hidden, or off the screen, counts as if its top were in sight.
  if (const Stage& stage = Stage::Get(); object.IsOnStage() && axis.Screen(stage) > 0) {
    const double screen =
        axis.Of(object.GlobalToLocal(axis.At(axis.Screen(stage)))) - axis.Of(object.GlobalToLocal({}));
    const double ahead = std::min(margin, screen);
    // What the clip shows, though the object's own box may end above its scrolled content.
    const Rect seen = object.Clip() ? object.VisibleStageBounds(*object.Clip()) : object.VisibleStageBounds();
    const Rect visible = seen.Intersected(Rect(0, 0, stage.ViewWidth(), stage.ViewHeight()));
    double visibleTop = axis.Start(shown), visibleBottom = axis.Start(shown) + screen;
    if (!visible.IsEmpty()) {
      const Point start(visible.x, visible.y);
      visibleTop = axis.Of(object.GlobalToLocal(start));
      visibleBottom = axis.Of(object.GlobalToLocal(start + axis.At(axis.Length(visible))));
    }
    from = std::max(from, visibleTop - ahead);
    to = std::min(to, visibleBottom + ahead);
  }
  const int first = std::max(static_cast<int>(std::floor((from - top) / pitch)), 0);
  const int last = std::min(static_cast<int>(std::ceil((to - top) / pitch)), count);
  return {first, std::max(first, last)};
}

// The lists that stand in each object, for those that measure it.
std::unordered_multimap<const DisplayObject*, const LazyList*>& Lists() {
  static std::unordered_multimap<const DisplayObject*, const LazyList*> lists;
  return lists;
}

}  // namespace

LazyList::LazyList(DisplayObject& object, Options options)
    : object_(object), held_(&object), options_(std::move(options)) {
  if (const Ref<DisplayObject> view = options_.view.Lock(); view && view.Get() != &object_) view_ = view;
  options_.count = std::max(options_.count, 0);
  options_.perRow = options_.measured ? 1 : std::max(options_.perRow, 1);
  options_.pitch = options_.pitch > 0 ? options_.pitch : 1;
  rows_ = (options_.count + options_.perRow - 1) / options_.perRow;
  made_.assign(rows_, false);
  Lists().emplace(&object_, this);
  if (options_.measured) StartMeasuring();
  HoldLength();
  if (rows_ > 0) Watch();
}

std::unique_ptr<LazyList> LazyList::Make(DisplayObject& object, Options options) {
  auto list = std::make_unique<LazyList>(object, std::move(options));
  list->Update();
  return list;
}

void LazyList::Watch() {
  const Ref<DisplayObject> view = view_.Lock();
  const Callback<> changed = object_.Weak([this] { Look(); });
  for (DisplayObject* source : {&object_, view.Get()}) {
    if (!source) continue;
    watch_.push_back(source->Listen(Event::ADDED_TO_STAGE, changed));
    watch_.push_back(source->Listen(Event::SCROLL, changed));
  }
  watch_.push_back(Stage::Get().Listen(Event::RESIZE, changed));
  watch_.push_back(object_.Listen(Event::ADDED_TO_STAGE, object_.Weak([this] { WatchHolders(); })));
  if (object_.IsOnStage()) WatchHolders();
  watch_.push_back(
      object_.Listen(display::KeyboardFocus::TAB, object_.Weak([this](const Event& event) { OnTab(event); })));
  watch_.push_back(object_.Listen(Event::FOCUS_IN, object_.Weak([this](const Event& event) {
    if (event.keyCode == KEY_TAB && event.target) ScrollIntoSight(*event.target);
  })));
}

// The rows end where the last row ends, without the gap after it.
void LazyList::HoldLength() {
  if (!options_.holdsLength) return;
  auto* const holder = dynamic_cast<Container*>(&object_);
  if (!holder) return;
  if (rows_ == 0) {
    if (length_) std::exchange(length_, nullptr)->Destroy();
    return;
  }
  if (!length_) {
    length_ = holder->AddChild(New<Container>());
    length_->IgnoreMouse();
  }
  const Axis along{options_.across};
  length_->SetClip(along.Box(0, TopOf(rows_) - options_.gap, std::max(along.BreadthOf(object_), 1.0)));
}

// The first row gives the pitch that every other counts at until it is made; the object's length, which holds the
// rows' whole length, stands behind them.
void LazyList::StartMeasuring() {
  measured_ = std::make_unique<Heights>();
  options_.holdsLength = true;
  auto* const holder = dynamic_cast<Container*>(&object_);
  if (!holder || rows_ == 0) return;
  length_ = holder->AddChild(New<Container>());
  length_->IgnoreMouse();
  const auto alive = alive_;
  Ref<DisplayObject> first = options_.measured(0);
  if (!*alive) return;
  if (!first) first = New<Container>();
  Heights& measured = *measured_;
  const double length = Axis{options_.across}.LengthOf(*first);
  // Rows not yet made count at least a pixel high, so that those after a first row of no height come into sight.
  measured.estimate = std::max(length + options_.gap, 1.0);
  measured.tree.assign(rows_ + 1, 0);
  for (int index = 1; index <= rows_; ++index) {
    measured.tree[index] += measured.estimate;
    if (const int parent = index + (index & -index); parent <= rows_) measured.tree[parent] += measured.tree[index];
  }
  measured.total = measured.estimate * rows_;
  measured.made[0] = holder->AddChild(first, 0, 0);
  made_[0] = true;
  standing_.insert(0);
  GrowRow(0, length + options_.gap - measured.estimate);
}

Ref<DisplayObject> LazyList::MadeRow(int row) const {
  if (!measured_) return nullptr;
  const auto found = measured_->made.find(row);
  return found == measured_->made.end() ? nullptr : found->second;
}

void LazyList::GrowRow(int row, double by) {
  if (by == 0) return;
  Heights& measured = *measured_;
  for (int index = row + 1; index <= rows_; index += index & -index) measured.tree[index] += by;
  measured.total += by;
  const Axis along{options_.across};
  for (auto below = measured.made.upper_bound(row); below != measured.made.end(); ++below)
    along.Place(*below->second, along.StartOf(*below->second) + by);
}

void LazyList::Measure(int row) {
  Heights& measured = *measured_;
  auto* const holder = dynamic_cast<Container*>(&object_);
  if (!holder) return;
  // The first row made in a pass marks what the view shows before any moves.
  const Axis along{options_.across};
  if (const std::optional<Rect> clip = object_.Clip(); clip && !measured.anchor && !measured.isAtEnd) {
    const double start = along.Start(*clip);
    measured.isAtEnd = start > 0 && along.End(*clip) >= TopOf(rows_) - options_.gap;
    for (auto shown = measured.made.lower_bound(RowAt(start)); shown != measured.made.end() && !measured.anchor;
         ++shown) {
      if (along.StartOf(*shown->second) >= start) measured.anchor = shown->second;
    }
    measured.anchorAt = measured.anchor ? along.StartOf(*measured.anchor) : 0;
  }
  const auto alive = alive_;
  Ref<DisplayObject> shown = options_.measured(row);
  if (!*alive) return;
  if (!shown) shown = New<Container>();
  const Point place = along.At(TopOf(row));
  measured.made[row] = holder->AddChild(shown, place.x, place.y);
  const double difference = along.LengthOf(*shown) + options_.gap - (TopOf(row + 1) - TopOf(row));
  if (difference == 0) return;
  GrowRow(row, difference);
  HoldLength();
}

// What the view showed stays where it was as rows are made around it, and a view at the end stays there; either may
// show other rows, which are made in turn.
bool LazyList::KeepView() {
  Heights& measured = *measured_;
  const Ref<DisplayObject> anchor = std::exchange(measured.anchor, nullptr);
  const bool isAtEnd = std::exchange(measured.isAtEnd, false);
  const std::optional<Rect> clip = object_.Clip();
  if (!clip) return false;
  const Axis along{options_.across};
  const double last = std::max(TopOf(rows_) - options_.gap - along.Length(*clip), 0.0);
  const double kept = along.Start(*clip) + (anchor ? along.StartOf(*anchor) - measured.anchorAt : 0);
  const double start = std::clamp(isAtEnd ? last : kept, 0.0, last);
  if (start == along.Start(*clip)) return false;
  object_.SetClip(along.MovedTo(*clip, start));
  object_.Dispatch(Event::SCROLL);
  return true;
}

bool LazyList::Settle() {
  if (measured_) return KeepView();
  return options_.settle && options_.settle();
}

// A row that makes its own parts as they come into sight, and names itself their view, hears that it scrolled.
void LazyList::TellMeasuredShown(int first, int last) {
  std::vector<Ref<DisplayObject>> shown;
  for (auto row = measured_->made.lower_bound(first); row != measured_->made.end() && row->first < last; ++row)
    shown.push_back(row->second);
  for (const Ref<DisplayObject>& row : shown) row->Dispatch(Event::SCROLL);
}

void LazyList::Changed(int first, int count) {
  const int from = std::max(first, 0);
  const int to = static_cast<int>(std::min<std::int64_t>(std::int64_t{first} + count, options_.count));
  if (from >= to) return;
  if (Unmake(from / options_.perRow, (to - 1) / options_.perRow + 1)) Update();
}

void LazyList::Inserted(int at, int count, std::vector<double> tops) {
  at = Clamp(at, 0, options_.count);
  if (count <= 0) return;
  const int perRow = options_.perRow, oldRows = rows_;
  std::vector<double> pitches;
  if (measured_ && oldRows == 0) {
    // A list that had no rows measures the first that comes in.
    options_.count = count;
    rows_ = count;
    made_.assign(rows_, false);
    const auto alive = alive_;
    StartMeasuring();
    if (!*alive) return;
    HoldLength();
    if (watch_.empty()) Watch();
    Update();
    return;
  }
  if (measured_) {
    // The new rows count as high as the first, and the rows after them move down.
    for (int row = 0; row < oldRows; ++row) pitches.push_back(TopOf(row + 1) - TopOf(row));
    pitches.insert(pitches.begin() + at, count, measured_->estimate);
  }
  options_.count += count;
  rows_ = (options_.count + perRow - 1) / perRow;
  if (!tops.empty()) options_.tops = std::move(tops);
  // Rows whose heights were not given count a pitch high.
  while (!options_.tops.empty() && std::ssize(options_.tops) < rows_ + 1)
    options_.tops.push_back(options_.tops.back() + options_.pitch);
  if (perRow == 1) {
    // Each row holds one element: those after it are the same rows further down.
    made_.insert(made_.begin() + at, count, false);
    std::set<int> standing;
    for (const int row : standing_) standing.insert(row < at ? row : row + count);
    standing_ = std::move(standing);
    if (measured_) Remeasure(at, count, pitches);
  } else {
    // Each row from the one that takes the first new element on holds others now.
    made_.resize(rows_, false);
    if (!Unmake(at / perRow, oldRows)) return;
  }
  HoldLength();
  if (watch_.empty()) Watch();
  Update();
}

void LazyList::Remeasure(int at, int count, const std::vector<double>& pitches) {
  Heights& measured = *measured_;
  measured.tree.assign(rows_ + 1, 0);
  measured.total = 0;
  for (int index = 1; index <= rows_; ++index) {
    measured.tree[index] += pitches[index - 1];
    measured.total += pitches[index - 1];
    if (const int parent = index + (index & -index); parent <= rows_) measured.tree[parent] += measured.tree[index];
  }
  std::map<int, Ref<DisplayObject>> made;
  for (auto& [row, shown] : measured.made) {
    const int now = row < at ? row : row + count;
    Axis{options_.across}.Place(*shown, TopOf(now));
    made[now] = std::move(shown);
  }
  measured.made = std::move(made);
}

bool LazyList::Unmake(int first, int last) {
  const auto alive = alive_;
  for (auto row = standing_.lower_bound(first); row != standing_.end() && *row < last;) {
    const int gone = *row;
    row = standing_.erase(row);
    made_[gone] = false;
    if (!TakeDown(gone)) return false;
  }
  return true;
}

// A measured row keeps the height that it proved to have until it is made anew, so that what stands below it, and what
// the view shows, stays where it is.
bool LazyList::TakeDown(int row) {
  if (measured_) {
    if (auto shown = measured_->made.extract(row)) shown.mapped()->Destroy();
  }
  if (!options_.takeDown) return true;
  const auto alive = alive_;
  options_.takeDown(row);
  return *alive;
}

LazyList::~LazyList() {
  *alive_ = false;
  const auto [first, last] = Lists().equal_range(&object_);
  for (auto each = first; each != last; ++each) {
    if (each->second == this) {
      Lists().erase(each);
      break;
    }
  }
}

std::optional<double> LazyList::LengthIn(const DisplayObject& object) {
  std::optional<double> length;
  const auto [first, last] = Lists().equal_range(&object);
  for (auto each = first; each != last; ++each) {
    const LazyList& list = *each->second;
    // An object made where an ended one stood is not the list's.
    // A list across is as high as the object is: its length is the object's width.
    if (list.rows_ == 0 || list.options_.across || list.held_.Lock().Get() != &object) continue;
    length = std::max(length.value_or(0), list.TopOf(list.rows_) - list.options_.gap);
  }
  return length;
}

std::vector<const LazyList*> LazyList::In(const DisplayObject& object) {
  std::vector<const LazyList*> lists;
  const auto [first, last] = Lists().equal_range(&object);
  for (auto each = first; each != last; ++each) {
    if (each->second->held_.Lock().Get() == &object) lists.push_back(each->second);
  }
  return lists;
}

Point LazyList::OriginInView() const {
  const DisplayObject& view = Measured();
  return &view == &object_ ? Point{} : view.GlobalToLocal(object_.LocalToGlobal());
}

// A row as long as it stands, without the gap after it, and as broad as a line at the object's start: what stands
// across it is the row's own.
Rect LazyList::RowInView(int row, Point origin) const {
  const double top = TopOf(row), bottom = std::max(TopOf(row + 1) - options_.gap, top + 1);
  return Axis{options_.across}.Box(top, bottom - top, 1).Translated(origin);
}

int LazyList::RowAt(double y) const {
  if (measured_) {
    // The count of rows that end at or above it.
    int row = 0;
    double left = y;
    for (int step = std::bit_floor(static_cast<unsigned>(rows_)); step > 0; step >>= 1) {
      if (row + step <= rows_ && measured_->tree[row + step] <= left) {
        row += step;
        left -= measured_->tree[row];
      }
    }
    return std::min(row, rows_ - 1);
  }
  if (options_.rowAt) return Clamp(options_.rowAt(y), 0, rows_ - 1);
  const std::vector<double>& tops = options_.tops;
  if (tops.empty()) return Clamp(static_cast<int>(std::floor((y - options_.top) / options_.pitch)), 0, rows_ - 1);
  const auto after = std::upper_bound(tops.begin(), tops.begin() + rows_, y);
  return Clamp(static_cast<int>(after - tops.begin()) - 1, 0, rows_ - 1);
}

double LazyList::TopOf(int row) const {
  if (measured_) {
    if (row >= rows_) return measured_->total;
    double top = 0;
    for (int index = row; index > 0; index -= index & -index) top += measured_->tree[index];
    return top;
  }
  if (options_.topOf) return options_.topOf(row);
  if (!options_.tops.empty()) return options_.tops[Clamp(row, 0, rows_)];
  return options_.top + row * options_.pitch;
}

void LazyList::WatchHolders() {
  holders_.clear();
  const Ref<DisplayObject> view = view_.Lock();
  const Callback<> changed = object_.Weak([this] { Look(); });
  for (Ref<Container> holder = object_.Parent(); holder; holder = holder->Parent()) {
    if (holder.Get() != view.Get()) holders_.push_back(holder->Listen(Event::SCROLL, changed));
  }
}

void LazyList::Update() {
  if (object_.IsOnStage()) Look();
}

void LazyList::Look() {
  const auto alive = alive_;
  Pass(0);
  if (*alive) MakeAhead();
}

// Where the object's own coordinates begin in the view's.
double LazyList::Origin() const {
  const Ref<DisplayObject> view = view_.Lock();
  if (!view) return 0;
  return Axis{options_.across}.Of(view->GlobalToLocal(object_.LocalToGlobal()));
}

const DisplayObject& LazyList::Measured() const {
  const DisplayObject* view = view_ ? view_.Lock().Get() : nullptr;
  return view ? *view : object_;
}

// The heights of the object, from its rows' top, that are in sight, and `margin` more on either side.
std::pair<int, int> LazyList::Span(double margin) const {
  return ShownRows(Measured(), Axis{options_.across}, Origin(), 1, static_cast<int>(std::ceil(TopOf(rows_))), margin);
}

// The rows in sight, and `margin` more on either side.
std::pair<int, int> LazyList::Shown(double margin) const {
  if (IsFixed())
    return ShownRows(Measured(), Axis{options_.across}, Origin() + options_.top, options_.pitch, rows_, margin);
  const auto [from, to] = Span(margin);
  if (from >= to) return {0, 0};
  const int first = RowAt(from);
  int last = first;
  while (last < rows_ && TopOf(last) < to) ++last;
  return {first, std::max(first, last)};
}

void LazyList::Pass(double margin) {
  if (isMaking_ || rows_ == 0) return;
  isMaking_ = true;
  const auto alive = alive_;
  if (options_.takeDown && margin > 0) {
    // What has gone further out of sight than the rows made ahead is taken down.
    const auto [keptFirst, keptLast] = Shown(2 * margin);
    std::vector<int> gone;
    for (const int row : standing_) {
      if (row < keptFirst || row >= keptLast) gone.push_back(row);
    }
    for (const int row : gone) {
      made_[row] = false;
      standing_.erase(row);
      if (!TakeDown(row)) return;
    }
  }
  // Rows of their own heights may prove higher or lower than counted as they are made, so each next one is looked
  // for where the rows before it now end.
  for (bool isMoved = true; isMoved;) {
    isMoved = false;
    bool hasMade = false;
    const auto [first, last] = IsFixed() ? Shown(margin) : Span(margin);
    for (int row = IsFixed() ? first : RowAt(first); row < rows_ && (IsFixed() ? row < last : TopOf(row) < last);
         ++row) {
      if (made_[row]) continue;
      if (!Make(row)) return;
      hasMade = true;
    }
    if (hasMade) isMoved = Settle();
    if (!*alive) return;
  }
  isMaking_ = false;
  if (margin == 0 && (options_.shown || measured_) && !standing_.empty()) {
    const auto [first, last] = Shown(0);
    if (measured_) TellMeasuredShown(first, last);
    if (*alive && options_.shown) options_.shown(first, last);
  }
}

// At the next frame, when what the change has moved is in place, what lies a view beyond what is in sight is made.
void LazyList::MakeAhead() {
  if (ahead_ || (!options_.takeDown && std::ssize(standing_) == rows_)) return;
  ahead_ = object_.Listen(Event::FRAME, object_.Weak([this] {
    // The subscription ends here, with the callback that it runs.
    const Subscription done = std::move(ahead_);
    if (!object_.IsOnStage()) return;
    const Ref<DisplayObject> view = view_.Lock();
    const DisplayObject& measured = view ? *view : object_;
    const Axis along{options_.across};
    Pass(options_.margin >= 0 ? options_.margin
                              : (measured.Clip() ? along.Length(*measured.Clip()) : along.LengthOf(measured)));
  }));
}

bool LazyList::Make(int row) {
  made_[row] = true;
  standing_.insert(row);
  const auto alive = alive_;
  if (measured_) {
    Measure(row);
  } else {
    options_.makeRow(row);
  }
  return *alive;
}

// Tab leaves a field of a row for the next row that has fields, or the last of those before it: the rows on the way are
// made first, and those without a field passed over, up to a bound that keeps a key instant.
void LazyList::OnTab(const Event& event) {
  if (!event.target) return;
  const int step = event.keys.shift ? -1 : 1;
  std::set<int> rowsWithStops;
  const auto stops = display::KeyboardFocus::TabStopsWithin(object_);
  const Axis along{options_.across};
  for (const DisplayObject* stop : stops)
    rowsWithStops.insert(RowAt(along.Of(object_.GlobalToLocal(stop->LocalToGlobal()))));
  std::size_t stopCount = stops.size();
  bool hasMade = false;
  int row = RowAt(along.Of(object_.GlobalToLocal(event.target->LocalToGlobal()))) + step;
  for (int passed = 0; row >= 0 && row < rows_ && passed < MOST_ROWS_PASSED_BY_TAB; row += step, ++passed) {
    if (rowsWithStops.contains(row)) break;
    if (made_[row]) continue;
    if (!Make(row)) return;
    hasMade = true;
    const std::size_t count = display::KeyboardFocus::TabStopsWithin(object_).size();
    if (count > stopCount) break;
    stopCount = count;
  }
  if (hasMade) Settle();
}

// A field that Tab reached in a row out of sight is scrolled into sight with its row, or alone where the row is
// higher than the view.
void LazyList::ScrollIntoSight(const DisplayObject& part) {
  const Ref<DisplayObject> view = view_ ? view_.Lock() : Ref<DisplayObject>(&object_);
  if (!view || !view->Clip() || rows_ == 0) return;
  const Rect clip = *view->Clip();
  const Axis along{options_.across};
  double top = along.Of(view->GlobalToLocal(part.LocalToGlobal()));
  double bottom = along.Of(view->GlobalToLocal(part.LocalToGlobal(along.At(along.LengthOf(part)))));
  const int row = RowAt(along.Of(object_.GlobalToLocal(part.LocalToGlobal())));
  const double origin = Origin(), rowTop = origin + TopOf(row), rowBottom = origin + TopOf(row + 1);
  if (rowBottom - rowTop <= along.Length(clip)) {
    top = std::min(top, rowTop);
    bottom = std::max(bottom, rowBottom);
  }
  double start = along.Start(clip);
  if (bottom > along.End(clip)) start = bottom - along.Length(clip);
  start = std::max(std::min(start, top), 0.0);
  if (start == along.Start(clip)) return;
  view->SetClip(along.MovedTo(clip, start));
  view->Dispatch(Event::SCROLL);
}
