#pragma once

#include <QString>

#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"
#include "platform/base/Installed.h"

// A web page shown over the stage, one at a time. This class itself is the form for a system that has no such view:
// it shows nothing, and every load fails.
class WebView : public Object {
 public:
  struct Options {
    QString address;
    Rect viewPort;
    Callback<> onLoaded;  // after every page, also those that the player goes on to
    Callback<> onError;
  };

  // Replaces what was shown. The callbacks run from the event loop, and not after Close.
  void Open(const Options& options);
  void Close();
  bool IsOpen() const { return isOpen_; }
  // Of the page shown last.
  const QString& Address() const { return options_.address; }

 protected:
  virtual void Load();
  void ReportPage(const QString& address, bool isLoaded);

 private:
  Options options_;
  Timer failure_;
  bool isOpen_ = false;
};

namespace Services {
// The web view that this run shows pages in.
inline WebView& EmbeddedWebView() { return Installed<WebView>(); }
}  // namespace Services
