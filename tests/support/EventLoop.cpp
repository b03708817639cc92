/*
 * Polls the condition from a timer inside a local event loop, so that socket events are handled
 * between one check and the next.
 */
#include "tests/support/EventLoop.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/base/Clock.h"

bool RunEventsUntil(const std::function<bool()>& isDone) {
  const QDeadlineTimer deadline(20'000);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    Clock::Advance(0);
    if (isDone() || deadline.hasExpired()) loop.quit();
  });
  poll.start(1);
  loop.exec();
  return isDone();
}
