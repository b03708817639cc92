/*
 * Holds a script-like value in 16 bytes: a plain value or short text in place, a long text as a
 * share of Qt's block, a container as a counted pointer to a node. Copying a Value shares its
 * node, so a change made through one is seen through all that share it, until Copy or DeepCopy
 * makes another. A record's node keeps its values in step with a Keys table, which several nodes
 * may share and which OwnKeys splits off before names change. Removing from a record leaves a gap,
 * and whatever walks the values by number closes the gaps first.
 */
#include "platform/base/Value.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/ValueNode.h"

namespace {

// Up to this many places, gaps included, a name is sought by walking the names; beyond it, through
// a hash index.
constexpr int SMALL_RECORD = 16;
static_assert(sizeof(Value) == 16);

// A long text keeps only Qt's block and its length, and finds its characters where Qt puts those of a block of its
// own: just past the block's header, aligned for the characters. Should Qt lay its texts out otherwise, this is to
// stop the build, or failing that the program, rather than read the wrong characters.
using TextBlock = QTypedArrayData<char16_t>;
static_assert(QT_VERSION_MAJOR == 6);
static_assert(std::is_same_v<QString::DataPointer, QArrayDataPointer<char16_t>>);
static_assert(sizeof(TextBlock) == sizeof(QArrayData) && std::is_base_of_v<QArrayData, TextBlock>);
static_assert(std::is_same_v<decltype(TextBlock::dataStart(nullptr, 0)), char16_t*>);
static_assert(std::is_same_v<decltype(std::declval<QString::DataPointer&>().d_ptr()), TextBlock*>);
constexpr qsizetype TEXT_ALIGNMENT = alignof(TextBlock::AlignmentDummy);

// False also for a text without a block, such as a literal, since there is nothing to share a
// count of.
bool StartsItsBlock(QString::DataPointer& text) {
  return text.d_ptr() && text.data() == TextBlock::dataStart(text.d_ptr(), TEXT_ALIGNMENT);
}

bool AreSame(const Value& left, const Value& right, int depth) {
  if (!left.IsContainer() || !right.IsContainer()) {
    // The kinds are compared first because == converts: it joins 1 with "1" and null with absent,
    // which are not the same here.
    return left.IsAbsent() == right.IsAbsent() && left.IsBool() == right.IsBool() && left.IsText() == right.IsText() &&
           left == right;
  }
  // The loop below walks the left side's keys only, so extra ones on the right show up in the
  // sizes alone. The depth limit ends the walk of a container that holds itself, and answers
  // false.
  if (depth > MAX_VALUE_DEPTH || left.IsList() != right.IsList() || left.Size() != right.Size()) return false;
  for (const auto& [key, value] : left.Entries()) {
    if (!AreSame(value, right[key], depth + 1)) return false;
  }
  return true;
}

// Copies one level and then replaces each container in it by its own copy. What lies deeper than
// the limit becomes null, which also ends the copying of a container that holds itself. A
// container reached by two ways is copied twice.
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

int Value::Keys::Find(const std::string& name) const {
  if (Size() <= SMALL_RECORD) {
    for (int i = 0; i < Size(); ++i) {
      // A dropped place has an empty name, so without the gap check a search for "" would find it.
      if (names[i] == name && !IsGap(i)) return i;
    }
    return -1;
  }
  if (!index) {
    index = std::make_unique<std::unordered_map<std::string, int>>();
    indexed = 0;
  }
  // The index is brought up to date only when a name is sought: the loop goes on from where the
  // last search stopped, so adding many names in a row costs no hashing.
  for (; indexed < Size(); ++indexed) {
    if (!IsGap(indexed)) index->emplace(names[indexed], indexed);
  }
  const auto found = index->find(name);
  return found == index->end() ? -1 : found->second;
}

void Value::Keys::Add(const std::string& name) {
  names.push_back(name);
  // The gap flags exist only while there are gaps; until then they need not grow with the names.
  if (gaps > 0) isGap.push_back(false);
}

void Value::Keys::Drop(int at) {
  // This needs the name, so it comes before the name is emptied below. A name not indexed yet is
  // passed over later as a gap.
  if (index && at < indexed) index->erase(names[at]);
  if (gaps == 0) isGap.assign(names.size(), false);
  isGap[at] = true;
  ++gaps;
  // The swap frees the characters at once, which clearing the string need not do.
  std::string().swap(names[at]);
}

void Value::Keys::CloseGaps() {
  if (gaps == 0) return;
  int kept = 0;
  for (int i = 0; i < Size(); ++i) {
    if (isGap[i]) continue;
    if (kept != i) names[kept] = std::move(names[i]);  // a string moved onto itself may be emptied
    ++kept;
  }
  names.resize(kept);
  gaps = 0;
  isGap.clear();
  // Names have moved to other places, so the index is wrong as a whole; the next search in a large
  // record builds it again.
  index.reset();
}

void Value::Keys::Release(Keys* keys) {
  if (keys && --keys->references == 0) delete keys;
}

Value::Node::~Node() { Keys::Release(keys); }

// Call this before any change to the names. Keys that other nodes share are copied first, or the
// change would put those nodes' names out of step with their values. The index is not copied, as
// Find can rebuild it.
Value::Keys& Value::Node::OwnKeys() {
  if (!keys) {
    keys = new Keys;
  } else if (keys->references > 1) {
    Keys* own = new Keys;
    own->names = keys->names;
    own->gaps = keys->gaps;
    own->isGap = keys->isGap;
    Keys::Release(std::exchange(keys, own));
  }
  return *keys;
}

void Value::Node::ShareKeys(Keys* shared) {
  // Counted before the old keys are released, so that sharing the keys a node already has cannot
  // free them.
  ++shared->references;
  Keys::Release(std::exchange(keys, shared));
}

// A known name keeps its place and takes the new value, which leaves shared keys shared. A new
// name goes to the end of both names and values, so the two stay in step.
void Value::Node::Put(const std::string& name, const Value& value) {
  if (const int at = Find(name); at >= 0) {
    values[at] = value;
    return;
  }
  OwnKeys().Add(name);
  values.push_back(value);
}

// In a list the later elements move down by one. In a record the place stays as a gap, so no other
// value moves until the gaps are closed.
void Value::Node::RemoveAt(int at) {
  if (isList) {
    values.erase(values.begin() + at);
    return;
  }
  // Emptied now, so that what it held is let go without waiting for the gap to close.
  values[at] = Value();
  OwnKeys().Drop(at);
  // Each gap is closed once, so removals cost what they remove however many come.
  if (keys->gaps > Size()) CloseGaps();
}

void Value::Node::CloseGaps() {
  if (!keys || keys->gaps == 0) return;
  int kept = 0;
  for (int i = 0; i < Places(); ++i) {
    if (keys->IsGap(i)) continue;
    if (kept != i) values[kept] = std::move(values[i]);
    ++kept;
  }
  values.resize(kept);
  // Last, since it clears the flags that the loop above reads. The keys need no OwnKeys here:
  // RemoveAt makes gaps in keys of the node's own, and Copy closes them before it shares.
  keys->CloseGaps();
}

void Value::Node::Clear() {
  values.clear();
  Keys::Release(std::exchange(keys, nullptr));
}

// The elements stay where they are and take their indexes as names: a list of two gets the keys
// "0" and "1".
void Value::Node::BecomeRecord() {
  isList = false;
  Keys& own = OwnKeys();
  for (int i = 0; i < Size(); ++i) own.Add(std::to_string(i));
}

void Value::Node::BecomeList() {
  // The gap flags live in the keys, so the gaps must be closed before the keys are dropped.
  CloseGaps();
  isList = true;
  Keys::Release(std::exchange(keys, nullptr));
}

Value::Key::Key(const char* name) : name_(name) {}

Value::Key::Key(const QString& name) : name_(name.toStdString()) {}

Value::Key::Key(const Value& name) : Key(name.Text()) {}

// Gives -1 unless the whole name is a number in its plain form: "7" gives 7, while "07", "7a" and
// the empty name give -1. A number too large for an int leaves the index at its initial -1. A name
// such as "-5" gives -5, so callers still check for negatives.
int Value::Key::Index() const {
  int index = -1;
  const char* end = name_.data() + name_.size();
  const bool isPadded = name_.size() > 1 && name_[0] == '0';
  return std::from_chars(name_.data(), end, index).ptr == end && !isPadded ? index : -1;
}

Value::Field::Field(Key key, Value value) : key(std::move(key)), value(std::move(value)) {}

Value::Value(std::nullptr_t) noexcept : p_{.head = {Kind::Null}} {}

Value::Value(const char* text) : Value(QString::fromUtf8(text)) {}

// Picks the smallest form that fits: one byte a character for a short text below 0x100, two bytes
// for another short one, else a share of Qt's block. An empty text thus never has the kind Text,
// which Truthy relies on.
Value::Value(QString text) noexcept {
  const qsizetype size = text.size();
  if (size <= NARROW_UNITS &&
      std::all_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() < 0x100; })) {
    p_.narrow = {Kind::NarrowText, static_cast<std::uint8_t>(size), {}};
    for (qsizetype i = 0; i < size; ++i) p_.narrow.units[i] = static_cast<char>(text[i].unicode());
    return;
  }
  if (size <= WIDE_UNITS) {
    p_.wide = {Kind::WideText, static_cast<std::uint8_t>(size), {}};
    std::copy_n(text.utf16(), size, p_.wide.units);
    return;
  }
  // Qt's block is shared as it is when the text starts at its beginning, as a text of its own always does; a part of a
  // longer one, or a text that lies outside the heap, is copied first.
  QString::DataPointer* pointer = &text.data_ptr();
  if (!StartsItsBlock(*pointer)) {
    text = QString(text.constData(), size);
    pointer = &text.data_ptr();
    if (!StartsItsBlock(*pointer)) qFatal("Qt no longer puts a text's characters at the start of its block");
  }
  p_.shared = {Kind::Text, static_cast<std::uint32_t>(size), pointer->d_ptr()};
  // The value's own share of the block; the one that `text` has ends with this constructor.
  p_.shared.data->ref();
}

