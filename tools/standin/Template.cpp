/*
 * Reads JSON files and expands the directives in them against a record of variables. Expand picks
 * a method by the kind of value and recurses through lists and records; text goes on to Evaluate,
 * which may pull in another file and so lead back to Expand. Elements and fields that come out
 * absent are dropped. Changes to the state happen while expanding, so a later element of a list
 * reads what an earlier one set. An error throws and ends the whole expansion.
 */
#include "tools/standin/Template.h"

#include <QDir>
#include <stdexcept>

#include "platform/storage/Files.h"
#include "tools/standin/Paths.h"

namespace standin {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 20;
// Bounds only a repeat given as a number; a list is repeated in full.
constexpr int MAX_REPEATS = 10'000;
const QString SPREAD = "...";

[[noreturn]] void Refuse(const QString& message) { throw std::runtime_error(message.toStdString()); }

}  // namespace

Template::Template(QString folder, Value variables) : folder_(std::move(folder)), variables_(std::move(variables)) {}

bool Template::Has(const QString& file) const {
  const auto path = files::Join(folder_, file + ".json");
  return path && files::Exists(*path);
}

QStringList Template::FilesIn(const QString& subfolder) const {
  QStringList names = QDir(folder_ + '/' + subfolder).entryList({"*.json"}, QDir::Files, QDir::Name);
  for (QString& name : names) name.truncate(name.lastIndexOf('.'));
  return names;
}

Value Template::Read(const QString& file) const {
  const auto path = files::Join(folder_, file + ".json");
  const auto bytes = path ? files::Read(*path) : std::nullopt;
  if (!bytes) Refuse(file + ".json is missing");
  const auto form = Value::FromUtf8Json(*bytes);
  if (!form) Refuse(file + ".json is not JSON");
  return *form;
}

Value Template::ExpandFile(const QString& file) {
  // Any nesting deeper than 20 files is refused, whether or not it is a true loop.
  if (++includeDepth_ > MAX_INCLUDE_DEPTH) Refuse(file + ".json includes itself");
  const Value result = Expand(Read(file));
  --includeDepth_;
  return result;
}

Value Template::Expand(const Value& form) {
  if (form.IsText()) return ExpandText(form.Text());
  if (form.IsList()) return ExpandList(form);
  if (!form.IsRecord()) return form;
  if (form.Has("$switch")) return Switch(form);
  if (form.Has("$repeat")) return Repeat(form);
  if (form.Has("$find")) return Find(form);
  return ChangeState(form) ? Value() : ExpandRecord(form);
}

Value Template::ExpandText(const QString& text) {
  // A doubled sign stands for a plain one: "$$5" gives "$5".
  if (text.startsWith("$$")) return text.mid(1);
  // An expression that fills the whole text keeps its type. With a level of 3, "$level" gives the
  // number, while "Level ${level}" gives text.
  if (text.startsWith('$') && !text.startsWith("${")) return Evaluate(text.mid(1));

  static const QRegularExpression placeholder(R"(\$\{([^}]+)\})");
  QString result;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
    result += text.mid(done, match.capturedStart() - done) + Evaluate(match.captured(1)).Text();
    done = match.capturedEnd();
  }
  return result + text.mid(done);
}

Value Template::ExpandList(const Value& form) {
  Value list = Value::List();
  for (const Value& element : form) {
    // An element whose sole key is "..." puts the items of its list in its own place.
    if (element.Has(SPREAD) && element.Size() == 1) {
      for (const Value& item : Expand(element[SPREAD])) list.Push(item);
    } else if (const Value item = Expand(element); !item.IsAbsent()) {
      list.Push(item);
    }
  }
  return list;
}

Value Template::ExpandRecord(const Value& form) {
  Value record = Value::Record();
  for (const auto& [key, field] : form.Entries()) {
    // Catches misspelt directives. Only "${" may begin a key, for names that are computed.
    if (key.startsWith('$') && !key.startsWith("${")) Refuse("unknown directive " + key);
    const Value value = Expand(field);
    // Whatever follows the dots is ignored, so one record can spread several others under keys
    // such as "...a" and "...b".
    if (key.startsWith(SPREAD)) {
      for (const auto& [name, item] : value.Entries()) record.Set(name, item);
    } else if (!value.IsAbsent()) {
      record.Set(ExpandText(key).Text(), value);
    }
  }
  return record;
}

Value Template::Evaluate(const QString& expression) {
  if (expression.startsWith("fragment:")) return ExpandFile("fragments/" + expression.section(':', 1));
  if (expression.startsWith("answer:")) return ExpandFile("answers/" + expression.section(':', 1));

  // In "hero.level*2+1" the parts are the variable "hero", the path ".level", the factor 2 and the
  // addend +1; a level of 3 gives 7.
  static const QRegularExpression sum(R"(^(\w+)([\w.]*)(?:\*(-?[\d.]+))?([+-][\d.]+)?$)");
  const QRegularExpressionMatch match = sum.match(expression);
  if (!variables_.Has(match.captured(1))) Refuse("unknown expression $" + expression);
  const Value value = ValueAt(variables_[match.captured(1)], match.captured(2));
  const Value factor = match.captured(3);
  const Value addend = match.captured(4);
  // Without arithmetic the value keeps its type, and the deep copy keeps later changes to the
  // state out of the answer.
  if (!factor.Truthy() && !addend.Truthy()) return value.DeepCopy();
  return value.Number() * factor.Or(1).Number() + addend.Text().toDouble();
}

Value Template::Switch(const Value& form) {
  const QString choice = Expand(form["$switch"]).Text("null");
  for (const auto& [label, branch] : form.Entries()) {
    // Labels are compared as text and may hold placeholders. Only the chosen branch is expanded,
    // so the state changes in the others do not happen.
    if (label != "$switch" && ExpandText(label).Text() == choice) return Expand(branch);
  }
  return Expand(form["default"]);
}

Value Template::Repeat(const Value& form) {
  const Value source = Expand(form["$repeat"]);
  const int count = source.IsContainer() ? source.Size() : std::min(source.Int(), MAX_REPEATS);
  const std::vector<Value> items = source.Items();
  // The turns work on a copy, so "i" and "item" end with the loop and an inner repeat can reuse
  // the names.
  const Value outer = std::exchange(variables_, variables_.Copy());
  Value list = Value::List();
  for (int index = 0; index < count; ++index) {
    // Counts from 1, unlike the index.
    variables_.Set("i", index + 1);
    if (source.IsContainer()) variables_.Set("item", items[index]);
    if (const Value element = Expand(form["each"]); !element.IsAbsent()) list.Push(element);
  }
  variables_ = outer;
  return list;
}

// The list and the value sought are expanded, but the field name in "where" is taken literally.
Value Template::Find(const Value& form) { return Expand(form["$find"]).Find(form["where"], Expand(form["is"])); }

bool Template::ChangeState(const Value& form) {
  const Value directive = form["$set"].Or(form["$add"]).Or(form["$push"]);
  if (!directive.Exists()) return false;
  // Paths start inside the state: "apps.sessions", not "state.apps.sessions". An "$add" of 2 there
  // turns 5 into 7.
  const Value state = variables_["state"];
  const QString path = Expand(directive).Text();
  const Value given = Expand(form["value"]);
  Value value = ValueAt(state, path);
  if (form.Has("$push")) {
    value.Push(given);
  } else {
    value = form.Has("$add") ? Value(value.Number() + given.Number()) : given;
  }
  SetValueAt(state, path, value);
  return true;
}

}  // namespace standin
