#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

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
