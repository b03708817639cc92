#include "tools/scenario/Forms.h"

#include <algorithm>

#include "tools/scenario/StepFailure.h"

namespace scenario {
namespace {

constexpr int MAX_ENTRY_LENGTH = 300;
constexpr int MAX_LIST_LENGTH = 2500;

QString Shortened(const QString& text, int length) { return text.size() > length ? text.left(length) + "…" : text; }

void Require(bool holds, const QString& kind, const Value& form) {
  if (!holds) throw StepFailure(kind + " is needed, not " + form.ToJson());
}

}  // namespace

void CheckKeys(const Value& form, const QStringList& keys) {
  Require(form.IsRecord(), "a record", form);
  for (const auto& [key, value] : form.Entries()) {
    if (!keys.contains(key) && !keys.contains(key + '?')) throw StepFailure("unknown key " + Quoted(key));
  }
  for (const QString& key : keys) {
    if (!key.endsWith('?') && !form.Has(key)) throw StepFailure("the key " + Quoted(key) + " is missing");
  }
}

QString TextOf(const Value& form) {
  Require(form.IsText() || form.IsNumber(), "a text", form);
  return form.Text();
}

double NumberOf(const Value& form) {
  Require(form.IsNumber(), "a number", form);
  return form.Number();
}

bool FlagOf(const Value& form) {
  Require(form.IsBool(), "true or false", form);
  return form.Truthy();
}

Point PointOf(const Value& form) {
  Require(form.IsList() && form.Size() == 2, "a pair of numbers", form);
  return {NumberOf(form[0]), NumberOf(form[1])};
}

bool Matches(const Value& expected, const Value& actual) {
  if (!expected.IsContainer()) return !actual.IsContainer() && expected == actual;
  if (!actual.IsContainer()) return expected.IsRecord() && expected.IsEmpty() && !actual.Exists();
  if (expected.IsList() && expected.Size() != actual.Size()) return false;
  return std::ranges::all_of(expected.Entries(),
                             [&](const Value::Entry& entry) { return Matches(entry.value, actual[entry.key]); });
}

namespace {

constexpr int MAX_REPEATS = 10'000'000;
// Beyond this the text alone, with the client's reading of it, would take gigabytes, whatever the client then does.
constexpr qsizetype MAX_REPEATED_LENGTH = 200'000'000;

// The digits of all the numbers from 1 to the count.
qsizetype DigitsUpTo(qsizetype count) {
  qsizetype digits = 0;
  for (qsizetype from = 1, width = 1; from <= count; from *= 10, ++width) {
    digits += (std::min(count, from * 10 - 1) - from + 1) * width;
  }
  return digits;
}

bool IsRepeatedText(const Value& form) {
  return form.IsRecord() && form.Size() == 2 && form.Has("repeat") && form.Has("text");
}

// A text of that many copies of the given one.
QString RepeatedText(const Value& form, qsizetype written) {
  const double count = NumberOf(form["repeat"]);
  const QString text = TextOf(form["text"]);
  if (count < 0 || count > MAX_REPEATS) throw StepFailure("a repeat is at most 10,000,000 long");
  if (written + count * text.size() > MAX_REPEATED_LENGTH)
    throw StepFailure("a long reply is at most 200,000,000 characters");
  return text.repeated(static_cast<qsizetype>(count));
}

// Appends the form to the text, each part once and in place: a copy at each depth would cost as much as the whole
// list again.
void AppendRepeatedJson(QString& json, const Value& form) {
  if (IsRepeatedText(form)) return void(json += Value(RepeatedText(form, json.size())).ToJson());
  if (!form.IsContainer()) return void(json += form.ToJson());
  json += form.IsRecord() ? '{' : '[';
  bool isFirst = true;
  const auto separate = [&json, &isFirst] { json += std::exchange(isFirst, false) ? "" : ","; };
  if (form.IsRecord()) {
    for (const auto& [key, value] : form.Entries()) {
      separate();
      json += Value(key).ToJson() + ':';
      AppendRepeatedJson(json, value);
    }
    return void(json += '}');
  }
  for (const Value& element : form) {
    if (!IsRepeat(element)) {
      separate();
      AppendRepeatedJson(json, element);
      continue;
    }
    const double count = NumberOf(element["repeat"]);
    if (count < 0 || count > MAX_REPEATS) throw StepFailure("a repeat is at most 10,000,000 long");
    // The copy's pieces between the places of the number, so that each copy is only appended.
    const QStringList pieces = RepeatedJson(element["of"]).replace("\"$n\"", "$n").split("$n");
    const auto copies = static_cast<qsizetype>(count);
    const qsizetype needed =
        json.size() + copies * (pieces.join("").size() + 1) + (pieces.size() - 1) * DigitsUpTo(copies);
    if (needed > MAX_REPEATED_LENGTH) throw StepFailure("a long reply is at most 200,000,000 characters");
    // Grown by halves at least, so that many short repeats in one list do not copy the text each time.
    if (needed > json.capacity()) json.reserve(std::max(needed, json.capacity() * 3 / 2));
    for (int number = 1; number <= count; ++number) {
      const QString digits = QString::number(number);
      separate();
      for (int piece = 0; piece < pieces.size(); ++piece) {
        if (piece > 0) json += digits;
        json += pieces[piece];
      }
    }
  }
  json += ']';
}

}  // namespace

bool IsRepeat(const Value& element) {
  return element.IsRecord() && element.Size() == 2 && element.Has("repeat") && element.Has("of");
}

// Written as text, since a hundred thousand copies of a record cost less so than as values, for the runner and the
// client alike.
QString RepeatedJson(const Value& form) {
  QString json;
  AppendRepeatedJson(json, form);
  return json;
}

QString Listed(const QStringList& texts) {
  QStringList entries;
  for (const QString& text : texts) entries << Shortened(text, MAX_ENTRY_LENGTH);
  return entries.isEmpty() ? "nothing" : Shortened(entries.join(" | "), MAX_LIST_LENGTH);
}

QString Quoted(const QString& text) { return '"' + text + '"'; }

}  // namespace scenario
