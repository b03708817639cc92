/*
 * Shows a list of text rows of equal height, of which one at most is chosen, and makes a row's
 * controls only when they are needed. The items are first stored in rows_ as plain data; LazyList
 * then asks for rows by index, and MakeItem builds them. A press moves the one highlight to
 * another row and raises CHOICE_VALUE, or takes it off the chosen row and raises REMOVE_VALUE.
 */
#include "brindlefen/pControls/cScrollArea.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"

namespace {

constexpr double SCROLLER_WIDTH = 16;

double LineHeight(const cScrollArea::Options& options) { return options.lineHeight.Or(16); }

// The default height follows from the lines asked for: 5 lines of 16 give 80, and no lines give
// 100.
BoxOptions SizedBox(const cScrollArea::Options& options) {
  return options.box.WithDefaultSize(100, options.lines != 0 ? options.lines * LineHeight(options) : 100);
}

}  // namespace

cScrollArea::cScrollArea(cMain& main, const Options& options)
    : cControlBase(main, SizedBox(options)),
      lineHeight_(LineHeight(options)),
      textSize_(options.textSize),
      onClick_(options.OnClick),
      textOf_(options.TextOf),
      highlight_(New<Container>()),
      textColor_(options.textColor) {
  const BoxOptions box = SizedBox(options);
  const double width = box.width - SCROLLER_WIDTH;
  ClipTo(box.width, box.height);
  // At least as high as the box, so that a short list still fills it: 3 rows of 16 in a box of 100
  // give 99, and 20 rows give 319.
  const auto panel =
      Add<cControlBase>({.width = width,
                         .height = std::max<double>(std::ssize(options.items) * LineHeight(options), box.height) - 1,
                         .backgroundColor = 0x472A1C,
                         .backgroundAlpha = 1,
                         .borderColor = 0x000000});
  panel->ClipTo(width, box.height);
  panel_ = panel;
  // The rows stand in a layer as high as all of them, which the scroll bar measures, though few have been made.
  rowsLayer_ = panel->Add<cControlBase>({});
  rowsLayer_->ClipTo(width, std::ssize(options.items) * LineHeight(options));
  highlight_->Draw().AddRect({0, 0, width, LineHeight(options)}, Fill::Solid(cTextF::GOLD));

  for (const ListItem& item : options.items) rows_.push_back({.params = item.data, .text = item.text});
  // The rows that have been made stay: they are short texts, and the chosen one keeps its highlight.
  lazy_ = std::make_unique<LazyList>(*panel, LazyList::Options{.count = static_cast<int>(rows_.size()),
                                                               .makeRow = Weak([this](int index) {
                                                                 // Choose may already have made this row, and a
                                                                 // second set of controls would lie over the first.
                                                                 if (!rows_[index].container) MakeItem(index);
                                                               }),
                                                               .pitch = lineHeight_});
  // Needs rows_ filled. An index out of range is ignored, and the starting choice raises no event,
  // as only Press does.
  if (options.def && *options.def >= 0 && *options.def < std::ssize(rows_)) Choose(*options.def);
  Add<cScrollbar>({.target = panel});
}

cScrollArea::~cScrollArea() = default;

Markup cScrollArea::GetValue() const { return current_ ? TextOf(rows_[*current_]) : Markup(); }

// The callback is asked only for items without a text of their own, and again each time the text
// is needed.
Markup cScrollArea::TextOf(const Row& row) const {
  return textOf_ && row.text.isEmpty() ? textOf_(row.params) : row.text;
}

// The row must have been made. The colour is escaped, while the row's text goes in as markup, so
// its links work.
void cScrollArea::ShowText(const Row& row, const QString& color) const {
  cTextF& text = *row.textfield;
  text.SetHtml("<FONT COLOR='" + Markup::Escaped(color) + "'>" + TextOf(row) + "</FONT>");
  text.FitWithin(row.container->Width() - text.X());
}

void cScrollArea::MakeItem(std::size_t index) {
  const double height = lineHeight_;
  const auto row = rowsLayer_->Add<cControlBase>(
      {.y = static_cast<double>(index) * height, .width = rowsLayer_->Width(), .height = height});
  row->ClipToContent();
  const auto text =
      row->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .x = 5, .size = textSize_.Or(10), .wordWrap = false});
  // Both are stored before ShowText, which reaches them through the row.
  rows_[index].container = row;
  rows_[index].textfield = text;
  ShowText(rows_[index], index == current_ ? "#000000" : textColor_);
  ui::CenterY(*text, height);
  if (onClick_) text->On(Event::LINK, onClick_);
  row->On(Event::PRESS, Weak([this, index] { Press(index); }));
}

void cScrollArea::Choose(std::size_t index) {
  // Runs while current_ still names the old row, whose text has to get its normal colour back.
  RemoveCurrentItem();
  // A starting choice may lie out of sight, where its row has not been made yet.
  if (!rows_[index].container) MakeItem(index);
  current_ = index;
  // At index 0 the highlight lies beneath the text.
  rows_[index].container->AddChildAt(highlight_, 0);
  ShowText(rows_[index], "#000000");
}

void cScrollArea::Press(std::size_t index) {
  // The highlight's parent tells which row is chosen. In both cases the state is changed before
  // the event, so a handler gets the new text from GetValue, or an empty one after a removal.
  if (highlight_->Parent() != rows_[index].container) {
    Choose(index);
    return Dispatch(CHOICE_VALUE);
  }
  RemoveCurrentItem();
  current_.reset();
  Dispatch(REMOVE_VALUE);
}

// Leaves current_ as it is; the callers set or reset it afterwards.
void cScrollArea::RemoveCurrentItem() {
  highlight_->RemoveFromParent();
  if (current_ && rows_[*current_].container) ShowText(rows_[*current_], textColor_);
}
