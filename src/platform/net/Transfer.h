#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base/Callback.h"

struct LoadError {
  // For the log. The address is given without its query, which may hold a secret.
  QString Text() const;

  QString address;
  QString reason;
  int status = 0;  // of HTTP; 0 when there was no answer
};

// Byte counts: the total, which is 0 while it is unknown, and then how many have arrived.
using ProgressCallback = Callback<double, double>;

// One request in flight. Its handlers run guarded from the event loop, never inside the call that starts it, and it
// ends with exactly one of onSuccess and onError unless it is aborted. Nobody needs to hold it meanwhile.
class Transfer : public Object {
 public:
  struct Handlers {
    Callback<const QByteArray&> onSuccess;
    Callback<const LoadError&> onError;
    ProgressCallback onProgress;
    ProgressCallback onSendProgress;
    // With this the body is handed over piece by piece instead of being kept, and onSuccess receives nothing.
    Callback<const QByteArray&> onData;
    // A body that is kept in memory fails beyond this size.
    qsizetype maxBytes = MAX_BODY_BYTES;
  };

  // The largest body that may be kept in memory at all.
  static constexpr qsizetype MAX_BODY_BYTES = 256 << 20;

  Transfer(QString address, Handlers handlers);

  // No handler runs after this.
  void Abort();
  bool IsRunning() const { return isRunning_; }

  // For whoever carries the transfer out; each does nothing once it has ended.
  void SetOnEnded(Callback<> onEnded) { onEnded_ = std::move(onEnded); }
  void ReportSent(double total, double sent);
  void Receive(const QByteArray& piece, double total);
  void Succeed();
  void Fail(const QString& reason, int status = 0);

 private:
  Handlers End();

  QString address_;
  Handlers handlers_;
  Callback<> onEnded_;
  QByteArray body_;
  double received_ = 0;
  bool isRunning_ = true;
};
