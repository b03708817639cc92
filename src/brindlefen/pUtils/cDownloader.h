#pragma once

#include "platform/net/Transfer.h"

class cMain;

struct cDownloadEvent {
  QString url;
  QString file;
};

// Streams the content archive into a file, and tells in the start-up label how far it has come.
class cDownloader : public Object {
 public:
  static constexpr char LABEL[] = "Load and unpack content at first time. Be patient about 10-15 minutes";

  cDownloader(cMain& main, Callback<const cDownloadEvent&> onComplete, Callback<const LoadError&> onError);

  // A further call starts over. The file appears only once it is whole.
  void Download(const QString& fromUrl, const QString& toFile);

 private:
  void ShowProgress(double total, double loaded);

  cMain& main_;
  Callback<const cDownloadEvent&> onComplete_;
  Callback<const LoadError&> onError_;
  WeakRef<Transfer> transfer_;
};
