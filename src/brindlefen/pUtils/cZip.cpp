/*
 * Drives the unpacking as a chain of posted steps: UpPack starts it, and Continue opens the
 * archive on its first turn, handles one entry and posts itself again. An exception from opening
 * or unpacking ends the chain with onError; otherwise it ends with onComplete.
 */
#include "brindlefen/pUtils/cZip.h"

#include <stdexcept>

#include "platform/base/Clock.h"
#include "platform/storage/Files.h"

void cZip::UpPack(const QString& file, const QString& dir, Handlers handlers) {
  New<cZip>(file, dir, std::move(handlers))->ContinueLater();
}

cZip::cZip(QString file, QString dir, Handlers handlers)
    : file_(std::move(file)), dir_(std::move(dir)), handlers_(std::move(handlers)) {}

void cZip::ContinueLater() {
  Clock::Post(Keep([this] { Continue(); }));
}

void cZip::Continue() {
  try {
    if (!archive_) archive_ = std::make_unique<ZipArchive>(file_);
    if (entriesDone_ < archive_->EntryCount()) {
      UnpackEntry(entriesDone_++);
      return ContinueLater();
    }
  } catch (const std::exception& error) {
    return handlers_.onError(QString::fromUtf8(error.what()));
  }
  // The archive is released before the caller hears of completion, so the handler can already move
  // or delete the file.
  archive_.reset();
  handlers_.onComplete();
}

void cZip::UnpackEntry(int index) {
  const QString name = archive_->EntryName(index);
  const auto path = files::Join(dir_, name);
  if (!path) throw std::runtime_error("the entry leaves the folder: " + name.toStdString());

  if (name.endsWith(u'/')) {
    if (!files::MakeFolder(*path)) throw std::runtime_error("cannot create " + path->toStdString());
  } else if (!handlers_.isLeftOut(*path)) {
    archive_->Extract(index, *path);
  }
  handlers_.onProgress(index + 1, archive_->EntryCount(), name);
}