// Takes over the count that the node comes with instead of adding one.
Value::Value(Node* node) noexcept : p_{.tree = {Kind::Container, node}} {}

// The caller sees to it that the size fits the narrow units; it is not checked here.
Value Value::NarrowOf(const char* latin1, int size) noexcept {
  Value text;
  text.p_.narrow = {Kind::NarrowText, static_cast<std::uint8_t>(size), {}};
  std::copy_n(latin1, size, text.p_.narrow.units);
  return text;
}

Value::Value(std::initializer_list<Field> fields) : Value(new Node) {
  for (const Field& field : fields) {
    // A field with an absent value is left out. A key given twice keeps its first place and its
    // last value.
    if (!field.value.IsAbsent()) node()->Put(field.key.name_, field.value);
  }
}

// The bytes are copied whole, then whatever they point at is counted once more.
Value::Value(const Value& other) noexcept : p_(other.p_) {
  if (kind() == Kind::Container) ++p_.tree.node->references;
  if (kind() == Kind::Text) p_.shared.data->ref();
}

// The source is left absent, so its destructor releases nothing.
Value::Value(Value&& other) noexcept : p_(std::exchange(other.p_, {.head = {Kind::Absent}})) {}

// The argument is already a copy, so assigning a value to itself, or a part of a container to the
// variable holding it, works: the old content is released only when `other` goes.
Value& Value::operator=(Value other) & noexcept {
  std::swap(p_, other.p_);
  return *this;
}

