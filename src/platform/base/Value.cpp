#include "platform/base/Value.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/ValueNode.h"

namespace {

constexpr int SMALL_RECORD = 16;

bool AreSame(const Value& left, const Value& right, int depth) {
  if (!left.IsContainer() || !right.IsContainer()) {
    return left.IsAbsent() == right.IsAbsent() && left.IsBool() == right.IsBool() && left.IsText() == right.IsText() &&
           left == right;
  }
  if (depth > MAX_VALUE_DEPTH || left.IsList() != right.IsList() || left.Size() != right.Size()) return false;
  for (const auto& [key, value] : left.Entries()) {
    if (!AreSame(value, right[key], depth + 1)) return false;
  }
  return true;
}

Value CopyDeeply(const Value& source, int depth) {
  if (!source.IsContainer()) return source;
  if (depth > MAX_VALUE_DEPTH) return nullptr;
  const Value copy = source.Copy();
  for (const auto& [key, value] : source.Entries()) {
    if (value.IsContainer()) copy.Set(key, CopyDeeply(value, depth + 1));
  }
  return copy;
}

}  // namespace

int Value::Node::Find(const std::string& name) const {
  if (Size() <= SMALL_RECORD) {
    for (int i = 0; i < Size(); ++i) {
      if (names[i] == name) return i;
    }
    return -1;
  }
  for (int i = static_cast<int>(index.size()); i < Size(); ++i) index.emplace(names[i], i);
  const auto found = index.find(name);
  return found == index.end() ? -1 : found->second;
}

void Value::Node::Put(const std::string& name, const Value& value) {
  if (const int at = Find(name); at >= 0) {
    values[at] = value;
    return;
  }
  names.push_back(name);
  values.push_back(value);
}

void Value::Node::BecomeRecord() {
  isList = false;
  for (int i = 0; i < Size(); ++i) names.push_back(std::to_string(i));
}

Value::Key::Key(const char* name) : name_(name) {}

Value::Key::Key(const QString& name) : name_(name.toStdString()) {}

Value::Key::Key(const Value& name) : Key(name.Text()) {}

int Value::Key::Index() const {
  int index = -1;
  const char* end = name_.data() + name_.size();
  const bool isPadded = name_.size() > 1 && name_[0] == '0';
  return std::from_chars(name_.data(), end, index).ptr == end && !isPadded ? index : -1;
}

Value::Field::Field(Key key, Value value) : key(std::move(key)), value(std::move(value)) {}

Value::Value(std::nullptr_t) noexcept : kind_(Kind::Null) {}

Value::Value(const char* text) : Value(QString::fromUtf8(text)) {}

Value::Value(QString text) noexcept : kind_(Kind::Text), text_(std::move(text)) {}

Value::Value(std::initializer_list<Field> fields) : kind_(Kind::Container), node_(new Node) {
  for (const Field& field : fields) {
    if (!field.value.IsAbsent()) node_->Put(field.key.name_, field.value);
  }
}

Value::Value(const Value& other) noexcept
    : kind_(other.kind_), number_(other.number_), text_(other.text_), node_(other.node_) {
  if (node_) ++node_->references;
}

Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::Absent)),
      number_(other.number_),
      text_(std::move(other.text_)),
      node_(std::exchange(other.node_, nullptr)) {}

Value& Value::operator=(Value other) & noexcept {
  kind_ = other.kind_;
  number_ = other.number_;
  text_.swap(other.text_);
  std::swap(node_, other.node_);
  return *this;
}

Value::~Value() {
  if (node_ && --node_->references == 0) delete node_;
}

Value Value::Record() { return Value(std::initializer_list<Field>()); }

Value Value::List(std::initializer_list<Value> items) {
  Value list = Record();
  list.node_->isList = true;
  list.node_->values = items;
  return list;
}

bool Value::IsList() const { return node_ && node_->isList; }

bool Value::IsRecord() const { return node_ && !node_->isList; }

double Value::Number(double fallback) const {
  if (IsText()) {
    const double number = text_.isEmpty() ? fallback : ParseNumber(text_);
    return std::isnan(number) ? fallback : number;
  }
  return (IsNumber() || IsBool()) && !std::isnan(number_) ? number_ : fallback;
}

int Value::Int(int fallback) const { return ToInt(Number(fallback)); }

std::int64_t Value::Long(std::int64_t fallback) const { return ToLong(Number(static_cast<double>(fallback))); }

QString Value::Text(const QString& fallback) const {
  if (!Exists()) return fallback;
  if (IsText()) return text_;
  if (IsNumber()) return NumberText(number_);
  if (!IsList()) return ToJson();
  QStringList parts;
  for (const Value& item : node_->values) parts << (item.IsContainer() ? item.ToJson() : item.Text());
  return parts.join(u',');
}

