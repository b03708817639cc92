#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QByteArray>
#include <charconv>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/ValueNode.h"

// Builds a Value from the reader's events, and writes one out.
class JsonCodec : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonCodec> {
 public:
  using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

  bool Null() { return Add(nullptr); }
  bool Bool(bool flag) { return Add(flag); }
  bool String(const char* text, rapidjson::SizeType length, bool) { return Add(QString::fromUtf8(text, length)); }
  bool StartObject() { return Open(Value::Record()); }
  bool StartArray() { return Open(Value::List()); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
    double number = 0;
    const bool isInRange = std::from_chars(digits, digits + length, number).ec == std::errc();
    return Add(isInRange ? number : ParseNumber(QString::fromLatin1(digits, length)));
  }

  bool Key(const char* name, rapidjson::SizeType length, bool) {
    name_.assign(name, length);
    return true;
  }

  const Value& Result() const { return root_; }

  static void Write(Writer& writer, const Value& value, int depth) {
    if (value.IsBool()) {
      writer.Bool(value.Truthy());
    } else if (value.IsNumber() && std::isfinite(value.number_)) {
      const QByteArray digits = NumberText(value.number_).toLatin1();
      writer.RawValue(digits.constData(), digits.size(), rapidjson::kNumberType);
    } else if (value.IsText()) {
      const QByteArray text = value.text_.toUtf8();
      writer.String(text.constData(), text.size());
    } else if (value.IsContainer() && depth < MAX_VALUE_DEPTH) {
      WriteContainer(writer, *value.node_, depth);
    } else {
      writer.Null();
    }
  }

 private:
  static void WriteContainer(Writer& writer, const Value::Node& node, int depth) {
    node.isList ? writer.StartArray() : writer.StartObject();
    for (int i = 0; i < node.Size(); ++i) {
      if (!node.isList) writer.Key(node.names[i].data(), node.names[i].size());
      Write(writer, node.values[i], depth + 1);
    }
    node.isList ? writer.EndArray() : writer.EndObject();
  }

  bool Add(const Value& value) {
    if (open_.empty()) {
      root_ = value;
    } else if (Value::Node& parent = *open_.back().node_; parent.isList) {
      parent.values.push_back(value);
    } else {
      parent.Put(name_, value);
    }
    return true;
  }

  bool Open(const Value& container) {
    Add(container);
    open_.push_back(container);
    return open_.size() <= MAX_VALUE_DEPTH;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Value root_;
  std::vector<Value> open_;
  std::string name_;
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
  rapidjson::MemoryStream stream(json.constData() + byteOrderMark, json.size() - byteOrderMark);
  JsonCodec codec;
  // The library's own reading of numbers is inexact, and aborts on an absurd exponent.
  constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
  if (!rapidjson::Reader().Parse<FLAGS>(stream, codec)) return {};
  return codec.Result();
}
