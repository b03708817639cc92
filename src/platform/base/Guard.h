#pragma once

#include <QString>
#include <exception>

#include "platform/base/Callback.h"

// Receives what Guarded() catches. The client installs its log here; without a handler it goes to standard error.
void SetErrorHandler(Callback<const QString&> handler);
// Sees the same errors beside the handler, so that a test notices them whatever the client logs.
void SetErrorObserver(Callback<const QString&> observer);
void ReportError(const QString& message);

// Runs the work; an exception is reported, after the context when there is one, and gives false.
template <class F>
bool Guarded(F&& work, const char* context = "") {
  const Turn turn;
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(context) + QString::fromUtf8(error.what()));
    return false;
  }
}

// A checked index for any container; throws when it is out of range.
[[noreturn]] void ThrowBadIndex(long long index, long long size);
template <class Items>
decltype(auto) At(Items&& items, long long index) {
  const auto size = static_cast<long long>(std::size(items));
  if (index < 0 || index >= size) ThrowBadIndex(index, size);
  return items[index];
}
