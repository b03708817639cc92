#include "brindlefen/pControls/cList.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double BUTTON_HEIGHT = 16, EMPTY_STEP = 3, FONT_SIZE = 12;
constexpr Color LINE_COLOR = 0x000001;

cList::Options WithDefaults(cList::Options options) {
  const auto byDefault = [](Color& color, Color fallback) { color = color ? color : fallback; };
  byDefault(options.box.backgroundColor, 0x472A1C);
  byDefault(options.fontColor, cTextF::GOLD);
  byDefault(options.changeColor, cTextF::GOLD);
  byDefault(options.overColor, 0xFFFFFF);
  byDefault(options.changeFontColor, 0x000001);
  if (options.numItems <= 0) options.numItems = 4;
  options.items = Value::ListOf(options.items.Items());
  return options;
}

}  // namespace

cList::cList(cMain& main, const Options& options)
    : cControlBase(main, options.box),
      options_(WithDefaults(options)),
      width_(options.box.width.Or(150)),
      rowHeight_(options.textSize != 0 ? options.textSize + 6 : 20),
      current_(Clamp(options.id, 0, options.items.Size() - 1)),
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
  shown_->KeepGrowthWithin(width_ - EMPTY_STEP);
  const auto cover = Add<cControlBase>({.width = width_, .height = rowHeight_, .borderColor = LINE_COLOR});
  cover->On(Event::PRESS, [](Event& event) { event.Stop(); });
  cover->On(Event::RELEASE, Weak([this] { OnShowList(); }));
  ui::SkinButton(*this, "gui/buttons/updown/16/", Weak([this] { OnShowList(); }),
                 {width_, (rowHeight_ - BUTTON_HEIGHT) / 2});
}

cList::~cList() = default;

QString cList::GetCurrentItemName() const { return shown_->Text(); }

void cList::SetValue(int index, const std::optional<QString>& text, bool dispatch) {
  if (index == current_ || !options_.items.Has(index)) return;
  current_ = index;
  currentColor_ = options_.changeFontColor;
  shown_->SetHtml(text.value_or(GetValue()));
  shown_->KeepGrowthWithin(width_ - EMPTY_STEP);
  if (dispatch) Dispatch(CHANGE_VALUE);
}

void cList::OnShowList() {
  Raise();
  open_ ? open_->Destroy() : Open();
}

void cList::Open() {
  const int count = options_.items.Size();
  const int shownCount = std::min(count, options_.numItems);
  const double height = shownCount * rowHeight_;
  const double needed = height + shownCount;
  const bool opensUpward = Parent() && Y() + needed > Parent()->Height() && Y() >= needed;

  const auto open = Add<cControlBase>({.y = opensUpward ? -height : rowHeight_});
  open_ = open;
  const auto panel = open->Add<cControlBase>({.width = width_,
                                              .height = count * rowHeight_,
                                              .backgroundColor = options_.box.backgroundColor,
                                              .backgroundAlpha = 1});
  const auto addBar = [&](int row, Color color) {
    return panel->Add<cControlBase>(
        {.y = row * rowHeight_, .width = width_, .height = rowHeight_, .backgroundColor = color, .backgroundAlpha = 1});
  };
  const Ref<Container> hoverBar = addBar(0, options_.overColor);
  hoverBar->SetVisible(false);
  addBar(current_, options_.changeColor);
  for (int index = 0; index < count; ++index) AddRow(*panel, hoverBar, index);
  panel->SetClip(Rect(0, std::max((current_ + 1) * rowHeight_ - height, 0.0), width_, height));

  open->Add<cControlBase>({.width = width_, .height = height, .borderColor = LINE_COLOR})->IgnoreMouse();
  if (count > shownCount) open->Add<cScrollbar>({.target = panel});
}

void cList::AddRow(cControlBase& panel, const Ref<Container>& hoverBar, int index) {
  const auto row = panel.Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                      .text = options_.items[index]["value"].Text(),
                                      .x = EMPTY_STEP,
                                      .y = index * rowHeight_,
                                      .width = width_ - 2 * EMPTY_STEP,
                                      .height = rowHeight_,
                                      .size = options_.textSize.Or(FONT_SIZE),
                                      .color = index == current_ ? currentColor_ : options_.fontColor,
                                      .autoSize = AutoSize::None,
                                      .wordWrap = false,
                                      .name = QString::number(index)});
  row->KeepGrowthWithin(width_ - EMPTY_STEP);
  row->SetWheelEnabled(false);
  for (const EventType type : {Event::OVER, Event::OUT}) {
    row->On(type, Weak([this, row = WeakRef(row), hoverBar, index](Event& event) {
              event.Stop();
              const bool isOver = event.type == Event::OVER;
              hoverBar->SetY(index * rowHeight_);
              hoverBar->SetVisible(isOver);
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