Value::~Value() { Release(); }

// Leaves the bytes as they are, so the value must not be used afterwards.
void Value::Release() noexcept {
  if (kind() == Kind::Container && --p_.tree.node->references == 0) delete p_.tree.node;
  if (kind() == Kind::Text && !p_.shared.data->deref()) QTypedArrayData<char16_t>::deallocate(p_.shared.data);
}

// The view may point into the buffer, into this value or into Qt's block, so it lasts only as long
// as both buffer and value do. Anything but a text gives an empty view.
QStringView Value::View(TextBuffer& buffer) const {
  switch (kind()) {
    case Kind::Text:
      return QStringView(QTypedArrayData<char16_t>::dataStart(p_.shared.data, TEXT_ALIGNMENT), p_.shared.size);
    case Kind::NarrowText:
      // By way of unsigned char, since a plain char may be signed and would turn 0xE9 into 0xFFE9.
      for (int i = 0; i < p_.narrow.size; ++i) buffer[i] = static_cast<unsigned char>(p_.narrow.units[i]);
      return QStringView(buffer, p_.narrow.size);
    case Kind::WideText:
      return QStringView(p_.wide.units, p_.wide.size);
    default:
      return {};
  }
}

Value Value::Record() { return Value(new Node); }

Value Value::List(std::initializer_list<Value> items) {
  Node* node = new Node;
  node->isList = true;
  node->values = items;
  return Value(node);
}

bool Value::IsList() const { return node() && node()->isList; }

bool Value::IsRecord() const { return node() && !node()->isList; }

