/*
 * Finds the places in a list whose key equals a value, and totals amounts over records that agree
 * in several keys. An index files each place under the ways that Kept gives for its key, and a
 * lookup gathers the sets under the ways that Sought gives for the value. LooseTotals does this
 * key by key and chains the numbers of the ways, so that a whole combination ends in one number,
 * its slot in totals_. Looking up a total follows the same chain without numbering anything new.
 */
#include "platform/base/LooseIndex.h"

#include <algorithm>
#include <cstdint>

namespace {

// The number of a way, given when it first comes.
template <class Map, class Key>
int Numbered(Map& map, const Key& key, int& count) {
  const auto found = map.constFind(key);
  // The count moves on only for a new key, so a known one keeps its number.
  return found != map.cend() ? *found : *map.insert(key, count++);
}

template <class Map, class Key>
int NumberOf(const Map& map, const Key& key) {
  const auto found = map.constFind(key);
  return found != map.cend() ? *found : -1;
}

}  // namespace

void LooseIndex::Places::Insert(int place) {
  if (first_ < 0) {
    first_ = place;
  } else if (place < first_) {
    // The smallest place stays in first_ and the others follow in rest_, ascending and without
    // repeats: with 5 held, inserting 2 leaves first_ 2 and rest_ {5}.
    rest_.insert(rest_.begin(), std::exchange(first_, place));
  } else if (place != first_) {
    // Places come in order as a list is read.
    if (rest_.empty() || rest_.back() < place) return rest_.push_back(place);
    // The last place is not below this one here, so the search cannot end past the list and its
    // result may be read.
    const auto at = std::lower_bound(rest_.begin(), rest_.end(), place);
    if (*at != place) rest_.insert(at, place);
  }
}

void LooseIndex::Places::Erase(int place) {
  if (place == first_) {
    // The next smallest moves up; -1 marks the set as empty.
    first_ = rest_.empty() ? -1 : rest_.front();
    if (!rest_.empty()) rest_.erase(rest_.begin());
    return;
  }
  const auto at = std::lower_bound(rest_.begin(), rest_.end(), place);
  if (at != rest_.end() && *at == place) rest_.erase(at);
}

void LooseIndex::Places::AppendTo(std::vector<int>& places) const {
  if (Empty()) return;
  places.push_back(first_);
  places.insert(places.end(), rest_.begin(), rest_.end());
}

LooseIndex::LooseIndex(const Value& list) {
  int place = 0;
  for (const Value& element : list) Add(place++, element);
}

LooseIndex::LooseIndex(const Value& list, const Value::Key& key) {
  int place = 0;
  for (const Value& element : list) Add(place++, element[key]);
}

void LooseIndex::Add(int place, const Value& key) {
  places_.Kept(key, [place](auto& table, const auto& at) { table[at].Insert(place); });
  if (key.IsContainer()) held_.push_back(key);
}

void LooseIndex::Remove(int place, const Value& key) {
  places_.Kept(key, [place](auto& table, const auto& at) {
    const auto found = table.find(at);
    if (found == table.end()) return;
    found->Erase(place);
    // Emptied sets are dropped, so a key without places leaves no entry behind.
    if (found->Empty()) table.erase(found);
  });
}

// The result points into the tables, so it must be used before the next Add or Remove.
LooseIndex::Found LooseIndex::Equal(const Value& value) const {
  Found found;
  places_.Sought(value, [&found](const auto& table, const auto& at) {
    if (const auto entry = table.constFind(at); entry != table.cend()) found.Add(&entry.value());
  });
  return found;
}

std::vector<int> LooseIndex::All(const Value& value) const {
  std::vector<int> places;
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) found.sets[set]->AppendTo(places);
  // Each set is in order by itself, but several put end to end need not be.
  std::sort(places.begin(), places.end());
  return places;
}

int LooseIndex::First(const Value& value) const {
  int first = -1;
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) {
    const Places& places = *found.sets[set];
    if (!places.Empty() && (first < 0 || places.Front() < first)) first = places.Front();
  }
  return first;
}

// Sizes are added without comparing places, so this relies on the found sets having no place in
// common.
int LooseIndex::Count(const Value& value) const {
  int count = 0;
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) count += found.sets[set]->Size();
  return count;
}

