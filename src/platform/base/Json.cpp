#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/ValueNode.h"

// Builds a Value from the reader's events, and writes one out. A container's values wait on one stack until it
// closes, so that each list and record takes exactly the room it needs; a record takes the names of the record before
// it at the same depth when they are the same, or those of an earlier record of the same names.
class JsonCodec : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonCodec> {
 public:
  using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

  JsonCodec() = default;
  JsonCodec(const JsonCodec&) = delete;
  JsonCodec& operator=(const JsonCodec&) = delete;
  ~JsonCodec() {
    for (Value::Keys* keys : lastKeys_) Value::Keys::Release(keys);
    for (const auto& [names, keys] : keysByNames_) Value::Keys::Release(keys);
  }

  bool Null() { return Add(nullptr); }
  bool Bool(bool flag) { return Add(flag); }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    if (length <= Value::NARROW_UNITS && std::all_of(text, text + length, [](char unit) { return unit >= 0; })) {
      return Add(Value::NarrowOf(text, static_cast<int>(length)));
    }
    return Add(QString::fromUtf8(text, length));
  }
  bool StartObject() { return Open(false); }
  bool StartArray() { return Open(true); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
    double number = 0;
    const bool isInRange = std::from_chars(digits, digits + length, number).ec == std::errc();
    return Add(isInRange ? number : ParseNumber(QString::fromLatin1(digits, length)));
  }

  bool Key(const char* name, rapidjson::SizeType length, bool) {
    if (namesUsed_ == names_.size()) names_.emplace_back();
    names_[namesUsed_++].assign(name, length);
    return true;
  }

  const Value& Result() const { return root_; }

  static void Write(Writer& writer, const Value& value, int depth) {
    if (value.IsBool()) {
      writer.Bool(value.Truthy());
    } else if (value.IsNumber() && std::isfinite(value.number())) {
      const QByteArray digits = NumberText(value.number()).toLatin1();
      writer.RawValue(digits.constData(), digits.size(), rapidjson::kNumberType);
    } else if (value.IsText()) {
      Value::TextBuffer buffer;
      const QByteArray text = value.View(buffer).toUtf8();
      writer.String(text.constData(), text.size());
    } else if (value.IsContainer() && depth < MAX_VALUE_DEPTH) {
      WriteContainer(writer, *value.node(), depth);
    } else {
      writer.Null();
    }
  }

 private:
  // Records of more fields are rare, and are not worth keeping names for; nor are more kinds of record than this.
  static constexpr std::size_t MOST_SHARED_FIELDS = 64;
  static constexpr std::size_t MOST_KINDS_OF_RECORD = 1024;

  struct Opened {
    bool isList;
    std::size_t firstValue;
    std::size_t firstName;
  };

  static void WriteContainer(Writer& writer, Value::Node& node, int depth) {
    node.CloseGaps();
    node.isList ? writer.StartArray() : writer.StartObject();
    for (int i = 0; i < node.Size(); ++i) {
      if (!node.isList) writer.Key(node.Name(i).data(), node.Name(i).size());
      Write(writer, node.values[i], depth + 1);
    }
    node.isList ? writer.EndArray() : writer.EndObject();
  }

  bool Add(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else {
      waiting_.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isList) {
    open_.push_back({isList, waiting_.size(), namesUsed_});
    return open_.size() <= MAX_VALUE_DEPTH;
  }

  bool Close() {
    const Opened open = open_.back();
    open_.pop_back();
    Value::Node* node = new Value::Node;
    const Value container(node);
    node->isList = open.isList;
    if (open.isList) {
      node->values.assign(std::make_move_iterator(waiting_.begin() + open.firstValue),
                          std::make_move_iterator(waiting_.end()));
    } else {
      FillRecord(*node, open);
    }
    waiting_.resize(open.firstValue);
    namesUsed_ = open.firstName;
    return Add(container);
  }

  void FillRecord(Value::Node& node, const Opened& open) {
    const std::size_t size = waiting_.size() - open.firstValue;
    if (size == 0) return;
    const auto names = names_.begin() + static_cast<std::ptrdiff_t>(open.firstName);
    if (lastKeys_.size() <= open_.size()) lastKeys_.resize(open_.size() + 1);
    Value::Keys*& last = lastKeys_[open_.size()];
    Value::Keys* keys = last && IsNamedSo(*last, names, size) ? last : nullptr;
    std::string joined;
    if (!keys && size <= MOST_SHARED_FIELDS) {
      for (auto name = names; name != names + static_cast<std::ptrdiff_t>(size); ++name) {
        joined.append(std::to_string(name->size())).append(":").append(*name);
      }
      const auto found = keysByNames_.find(joined);
      if (found != keysByNames_.end()) keys = found->second;
    }
    if (keys) {
      node.ShareKeys(keys);
      node.values.assign(std::make_move_iterator(waiting_.begin() + open.firstValue),
                         std::make_move_iterator(waiting_.end()));
    } else {
      // A name given twice keeps its first place and its last value.
      node.values.reserve(size);
      for (std::size_t i = 0; i < size; ++i) node.Put(names[i], waiting_[open.firstValue + i]);
      node.values.shrink_to_fit();
      node.keys->names.shrink_to_fit();
      keys = node.keys;
      const bool isNamedOnce = node.keys->Size() == static_cast<int>(size);
      if (isNamedOnce && !joined.empty() && keysByNames_.size() < MOST_KINDS_OF_RECORD) {
        ++keys->references;
        keysByNames_.emplace(std::move(joined), keys);
      }
    }
    if (keys != last) {
      ++keys->references;
      Value::Keys::Release(std::exchange(last, keys));
    }
  }

  static bool IsNamedSo(const Value::Keys& keys, std::vector<std::string>::const_iterator names, std::size_t size) {
    return keys.names.size() == size && std::equal(keys.names.begin(), keys.names.end(), names);
  }

  Value root_;
  std::vector<Opened> open_;
  std::vector<Value> waiting_;
  // Names wait here, each one's room kept for the next.
  std::vector<std::string> names_;
  std::size_t namesUsed_ = 0;
  // The names of the last record closed at each depth, and of each kind of record met.
  std::vector<Value::Keys*> lastKeys_;
  std::unordered_map<std::string, Value::Keys*> keysByNames_;
};

QString Value::ToJson() const {
  rapidjson::StringBuffer buffer;
  JsonCodec::Writer writer(buffer);
  JsonCodec::Write(writer, *this, 0);
  return QString::fromUtf8(buffer.GetString(), static_cast<qsizetype>(buffer.GetSize()));
}

std::optional<Value> Value::FromJson(const QString& json) { return FromUtf8Json(json.toUtf8()); }

std::optional<Value> Value::FromUtf8Json(const QByteArray& json) {
  const int byteOrderMark = json.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  // Texts are read in place, in a copy of their own that ends in a zero as every QByteArray does, rather than a unit
  // at a time into the reader's stack: a reply of a hundred thousand lines spent much of its reading there.
  QByteArray text = json;
  rapidjson::InsituStringStream stream(text.data() + byteOrderMark);
  JsonCodec codec;
  // The library's own reading of numbers is inexact, and aborts on an absurd exponent.
  constexpr unsigned FLAGS =
      rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;
  if (!rapidjson::Reader().Parse<FLAGS>(stream, codec)) return {};
  return codec.Result();
}
