/*
 * Writes the archive to a temporary folder through libzip and reads it back whole.
 */
#include "tests/support/Zip.h"

#include <zip.h>

#include <QTemporaryDir>

#include "platform/storage/Files.h"

QByteArray MakeZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("made.zip");
  zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The source points at the caller's bytes without copying them; they must last until zip_close
    // writes them.
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  return files::Read(path).value();
}
