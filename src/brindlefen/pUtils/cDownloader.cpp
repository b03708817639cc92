/*
 * Streams a file to disk and turns the bytes received into label texts. Success hands on the
 * address and the file's path; an error goes to the caller's callback unchanged.
 */
#include "brindlefen/pUtils/cDownloader.h"

#include "brindlefen/pUtils/cUtils.h"
#include "platform/net/Fetch.h"

namespace {

constexpr double COUNTED_BYTES = 75'000'000;
constexpr double NEARLY_ALL_BYTES = 80'000'000;

}  // namespace

cDownloader::cDownloader(cMain& main, Callback<const cDownloadEvent&> onComplete, Callback<const LoadError&> onError)
    : main_(main), onComplete_(std::move(onComplete)), onError_(std::move(onError)) {}

void cDownloader::Download(const QString& fromUrl, const QString& toFile) {
  // Two transfers must not write the same file, so an earlier one is aborted first.
  if (transfer_) transfer_->Abort();
  transfer_ = FetchToFile(fromUrl, toFile,
                          {.onSuccess = Keep([this, fromUrl, toFile] {
                             // Keep holds the downloader until the transfer ends, so its maker
                             // need not store it.
                             onComplete_({fromUrl, toFile});
                           }),
                           .onError = onError_,
                           .onProgress = Weak([this](double total, double loaded) { ShowProgress(total, loaded); })});
}

void cDownloader::ShowProgress(double total, double loaded) {
  // From 75,000,000 to 80,000,000 bytes the label keeps its last text: 74,999,999 still shows
  // counts, 80,000,001 shows the unpacking.
  if (loaded < COUNTED_BYTES) {
    const QString counts = cUtils::GetSeparatedText(loaded) + " / " + cUtils::GetSeparatedText(total);
    cUtils::PreLoader(main_, LABEL + (". Loaded: " + counts));
  } else if (loaded > NEARLY_ALL_BYTES) {
    cUtils::PreLoader(main_, "Unpack content...");
  }
}
