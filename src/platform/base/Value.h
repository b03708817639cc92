#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Html.h"

// Loose data, as the server sends it. Records and lists are shared by reference, like pointers: a copy sees later
// changes, and const does not reach into them. Every reading is defined for every value.
class Value {
 public:
  class Key;
  struct Field;
  struct Entry;
  class Iterator;

  Value() noexcept = default;  // absent
  Value(std::nullptr_t) noexcept;
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number)
  noexcept : p_{.scalar = {std::is_same_v<T, bool> ? Kind::Bool : Kind::Number, static_cast<double>(number)}} {}
  Value(const char* text);
  Value(QString text) noexcept;
  // Markup kept as its text: read back, it is a text like any other.
  Value(const Markup& html) noexcept : Value(html.Html()) {}
  // A record: {{"id", 5}, {"c", count}}. An absent field is left out. Mind that {} is absent, not an empty record.
  Value(std::initializer_list<Field> fields);
  Value(const Value& other) noexcept;
  Value(Value&& other) noexcept;
  Value& operator=(Value other) & noexcept;
  ~Value();

  static Value Record();
  static Value List(std::initializer_list<Value> items = {});
  template <class Range>
  static Value ListOf(const Range& items) {
    Value list = List();
    for (const auto& item : items) list.Push(item);
    return list;
  }

  bool IsAbsent() const { return kind() == Kind::Absent; }
  bool IsNull() const { return kind() == Kind::Null; }
  bool Exists() const { return !IsAbsent() && !IsNull(); }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsNumber() const { return kind() == Kind::Number; }
  bool IsText() const { return kind() == Kind::Text || kind() == Kind::NarrowText || kind() == Kind::WideText; }
  bool IsContainer() const { return kind() == Kind::Container; }
  bool IsList() const;
  bool IsRecord() const;

  // Numbers, booleans and texts that are wholly a number convert; anything else gives the fallback. The integer
  // forms cut the fraction off and stop at the ends of their range.
  double Number(double fallback = 0) const;
  int Int(int fallback = 0) const;
  std::int64_t Long(std::int64_t fallback = 0) const;
  // A number, or a text written as one, that measures nothing: not-a-number, an infinity, or a number beyond 2^53,
  // where a double no longer holds every whole number. A word is no number at all.
  bool IsPastMeasure() const;
  // The same, or a fraction: such a number can neither count nor name anything.
  bool IsAbsurdWhole() const;
  // Absent and null give the fallback; numbers print in shortest form, lists joined by commas, records as JSON.
  QString Text(const QString& fallback = {}) const;
  // False for absent, null, false, 0, not-a-number and the empty text. "0" and empty containers are true.
  bool Truthy() const;
  // This value when it is truthy, else the other.
  Value Or(const Value& other) const;

  // Loose: 5 == "5", true == 1, absent == null (but neither equals 0, false or ""); containers by identity.
  bool operator==(const Value& other) const;
  // Same kinds and same contents, at every depth.
  bool SameAs(const Value& other) const;
  // What == tells containers apart by: the same for every value that holds one container, null for any other value.
  const void* Identity() const { return node(); }

  // A field or an element; absent when there is none or this is no container.
  Value operator[](const Key& key) const;
  bool Has(const Key& key) const;
  // The number of fields or elements; 0 for anything else.
  int Size() const;
  bool IsEmpty() const { return Size() == 0; }
  // True when a field's value or an element loosely equals the value.
  bool Contains(const Value& value) const;
  // The first field's value or element whose `key` loosely equals the value.
  Value Find(const Key& key, const Value& value) const;

  // Elements, or fields' values, in order of arrival. Changing the container meanwhile is safe.
  Iterator begin() const;
  Iterator end() const;
  std::vector<Value> Items() const;
  // for (const auto& [key, value] : record.Entries()); a list's keys are "0", "1", ...
  std::vector<Entry> Entries() const;

  // A list that is given a key it cannot hold becomes a record in place, so `[]` serves as an empty record. A variable
  // that holds no container is given a new one; a temporary or constant that holds none is left as it is.
  void Set(const Key& key, const Value& value) &;
  void Set(const Key& key, const Value& value) const&;
  void Push(const Value& value) &;
  void Push(const Value& value) const&;
  void Insert(int index, const Value& value) const;
  // Later elements of a list move up.
  void Remove(const Key& key) const;
  void Clear() const;

  // A new container with the same values, and one that shares nothing at any depth.
  Value Copy() const;
  Value DeepCopy() const;

  QString ToJson() const;
  // Empty for malformed or absurdly deep text.
  static std::optional<Value> FromJson(const QString& json);
  static std::optional<Value> FromUtf8Json(const QByteArray& json);

 private:
  // A text of up to 14 Latin-1 characters, or of up to 7 other UTF-16 units, is kept in the value itself; a longer one
  // shares Qt's own block of characters with the QString it came from. So a value takes 16 bytes, and a number or a
  // short text takes nothing besides.
  enum class Kind : std::uint8_t { Absent, Null, Bool, Number, Text, NarrowText, WideText, Container };
  struct Node;
  struct Keys;
  friend class JsonCodec;
  static constexpr int NARROW_UNITS = 14;
  static constexpr int WIDE_UNITS = 7;
  using TextBuffer = char16_t[NARROW_UNITS];

  struct Scalar {
    Kind kind;
    double number;
  };
  struct Shared {
    Kind kind;
    std::uint32_t size;
    QArrayData* data;
  };
  struct Narrow {
    Kind kind;
    std::uint8_t size;
    char units[NARROW_UNITS];
  };
  struct Wide {
    Kind kind;
    std::uint8_t size;
    char16_t units[WIDE_UNITS];
  };
  struct Tree {
    Kind kind;
    Node* node;
  };
  struct Head {
    Kind kind;
  };
  union Payload {
    Head head;
    Scalar scalar;
    Shared shared;
    Narrow narrow;
    Wide wide;
    Tree tree;
  };

  explicit Value(Node* node) noexcept;
  static Value NarrowOf(const char* latin1, int size) noexcept;
  Kind kind() const { return p_.head.kind; }
  Node* node() const { return kind() == Kind::Container ? p_.tree.node : nullptr; }
  double number() const { return p_.scalar.number; }
  // The text's characters, in the buffer where they are kept narrow.
  QStringView View(TextBuffer& buffer) const;
  void Release() noexcept;

  Payload p_{.head = {Kind::Absent}};
};

// A field's name or an element's index; 5 and "5" are the same key.
class Value::Key {
 public:
  Key(const char* name);
  Key(const QString& name);
  Key(const Value& name);
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> Key(T index)
      : name_(std::to_string(static_cast<std::int64_t>(index))) {}

 private:
  friend class Value;
  int Index() const;

  std::string name_;
};

struct Value::Field {
  Field(Key key, Value value);

  Key key;
  Value value;
};

struct Value::Entry {
  QString key;
  Value value;
};

class Value::Iterator {
 public:
  Value operator*() const;
  Iterator& operator++();
  bool operator!=(const Iterator& end) const;

 private:
  friend class Value;
  explicit Iterator(const Value& container) : container_(container) {}

  Value container_;
  int index_ = 0;
};
