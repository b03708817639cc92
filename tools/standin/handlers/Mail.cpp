// The state "mail" holds the three folders, each a list of letters with their bodies.

#include "tools/standin/Call.h"

namespace {

// Letters live in the folder lists under "mail", indexed by these numbers, and the `f` of a
// command picks a folder by the same numbers. A letter's `r` is "t" once read and "f" before that.
// Handlers that may change how many inbox letters are unread finish with TellUnread, which counts
// them afresh instead of keeping a counter.
constexpr int INBOX = 0, ARCHIVE = 1, OUTBOX = 2;

Value Folder(const standin::Call& call, const Value& folder) { return call.state["mail"][folder]; }

void List(standin::Call& call) {
  const Value folder = call.command.params["f"];
  call.Send("hero", "posts", {{"f", folder}, {"l", Folder(call, folder)}});
}

void TellUnread(standin::Call& call) {
  int count = 0;
  // The comparison adds 1 for each unread letter and 0 for the others.
  for (const Value& letter : Folder(call, INBOX)) count += letter["r"] == "f";
  call.Send("hero", "unreaded", {{"c", count}});
}

const standin::Handler GET_POSTS("hero", "GetPosts", List);

const standin::Handler GET_POST("hero", "GetPost", [](standin::Call& call) {
  const Value& params = call.command.params;
  const Value letter = Folder(call, params["f"]).Find("id", params["id"]);
  // Marking comes before both messages, so the letter goes out as read and the count sent after it
  // no longer includes it.
  letter.Set("r", "t");
  call.Send("hero", "getpost", {{"f", params["f"]}, {"p", letter}});
  TellUnread(call);
});

const standin::Handler SEND_POST("hero", "SendPost", [](standin::Call& call) {
  Value letter = call.command.params.Copy();
  // New letters go to the front of the outbox, so entry 0 is the latest one and ids keep growing:
  // after 500 comes 600. Inserting anywhere else would break this.
  letter.Set("id", Folder(call, OUTBOX)[0]["id"].Int() + 100);
  letter.Set("d", call.command.now);
  letter.Set("r", "t");
  Folder(call, OUTBOX).Insert(0, letter);
  call.Send("hero", "posted");
});

const standin::Handler TO_ARCHIVE("hero", "ToArchive", [](standin::Call& call) {
  // The archive gets a copy, so a later change of the read mark on the one letter does not reach
  // the other.
  Folder(call, ARCHIVE).Insert(0, Folder(call, INBOX).Find("id", call.command.params["id"]).Copy());
  call.Send("hero", "archived");
});

const standin::Handler DELETE_POST("hero", "DeletePost", [](standin::Call& call) {
  const Value folder = Folder(call, call.command.params["f"]);
  // Counting down keeps the remaining indexes right while letters are being removed.
  for (int index = folder.Size() - 1; index >= 0; --index) {
    if (folder[index]["id"] == call.command.params["id"]) folder.Remove(index);
  }
  List(call);
  TellUnread(call);
});

}  // namespace
