#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

// A stable merge sort that is safe with any comparison, also one that is no strict weak order: whatever
// `comesBefore` answers, the sort ends and keeps every item.
template <class Items, class ComesBefore>
void StableSort(Items& items, ComesBefore comesBefore) {
  const std::size_t size = items.size();
  Items merged;
  merged.reserve(size);
  for (std::size_t run = 1; run < size; run *= 2) {
    for (std::size_t start = 0; start < size; start += 2 * run) {
      const std::size_t middle = std::min(start + run, size);
      const std::size_t end = std::min(start + 2 * run, size);
      for (std::size_t left = start, right = middle; left < middle || right < end;) {
        const bool takeRight = left == middle || (right < end && comesBefore(items[right], items[left]));
        merged.push_back(std::move(items[takeRight ? right++ : left++]));
      }
    }
    std::swap(items, merged);
    merged.clear();
  }
}

// The same order as StableSort with `comesBefore(keyOf(a), keyOf(b))`, but each item's key is made once rather than
// at each comparison, where making it costs more than comparing it (a field of a server's record, a text).
template <class Items, class KeyOf, class ComesBefore>
void StableSortByKey(Items& items, KeyOf keyOf, ComesBefore comesBefore) {
  using Key = std::decay_t<decltype(keyOf(items[0]))>;
  std::vector<std::pair<Key, std::size_t>> keyed;
  keyed.reserve(items.size());
  for (std::size_t index = 0; index < items.size(); ++index) keyed.emplace_back(keyOf(items[index]), index);
  StableSort(keyed, [&comesBefore](const auto& a, const auto& b) { return comesBefore(a.first, b.first); });
  Items sorted;
  sorted.reserve(items.size());
  for (const auto& one : keyed) sorted.push_back(std::move(items[one.second]));
  std::swap(items, sorted);
}
