#include "platform/base/LooseIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/base/Numbers.h"

namespace {

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// What a key is written as, as a number; not-a-number equals nothing.
double NumberOfText(const QString& text) { return ParseNumber(text); }

// A number as four units, -0 as 0, so that the numbers that == joins are written alike.
QString NumberWay(char16_t kind, double number) {
  if (number == 0) number = 0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  QString way(1, QChar(kind));
  for (int unit = 0; unit < 4; ++unit) way += QChar(static_cast<char16_t>(bits >> (16 * unit)));
  return way;
}

// The ways in which == reads a field: of an element as it is kept, or of a record as it is looked up, so that the two
// share a way exactly when they are equal, and then only one. A kept text is found by the same text and, as the
// number it is written as, by a number; a kept number by a number, and by a text written as it. Not-a-number has no
// way: it equals nothing.
std::vector<QString> WaysOf(const Value& value, bool isLookedUp) {
  if (!value.Exists()) return {QStringLiteral("a")};
  if (value.IsContainer()) {
    const auto identity = reinterpret_cast<std::uintptr_t>(value.Identity());
    QString way(1, u'c');
    for (std::size_t unit = 0; unit < sizeof identity / 2; ++unit)
      way += QChar(static_cast<char16_t>(identity >> (16 * unit)));
    return {way};
  }
  std::vector<QString> ways;
  if (value.IsText()) {
    const QString text = value.Text();
    ways.push_back(u't' + QString::number(text.size()) + u':' + text);
    if (const double number = NumberOfText(text); !std::isnan(number))
      ways.push_back(NumberWay(isLookedUp ? u'n' : u'm', number));
  } else if (const double number = value.Number(NONE); !std::isnan(number)) {
    ways.push_back(NumberWay(u'n', number));
    if (isLookedUp) ways.push_back(NumberWay(u'm', number));
  }
  return ways;
}

// Each way of reading the fields together: one way of each, joined.
std::vector<QString> WaysOfAll(const Value& record, const std::vector<Value::Key>& keys, bool isLookedUp) {
  std::vector<QString> joined = {QString()};
  for (const Value::Key& key : keys) {
    const std::vector<QString> ways = WaysOf(record[key], isLookedUp);
    std::vector<QString> longer;
    longer.reserve(joined.size() * ways.size());
    for (const QString& start : joined) {
      for (const QString& way : ways) longer.push_back(start + way);
    }
    joined = std::move(longer);
  }
  return joined;
}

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
    Put(containers_, key.Identity(), place);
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
    Take(containers_, key.Identity(), place);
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
  } else if (value.IsContainer()) {
    add(containers_, value.Identity());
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
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) found.sets[set]->AppendTo(places);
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

int LooseIndex::Count(const Value& value) const {
  int count = 0;
  const Found found = Equal(value);
  for (int set = 0; set < found.count; ++set) count += found.sets[set]->Size();
  return count;
}

LooseSums::LooseSums(const Value& list, std::vector<Value::Key> keys, const std::function<double(const Value&)>& amount)
    : keys_(std::move(keys)) {
  for (const Value& element : list) {
    const double each = amount(element);
    for (const QString& way : WaysOfAll(element, keys_, false)) sums_[way] += each;
  }
}

double LooseSums::Of(const Value& record) const {
  double sum = 0;
  for (const QString& way : WaysOfAll(record, keys_, true)) {
    if (const auto found = sums_.constFind(way); found != sums_.cend()) sum += *found;
  }
  return sum;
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
