/*
 * Lays out one clickable text for each item and marks the current one by size and colour. A click
 * goes to Choose, which restyles the row and then reports the value; texts_ and options_.items
 * share their indexes, so neither may change without the other.
 */
#include "brindlefen/pControls/cSwitcher.h"

#include "brindlefen/pControls/Ui.h"

namespace {

constexpr double BAND_HEIGHT = 20;
constexpr Color OTHER_COLOR = 0x999999;

}  // namespace

cSwitcher::cSwitcher(cMain& main, const Options& options) : cControlBase(main), options_(options) {
  options_.size_min = options.size_min.Or(9);
  options_.size_max = options.size_max.Or(12);
  for (const Item& item : options.items) {
    const bool isCurrent = item.value == options.current;
    const auto text = Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                   .text = "<a href='event:asd'>" + item.text + "</a>",
                                   .x = texts_.empty() ? 0 : texts_.back()->Right() + 4,
                                   .size = isCurrent ? options_.size_max : options_.size_min,
                                   .color = isCurrent ? cTextF::GOLD : OTHER_COLOR,
                                   .wordWrap = false});
    ui::CenterY(*text, BAND_HEIGHT);
    text->On(Event::CLICK, Weak([this, value = item.value] { Choose(value); }));
    texts_.push_back(text);
  }
}

void cSwitcher::Choose(const Value& value) {
  // A click on the current text changes nothing and calls nobody.
  if (value == options_.current) return;
  options_.current = value;
  for (std::size_t index = 0; index < texts_.size(); ++index) {
    const bool isCurrent = options_.items[index].value == value;
    texts_[index]->ApplyFormat(
        {.size = isCurrent ? options_.size_max : options_.size_min, .color = isCurrent ? cTextF::GOLD : OTHER_COLOR});
    // The new size changes the text's height, so it has to be centred in the band again.
    ui::CenterY(*texts_[index], BAND_HEIGHT);
  }
  // Comes last, when the row already shows the new choice.
  options_.Callback(value);
}