double Value::Number(double fallback) const {
  if (IsText()) {
    TextBuffer buffer;
    const QStringView text = View(buffer);
    // The empty text gives the fallback, although ParseNumber reads it as 0; a text of blanks
    // alone does give 0.
    const double number = text.isEmpty() ? fallback : ParseNumber(text);
    return std::isnan(number) ? fallback : number;
  }
  return (IsNumber() || IsBool()) && !std::isnan(number()) ? number() : fallback;
}

int Value::Int(int fallback) const { return ToInt(Number(fallback)); }

// The fallback passes through a double as well, so it too is exact only up to 2^53 and is clamped
// there.
std::int64_t Value::Long(std::int64_t fallback) const { return ToLong(Number(static_cast<double>(fallback))); }

QString Value::Text(const QString& fallback) const {
  if (!Exists()) return fallback;
  switch (kind()) {
    case Kind::Text:
      // The QString made below takes over one count without adding it, and drops it when it goes.
      // The characters are shared, not copied.
      p_.shared.data->ref();
      return QString(QString::DataPointer(static_cast<QTypedArrayData<char16_t>*>(p_.shared.data),
                                          QTypedArrayData<char16_t>::dataStart(p_.shared.data, TEXT_ALIGNMENT),
                                          p_.shared.size));
    case Kind::NarrowText:
      return QString::fromLatin1(p_.narrow.units, p_.narrow.size);
    case Kind::WideText:
      return QString::fromUtf16(p_.wide.units, p_.wide.size);
    case Kind::Number:
      return NumberText(number());
    default:
      break;
  }
  // Booleans and records are written as JSON, a list as its elements joined by commas, with only
  // the containers among them as JSON: [1,[2,3]] gives "1,[2,3]".
  if (!IsList()) return ToJson();
  QStringList parts;
  for (const Value& item : node()->values) parts << (item.IsContainer() ? item.ToJson() : item.Text());
  return parts.join(u',');
}

