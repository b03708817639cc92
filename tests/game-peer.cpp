// A stand-in for a game's process, to try the client's side of the channel with what no game's process of the
// project's sends: it greets the client and answers every entry with the records that the environment's
// GAME_PEER_RECORDS lists as JSON, waiting for the answer to each that asks for one, and then with the entry's end.
#include <QByteArray>
#include <cstdlib>

#include "platform/base/Value.h"
#include "platform/script/Channel.h"

int main() {
  const char* told = std::getenv("GAME_PEER_RECORDS");
  const auto records = Value::FromUtf8Json(told ? QByteArray(told) : QByteArray("[]"));
  if (!records || !channel::Send(3, {{"op", "hello"}})) return 1;
  for (;;) {
    Value request;
    if (channel::Receive(3, channel::MAX_CLIENT_RECORD, request) != channel::Received::Record) return 0;
    for (const Value& record : *records) {
      if (!channel::Send(3, record)) return 0;
      const QString op = record["op"].Text();
      Value answer;
      if ((op == "host" || op == "random") &&
          channel::Receive(3, channel::MAX_CLIENT_RECORD, answer) != channel::Received::Record) {
        return 0;
      }
    }
    if (!channel::Send(3, {{"op", "done"}})) return 0;
  }
}