namespace {

// The number that a value is or is written as; not-a-number for anything else, and for a word.
double NumberWritten(const Value& value) {
  if (!value.IsText()) return value.IsNumber() ? value.Number(NAN) : NAN;
  const QString text = value.Text().trimmed();
  const bool isSigned = text.startsWith(u'-') || text.startsWith(u'+');
  if (QStringView(text).mid(isSigned ? 1 : 0).compare(u"Infinity", Qt::CaseInsensitive) == 0)
    return text.startsWith(u'-') ? -INFINITY : INFINITY;
  return ParseNumber(text);
}

bool IsWrittenNaN(const Value& value) {
  return value.IsText() ? value.Text().trimmed().compare(u"NaN", Qt::CaseInsensitive) == 0
                        : value.IsNumber() && std::isnan(value.Number(NAN));
}

}  // namespace

bool Value::IsPastMeasure() const {
  constexpr double LARGEST_EXACT = 9007199254740992.0;  // 2^53
  return IsWrittenNaN(*this) || std::abs(NumberWritten(*this)) > LARGEST_EXACT;
}

bool Value::IsAbsurdWhole() const {
  const double number = NumberWritten(*this);
  return IsPastMeasure() || (std::isfinite(number) && number != std::trunc(number));
}

bool Value::Truthy() const {
  if (IsText()) return !text_.isEmpty();
  return IsContainer() || Number() != 0;
}

Value Value::Or(const Value& other) const { return Truthy() ? *this : other; }

bool Value::operator==(const Value& other) const {
  if (!Exists() || !other.Exists()) return Exists() == other.Exists();
  if (IsContainer() || other.IsContainer()) return node_ == other.node_;
  if (IsText() && other.IsText()) return text_ == other.text_;
  return (IsText() ? ParseNumber(text_) : number_) == (other.IsText() ? ParseNumber(other.text_) : other.number_);
}

bool Value::SameAs(const Value& other) const { return AreSame(*this, other, 0); }

Value Value::operator[](const Key& key) const {
  if (!node_) return {};
  const int at = node_->isList ? key.Index() : node_->Find(key.name_);
  return at >= 0 && at < node_->Size() ? node_->values[at] : Value();
}

bool Value::Has(const Key& key) const { return !(*this)[key].IsAbsent(); }

int Value::Size() const { return node_ ? node_->Size() : 0; }

bool Value::Contains(const Value& value) const {
  return node_ && std::find(node_->values.begin(), node_->values.end(), value) != node_->values.end();
}

Value Value::Find(const Key& key, const Value& value) const {
  for (const Value& item : *this) {
    if (item[key] == value) return item;
  }
  return {};
}

Value::Iterator Value::begin() const { return Iterator(*this); }

Value::Iterator Value::end() const { return Iterator(Value()); }

std::vector<Value> Value::Items() const { return node_ ? node_->values : std::vector<Value>(); }

std::vector<Value::Entry> Value::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(Size());
  for (int i = 0; i < Size(); ++i) {
    entries.push_back({node_->isList ? QString::number(i) : QString::fromStdString(node_->names[i]), node_->values[i]});
  }
  return entries;
}

void Value::Set(const Key& key, const Value& value) & {
  const Value kept = value;  // It may be this very variable.
  if (!node_) *this = Record();
  std::as_const(*this).Set(key, kept);
}

void Value::Set(const Key& key, const Value& value) const& {
  if (!node_) return;
  if (node_->isList) {
    const int at = key.Index();
    if (at == Size()) return Push(value);
    if (at >= 0 && at < Size()) {
      node_->values[at] = value;
      return;
    }
    node_->BecomeRecord();
  }
  value.IsAbsent() ? Remove(key) : node_->Put(key.name_, value);
}

void Value::Push(const Value& value) & {
  const Value kept = value;
  if (!node_) *this = List();
  Insert(Size(), kept);
}

void Value::Push(const Value& value) const& { Insert(Size(), value); }

void Value::Insert(int index, const Value& value) const {
  if (!node_) return;
  if (IsEmpty()) node_->isList = true;
  if (node_->isList) {
    node_->values.insert(node_->values.begin() + Clamp(index, 0, Size()), value);
    return;
  }
  // A list that came as a record takes the value under the next free number.
  int free = Size();
  while (Has(free)) ++free;
  Set(free, value);
}

void Value::Remove(const Key& key) const {
  if (!node_) return;
  const int at = node_->isList ? key.Index() : node_->Find(key.name_);
  if (at < 0 || at >= Size()) return;
  node_->values.erase(node_->values.begin() + at);
  if (node_->isList) return;
  node_->names.erase(node_->names.begin() + at);
  node_->index.clear();
}

void Value::Clear() const {
  if (!node_) return;
  node_->values.clear();
  node_->names.clear();
  node_->index.clear();
}

Value Value::Copy() const {
  if (!node_) return *this;
  Value copy = Record();
  copy.node_->isList = node_->isList;
  copy.node_->values = node_->values;
  copy.node_->names = node_->names;
  return copy;
}

Value Value::DeepCopy() const { return CopyDeeply(*this, 0); }

Value Value::Iterator::operator*() const { return container_.node_->values[index_]; }

Value::Iterator& Value::Iterator::operator++() {
  ++index_;
  return *this;
}

bool Value::Iterator::operator!=(const Iterator&) const { return index_ < container_.Size(); }