namespace {

// The number that a value is or is written as; not-a-number for anything else, and for a word.
double NumberWritten(const Value& value) {
  if (!value.IsText()) return value.IsNumber() ? value.Number(NAN) : NAN;
  const QString text = value.Text().trimmed();
  const bool isSigned = text.startsWith(u'-') || text.startsWith(u'+');
  // ParseNumber takes no words, so a written infinity is recognised here, in upper or lower case
  // and with either sign.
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
  // For a word such as "abc" NumberWritten gives not-a-number, whose comparison is false, so only
  // a written "NaN" counts. 2^53 itself is not past measure.
  return IsWrittenNaN(*this) || std::abs(NumberWritten(*this)) > LARGEST_EXACT;
}

bool Value::IsAbsurdWhole() const {
  const double number = NumberWritten(*this);
  // 2.5 and "2.5" are absurd, 3 is not; a word is not finite here and so is not judged by its
  // fraction.
  return IsPastMeasure() || (std::isfinite(number) && number != std::trunc(number));
}

bool Value::Truthy() const {
  // Reading the narrow size is right for a wide text too, as both forms begin with the kind and
  // the size. "0" is truthy, being a text that is not empty.
  if (IsText()) return kind() == Kind::Text || p_.narrow.size > 0;
  return IsContainer() || Number() != 0;
}

Value Value::Or(const Value& other) const { return Truthy() ? *this : other; }

// Null and absent equal each other and nothing else; containers are equal only when they share a
// node. Two texts compare by their characters, any other pair as numbers: "1" and "1.0" both equal
// 1 but not each other, "" equals 0, and "abc" equals no number.
bool Value::operator==(const Value& other) const {
  if (!Exists() || !other.Exists()) return Exists() == other.Exists();
  if (IsContainer() || other.IsContainer()) return node() == other.node();
  TextBuffer buffer;
  TextBuffer otherBuffer;
  if (IsText() && other.IsText()) return View(buffer) == other.View(otherBuffer);
  return (IsText() ? ParseNumber(View(buffer)) : number()) ==
         (other.IsText() ? ParseNumber(other.View(otherBuffer)) : other.number());
}

bool Value::SameAs(const Value& other) const { return AreSame(*this, other, 0); }

// Gives absent for a missing key, an index out of range or a value that is no container, so
// look-ups can be chained without checks. Reading never adds the key.
Value Value::operator[](const Key& key) const {
  const Node* container = node();
  if (!container) return {};
  const int at = container->isList ? key.Index() : container->Find(key.name_);
  return at >= 0 && at < container->Places() ? container->values[at] : Value();
}

bool Value::Has(const Key& key) const { return !(*this)[key].IsAbsent(); }

int Value::Size() const { return node() ? node()->Size() : 0; }

bool Value::Contains(const Value& value) const {
  // A gap holds an absent value, which would otherwise be found when null or absent is sought.
  if (node()) node()->CloseGaps();
  return node() && std::find(node()->values.begin(), node()->values.end(), value) != node()->values.end();
}

// Since absent equals null, seeking null finds the first item that lacks the field as well.
Value Value::Find(const Key& key, const Value& value) const {
  for (const Value& item : *this) {
    if (item[key] == value) return item;
  }
  return {};
}

Value::Iterator Value::begin() const { return Iterator(*this); }

Value::Iterator Value::end() const { return Iterator(Value()); }

std::vector<Value> Value::Items() const {
  if (!node()) return {};
  node()->CloseGaps();
  return node()->values;
}

// A snapshot: the container may be changed while the entries are walked. With the gaps closed, one
// number fits both the names and the values.
std::vector<Value::Entry> Value::Entries() const {
  if (node()) node()->CloseGaps();
  std::vector<Entry> entries;
  entries.reserve(Size());
  for (int i = 0; i < Size(); ++i) {
    entries.push_back(
        {node()->isList ? QString::number(i) : QString::fromStdString(node()->Name(i)), node()->values[i]});
  }
  return entries;
}

void Value::Set(const Key& key, const Value& value) & {
  const Value kept = value;  // It may be this very variable.
  if (!node()) *this = Record();
  // Without as_const this would call itself, not the overload that writes to the node.
  std::as_const(*this).Set(key, kept);
}

// Writes to the shared node, and does nothing where there is none. A list takes an index up to its
// size, the size itself appending. Any other key turns it into a record: setting "5" in a list of
// two gives the keys "0", "1" and "5".
void Value::Set(const Key& key, const Value& value) const& {
  Node* container = node();
  if (!container) return;
  if (container->isList) {
    const int at = key.Index();
    if (at == Size()) return Push(value);
    if (at >= 0 && at < Size()) {
      container->values[at] = value;
      return;
    }
    container->BecomeRecord();
  }
  // An absent value is not stored; setting it removes the key.
  value.IsAbsent() ? Remove(key) : container->Put(key.name_, value);
}

void Value::Push(const Value& value) & {
  const Value kept = value;
  if (!node()) *this = List();
  Insert(Size(), kept);
}

void Value::Push(const Value& value) const& { Insert(Size(), value); }

void Value::Insert(int index, const Value& value) const {
  Node* container = node();
  if (!container) return;
  // An empty record turns into a list when a value is pushed or inserted.
  if (IsEmpty()) container->BecomeList();
  if (container->isList) {
    // An index below 0 inserts at the front, one past the end appends.
    container->values.insert(container->values.begin() + Clamp(index, 0, Size()), value);
    return;
  }
  // A list that came as a record takes the value under the next free number.
  int free = Size();
  while (Has(free)) ++free;
  Set(free, value);
}

void Value::Remove(const Key& key) const {
  Node* container = node();
  if (!container) return;
  const int at = container->isList ? key.Index() : container->Find(key.name_);
  if (at >= 0 && at < container->Places()) container->RemoveAt(at);
}

// Empties the container for every value that shares it; a list stays a list.
void Value::Clear() const {
  if (node()) node()->Clear();
}

Value Value::Copy() const {
  if (!node()) return *this;
  // Gaps are closed before the values are copied and the keys shared, so both nodes start with
  // names and values in step.
  node()->CloseGaps();
  Value copy = Record();
  copy.node()->isList = node()->isList;
  copy.node()->values = node()->values;
  // Copying a record copies no names; OwnKeys parts the two once either gains or loses one.
  if (node()->keys) copy.node()->ShareKeys(node()->keys);
  return copy;
}

Value Value::DeepCopy() const { return CopyDeeply(*this, 0); }

Value Value::Iterator::operator*() const {
  Node& container = *container_.node();
  // Done at each step, as the body of a loop may have removed something. Removing the current item
  // moves the next into its place, and the walk then passes over that one.
  container.CloseGaps();
  return container.values[index_];
}

Value::Iterator& Value::Iterator::operator++() {
  ++index_;
  return *this;
}

// The other iterator is ignored: the walk ends at the container's present size, so items appended
// meanwhile are reached too.
bool Value::Iterator::operator!=(const Iterator&) const { return index_ < container_.Size(); }
