#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/storage/ZipArchive.h"

// Unpacks an archive, one entry for each turn of the event loop, so that the window goes on painting.
class cZip : public Object {
 public:
  struct Handlers {
    Callback<> onComplete;
    // The entries written so far stay. An entry whose name leaves the folder is an error.
    Callback<const QString&> onError;
    // After each entry: its number from 1, the number of entries, its name.
    Callback<int, int, const QString&> onProgress;
    // Asked with the path of each file that is about to be written.
    Function<bool(const QString&)> isLeftOut;
  };

  static void UpPack(const QString& file, const QString& dir, Handlers handlers);

  cZip(QString file, QString dir, Handlers handlers);

 private:
  void ContinueLater();
  void Continue();
  void UnpackEntry(int index);

  QString file_;
  QString dir_;
  Handlers handlers_;
  std::unique_ptr<ZipArchive> archive_;
  int entriesDone_ = 0;
};
