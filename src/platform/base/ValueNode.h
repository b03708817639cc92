#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Value.h"

// Deeper data is refused when it is read and cut off when it is walked, which also ends a walk through a cycle.
constexpr int MAX_VALUE_DEPTH = 128;

// The names of a record's fields, in order. Records of the same fields share them, and one that gains or loses a
// field takes a copy of its own first. For Value's own files only.
struct Value::Keys {
  int Size() const { return static_cast<int>(names.size()); }
  // -1 when there is no such name.
  int Find(const std::string& name) const;
  void Add(const std::string& name);
  void Remove(int at);
  static void Release(Keys* keys);

  int references = 1;
  std::vector<std::string> names;
  // Only long lists of names get an index, on their first look-up.
  mutable std::unique_ptr<std::unordered_map<std::string, int>> index;
};

// The shared body of a list or a record; for Value's own files only.
struct Value::Node {
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  int Size() const { return static_cast<int>(values.size()); }
  // A record's field name; a list has none.
  const std::string& Name(int at) const { return keys->names[at]; }
  // -1 when the record has no such field.
  int Find(const std::string& name) const { return keys ? keys->Find(name) : -1; }
  void Put(const std::string& name, const Value& value);
  void RemoveAt(int at);
  void Clear();
  void BecomeRecord();
  void BecomeList();
  // These names, shared, for a record of as many values.
  void ShareKeys(Keys* shared);
  // The names, for this record alone.
  Keys& OwnKeys();

  int references = 1;
  bool isList = false;
  // A record's names, one for each value; none for a list or a record without fields.
  Keys* keys = nullptr;
  std::vector<Value> values;
};
