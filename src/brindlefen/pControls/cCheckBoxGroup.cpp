/*
 * Lays out a title, an optional info line and one check box per value, and makes the boxes act as
 * a single choice. ShowGroup builds everything from the stored options; choices_ is empty until
 * then. Choose, on a click, and SetValue, from code, move the ticks and current_, the index that
 * GetValue reads.
 */
#include "brindlefen/pControls/cCheckBoxGroup.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "platform/base/Numbers.h"

cCheckBoxGroup::cCheckBoxGroup(cMain& main, const Options& options)
    : cControlBase(main, options.box), options_(options) {}

void cCheckBoxGroup::ShowGroup() {
  const double indent = options_.indent.Or(3);
  const bool isColumn = options_.location == LOCATION_COLUMN;
  const auto title = Add<cTextF>({.type = options_.titleTextType,
                                  .text = _(this, options_.groupName),
                                  .y = indent,
                                  .size = options_.titleTextSize.Or(16),
                                  .align = options_.titleAlign,
                                  .wordWrap = false});
  title->SetX(0);
  double bottom =
      options_.info.isEmpty() ? title->Bottom() : ui::Mini(*this, options_.info, {0, title->Bottom()})->Bottom();
  AddChoices();
  if (options_.titleAlign != Align::Left) isColumn ? ui::CenterX(*title, Width()) : title->SetX(indent);

  double right = title->Right();
  for (const Choice& choice : choices_) {
    // In a column with indent 3 and a title ending at 22, the first box goes to y = 25; if it ends
    // at 41, the next goes to 44. A row runs on in the same way from the title's right edge, with
    // y fixed at the indent.
    choice.box->MoveTo(isColumn ? Point(15, Round(bottom + indent)) : Point(Round(right + indent), indent));
    right = choice.box->Right();
    bottom = choice.box->Bottom();
  }
  const Rect extent = LocalBounds();
  ClipTo(extent.Right() + indent, extent.Bottom() + indent);
}

void cCheckBoxGroup::AddChoices() {
  const BoxStyle& style = options_.checkBoxParams;
  const Value checked = options_.checked.Exists() ? options_.checked : "0";
  for (const Value& value : options_.values) {
    const std::size_t index = choices_.size();
    // Labels and values pair up by position; a value past the last label gets an empty one.
    const QString label = options_.labels.value(static_cast<qsizetype>(index));
    const auto box = Add<cCheckbox>({.text = label,
                                     .fontSize = style.fontSize,
                                     .textColor = style.textColor,
                                     .fixedSize = style.fixedSize,
                                     .isChecked = value == checked,
                                     .callBack = Weak([this, index] { Choose(index); })});
    if (box->IsChecked()) current_ = index;
    choices_.push_back({label, value.Or(0), box});
  }
}

// Setting every box anew keeps the chosen one ticked even when it is clicked a second time.
// current_ changes before Callback runs, so GetValue gives the new choice there.
void cCheckBoxGroup::Choose(std::size_t index) {
  current_ = index;
  for (const Choice& choice : choices_) choice.box->SetCheck(&choice == &choices_[index]);
  options_.Callback();
}

Value cCheckBoxGroup::GetValue() const { return choices_.empty() ? Value() : choices_[current_].value; }

void cCheckBoxGroup::SetValue(const Value& value) {
  for (std::size_t index = 0; index < choices_.size(); ++index) {
    const bool matches = choices_[index].value == value;
    choices_[index].box->SetCheck(matches);
    if (matches) current_ = index;
  }
}

QString cCheckBoxGroup::GetLabel(const Value& value) const {
  const auto choice = std::ranges::find_if(choices_, [&](const Choice& each) { return each.value == value; });
  return choice == choices_.end() ? QString() : choice->label;
}

// The first box wins when labels repeat; the result is null if none matches.
Ref<cCheckbox> cCheckBoxGroup::GetCheckboxByLabel(const QString& label) const {
  const auto choice = std::ranges::find(choices_, label, &Choice::label);
  return choice == choices_.end() ? nullptr : choice->box;
}
