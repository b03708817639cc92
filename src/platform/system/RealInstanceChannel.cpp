/*
 * Carries calls between instances over local sockets. Send connects, writes one line of JSON and
 * posts whether the connection succeeded; in the listening instance, the server that Listen set up
 * hands each connection to ReadCall, which checks the method and runs the callback.
 */
#include "platform/system/RealInstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Value.h"

namespace {

constexpr qint64 MAX_CALL_BYTES = 4096;
constexpr int PATIENCE_MS = 500;

// Runs at each arrival of data, so a call that comes in pieces waits here for its line feed. At
// 4096 bytes without one it is read anyway, so a sender cannot make the buffer wait for ever.
void ReadCall(QLocalSocket& socket, const QString& method, const Callback<const QString&>& onCall) {
  if (!socket.canReadLine() && socket.bytesAvailable() < MAX_CALL_BYTES) return;
  const Value call = Value::FromUtf8Json(socket.readLine(MAX_CALL_BYTES)).value_or(Value());
  socket.close();
  if (call["method"].Text() == method) Guarded([&] { onCall(call["argument"].Text()); });
}

}  // namespace

// Defined here, where QLocalServer is a complete type, as the vector of unique_ptr needs to
// destroy its servers.
RealInstanceChannel::RealInstanceChannel() = default;

RealInstanceChannel::~RealInstanceChannel() = default;

// A local socket connects or fails at once, and takes a short line without waiting for the reader.
void RealInstanceChannel::Send(const QString& name, const QString& method, const QString& argument,
                               Callback<bool> onDelivered) {
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(name);
  const bool isDelivered = socket.waitForConnected(PATIENCE_MS);
  if (isDelivered) {
    socket.write(Value{{"method", method}, {"argument", argument}}.ToJson().toUtf8() + '\n');
    socket.waitForBytesWritten(PATIENCE_MS);
  }
  Clock::Post(Unowned([onDelivered, isDelivered] { onDelivered(isDelivered); }));
}

bool RealInstanceChannel::Listen(const QString& name, const QString& method, Callback<const QString&> onCall) {
  auto server = std::make_unique<QLocalServer>();
  // Such a name is no file, so it goes with its process however that ends.
  server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
  if (!server->listen(name)) return false;

  // One signal may stand for several connections, hence the loop.
  QObject::connect(server.get(), &QLocalServer::newConnection, [server = server.get(), method, onCall] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::readyRead, [=] { ReadCall(*socket, method, onCall); });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  servers_.push_back(std::move(server));
  return true;
}
