/*
 * Gathers or forwards a request's bytes until End takes the handlers out, so the closing handler
 * runs on a transfer that has already ended.
 */
#include "platform/net/Transfer.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/base/Url.h"

QString LoadError::Text() const { return WithoutQuery(address) + ": " + reason; }

Transfer::Transfer(QString address, Handlers handlers) : address_(std::move(address)), handlers_(std::move(handlers)) {}

void Transfer::Abort() {
  const Turn turn;
  End();
}

void Transfer::ReportSent(double total, double sent) {
  Guarded([&] { handlers_.onSendProgress(total, sent); });
}

void Transfer::Receive(const QByteArray& piece, double total) {
  if (!isRunning_ || piece.isEmpty()) return;
  const Turn turn;
  received_ += static_cast<double>(piece.size());
  // With onData no size limit applies. Otherwise maxBytes can only lower the general limit: at 10,
  // pieces of 6 and 4 bytes pass, while 6 and 5 fail before the second is kept.
  if (handlers_.onData) {
    Guarded([&] { handlers_.onData(piece); });
  } else if (received_ > static_cast<double>(std::min(handlers_.maxBytes, MAX_BODY_BYTES))) {
    Fail("the answer is too large");
  } else {
    body_ += piece;
  }
  Guarded([&] { handlers_.onProgress(total, received_); });
}

void Transfer::Succeed() {
  Guarded([this] {
    // Taken out first, because End clears body_.
    const QByteArray body = std::move(body_);
    End().onSuccess(body);
  });
}

void Transfer::Fail(const QString& reason, int status) {
  Guarded([&] { End().onError({address_, reason, status}); });
}

// Dropping the handlers frees what they keep alive, and makes every later report harmless.
Transfer::Handlers Transfer::End() {
  isRunning_ = false;
  body_.clear();
  Handlers handlers = std::exchange(handlers_, {});
  // Emptied before it is called, so ending again does not repeat the clean-up.
  std::exchange(onEnded_, {})();
  return handlers;
}