// Gives how many ways were written to found, which has room for two. The numbers come from the
// same count as the joined ones, so no two tables give out the same number.
int LooseTotals::KeptWays(Ways& ways, const Value& value, int found[2]) {
  int count = 0;
  ways.Kept(value, [&](auto& table, const auto& at) { found[count++] = Numbered(table, at, wayCount_); });
  if (value.IsContainer()) held_.push_back(value);
  return count;
}

int LooseTotals::SoughtWays(const Ways& ways, const Value& value, int found[2]) const {
  int count = 0;
  ways.Sought(value, [&](const auto& table, const auto& at) {
    // A way that no listed record has is left out, since nothing can match through it.
    if (const int way = NumberOf(table, at); way >= 0) found[count++] = way;
  });
  return count;
}

namespace {

std::uint64_t Joined(int sofar, int way) {
  // The start fills the upper half and the way the lower, so 3 and 5 give 3 * 2^32 + 5. Going
  // through 32 unsigned bits keeps a negative number from spilling into the other half.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(sofar)) << 32 | static_cast<std::uint32_t>(way);
}

}  // namespace

LooseTotals::LooseTotals(const Value& list, std::vector<Value::Key> keys,
                         const std::function<double(const Value&)>& amount, Combine combine, double none)
    : keys_(std::move(keys)), ways_(keys_.size()), combine_(combine), none_(none) {
  std::vector<int> sofar, longer;
  for (const Value& element : list) {
    sofar.assign(1, NO_FIELD_YET);
    for (std::size_t key = 0; key < keys_.size() && !sofar.empty(); ++key) {
      int found[2];
      const int count = KeptWays(ways_[key], element[keys_[key]], found);
      longer.clear();
      for (const int start : sofar) {
        // Every start is paired with every way of this key: one start and two ways give two longer
        // chains. A key with no way leaves none, and the record is then skipped.
        for (int way = 0; way < count; ++way) longer.push_back(Numbered(joined_, Joined(start, found[way]), wayCount_));
      }
      std::swap(sofar, longer);
    }
    if (sofar.empty()) continue;
    // Slots are indexed by way number, so those of unfinished chains exist too and keep none_.
    totals_.resize(wayCount_, none_);
    const double each = amount(element);
    for (const int way : sofar) totals_[way] = combine_(totals_[way], each);
  }
}

double LooseTotals::Of(const Value& record) const {
  std::vector<int> sofar = {NO_FIELD_YET}, longer;
  for (std::size_t key = 0; key < keys_.size() && !sofar.empty(); ++key) {
    int found[2];
    const int count = SoughtWays(ways_[key], record[keys_[key]], found);
    longer.clear();
    for (const int start : sofar) {
      for (int way = 0; way < count; ++way) {
        if (const int joined = NumberOf(joined_, Joined(start, found[way])); joined >= 0) longer.push_back(joined);
      }
    }
    std::swap(sofar, longer);
  }
  // none_ starts each slot and this total as well, so it should change nothing when combined, as 0
  // does in a sum: amounts 2 and 3 in one slot then give 5.
  double total = none_;
  for (const int way : sofar) {
    if (way < std::ssize(totals_)) total = combine_(total, totals_[way]);
  }
  return total;
}

// Keys come out in the order in which they first appear, since a better element takes over the
// place of the one it beats.
std::vector<Value> BestOfEachKey(const Value& list, const Value::Key& key,
                                 const std::function<bool(const Value& later, const Value& kept)>& isBetter) {
  std::vector<Value> best;
  LooseIndex byKey;
  for (const Value& element : list) {
    const int kept = byKey.First(element[key]);
    if (kept < 0) {
      byKey.Add(static_cast<int>(best.size()), element[key]);
      best.push_back(element);
    } else if (isBetter(element, best[kept])) {
      // The old key is read from best, so it must leave the index before the element is
      // overwritten. The new key is filed in its stead, as the two may be equal without being the
      // same value.
      byKey.Remove(kept, best[kept][key]);
      best[kept] = element;
      byKey.Add(kept, element[key]);
    }
  }
  return best;
}
