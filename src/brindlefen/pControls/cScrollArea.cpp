#include "brindlefen/pControls/cScrollArea.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"

namespace {

constexpr double SCROLLER_WIDTH = 16;

double LineHeight(const cScrollArea::Options& options) { return options.lineHeight.Or(16); }

BoxOptions SizedBox(const cScrollArea::Options& options) {
  return options.box.WithDefaultSize(100, options.lines != 0 ? options.lines * LineHeight(options) : 100);
}

void ShowText(const cScrollArea::Row& row, const QString& color) {
  cTextF& text = *row.textfield;
  text.SetHtml("<FONT COLOR='" + color + "'>" + row.params["value"].Text() + "</FONT>");
  text.FitWithin(row.container->Width() - text.X());
}

}  // namespace

cScrollArea::cScrollArea(cMain& main, const Options& options)
    : cControlBase(main, SizedBox(options)), highlight_(New<Container>()), textColor_(options.textColor) {
  const BoxOptions box = SizedBox(options);
  const double width = box.width - SCROLLER_WIDTH;
  ClipTo(box.width, box.height);
  const auto panel =
      Add<cControlBase>({.width = width,
                         .height = std::max<double>(options.items.Size() * LineHeight(options), box.height) - 1,
                         .backgroundColor = 0x472A1C,
                         .backgroundAlpha = 1,
                         .borderColor = 0x000000});
  panel->ClipTo(width, box.height);
  highlight_->Draw().AddRect({0, 0, width, LineHeight(options)}, Fill::Solid(cTextF::GOLD));

  for (const Value& item : options.items) MakeItem(*panel, item, options);
  if (options.def && *options.def >= 0 && *options.def < std::ssize(rows_)) Choose(*options.def);
  Add<cScrollbar>({.target = panel});
}

cScrollArea::~cScrollArea() = default;

void cScrollArea::MakeItem(cControlBase& panel, const Value& item, const Options& options) {
  const std::size_t index = rows_.size();
  const double height = LineHeight(options);
  const auto row = panel.Add<cControlBase>({.y = index * height, .width = panel.Width(), .height = height});
  row->ClipToContent();
  const auto text =
      row->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .x = 5, .size = options.textSize.Or(10), .wordWrap = false});
  rows_.push_back({row, text, item});
  ShowText(rows_.back(), textColor_);
  ui::CenterY(*text, height);
  if (options.OnClick) text->On(Event::LINK, options.OnClick);
  row->On(Event::PRESS, Weak([this, index] { Press(index); }));
}

void cScrollArea::Choose(std::size_t index) {
  RemoveCurrentItem();
  current_ = index;
  rows_[index].container->AddChildAt(highlight_, 0);
  ShowText(rows_[index], "#000000");
}

void cScrollArea::Press(std::size_t index) {
  if (highlight_->Parent() != rows_[index].container) {
    Choose(index);
    return Dispatch(CHOICE_VALUE);
  }
  RemoveCurrentItem();
  current_.reset();
  Dispatch(REMOVE_VALUE);
}

void cScrollArea::RemoveCurrentItem() {
  highlight_->RemoveFromParent();
  if (current_) ShowText(rows_[*current_], textColor_);
}
