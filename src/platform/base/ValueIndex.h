#pragma once

#include <QHash>
#include <QString>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

// The elements of a list, or the fields' values of a record, by what one of their fields holds. `Find` gives what the
// container's own `Find` gives, the first element whose field loosely equals the value, at the cost of a look-up
// rather than of a pass over every element: what looks up each of one long list in another stays as cheap as the
// list is long. Each element is read once, as the index is made; later changes to the container are not seen.
class ValueIndex {
 public:
  ValueIndex(const Value& container, const Value::Key& key);

  Value Find(const Value& value) const;

 private:
  std::vector<Value> elements_;
  // The first element of each kind of field: a text, the number a text is written as, any other number or boolean,
  // no field at all.
  QHash<QString, int> texts_;
  std::unordered_map<double, int> numbersOfTexts_;
  std::unordered_map<double, int> numbers_;
  int firstWithout_ = -1;
  // Containers equal only themselves: they are compared one by one.
  std::vector<std::pair<int, Value>> containers_;
};
