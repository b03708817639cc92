#pragma once

#include <QHash>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/Value.h"

// Tables of entries by key, read as == reads keys: a kept text is found by the same text and, by the number it is
// written as, by a number; a kept number by a number, and by a text written as it; a container only by itself; absent
// and null by each other. So a kept key and a sought one meet in a table exactly when they are equal, and then in only
// one.
template <class Entry>
class LooseTables {
 public:
  // Calls `visit(table, at)` for each table and key that a kept key is entered under: none for a number that is not
  // one, two for a text written as a number, else one.
  template <class Visit>
  void Kept(const Value& key, Visit&& visit) {
    Read<true>(*this, key, visit);
  }
  // The same for a sought key, with the tables where an equal one would be kept: at most two, never with the same
  // kept key in both.
  template <class Visit>
  void Sought(const Value& key, Visit&& visit) const {
    Read<false>(*this, key, visit);
  }

 private:
  template <bool isKept, class Tables, class Visit>
  static void Read(Tables& tables, const Value& key, Visit& visit) {
    // -0 as 0, so that the numbers that == joins are kept alike.
    const auto plain = [](double number) { return number == 0 ? 0 : number; };
    if (!key.Exists()) return visit(tables.absent_, 0);
    if (key.IsContainer()) return visit(tables.containers_, key.Identity());
    if (key.IsText()) {
      const QString text = key.Text();
      visit(tables.texts_, text);
      if (const double number = ParseNumber(text); !std::isnan(number)) {
        visit(isKept ? tables.textNumbers_ : tables.numbers_, plain(number));
      }
      return;
    }
    const double number = key.Number(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(number)) return;
    visit(tables.numbers_, plain(number));
    if (!isKept) visit(tables.textNumbers_, plain(number));
  }

  QHash<int, Entry> absent_;              // one entry, at 0
  QHash<QString, Entry> texts_;           // by the text
  QHash<double, Entry> numbers_;          // numbers and booleans, by their number
  QHash<double, Entry> textNumbers_;      // texts, by the number that they are written as
  QHash<const void*, Entry> containers_;  // by identity
};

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

  LooseTables<Places> places_;
  std::vector<Value> held_;  // the containers, kept so that no other takes the place of one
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
  // The ways in which == reads the values of one field, each numbered, so that a kept value and a sought one share a
  // way exactly when they are equal, and then only one.
  using Ways = LooseTables<int>;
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
