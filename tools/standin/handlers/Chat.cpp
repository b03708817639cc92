/*
 * Answers a chat line said by the player. Text starting with two slashes is a command and is never
 * echoed: "//show" plays a prepared reply from the shows folder or lists what is there, and other
 * commands get a hint. Plain text is echoed back as the hero's own message and kept in the chat
 * state, while system lines from Tell are sent without being kept.
 */
#include "tools/standin/Call.h"

namespace {

constexpr int MESSAGE_SIMPLE = 1;
constexpr int MESSAGE_PRIVATE = 2;
constexpr int MESSAGE_SYSTEM = 3;
constexpr int CHANNEL_SYSTEM = 1;
constexpr int HISTORY_LENGTH = 50;

void Tell(standin::Call& call, const QStringList& lines) {
  const Value text = {{"time", call.command.now}, {"ch", CHANNEL_SYSTEM}, {"msg", lines.join("<br>")}};
  call.Send("c", "a", Value::List({{{"m", MESSAGE_SYSTEM}, {"p", text}}}));
}

// Opens a window that only the server opens, or lists them.
void Show(standin::Call& call, const QString& name) {
  const QStringList names = call.files.FilesIn("shows");
  // Typed text becomes part of a path only after it matches a name in the folder. An empty or
  // unknown name falls through to the list.
  if (names.contains(name)) return call.Add(call.files.ExpandFile("shows/" + name)["reply"]);
  QStringList lines;
  for (const QString& known : names) {
    lines << "//show^" + known + " — " + call.files.Read("shows/" + known)["about"].Text();
  }
  Tell(call, lines);
}

void Echo(standin::Call& call) {
  const Value& params = call.command.params;
  const Value text = {{"time", call.command.now},
                      {"ch", params["ch"]},
                      {"msg", params["msg"]},
                      {"from", {{"n", call.state["hero"]["h"]["hname"]}}},
                      {"to", params["to"]}};
  const Value message = {{"m", params["to"].Truthy() ? MESSAGE_PRIVATE : MESSAGE_SIMPLE}, {"p", text}};
  const Value history = call.state["chat"];
  history.Push(message);
  // One message comes in per call, so dropping one is enough: the 51st pushes out the oldest.
  if (history.Size() > HISTORY_LENGTH) history.Remove(0);
  call.Send("c", "a", Value::List({message}));
}

const standin::Handler SAY("c", "Say", [](standin::Call& call) {
  // Splitting serves only to spot commands; Echo sends the whole text, carets included.
  const QStringList words = call.command.params["msg"].Text().split('^');
  if (words.first() == "//show") return Show(call, words.value(1).trimmed());
  if (words.first().startsWith("//")) return Tell(call, {"//show — окна, которые открывает только сервер"});
  Echo(call);
});

}  // namespace
