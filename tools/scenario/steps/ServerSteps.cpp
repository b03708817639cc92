// What the server does, and what it has received.

#include "tools/scenario/Forms.h"
#include "tools/scenario/Step.h"
#include "tools/scenario/TestClient.h"
#include "tools/standin/Folders.h"
#include "tools/standin/Template.h"

namespace scenario {
namespace {

// Zero when the form has no "after", so the results of several forms can simply be added up.
double DelayOf(const Value& form) { return form.Has("after") ? NumberOf(form["after"]) : 0; }

// Anything but text is written out as JSON. Two words, "fail" and "standin", choose a kind of
// answer instead of a body.
ScriptedServer::Answer AnswerOf(const Value& with) {
  using Kind = ScriptedServer::Answer::Kind;
  if (!with.IsText()) return {.body = RepeatedJson(with).toUtf8()};
  if (with == "fail") return {.kind = Kind::Failure};
  if (with == "standin") return {.kind = Kind::StandIn};
  // Other text goes out untouched, so a case can send a body that is not JSON.
  return {.body = with.Text().toUtf8()};
}

const Step REPLY("reply", {}, [](TestClient& client, const Value& step) {
  const Value items = step["reply"];
  // Text is passed on as it stands; anything else is first turned into JSON text by RepeatedJson.
  client.Reply(items.IsText() ? items : Value(RepeatedJson(items)));
});

// "after" may stand in the form, beside it, or in both, and the two delays add up: 200 and 300
// make 500.
const Step ANSWER("answer", {"after?"}, [](TestClient& client, const Value& step) {
  const Value form = step["answer"];
  CheckKeys(form, {"module", "m", "with?", "after?"});
  ScriptedServer::Answer answer = form.Has("with") ? AnswerOf(form["with"]) : ScriptedServer::Answer();
  answer.delayMs = DelayOf(form) + DelayOf(step);
  client.Server().AnswerNext(TextOf(form["module"]), TextOf(form["m"]), answer);
});

const Step STANDIN("standin", {},
                   [](TestClient& client, const Value& step) { client.Server().UseStandIn(FlagOf(step["standin"])); });

const Step SERVER("server", {}, [](TestClient& client, const Value& step) {
  const QString what = TextOf(step["server"]);
  if (what == "down") return client.Server().GoDown();
  if (what == "restarted") return client.Server().Restart();
  throw StepFailure("the server is \"down\" or \"restarted\", not " + what);
});

const Step STATE("state", {}, [](TestClient& client, const Value& step) { client.Server().SetState(step["state"]); });

const Step PLAY("play", {}, [](TestClient& client, const Value& step) {
  const Value form = step["play"];
  CheckKeys(form, {"module", "m", "p?"});
  const Value items = client.Server().AskStandIn(TextOf(form["module"]), TextOf(form["m"]), form["p"]);
  // An empty answer fails the step here, with the client's errors in the message to help find the
  // cause.
  if (items.IsEmpty()) throw StepFailure("the stand-in server answers nothing; " + Listed(client.Errors()));
  client.Reply(items);
});

// Played through the chat command: "show": "rain" asks for c Say with the msg "//show^rain".
const Step SHOW("show", {}, [](TestClient& client, const Value& step) {
  const QString name = TextOf(step["show"]);
  // Opened without variables, as it serves only to look up names; a misspelt one fails with the
  // list of those there are.
  const standin::Template files(standin::Folders::OfProgram().answers, {});
  if (!files.Has("shows/" + name)) throw StepFailure("the stand-in server shows " + Listed(files.FilesIn("shows")));
  client.Reply(client.Server().AskStandIn("c", "Say", {{"msg", "//show^" + name}}));
});

const Step SET_FILE("file", {"is?", "after?"}, [](TestClient& client, const Value& step) {
  ScriptedServer::File file = step.Has("is") ? client.Server().FileFrom(step["is"]) : ScriptedServer::File();
  // Set last, because the assignment above replaces the whole file, its delay included.
  file.delayMs = DelayOf(step);
  client.Server().SetFile(TextOf(step["file"]), file);
});

// "module", "m" and "p" choose the command; "fields" and "file" are then checked on the one found
// and do not help to choose it.
const Step SENT("sent", {"count?"}, [](TestClient& client, const Value& step) {
  const Value form = step["sent"];
  CheckKeys(form, {"module", "m?", "p?", "fields?", "file?"});
  const SentCommand sent = client.Sent(TextOf(form["module"]), form["m"].Text(), form["p"]);
  if (form.Has("fields") && !Matches(form["fields"], sent.fields)) {
    throw StepFailure("it came with the fields " + sent.fields.ToJson());
  }
  if (form.Has("file") && form["file"] != sent.fileName) {
    throw StepFailure("it came with the file " + Quoted(sent.fileName));
  }
  // Takes the other matching commands off the list whether or not "count" is given, so a later
  // step does not meet them again. A key left out of the form matches everything.
  const auto further = std::erase_if(client.Server().commands, [&](const SentCommand& other) {
    return other.module == sent.module && (!form.Has("m") || other.name == sent.name) &&
           (!form["p"].Exists() || Matches(form["p"], other.params));
  });
  // The one that client.Sent returned is added to those erased here: two others make 3.
  if (step.Has("count") && step["count"] != further + 1) {
    throw StepFailure(QString("it was sent %1 times").arg(further + 1));
  }
});

const Step NOT_SENT("not_sent", {}, [](TestClient& client, const Value& step) {
  const Value form = step["not_sent"];
  CheckKeys(form, {"module", "m?", "p?"});
  client.NotSent(TextOf(form["module"]), form["m"].Text(), form["p"]);
});

const Step FORGET_SENT("forget_sent", {}, [](TestClient& client, const Value& step) {
  // Comes before the clearing, so that commands arriving meanwhile are forgotten too; it runs even
  // when the flag is false.
  client.Settle();
  if (FlagOf(step["forget_sent"])) client.Server().commands.clear();
});

const Step NO_MISSING_FILES("no_missing_files", {}, [](TestClient& client, const Value& step) {
  if (FlagOf(step["no_missing_files"])) client.ExpectNoMissingFiles();
});

}  // namespace
}  // namespace scenario
