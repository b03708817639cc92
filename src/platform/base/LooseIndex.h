#pragma once

#include <QHash>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

// Places (such as the indexes of a list's elements) by a key of each, that finds those whose key loosely equals a
// value, as a walk comparing with == would, without the walk: for a list that is looked up once for each element of
// another, when both may be long.
class LooseIndex {
 public:
  LooseIndex() = default;
  // Each element of the list at its index, by itself.
  explicit LooseIndex(const Value& list);
  // Each element of the list at its index, by its field.
  LooseIndex(const Value& list, const Value::Key& key);

  void Add(int place, const Value& key);
  void Remove(int place, const Value& key);
  // The places whose key loosely equals the value, in their order; the first of them, or -1.
  std::vector<int> All(const Value& value) const;
  int First(const Value& value) const;
  // How many places All gives, without gathering them.
  int Count(const Value& value) const;

 private:
  using Places = std::vector<int>;  // in order
  // The sets of places whose keys equal the value: at most two, and no place in both.
  std::vector<const Places*> Equal(const Value& value) const;

  Places absent_;                                   // absent and null equal each other
  QHash<QString, Places> texts_;                    // a text equals the same text
  std::unordered_map<double, Places> numbers_;      // numbers and booleans, by their number
  std::unordered_map<double, Places> textNumbers_;  // texts, by the number that they are written as
  std::vector<std::pair<int, Value>> containers_;   // each equals only itself
};

// One element for each key, in the order in which the keys first come: the first that has it, replaced by each later
// one with a key equal to the kept one's that `isBetter` prefers to it.
std::vector<Value> BestOfEachKey(const Value& list, const Value::Key& key,
                                 const std::function<bool(const Value& later, const Value& kept)>& isBetter);
