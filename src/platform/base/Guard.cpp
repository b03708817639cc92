/*
 * Takes reported errors to the observer and then the handler, both kept per run, or prints them to
 * standard error when neither is there.
 */
#include "platform/base/Guard.h"

#include <cstdio>
#include <stdexcept>

#include "platform/base/PerRun.h"

namespace {

struct ErrorSinks {
  Callback<const QString&> handler;
  Callback<const QString&> observer;
  bool isReporting = false;
};

void Print(const QString& message) { std::fprintf(stderr, "error: %s\n", qUtf8Printable(message)); }

}  // namespace

void SetErrorHandler(Callback<const QString&> handler) { PerRun<ErrorSinks>().handler = std::move(handler); }

void SetErrorObserver(Callback<const QString&> observer) { PerRun<ErrorSinks>().observer = std::move(observer); }

void ReportError(const QString& message) {
  ErrorSinks& sinks = PerRun<ErrorSinks>();
  // Both sinks run under Guarded(), which reports what they throw by calling back in here; the
  // flag sends such an error to standard error instead of round again.
  if (sinks.isReporting) return Print(message);
  if (sinks.handler.IsExpired() && sinks.observer.IsExpired()) return Print(message);
  sinks.isReporting = true;
  Guarded([&] { sinks.observer(message); });
  Guarded([&] { sinks.handler(message); });
  sinks.isReporting = false;
}

void ThrowBadIndex(long long index, long long size) {
  throw std::out_of_range("index " + std::to_string(index) + " is outside a list of " + std::to_string(size));
}
