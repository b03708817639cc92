#pragma once

#include "platform/base/Value.h"
#include "tools/standin/Template.h"

namespace standin {

struct Command {
  QString module;
  QString name;
  Value params;
  Value id;  // absent in an upload
  QString fileName;
  std::int64_t now = 0;  // unix seconds
};

// One command while it is being answered.
class Call {
 public:
  Call(const Command& command, const Value& state, const QString& folder);

  // Each adds to the reply.
  void Send(const QString& module, const QString& action, const Value& params = {});
  void Fail(int code, const Value& details = {});
  void Add(const Value& items);
  // The items of a file below answers/, such as "user/GetHeroes".
  void AddAnswer(const QString& name);

  const Value& Items() const { return items_; }

  const Command command;
  // The session's; docs/standin.md lists the keys that the areas share.
  const Value state;
  Template files;

 private:
  Value items_ = Value::List();
};

// Answers a command in place of its file. Define one as a constant in any file below handlers/:
//   const standin::Handler SAY("c", "Say", [](standin::Call& call) { ... });
class Handler {
 public:
  using Work = void (*)(Call& call);

  Handler(const char* module, const char* name, Work work);

  // Null when the command has none.
  static Work Find(const QString& module, const QString& name);
};

}  // namespace standin
