#pragma once

#include <functional>
#include <map>

#include "tools/standin/Call.h"
#include "tools/standin/Folders.h"
#include "tools/standin/Site.h"

namespace standin {

// Plays the game server with canned answers. It knows nothing of sockets, and keeps nothing between runs.
class Server {
 public:
  // The name of the HTTP cookie, and of the form field, that carries the session.
  static constexpr auto COOKIE = "sid";

  // The log receives a line for each command without an answer, and one beginning "faulty" for each bad file.
  Server(const Folders& folders, std::function<void(const QString&)> log);

  // The same id when it names a session, else that of a new one.
  QString OpenSession(const QString& id = {});
  Value StateOf(const QString& session) const;

  // The reply list, as loose as the real server's may be.
  Value Answer(const QString& session, const Command& command);
  std::optional<QByteArray> Fetch(const QString& path) { return site_.Fetch(path); }

 private:
  Value ItemsFor(const QString& session, const Command& command);

  const QString folder_;
  const std::function<void(const QString&)> log_;
  Site site_;
  std::map<QString, Value> states_;
};

}  // namespace standin
