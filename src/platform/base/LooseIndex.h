#pragma once

#include <QHash>
#include <cstdint>
#include <functional>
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
  // Places in order. Most keys have one, which is held without an allocation of its own, since an index of a long
  // list holds a hundred thousand of them.
  class Places {
   public:
    bool Empty() const { return first_ < 0; }
    int Size() const { return Empty() ? 0 : 1 + static_cast<int>(rest_.size()); }
    int Front() const { return first_; }
    void Insert(int place);
    void Erase(int place);
    void AppendTo(std::vector<int>& places) const;

   private:
    int first_ = -1;
    std::vector<int> rest_;  // after the first, in order
  };
  // The sets of places whose keys equal the value: at most two, and no place in both.
  struct Found {
    const Places* sets[2] = {};
    int count = 0;
    void Add(const Places* places) { sets[count++] = places; }
  };
  Found Equal(const Value& value) const;

  Places absent_;                          // absent and null equal each other
  QHash<QString, Places> texts_;           // a text equals the same text
  QHash<double, Places> numbers_;          // numbers and booleans, by their number
  QHash<double, Places> textNumbers_;      // texts, by the number that they are written as
  QHash<const void*, Places> containers_;  // each equals only itself
  std::vector<Value> held_;                // those containers, kept so that no other takes the place of one
};

// Totals of an amount of each element of a list, by several of its fields at once: for a record, the amounts of the
// elements whose every one of those fields loosely equals the record's, as a walk comparing each with == would find
// them, put together by `combine` from `none` (a sum from 0 unless told otherwise), without the walk. Made in one pass
// over the list, each total then found in a few look-ups.
class LooseTotals {
 public:
  using Combine = double (*)(double, double);
  static double Sum(double a, double b) { return a + b; }
  static double Largest(double a, double b) { return a < b ? b : a; }

  LooseTotals(const Value& list, std::vector<Value::Key> keys, const std::function<double(const Value&)>& amount,
              Combine combine = Sum, double none = 0);

  double Of(const Value& record) const;

 private:
  // The ways in which == reads the values of one field, each numbered: a kept text is found by the same text and, by
  // the number it is written as, by a number; a kept number by a number, and by a text written as it. So a kept value
  // and a sought one share a way exactly when they are equal, and then only one.
  struct Ways {
    int absent = -1;
    QHash<QString, int> texts;
    QHash<double, int> numbers;      // numbers and booleans
    QHash<double, int> textNumbers;  // texts, by the number that they are written as
    QHash<const void*, int> containers;
  };
  // The ways of a kept value, numbered as they first come, or of a sought one, among those kept.
  int KeptWays(Ways& ways, const Value& value, int found[2]);
  int SoughtWays(const Ways& ways, const Value& value, int found[2]) const;

  std::vector<Value::Key> keys_;
  std::vector<Ways> ways_;            // of each field
  QHash<std::uint64_t, int> joined_;  // the ways of the fields so far, and a way of the next, as one
  Combine combine_;
  double none_;
  std::vector<double> totals_;            // by the ways of all the fields, joined
  static constexpr int NO_FIELD_YET = 0;  // the way of the fields before the first is read
  int wayCount_ = NO_FIELD_YET + 1;
  std::vector<Value> held_;  // the containers found by identity, kept so that no other takes the place of one
};

// One element for each key, in the order in which the keys first come: the first that has it, replaced by each later
// one with a key equal to the kept one's that `isBetter` prefers to it.
std::vector<Value> BestOfEachKey(const Value& list, const Value::Key& key,
                                 const std::function<bool(const Value& later, const Value& kept)>& isBetter);
