#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Value.h"

// Deeper data is refused when it is read and cut off when it is walked, which also ends a walk through a cycle.
constexpr int MAX_VALUE_DEPTH = 128;

// The shared body of a list or a record; for Value's own files only.
struct Value::Node {
  int Size() const { return static_cast<int>(values.size()); }
  // -1 when the record has no such field.
  int Find(const std::string& name) const;
  void Put(const std::string& name, const Value& value);
  void BecomeRecord();

  int references = 1;
  bool isList = false;
  std::vector<Value> values;
  std::vector<std::string> names;
  // Only large records get an index, on their first look-up.
  mutable std::unordered_map<std::string, int> index;
};
