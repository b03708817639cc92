#include "brindlefen/pControls/cList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"

namespace {

constexpr double BUTTON_HEIGHT = 16, EMPTY_STEP = 3, FONT_SIZE = 12;
constexpr Color LINE_COLOR = 0x000001;

// What the open rows are put into, and at which place: just above the list's window among the windows of its layer,
// so that nothing of that window covers them, nor clips them. Off the display, the root of the list's tree.
std::pair<Ref<Container>, int> FloatingPlace(cList& list, const cMain& main) {
  Ref<DisplayObject> window = &list;
  for (Ref<Container> parent = window->Parent(); parent && parent != &main; parent = parent->Parent()) {
    const Ref<Container> above = parent->Parent();
    if (!above || above == &main) break;
    window = parent;
  }
  const Ref<Container> host = window->Parent();
  if (!host) return {window.As<Container>(), INT_MAX};
  return {host, host->IndexOf(window) + 1};
}

// The matrix from the object's coordinates to those of the other one.
Matrix Between(const DisplayObject& from, const DisplayObject& to) {
  const Point origin = to.GlobalToLocal(from.LocalToGlobal({0, 0}));
  const Point across = to.GlobalToLocal(from.LocalToGlobal({1, 0}));
  const Point down = to.GlobalToLocal(from.LocalToGlobal({0, 1}));
  return {across.x - origin.x, across.y - origin.y, down.x - origin.x, down.y - origin.y, origin.x, origin.y};
}

cList::Options WithDefaults(cList::Options options) {
  const auto byDefault = [](Color& color, Color fallback) { color = color ? color : fallback; };
  byDefault(options.box.backgroundColor, 0x472A1C);
  byDefault(options.fontColor, cTextF::GOLD);
  byDefault(options.changeColor, cTextF::GOLD);
  byDefault(options.overColor, 0xFFFFFF);
  byDefault(options.changeFontColor, 0x000001);
  if (options.numItems <= 0) options.numItems = 4;
  return options;
}

// The closed box's text, a little smaller where it would pass the box, and cut short with an ellipsis where even so;
// the open rows show it whole.
void ShowWithin(cTextF& text, double room) {
  text.FitWithin(room);
  text.ElideWithin(room);
}

}  // namespace

cList::cList(cMain& main, const Options& options)
    : cControlBase(main, options.box),
      options_(WithDefaults(options)),
      width_(options.box.width.Or(150)),
      rowHeight_(options.textSize != 0 ? options.textSize + 6 : 20),
      current_(Clamp(options.id, 0, std::max(static_cast<int>(options.items.size()) - 1, 0))),
      currentColor_(options_.box.backgroundColor) {
  const auto box = Add<cControlBase>(
      {.width = width_, .height = rowHeight_, .backgroundColor = options_.box.backgroundColor, .backgroundAlpha = 1});
  box->ClipToContent();
  shown_ = box->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                             .text = GetValue(),
                             .x = EMPTY_STEP,
                             .size = options.textSize.Or(FONT_SIZE),
                             .color = options_.fontColor,
                             .wordWrap = false});
  ShowWithin(*shown_, width_ - EMPTY_STEP);
  const auto cover = Add<cControlBase>({.width = width_, .height = rowHeight_, .borderColor = LINE_COLOR});
  cover->On(Event::PRESS, [](Event& event) { event.Stop(); });
  cover->On(Event::RELEASE, Weak([this] { OnShowList(); }));
  ui::SkinButton(*this, "gui/buttons/updown/16/", Weak([this] { OnShowList(); }),
                 {width_, (rowHeight_ - BUTTON_HEIGHT) / 2});
}

cList::~cList() = default;

void cList::TearDown() {
  if (open_) open_->Destroy();
  cControlBase::TearDown();
}

QString cList::GetCurrentItemName() const { return shown_->Text(); }

Markup cList::TextOf(const ListItem& item) const {
  return options_.TextOf && item.text.isEmpty() ? options_.TextOf(item.data) : item.text;
}

Markup cList::GetValue() const {
  return current_ < std::ssize(options_.items) ? TextOf(options_.items[current_]) : Markup();
}

Value cList::GetParams() const {
  return current_ < std::ssize(options_.items) ? options_.items[current_].data : Value();
}

void cList::SetValue(int index, const std::optional<Markup>& text, bool dispatch) {
  if (index == current_ || index < 0 || index >= std::ssize(options_.items)) return;
  current_ = index;
  currentColor_ = options_.changeFontColor;
  shown_->SetHtml(text.value_or(GetValue()));
  ShowWithin(*shown_, width_ - EMPTY_STEP);
  if (dispatch) Dispatch(CHANGE_VALUE);
}

void cList::OnShowList() {
  Raise();
  open_ ? open_->Destroy() : Open();
}

