/*
 * Builds look-up tables over a container's elements once, then answers searches from them. The
 * constructor files each element's position under what its field holds, keeping only the first
 * position for equal texts or equal numbers. `Find` asks the tables that could hold a loose match
 * and gives the element at the lowest position found.
 */
#include "platform/base/ValueIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace {

void TakeEarlier(const std::unordered_map<double, int>& numbers, double number, int& best) {
  if (const auto found = numbers.find(number); found != numbers.end()) best = std::min(best, found->second);
}

}  // namespace

ValueIndex::ValueIndex(const Value& container, const Value::Key& key) {
  elements_.reserve(container.Size());
  for (const Value& element : container) {
    const int index = static_cast<int>(elements_.size());
    // Kept whatever its field holds, since the positions in the tables index into this list.
    elements_.push_back(element);
    const Value field = element[key];
    if (!field.Exists()) {
      if (firstWithout_ < 0) firstWithout_ = index;
    } else if (field.IsContainer()) {
      containers_.emplace_back(index, field);
    } else if (field.IsText()) {
      const QString text = field.Text();
      if (!texts_.contains(text)) texts_.insert(text, index);
      // A text that is no number equals no number; not-a-number equals nothing.
      if (const double number = ParseNumber(text); !std::isnan(number)) numbersOfTexts_.try_emplace(number, index);
    } else if (const double number = field.Number(NAN); !std::isnan(number)) {
      numbers_.try_emplace(number, index);
    }
  }
}

Value ValueIndex::Find(const Value& value) const {
  int best = std::numeric_limits<int>::max();
  // Absent and null equal each other, so one position serves both.
  if (!value.Exists()) {
    if (firstWithout_ >= 0) best = firstWithout_;
  } else if (value.IsContainer()) {
    for (const auto& [index, field] : containers_) {
      if (field == value) {
        best = index;
        break;
      }
    }
  } else if (value.IsText()) {
    const QString text = value.Text();
    if (const auto found = texts_.constFind(text); found != texts_.cend()) best = found.value();
    // Against a number, a text counts by the number it is written as; against a text, by its characters.
    if (const double number = ParseNumber(text); !std::isnan(number)) TakeEarlier(numbers_, number, best);
  } else if (const double number = value.Number(NAN); !std::isnan(number)) {
    TakeEarlier(numbers_, number, best);
    // With fields "5" and 5, looking up 5 gives position 1 from `numbers_`, then 0 from here, so
    // the text's element wins.
    TakeEarlier(numbersOfTexts_, number, best);
  }
  // Without a match `best` is still the largest int, past every position, and the answer is
  // absent.
  return best < std::ssize(elements_) ? elements_[best] : Value();
}
