#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/LooseIndex.h"

namespace {

// Every kind of key, with those that loose equality joins or keeps apart: 5 and "5", "5" and "5.0", "" and 0, true
// and 1, absent and null, not-a-number, containers.
std::vector<Value> Keys() {
  const Value record = Value::Record();
  return {Value(), nullptr, 0,     -0.0, "",  " ",   "0", 1,     "1",    "1.0",  " 1 ",           true,
          false,   "abc",   "ABC", 5,    "5", "5.0", NAN, 1e300, record, record, Value::List({1})};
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

TEST(LooseIndex, FindsNothingInWhatIsNoList) {
  for (const Value& list : {Value(), Value(5), Value::List()}) EXPECT_EQ(LooseIndex(list, "k").First(5), -1);
}

}  // namespace