// The open rows with what lies under and over them. A row's text that passes the box's width is shown a little smaller;
// where even so it would pass, the rows widen together to hold it at its own size, so that every row reads whole. They
// widen no further than the screen holds them with their scroll bar: a text longer than that ends there in an ellipsis.
struct cList::OpenRows {
  void Fit(cTextF& text) {
    text.FitWithin(width - 2 * EMPTY_STEP);
    if (const double room = width - 2 * EMPTY_STEP; text.TextWidth() + 2 * TextField::GUTTER <= room) return;
    text.ApplyFormat({.size = *text.DefaultFormat().size});
    text.KeepGrowthWithin(width - 2 * EMPTY_STEP);
    const auto scrollbar = bar.Lock();
    const double widest = most - (scrollbar ? scrollbar->Width() : 0);
    Widen(std::min(text.TextWidth() + 2 * TextField::GUTTER + 2 * EMPTY_STEP, widest));
    text.ElideWithin(width - 2 * EMPTY_STEP);
  }

  // A text higher than its row, as the larger text of a mobile device is in a small one, is centred on the row and
  // reaches over its edges, so that nothing of it is cut.
  void Centre(cTextF& text, int index) const {
    const double excess = std::max(text.TextHeight() + 2 * TextField::GUTTER - rowHeight, 0.0);
    text.Resize(text.Width(), rowHeight + excess);
    text.SetY(index * rowHeight - std::floor(excess / 2));
  }

  // With the scroll bar beside them.
  double OuterWidth() const {
    const auto scrollbar = bar.Lock();
    return width + (scrollbar ? scrollbar->Width() : 0);
  }

  void Widen(double width) {
    if (width <= this->width) return;
    this->width = width;
    const Ref<cControlBase> shown = panel.Lock();
    if (!shown) return;
    // Each part is a rectangle of its own drawing, which is laid again at the new width.
    const auto widen = [width](const WeakRef<cControlBase>& part, const Fill& fill,
                               std::optional<Stroke> outline = {}) {
      const auto control = part.Lock();
      if (!control) return;
      const double height = control->LocalBounds().height;
      control->Draw().Clear();
      control->Draw().AddRect({0, 0, width, height}, fill, outline);
    };
    widen(panel, Fill::Solid(colors.panel));
    widen(hoverBar, Fill::Solid(colors.hover));
    widen(currentBar, Fill::Solid(colors.current));
    widen(border, Fill::Clear(), Stroke{.color = LINE_COLOR});
    if (const auto clip = shown->Clip()) shown->SetClip(Rect(clip->x, clip->y, width, clip->height));
    for (const auto& [text, index] : texts) {
      const auto field = text.Lock();
      if (!field) continue;
      field->Resize(width - 2 * EMPTY_STEP, field->Height());
      // What was made smaller to fit the narrower rows may stand at its own size now, and so be higher.
      field->ApplyFormat({.size = *field->DefaultFormat().size});
      field->FitWithin(width - 2 * EMPTY_STEP);
      Centre(*field, index);
    }
    if (const auto scrollbar = bar.Lock()) scrollbar->SetX(width);
  }

  double width;
  double most;  // the screen's width
  double rowHeight;
  struct {
    Color panel, hover, current;
  } colors;
  WeakRef<cControlBase> panel, hoverBar, currentBar, border;
  WeakRef<cScrollbar> bar;
  std::vector<std::pair<WeakRef<cTextF>, int>> texts;  // with their rows' indices
  std::vector<bool> made;
};

