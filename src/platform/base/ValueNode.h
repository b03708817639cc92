#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Value.h"

// Deeper data is refused when it is read and cut off when it is walked, which also ends a walk through a cycle.
constexpr int MAX_VALUE_DEPTH = 128;

// The names of a record's fields, in order. Records of the same fields share them, and one that gains or loses a
// field takes a copy of its own first. A field removed leaves a gap in its place, so that a removal costs only what it
// removes and the index stays as it is; the gaps are closed before the fields are next walked in order, or once they
// outnumber the fields. A record that has gaps has its names to itself. For Value's own files only.
struct Value::Keys {
  // The places, gaps among them.
  int Size() const { return static_cast<int>(names.size()); }
  bool IsGap(int at) const { return gaps > 0 && isGap[at]; }
  // -1 when there is no such name.
  int Find(const std::string& name) const;
  void Add(const std::string& name);
  void Drop(int at);
  void CloseGaps();
  static void Release(Keys* keys);

  int references = 1;
  std::vector<std::string> names;
  int gaps = 0;
  // One for each place while there are gaps; empty without them.
  std::vector<bool> isGap;
  // Only long lists of names get an index, on their first look-up. It holds the names of the places before `indexed`.
  mutable std::unique_ptr<std::unordered_map<std::string, int>> index;
  mutable int indexed = 0;
};

// The shared body of a list or a record; for Value's own files only.
struct Value::Node {
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  // The fields or elements.
  int Size() const { return Places() - (keys ? keys->gaps : 0); }
  // The places of the values, the gaps of removed fields among them.
  int Places() const { return static_cast<int>(values.size()); }
  // A record's field name, once its gaps are closed; a list has none.
  const std::string& Name(int at) const { return keys->names[at]; }
  // -1 when the record has no such field.
  int Find(const std::string& name) const { return keys ? keys->Find(name) : -1; }
  void Put(const std::string& name, const Value& value);
  void RemoveAt(int at);
  // So that the places are the fields, for a walk in order.
  void CloseGaps();
  void Clear();
  void BecomeRecord();
  void BecomeList();
  // These names, shared, for a record of as many values.
  void ShareKeys(Keys* shared);
  // The names, for this record alone.
  Keys& OwnKeys();

  int references = 1;
  bool isList = false;
  // A record's names, one for each place; none for a list or a record without fields.
  Keys* keys = nullptr;
  // A gap holds an absent value, which no field has.
  std::vector<Value> values;
};
