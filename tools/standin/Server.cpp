/*
 * Answers game commands from a table of handlers in code, and failing that from a JSON file named
 * after the module and command. Each session owns one state record, read from the files of the
 * folder "state" when the session opens. Handlers change that record in place, so a later command
 * of the same session sees what an earlier one did. A session has to be opened before it is asked
 * anything.
 */
#include "tools/standin/Server.h"

namespace standin {
namespace {

// The real server writes an empty record as [], and some numbers as text. Here those are the odd ids and counts, so
// that both forms occur and a given number always comes the same way.
Value Loosened(const Value& value, const QString& key = {}) {
  static const QStringList sometimesText = {"id", "hid", "tid", "c"};
  // An id of 7 goes out as "7" and 8 stays a number. The remainder keeps its sign, so -7 stays a
  // number too.
  if (value.IsNumber() && sometimesText.contains(key) && std::fmod(value.Number(), 2) == 1) return value.Text();
  if (!value.IsContainer()) return value;
  // Fresh containers are built, because the given ones may still belong to the session's state.
  Value loose = value.IsList() || value.IsEmpty() ? Value::List() : Value::Record();
  for (const auto& [name, field] : value.Entries()) loose.Set(name, Loosened(field, name));
  return loose;
}

}  // namespace

Server::Server(const Folders& folders, std::function<void(const QString&)> log)
    : folder_(folders.answers), log_(std::move(log)), site_(folders.content) {}

QString Server::OpenSession(const QString& id) {
  if (states_.contains(id)) return id;
  // Sessions are never removed, so the count always gives an unused name.
  const QString session = "session" + QString::number(states_.size() + 1);
  const Value state = {{"session", {{"name", COOKIE}, {"value", session}}}, {"stamps", site_.VersionStamps()}};
  const Template files(folder_, Value::Record());
  for (const QString& key : files.FilesIn("state")) {
    // A bad file costs only its own key; the other files still load.
    try {
      state.Set(key, files.Read("state/" + key));
    } catch (const std::exception& error) {
      log_(QString("faulty state: ") + error.what());
    }
  }
  states_[session] = state;
  return session;
}

Value Server::StateOf(const QString& session) const { return states_.at(session); }

Value Server::Answer(const QString& session, const Command& command) {
  const Value items = ItemsFor(session, command);
  for (const Value& item : items) {
    if (item.Has("p")) item.Set("p", Loosened(item["p"]));
    if (item.Has("a") && command.id.Exists()) item.Set("id", command.id);
  }
  return items;
}

Value Server::ItemsFor(const QString& session, const Command& command) {
  const QString name = command.module + '/' + command.name;
  try {
    Call call(command, StateOf(session), folder_);
    if (const Handler::Work work = Handler::Find(command.module, command.name)) {
      // Whatever throws in here, the items gathered so far are dropped, but changes already made
      // to the state remain.
      work(call);
    } else if (!name.contains("..") && call.files.Has("answers/" + name)) {
      call.AddAnswer(name);
    } else {
      log_("no answer for " + name);
    }
    return call.Items();
  } catch (const std::exception& error) {
    log_("faulty answer for " + name + ": " + error.what());
    return Value::List();
  }
}

}  // namespace standin
