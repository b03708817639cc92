/*
 * Reads scenario files into cases and turns a case's form into the options of a client. ReadCases
 * makes one case of each element in a file's list without checking it, and a file that fails
 * becomes a case with only a problem. The checks wait until ClientOptions, which throws
 * StepFailure, so one bad form does not keep the others from being read. Setting and SharedShots
 * may therefore meet unchecked forms, and they pass over those whose steps are no list.
 */
#include "tools/scenario/Case.h"

#include <QDirIterator>
#include <map>

#include "platform/storage/Files.h"
#include "platform/system/Memory.h"
#include "tools/scenario/Forms.h"

namespace scenario {
namespace {

// A case's own bounds are set for the optimised program. The sanitizers slow it several times over and pad each block
// of memory, so under them only the run's bounds hold.
bool OwnBoundsHold() { return !HeapIsSanitized(); }

// A path that is no folder is returned as it is, even if nothing is there, so that ReadCases
// reports it as unreadable.
QStringList FilesAt(const QString& path) {
  if (!QFileInfo(path).isDir()) return {path};
  QStringList found;
  for (QDirIterator file(path, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
    found << file.next();
  }
  // QDirIterator promises no order, and sorting keeps the cases in the same order from run to run.
  found.sort();
  return found;
}

Value RecordOf(const Value& form) {
  if (form.IsAbsent() || form.IsRecord()) return form;
  throw StepFailure("a record is needed, not " + form.ToJson());
}

}  // namespace

TestClient::Options Case::ClientOptions() const {
  // This comes first because such a case has no form, and the key check would hide the real
  // reason.
  if (!problem.isEmpty()) throw StepFailure(problem);
  CheckKeys(form, {"name?", "steps", "start?", "system?", "screen?", "language?", "page?", "options?", "files?",
                   "clock?", "allow_errors?", "state?", "empty_store?", "most_seconds?", "most_mib?", "mouse?"});
  for (const char* key : {"most_seconds", "most_mib"}) {
    if (form.Has(key) && NumberOf(form[key]) <= 0) throw StepFailure(QString("%1 is more than 0").arg(key));
  }
  if (!form["steps"].IsList()) throw StepFailure("the steps are no list");
  TestClient::Options options = {.page = RecordOf(form["page"]),
                                 .options = RecordOf(form["options"]),
                                 .files = RecordOf(form["files"]),
                                 .state = RecordOf(form["state"])};
  // Only the keys that are present are copied, so the others keep the defaults of Options.
  if (form.Has("start")) options.start = TextOf(form["start"]);
  if (form.Has("system")) options.system = TextOf(form["system"]);
  if (form.Has("screen")) options.screen = PointOf(form["screen"]);
  if (form.Has("language")) options.language = TextOf(form["language"]);
  if (form.Has("clock")) options.clock = Value(NumberOf(form["clock"])).Long();
  if (form.Has("allow_errors")) options.allowErrors = FlagOf(form["allow_errors"]);
  if (form.Has("empty_store")) options.emptyStore = FlagOf(form["empty_store"]);
  if (form.Has("mouse")) options.mouse = FlagOf(form["mouse"]);
  return options;
}

std::optional<QString> Case::Setting() const {
  // Local content lies in files, which a forked process would share.
  if (!form["steps"].IsList() || form["options"]["mobile"]["save_content_to_local"].Truthy()) return {};
  // The keys are removed from a copy, as the case still needs its steps and bounds. What remains
  // is what sets up the client, so two cases that differ only in name, steps or bounds get the
  // same text. The start goes in front, where a missing one and "login" read alike.
  const Value setting = form.Copy();
  setting.Remove("name");
  setting.Remove("steps");
  setting.Remove("start");
  setting.Remove("most_seconds");
  setting.Remove("most_mib");
  return form["start"].Text("login") + setting.ToJson();
}

double Case::MostSeconds() const { return OwnBoundsHold() ? std::max(form["most_seconds"].Number(), 0.0) : 0; }

long Case::MostMiB() const { return OwnBoundsHold() ? std::max<long>(form["most_mib"].Long(), 0) : 0; }

QString Case::Title() const { return form.Has("name") ? file + ": " + Quoted(form["name"].Text()) : file; }

std::vector<Case> ReadCases(const QStringList& paths) {
  std::vector<Case> cases;
  for (const QString& path : paths) {
    for (const QString& file : FilesAt(path)) {
      const auto bytes = files::Read(file);
      // Bytes that are no JSON become an empty value, which is no list either, so both failures
      // take the branch below and the bytes tell them apart.
      const Value list = bytes ? Value::FromUtf8Json(*bytes).value_or(Value()) : Value();
      if (!list.IsList()) {
        cases.push_back({.file = file, .problem = bytes ? "not a JSON list of cases" : "cannot be read"});
        continue;
      }
      for (const Value& form : list) cases.push_back({file, form});
    }
  }
  return cases;
}

QStringList SharedShots(const std::vector<Case>& cases) {
  std::map<QString, QString> fileOfShot;
  QStringList lines;
  for (const Case& each : cases) {
    if (!each.form["steps"].IsList()) continue;
    for (const Value& step : each.form["steps"]) {
      if (!step.Has("shot")) continue;
      const QString name = step["shot"].Text();
      // The first file to use a name keeps it, and a repeat within that file is no clash. If a, b
      // and c each write "map" once, the lines name a with b and a with c.
      const auto [first, isNew] = fileOfShot.try_emplace(name, each.file);
      if (!isNew && first->second != each.file) {
        lines << QString("%1 and %2 both write the shot \"%3\"").arg(first->second, each.file, name);
      }
    }
  }
  return lines;
}

}  // namespace scenario
