#include "platform/base/LooseIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace {

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// What a key is written as, as a number; not-a-number equals nothing.
double NumberOfText(const QString& text) { return ParseNumber(text); }

template <class Map, class Key>
void Put(Map& map, const Key& key, int place) {
  map[key].Insert(place);
}

template <class Map, class Key>
void Take(Map& map, const Key& key, int place) {
  const auto found = map.find(key);
  if (found == map.end()) return;
  found->Erase(place);
  if (found->Empty()) map.erase(found);
}

}  // namespace

void LooseIndex::Places::Insert(int place) {
  if (first_ < 0) {
    first_ = place;
  } else if (place < first_) {
    rest_.insert(rest_.begin(), std::exchange(first_, place));
  } else if (place != first_) {
    // Places come in order as a list is read.
    if (rest_.empty() || rest_.back() < place) return rest_.push_back(place);
    const auto at = std::lower_bound(rest_.begin(), rest_.end(), place);
    if (*at != place) rest_.insert(at, place);
  }
}

void LooseIndex::Places::Erase(int place) {
  if (place == first_) {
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
  if (!key.Exists()) {
    absent_.Insert(place);
  } else if (key.IsContainer()) {
    containers_.emplace_back(place, key);
  } else if (key.IsText()) {
    const QString text = key.Text();
    texts_[text].Insert(place);
    if (const double number = NumberOfText(text); !std::isnan(number)) Put(textNumbers_, number, place);
  } else if (const double number = key.Number(NONE); !std::isnan(number)) {
    Put(numbers_, number, place);
  }
}

void LooseIndex::Remove(int place, const Value& key) {
  if (!key.Exists()) {
    absent_.Erase(place);
  } else if (key.IsContainer()) {
    std::erase_if(containers_, [&](const auto& entry) { return entry.first == place; });
  } else if (key.IsText()) {
    const QString text = key.Text();
    Take(texts_, text, place);
    if (const double number = NumberOfText(text); !std::isnan(number)) Take(textNumbers_, number, place);
  } else if (const double number = key.Number(NONE); !std::isnan(number)) {
    Take(numbers_, number, place);
  }
}

LooseIndex::Found LooseIndex::Equal(const Value& value) const {
  Found found;
  const auto add = [&found](const auto& map, const auto& key) {
    if (const auto at = map.constFind(key); at != map.cend()) found.Add(&at.value());
  };
  if (!value.Exists()) {
    found.Add(&absent_);
  } else if (value.IsText()) {
    const QString text = value.Text();
    add(texts_, text);
    if (const double number = NumberOfText(text); !std::isnan(number)) add(numbers_, number);
  } else if (const double number = value.Number(NONE); !std::isnan(number)) {
    add(numbers_, number);
    add(textNumbers_, number);
  }
  return found;
}

std::vector<int> LooseIndex::All(const Value& value) const {
  std::vector<int> places;
  if (value.IsContainer()) {
    for (const auto& [place, key] : containers_) {
      if (key == value) places.push_back(place);
    }
  } else {
    const Found found = Equal(value);
    for (int set = 0; set < found.count; ++set) found.sets[set]->AppendTo(places);
  }
  std::sort(places.begin(), places.end());
  return places;
}

int LooseIndex::First(const Value& value) const {
  if (value.IsContainer()) {
    const std::vector<int> places = All(value);
    return places.empty() ? -1 : places.front();
  }
  int first = -1;
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) {
    const Places& places = *found.sets[set];
    if (!places.Empty() && (first < 0 || places.Front() < first)) first = places.Front();
  }
  return first;
}

int LooseIndex::Count(const Value& value) const {
  if (value.IsContainer())
    return static_cast<int>(std::ranges::count(containers_, value, &std::pair<int, Value>::second));
  int count = 0;
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) count += found.sets[set]->Size();
  return count;
}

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
      byKey.Remove(kept, best[kept][key]);
      best[kept] = element;
      byKey.Add(kept, element[key]);
    }
  }
  return best;
}
