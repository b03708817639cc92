/*
 * Reads zip files through libzip and turns its error codes into exceptions. The archive is opened
 * by the constructor and held until the object goes. Extract copies an entry in pieces into a
 * FileWriter and commits it only after the last read has succeeded.
 */
#include "platform/storage/ZipArchive.h"

#include <zip.h>

#include <QFile>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace {

constexpr qsizetype PIECE_BYTES = 64 << 10;

[[noreturn]] void Throw(const QString& message) { throw std::runtime_error(message.toStdString()); }

zip* OpenArchive(const QString& path) {
  int code = 0;
  if (zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code)) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // There is no archive to ask, so the text is made from the code. It is copied before
  // zip_error_fini, which frees it.
  const QString reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  Throw(path + ": " + reason);
}

}  // namespace

// zip_discard closes the archive without trying to write anything back.
ZipArchive::ZipArchive(const QString& path) : archive_(OpenArchive(path), zip_discard) {}

int ZipArchive::EntryCount() const { return static_cast<int>(zip_get_num_entries(archive_.get(), 0)); }

QString ZipArchive::EntryName(int index) const {
  const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_GUESS);
  if (!name) Throw(zip_strerror(archive_.get()));
  return QString::fromUtf8(name);
}

void ZipArchive::Extract(int index, const QString& path) const {
  // Closes the entry on every way out, also when one of the checks below throws.
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_.get(), index, 0), zip_fclose);
  if (!entry) Throw(zip_strerror(archive_.get()));

  FileWriter file(path);
  QByteArray buffer(PIECE_BYTES, Qt::Uninitialized);
  // The read that reaches the end checks the entry's CRC-32.
  while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
    // A failure gives -1, which keeps the loop going into this check. The throw leaves the writer
    // without a Commit, so an older file at the path stays.
    if (count < 0) Throw(EntryName(index) + ": " + zip_file_strerror(entry.get()));
    // Wraps the buffer without copying; Append is done with it before the next read.
    if (!file.Append(QByteArray::fromRawData(buffer.constData(), count))) Throw(file.Error());
  }
  if (!file.Commit()) Throw(file.Error());
}
