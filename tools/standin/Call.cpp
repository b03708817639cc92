/*
 * Gathers the reply to one command as a list of items, and keeps the table of functions that
 * answer commands by module and name. Handler constants fill the table as they are constructed;
 * Find looks a function up, and that function adds its items through the Call it is given.
 */
#include "tools/standin/Call.h"

namespace standin {
namespace {

// A local static, so that the table exists for the first Handler constant, whichever file is
// initialised first.
std::map<std::pair<QString, QString>, Handler::Work>& Handlers() {
  static std::map<std::pair<QString, QString>, Handler::Work> handlers;
  return handlers;
}

Value VariablesOf(const Command& command, const Value& state) {
  return {{"p", command.params.Or(nullptr)}, {"state", state}, {"now", command.now}, {"file", command.fileName}};
}

}  // namespace

Call::Call(const Command& command, const Value& state, const QString& folder)
    : command(command), state(state), files(folder, VariablesOf(command, state)) {}

void Call::Send(const QString& module, const QString& action, const Value& params) {
  // A deep copy, so that later changes to params do not alter the reply.
  items_.Push({{"m", module}, {"a", action}, {"p", params.DeepCopy()}});
}

void Call::Fail(int code, const Value& details) {
  items_.Push({{"m", command.module}, {"error", code}, {"details", details.DeepCopy()}});
}

void Call::Add(const Value& items) {
  for (const Value& item : items) items_.Push(item);
}

void Call::AddAnswer(const QString& name) { Add(files.ExpandFile("answers/" + name)); }

Handler::Handler(const char* module, const char* name, Work work) {
  if (!Handlers().try_emplace({module, name}, work).second) qFatal("two handlers answer %s %s", module, name);
}

Handler::Work Handler::Find(const QString& module, const QString& name) {
  const auto found = Handlers().find({module, name});
  return found == Handlers().end() ? nullptr : found->second;
}

}  // namespace standin
