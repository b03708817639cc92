/*
 * Serves bytes by path, some made on request and the rest read from the content folder. The
 * checksum list, its stamp and the archive all start from the same sorted listing and are built
 * anew for each request, so an edited file shows in them without a restart.
 */
#include "tools/standin/Site.h"

#include <zip.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include "platform/storage/Digest.h"
#include "platform/storage/Files.h"
#include "tools/standin/Captcha.h"

namespace standin {

std::optional<QByteArray> Site::Fetch(const QString& path) {
  if (path == "php/kcaptcha/index.php") return PaintCaptcha(random_);
  if (path == "files/qvm_content.zip") return Archive();
  for (const QString client : {"mobile", "airdesktop"}) {
    if (path == "update/files_" + client + ".txt") return ChecksumList();
    if (path == "update/stamp_" + client + ".txt") return QByteArray::number(Crc32(ChecksumList()));
  }
  // A folder inside the content passes the join, so the check for a plain file is what turns it
  // down.
  const auto file = files::Join(folder_, path);
  return file && QFileInfo(*file).isFile() ? files::Read(*file) : std::nullopt;
}

Value Site::VersionStamps() const {
  Value stamps = Value::List();
  for (const QFileInfo& file : QDir(folder_ + "/xml").entryInfoList(QDir::Files, QDir::Name)) {
    stamps.Push({{"f", "xml/" + file.fileName()}, {"t", file.lastModified().toSecsSinceEpoch()}});
  }
  return stamps;
}

QStringList Site::ContentFiles() const {
  const QDir root(folder_);
  QStringList paths;
  for (QDirIterator file(folder_, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
    paths << root.relativeFilePath(file.next());
  }
  // The iterator promises no order. Unsorted, the same files could give another list and so
  // another stamp.
  paths.sort();
  return paths;
}

QByteArray Site::ChecksumList() const {
  QByteArray list;
  for (const QString& path : ContentFiles()) {
    // One line is the path, a comma and the checksum in hexadecimal; a file without a checksum is
    // listed with 0.
    list += path.toUtf8() + ',' + QByteArray::number(Crc32OfFile(folder_ + '/' + path).value_or(0), 16) + '\n';
  }
  return list;
}

std::optional<QByteArray> Site::Archive() const {
  // The folder is deleted on return, after the archive has been read into memory.
  const QTemporaryDir scratch;
  const QString archivePath = scratch.filePath("content.zip");
  zip_t* archive = zip_open(qUtf8Printable(archivePath), ZIP_CREATE, nullptr);
  if (!archive) return {};
  for (const QString& path : ContentFiles()) {
    zip_source_t* source = zip_source_file(archive, qUtf8Printable(folder_ + '/' + path), 0, 0);
    const zip_int64_t index = zip_file_add(archive, qUtf8Printable(path), source, ZIP_FL_ENC_UTF_8);
    // The archive owns a source once it is added, so only a refused one is freed here.
    if (index < 0) {
      zip_source_free(source);
    } else if (!path.endsWith(".xml")) {
      zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);  // Pictures would not shrink.
    }
  }
  // The files are read and written only at this point. A failed close leaves the archive open,
  // hence the discard.
  if (zip_close(archive) != 0) zip_discard(archive);
  return files::Read(archivePath);
}

}  // namespace standin
