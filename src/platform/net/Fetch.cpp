/*
 * Reads a local address in one go from a posted task and hands other addresses to the installed
 * HttpClient. FetchToFile wraps Fetch, replacing the caller's data and success handlers with ones
 * that write the file.
 */
#include "platform/net/Fetch.h"

#include "platform/base/Clock.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

namespace {

void ReadLocalFile(const QString& address, Transfer& transfer) {
  const auto path = files::PathOf(address);
  const auto bytes = path ? files::Read(*path) : std::nullopt;
  if (!bytes) return transfer.Fail("the file cannot be read");
  // An empty file reports no progress, since Receive ignores empty pieces, but still succeeds.
  transfer.Receive(*bytes, static_cast<double>(bytes->size()));
  transfer.Succeed();
}

}  // namespace

Ref<Transfer> Fetch(const QString& address, Transfer::Handlers handlers) {
  if (!files::IsLocalAddress(address)) return Services::Http().Send({.url = address}, std::move(handlers));
  const auto transfer = New<Transfer>(address, std::move(handlers));
  Clock::Post(Unowned([address, transfer] { ReadLocalFile(address, *transfer); }));
  return transfer;
}

Ref<Transfer> FetchToFile(const QString& address, const QString& path, Transfer::Handlers handlers) {
  struct Download {
    explicit Download(const QString& path) : file(path) {}

    FileWriter file;
    // Weak, because the transfer's handlers already keep the Download alive, and a strong
    // reference back would close a cycle.
    WeakRef<Transfer> transfer;
  };
  const auto download = std::make_shared<Download>(path);

  handlers.onData = Unowned([download](const QByteArray& piece) {
    if (!download->file.Append(piece)) download->transfer->Fail(download->file.Error());
  });
  // Both callbacks are copied because the transfer has dropped its handlers by the time this runs,
  // and a failed commit must still reach onError.
  handlers.onSuccess = Unowned([download, address, onSuccess = handlers.onSuccess, onError = handlers.onError] {
    if (download->file.Commit()) {
      onSuccess({});
    } else {
      onError({address, download->file.Error()});
    }
  });
  const auto transfer = Fetch(address, std::move(handlers));
  download->transfer = transfer;
  return transfer;
}