void cList::Open() {
  const int count = static_cast<int>(options_.items.size());
  int shownCount = std::min(count, options_.numItems);
  const double needed = shownCount * (rowHeight_ + 1);
  const bool opensUpward = Parent() && Y() + needed > Parent()->Height() && Y() >= needed;
  // The open rows reach no further than the screen's edge: those that would pass it are scrolled to.
  if (const Stage& stage = Stage::Get(); IsOnStage() && stage.ViewHeight() > 0) {
    const double top = GlobalToLocal({0, 0}).y, bottom = GlobalToLocal({0, stage.ViewHeight()}).y;
    const double room = opensUpward ? -top : bottom - rowHeight_;
    shownCount = std::min(shownCount, std::max(static_cast<int>(std::floor(room / (rowHeight_ + 1))), 1));
  }
  const double height = shownCount * rowHeight_;

  const auto open = New<cControlBase>(main_);
  open_ = open;
  openX_ = 0;
  openY_ = opensUpward ? -height : rowHeight_;
  const Stage& stage = Stage::Get();
  const bool isMeasured = IsOnStage() && stage.ViewWidth() > 0;
  const auto rows = std::make_shared<OpenRows>(OpenRows{
      .width = width_,
      .most = isMeasured ? GlobalToLocal({stage.ViewWidth(), 0}).x - GlobalToLocal({0, 0}).x
                         : std::numeric_limits<double>::infinity(),
      .rowHeight = rowHeight_,
      .colors = {.panel = options_.box.backgroundColor, .hover = options_.overColor, .current = options_.changeColor},
      .made = std::vector<bool>(count, false)});
  const auto panel = open->Add<cControlBase>({.width = width_,
                                              .height = count * rowHeight_,
                                              .backgroundColor = options_.box.backgroundColor,
                                              .backgroundAlpha = 1});
  rows->panel = panel;
  const auto addBar = [&](int row, Color color) {
    return panel->Add<cControlBase>(
        {.y = row * rowHeight_, .width = width_, .height = rowHeight_, .backgroundColor = color, .backgroundAlpha = 1});
  };
  const Ref<cControlBase> hoverBar = addBar(0, options_.overColor);
  hoverBar->SetVisible(false);
  rows->hoverBar = hoverBar;
  rows->currentBar = addBar(current_, options_.changeColor);
  panel->SetClip(Rect(0, std::max((current_ + 1) * rowHeight_ - height, 0.0), width_, height));
  // The rows are made as they come into sight, and stay.
  openRows_ = std::make_unique<LazyList>(*panel, LazyList::Options{.count = count,
                                                                   .makeRow = Weak([this, rows](int index) {
                                                                     if (!rows->made[index]) AddRow(*rows, index);
                                                                     rows->made[index] = true;
                                                                   }),
                                                                   .pitch = rowHeight_});

  const auto border = open->Add<cControlBase>({.width = width_, .height = height, .borderColor = LINE_COLOR});
  border->IgnoreMouse();
  rows->border = border;
  if (count > shownCount) rows->bar = open->Add<cScrollbar>({.target = panel});

  const auto [host, index] = FloatingPlace(*this, main_);
  if (host == this) {
    AddChild(open, openX_, openY_);
    return;
  }
  open->SetTransform(Matrix::Translation(openX_, openY_).Then(Between(*this, *host)));
  host->AddChildAt(open, index);
  open->On(Event::FRAME, Weak([this] { FollowBox(); }));
}

void cList::FollowBox() {
  const auto open = open_.Lock();
  if (!open) return;
  if (open->IsOnStage() && VisibleStageBounds().IsEmpty()) return open->Destroy();
  // A window raised over the others, as a drag raises it, keeps its open rows just above it.
  const auto [host, index] = FloatingPlace(*this, main_);
  if (host != this && host != open->Parent()) {
    host->AddChildAt(open, index);
  } else if (host != this && host->IndexOf(open) != index) {
    host->SetChildIndex(open, host->IndexOf(open) < index ? index - 1 : index);
  }
  const Matrix place = Matrix::Translation(openX_, openY_).Then(Between(*this, *open->Parent()));
  if (!(open->Transform() == place)) open->SetTransform(place);
}

void cList::KeepWithinScreen(double width) {
  const Stage& stage = Stage::Get();
  if (!IsOnStage() || stage.ViewWidth() <= 0) return;
  const double x = std::min(0.0, GlobalToLocal({stage.ViewWidth(), 0}).x - width);
  if (x == openX_) return;
  openX_ = x;
  const auto open = open_.Lock();
  if (open && open->Parent() == this) return open->SetX(openX_);
  FollowBox();
}

void cList::AddRow(OpenRows& rows, int index) {
  const Ref<cControlBase> panel = rows.panel.Lock();
  const auto row = panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = TextOf(options_.items[index]),
                                       .x = EMPTY_STEP,
                                       .y = index * rowHeight_,
                                       .width = rows.width - 2 * EMPTY_STEP,
                                       .height = rowHeight_,
                                       .size = options_.textSize.Or(FONT_SIZE),
                                       .color = index == current_ ? currentColor_ : options_.fontColor,
                                       .autoSize = AutoSize::None,
                                       .wordWrap = false,
                                       .name = QString::number(index)});
  rows.texts.emplace_back(row, index);
  rows.Fit(*row);
  rows.Centre(*row, index);
  if (rows.width > width_) KeepWithinScreen(rows.OuterWidth());
  row->SetWheelEnabled(false);
  for (const EventType type : {Event::OVER, Event::OUT}) {
    row->On(type, Weak([this, row = WeakRef(row), hoverBar = rows.hoverBar, index](Event& event) {
              event.Stop();
              const bool isOver = event.type == Event::OVER;
              if (const auto bar = hoverBar.Lock()) {
                bar->SetY(index * rowHeight_);
                bar->SetVisible(isOver);
              }
              if (row && index != current_) row->SetTextColor(isOver ? options_.changeFontColor : options_.fontColor);
            }));
  }
  row->On(Event::RELEASE, Weak([this, index](Event& event) {
            event.Stop();
            SetValue(index, {}, false);
            OnShowList();
            Dispatch(CHANGE_VALUE);
          }));
}
