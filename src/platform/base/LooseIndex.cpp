#include "platform/base/LooseIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace {

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// What a key is written as, as a number; not-a-number equals nothing.
double NumberOfText(const QString& text) { return ParseNumber(text); }

void Insert(std::vector<int>& places, int place) {
  // Places come in order as a list is read.
  if (places.empty() || places.back() < place) return places.push_back(place);
  const auto at = std::lower_bound(places.begin(), places.end(), place);
  if (at == places.end() || *at != place) places.insert(at, place);
}

void Erase(std::vector<int>& places, int place) {
  const auto at = std::lower_bound(places.begin(), places.end(), place);
  if (at != places.end() && *at == place) places.erase(at);
}

template <class Map, class Key>
void Put(Map& map, const Key& key, int place) {
  Insert(map[key], place);
}

template <class Map, class Key>
void Take(Map& map, const Key& key, int place) {
  const auto found = map.find(key);
  if (found == map.end()) return;
  Erase(found->second, place);
  if (found->second.empty()) map.erase(found);
}

}  // namespace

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
    Insert(absent_, place);
  } else if (key.IsContainer()) {
    containers_.emplace_back(place, key);
  } else if (key.IsText()) {
    const QString text = key.Text();
    Insert(texts_[text], place);
    if (const double number = NumberOfText(text); !std::isnan(number)) Put(textNumbers_, number, place);
  } else if (const double number = key.Number(NONE); !std::isnan(number)) {
    Put(numbers_, number, place);
  }
}

void LooseIndex::Remove(int place, const Value& key) {
  if (!key.Exists()) {
    Erase(absent_, place);
  } else if (key.IsContainer()) {
    std::erase_if(containers_, [&](const auto& entry) { return entry.first == place; });
  } else if (key.IsText()) {
    const QString text = key.Text();
    if (const auto found = texts_.find(text); found != texts_.end()) {
      Erase(*found, place);
      if (found->empty()) texts_.erase(found);
    }
    if (const double number = NumberOfText(text); !std::isnan(number)) Take(textNumbers_, number, place);
  } else if (const double number = key.Number(NONE); !std::isnan(number)) {
    Take(numbers_, number, place);
  }
}

std::vector<const LooseIndex::Places*> LooseIndex::Equal(const Value& value) const {
  std::vector<const Places*> found;
  if (!value.Exists()) {
    found.push_back(&absent_);
  } else if (value.IsText()) {
    const QString text = value.Text();
    if (const auto at = texts_.find(text); at != texts_.end()) found.push_back(&at.value());
    if (const double number = NumberOfText(text); !std::isnan(number)) {
      if (const auto at = numbers_.find(number); at != numbers_.end()) found.push_back(&at->second);
    }
  } else if (const double number = value.Number(NONE); !std::isnan(number)) {
    if (const auto at = numbers_.find(number); at != numbers_.end()) found.push_back(&at->second);
    if (const auto at = textNumbers_.find(number); at != textNumbers_.end()) found.push_back(&at->second);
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
    for (const Places* each : Equal(value)) places.insert(places.end(), each->begin(), each->end());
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
  for (const Places* each : Equal(value)) {
    if (!each->empty() && (first < 0 || each->front() < first)) first = each->front();
  }
  return first;
}

int LooseIndex::Count(const Value& value) const {
  if (value.IsContainer())
    return static_cast<int>(std::ranges::count(containers_, value, &std::pair<int, Value>::second));
  int count = 0;
  for (const Places* each : Equal(value)) count += static_cast<int>(each->size());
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
