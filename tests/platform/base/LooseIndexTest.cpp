#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/base/LooseIndex.h"

namespace {

// Every kind of key, with those that loose equality joins or keeps apart: 5 and "5", "5" and "5.0", "" and 0, true
// and 1, absent and null, one number written many ways, not-a-number, infinities, numbers past exact, containers, one
// of them twice.
std::vector<Value> Keys() {
  const Value record = Value::Record();
  return {Value(),
          nullptr,
          0,
          -0.0,
          "",
          " ",
          "0",
          "-0",
          "0.0",
          1,
          "1",
          "1.0",
          " 1 ",
          "01",
          "001.0",
          "1e0",
          "+1",
          "1.",
          "0x1",
          true,
          false,
          "true",
          "abc",
          "ABC",
          5,
          "5",
          "5.0",
          "5e0",
          NAN,
          "NaN",
          INFINITY,
          "1e400",
          "-1e400",
          1e300,
          "1e300",
          9007199254740993.0,
          "9007199254740993",
          record,
          record,
          Value::List({1}),
          Value::List({1}),
          Value::Record()};
}

// The places whose key equals the value, by a walk.
std::vector<int> Walk(const std::vector<Value>& keys, const Value& value) {
  std::vector<int> places;
  for (int place = 0; place < std::ssize(keys); ++place) {
    if (keys[place] == value) places.push_back(place);
  }
  return places;
}

TEST(LooseIndex, FindsWhatAWalkFinds) {
  std::vector<Value> keys = Keys();
  const std::vector<Value> reversed(keys.rbegin(), keys.rend());
  for (const auto& order : {keys, reversed}) {
    Value list = Value::List(), elements = Value::List();
    for (const Value& key : order) {
      list.Push({{"k", key}});
      elements.Push(key);
    }
    // By a field of each element, and by the elements themselves.
    for (const LooseIndex& index : {LooseIndex(list, "k"), LooseIndex(elements)}) {
      for (const Value& value : Keys()) {
        EXPECT_EQ(index.All(value), Walk(order, value)) << value.ToJson().toStdString();
        const std::vector<int> walked = Walk(order, value);
        EXPECT_EQ(index.First(value), walked.empty() ? -1 : walked.front()) << value.ToJson().toStdString();
        EXPECT_EQ(index.Count(value), std::ssize(walked)) << value.ToJson().toStdString();
      }
    }
  }
}

TEST(LooseIndex, ForgetsWhatIsRemovedAndFindsWhatIsAdded) {
  std::vector<Value> keys = Keys();
  LooseIndex index;
  for (int place = 0; place < std::ssize(keys); ++place) index.Add(place, keys[place]);
  // Every other key goes, and comes back as another.
  for (int place = 0; place < std::ssize(keys); place += 2) {
    index.Remove(place, keys[place]);
    keys[place] = keys[(place + 5) % keys.size()];
    index.Add(place, keys[place]);
  }
  for (const Value& value : Keys()) EXPECT_EQ(index.All(value), Walk(keys, value)) << value.ToJson().toStdString();
}

TEST(LooseIndex, FindsWhatAWalkFindsAfterAnyMixOfRemovalsAndAdditions) {
  // Places are taken away and given back in any order, so that a key's first place goes and comes before the others.
  const std::vector<Value> kinds = Keys();
  std::vector<Value> keys(40);
  std::vector<bool> isIn(keys.size(), false);
  LooseIndex index;
  std::uint32_t seed = 7;
  const auto next = [&seed](std::uint32_t below) {
    seed = seed * 1664525U + 1013904223U;
    return (seed >> 8) % below;
  };
  for (int step = 0; step < 3000; ++step) {
    const int place = static_cast<int>(next(keys.size()));
    if (isIn[place]) {
      index.Remove(place, keys[place]);
    } else {
      keys[place] = kinds[next(4) == 0 ? next(kinds.size()) : next(3)];
      index.Add(place, keys[place]);
    }
    isIn[place] = !isIn[place];
    const Value& value = kinds[next(kinds.size())];
    std::vector<int> walked;
    for (int each = 0; each < std::ssize(keys); ++each) {
      if (isIn[each] && keys[each] == value) walked.push_back(each);
    }
    ASSERT_EQ(index.All(value), walked) << step << " " << value.ToJson().toStdString();
    ASSERT_EQ(index.First(value), walked.empty() ? -1 : walked.front()) << step;
  }
}

// The best of each key by a walk through what is kept, each compared with ==.
std::vector<Value> WalkBest(const Value& list) {
  std::vector<Value> best;
  for (const Value& element : list) {
    const auto kept =
        std::find_if(best.begin(), best.end(), [&](const Value& other) { return other["k"] == element["k"]; });
    if (kept == best.end()) {
      best.push_back(element);
    } else if (element["l"].Number() > (*kept)["l"].Number()) {
      *kept = element;
    }
  }
  return best;
}

TEST(LooseIndex, KeepsTheBestOfEachKeyAsAWalkDoes) {
  // Later elements of a key replace the kept one and then stand for it, though "5" and "5.0" differ.
  Value list = Value::List();
  int level = 0;
  for (const Value& key : Keys()) list.Push({{"k", key}, {"l", level++ % 3}});
  for (const Value& key : {Value("5.0"), Value(5), Value("5"), Value(1), Value("1.0"), Value()})
    list.Push({{"k", key}, {"l", level++}});
  const std::vector<Value> best = BestOfEachKey(
      list, "k", [](const Value& later, const Value& kept) { return later["l"].Number() > kept["l"].Number(); });
  const std::vector<Value> walked = WalkBest(list);
  ASSERT_EQ(best.size(), walked.size());
  for (std::size_t at = 0; at < best.size(); ++at) EXPECT_TRUE(best[at] == walked[at]) << at;
}

TEST(LooseIndex, FindsAContainerAsSoonAsANumber) {
  // Each of many containers equals only itself, so that looking up another walks none of them.
  const auto seconds = [](const std::vector<Value>& keys, const std::vector<Value>& sought) {
    const auto start = std::chrono::steady_clock::now();
    const LooseIndex index(Value::ListOf(keys));
    int found = 0;
    for (const Value& value : sought) found += index.Count(value);
    EXPECT_EQ(found, static_cast<int>(sought.size()) / 2);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<Value> containers, otherContainers, numbers, otherNumbers;
  for (int each = 0; each < 20'000; ++each) {
    containers.push_back(Value::List({each}));
    otherContainers.push_back(each % 2 ? containers.back() : Value::Record());
    numbers.push_back(each);
    otherNumbers.push_back(each % 2 ? each : -1 - each);
  }
  // The least of a few runs, so that a busy machine's pauses do not count.
  double byContainer = INFINITY, byNumber = INFINITY;
  for (int run = 0; run < 5; ++run) {
    byContainer = std::min(byContainer, seconds(containers, otherContainers));
    byNumber = std::min(byNumber, seconds(numbers, otherNumbers));
  }
  EXPECT_LT(byContainer, 5 * byNumber + 0.01) << byContainer << " s against " << byNumber << " s";
}

TEST(LooseIndex, AContainerIsFoundOnlyByItselfOnceItsListIsGone) {
  // Containers made after the list's are gone may take their places in memory, and must still equal none of them.
  std::optional<LooseIndex> index;
  std::optional<LooseTotals> totals;
  {
    Value list = Value::List();
    for (int each = 0; each < 1'000; ++each) list.Push({{"k", Value::List({each})}});
    index.emplace(list, "k");
    totals.emplace(list, std::vector<Value::Key>{"k"}, [](const Value&) { return 1.0; });
  }
  std::vector<Value> fresh;
  for (int each = 0; each < 2'000; ++each) fresh.push_back(Value::List({each}));
  for (const Value& container : fresh) {
    ASSERT_EQ(index->First(container), -1) << container.ToJson().toStdString();
    ASSERT_EQ(totals->Of({{"k", container}}), 0) << container.ToJson().toStdString();
  }
}

TEST(LooseTotals, AddUpWhatAWalkComparingEveryFieldAddsUp) {
  // Two fields of every kind of key against each other, each element listed twice, and records missing a field.
  const std::vector<Value> keys = Keys();
  Value list = Value::List();
  double amount = 1;
  for (std::size_t first = 0; first < keys.size(); ++first) {
    for (std::size_t second = first % 3; second < keys.size(); second += 3) {
      list.Push({{"a", keys[first]}, {"b", keys[second]}, {"p", amount}});
      amount = amount < 1e6 ? amount * 2 : 1;
    }
  }
  list.Push({{"b", 5}, {"p", 1}});
  list.Push(Value());
  for (const Value& element : list.Items()) list.Push(element);
  const LooseTotals sums(list, {"a", "b"}, [](const Value& element) { return element["p"].Number(); });
  for (const Value& a : keys) {
    for (const Value& b : keys) {
      const Value record = {{"a", a}, {"b", b}};
      double walked = 0;
      for (const Value& element : list) {
        if (element["a"] == record["a"] && element["b"] == record["b"]) walked += element["p"].Number();
      }
      EXPECT_EQ(sums.Of(record), walked) << record.ToJson().toStdString();
    }
  }
  EXPECT_EQ(LooseTotals(Value(5), {"a"}, [](const Value&) { return 1.0; }).Of({{"a", 5}}), 0);
}

TEST(LooseIndex, FindsNothingInWhatIsNoList) {
  for (const Value& list : {Value(), Value(5), Value::List()}) EXPECT_EQ(LooseIndex(list, "k").First(5), -1);
}

}  // namespace
