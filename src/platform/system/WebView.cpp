/*
 * Keeps the state of the one open page: Open stores the options and calls Load, whose outcome
 * comes back through ReportPage to the callbacks.
 */
#include "platform/system/WebView.h"

#include "platform/base/Guard.h"

void WebView::Open(const Options& options) {
  options_ = options;
  isOpen_ = true;
  Load();
}

void WebView::Close() {
  isOpen_ = false;
  // Lets go of what the callbacks hold; the address stays for Address().
  options_.onLoaded = {};
  options_.onError = {};
}

void WebView::Load() {
  failure_.StartOnce(0, Weak([this] { ReportPage(options_.address, false); }));
}

void WebView::ReportPage(const QString& address, bool isLoaded) {
  if (!isOpen_) return;
  options_.address = address;
  Guarded(isLoaded ? options_.onLoaded : options_.onError);
}
