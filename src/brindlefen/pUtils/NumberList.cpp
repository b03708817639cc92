/*
 * Splits at commas and skips empty parts, so "4,,5" gives 4 and 5.
 */
#include "brindlefen/pUtils/NumberList.h"

std::vector<int> NumberList(const Value& text) {
  std::vector<int> numbers;
  for (const QString& number : text.Text().trimmed().split(',', Qt::SkipEmptyParts))
    numbers.push_back(Value(number).Int());
  return numbers;
}
