#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Value.h"
#include "tools/scenario/Garbler.h"

struct FakeAnswer;
struct HttpRequest;
namespace standin {
class Server;
}

struct SentCommand {
  // "rating Rating {"id":2}"
  QString Text() const;

  QString module;
  QString name;
  Value params;
  Value fields;      // the form's other fields, by name
  QString fileName;  // of an upload
};

// The server side of a test, without sockets. It records commands and answers them as the test has said, else with
// an empty list or through the stand-in server. Files come from the test or from the sample content.
class ScriptedServer {
 public:
  struct Answer {
    enum class Kind { Body, Failure, StandIn };

    Kind kind = Kind::Body;
    QByteArray body = "[]";
    double delayMs = 0;
  };

  struct File {
    std::optional<QByteArray> bytes;  // none: the sample content's
    bool fails = false;
    double delayMs = 0;
  };

  ScriptedServer();
  ~ScriptedServer();

  // Each call answers one more such command, in the order of the calls.
  void AnswerNext(const QString& module, const QString& name, Answer answer);
  void AnswerNext(const QString& module, const QString& name, const Value& items, double delayMs = 0);
  // Whether the stand-in server answers the commands that the test does not.
  void UseStandIn(bool use) { usesStandIn_ = use; }
  // What the stand-in server would answer; nothing is recorded.
  Value AskStandIn(const QString& module, const QString& name, const Value& params = {});
  // Lays {"dotted.path": value} over the stand-in server's state.
  void SetState(const Value& changes);
  // While it is down, every command and file fails in transport. It comes back restarted: it has forgotten every
  // session's state, as the stand-in server does when it ends.
  void GoDown() { isDown_ = true; }
  void Restart();
  // From now on some answers and files fail or come late, and some replies are garbled.
  void Garble(unsigned seed) { dice_.emplace(seed); }

  void SetFile(const QString& path, File file);
  // The content as scenario files give it: a text, null for a file that fails, {"base64": text},
  // {"picture": [width, height]} or {"copy": path}.
  File FileFrom(const Value& content);

  FakeAnswer Respond(const HttpRequest& request);

  // What has not been taken off the record yet, oldest first.
  std::vector<SentCommand> commands;
  QStringList requested;  // the addresses of everything but commands
  QStringList missing;    // the files that neither the test nor the sample content has

 private:
  const QString& Session();
  FakeAnswer AnswerCommand(const QString& module, const HttpRequest& request);
  FakeAnswer AnswerFile(const QString& path);

  std::unique_ptr<standin::Server> standIn_;
  QString session_;
  bool usesStandIn_ = false;
  bool isDown_ = false;
  std::optional<scenario::Dice> dice_;
  std::multimap<std::pair<QString, QString>, Answer> answers_;
  std::map<QString, File> files_;
  QSet<QString> missingPaths_;  // those of `missing`, so that many missing files are noted without a walk each
};
