/*
 * Turns addresses into local paths, and reads and writes the files there. The "app:" and
 * "app-storage:" addresses go through BelowFolder to Join, which gives nothing for a path that
 * LeavesRoot finds to climb out; "file:" addresses are converted by QUrl. Writing goes through a
 * FileWriter, whose QSaveFile replaces the old file only on Commit.
 */
#include "platform/storage/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStorageInfo>
#include <QUrl>

#include "platform/base/Url.h"
#include "platform/system/HostSystem.h"

namespace {

constexpr qint64 MAX_READ_BYTES = 256 << 20;

QString WithSlashes(QString path) { return path.replace(u'\\', u'/'); }

bool HasScheme(const QString& address, const char* scheme) {
  return address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive);
}

std::optional<QString> BelowFolder(const QString& folder, const QString& address) {
  // Everything after the first colon, later colons included. Decoding comes before Join, so that
  // the check sees the path as it will be used. The leading slashes go next, since LeavesRoot
  // would take them for an absolute path.
  QString path = DecodeUrlValue(WithoutQuery(address).section(u':', 1));
  while (path.startsWith(u'/')) path.remove(0, 1);
  return files::Join(folder, path);
}

}  // namespace

namespace files {

bool LeavesRoot(const QString& relative) {
  const QString path = WithSlashes(relative);
  const bool hasDrive = path.size() >= 2 && path[1] == u':';
  if (path.startsWith(u'/') || hasDrive || path.contains(QChar::Null)) return true;

  int depth = 0;
  for (const QStringView name : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
    if (name == u".") continue;
    // Checked after each name, not just at the end: "a/../b" goes 1, 0, 1 and stays inside, while
    // "../a" would end at 0 but is refused at -1.
    depth += name == u".." ? -1 : 1;
    if (depth < 0) return true;
  }
  return false;
}

std::optional<QString> Join(const QString& root, const QString& relative) {
  if (LeavesRoot(relative)) return {};
  // Cleaned only after the check, as this resolves the ".." parts against the root.
  return QDir::cleanPath(root + u'/' + WithSlashes(relative));
}

bool IsLocalAddress(const QString& address) {
  return HasScheme(address, "file:") || HasScheme(address, "app:") || HasScheme(address, "app-storage:");
}

std::optional<QString> PathOf(const QString& address) {
  if (HasScheme(address, "app:")) return BelowFolder(Services::System().Info().programFolder, address);
  if (HasScheme(address, "app-storage:")) return BelowFolder(Services::System().Info().storageFolder, address);
  const QUrl url(address);
  // With a host the address would name a file on another machine.
  if (!url.isLocalFile() || !url.host().isEmpty()) return {};
  return QDir::cleanPath(url.toLocalFile());
}

QString AddressOf(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

bool Exists(const QString& path) { return QFileInfo::exists(path); }

std::optional<QByteArray> Read(const QString& path) {
  // A device or a pipe might never end.
  const QFileInfo info(path);
  // A missing file is no file either. Up to 256 MiB are read into memory; anything larger gives
  // none.
  if (!info.isFile() || info.size() > MAX_READ_BYTES) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  // After an error readAll still returns what it had, which must not pass for the whole file.
  if (file.error() != QFile::NoError) return {};
  return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
  FileWriter file(path);
  // After a failed Append there is no Commit, and the old file stays.
  return file.Append(bytes) && file.Commit();
}

bool Remove(const QString& path) { return QFile::remove(path); }

bool MakeFolder(const QString& path) { return QDir().mkpath(path); }

double FreeSpace(const QString& path) {
  // The path may not exist yet, so the search climbs to the nearest folder that does and asks for
  // its volume.
  QFileInfo nearest(path);
  while (!nearest.exists() && !nearest.isRoot()) nearest = QFileInfo(nearest.absolutePath());
  // An invalid volume reports -1, which becomes 0.
  return static_cast<double>(std::max<qint64>(QStorageInfo(nearest.filePath()).bytesAvailable(), 0));
}

}  // namespace files

// A failure to open is not reported here: Append and Commit then give false, and Error has the
// reason.
FileWriter::FileWriter(const QString& path, Access access) : file_(std::make_unique<QSaveFile>(path)) {
  files::MakeFolder(QFileInfo(path).absolutePath());
  if (!file_->open(QIODevice::WriteOnly)) return;
  // Set before the first byte is written, so that the contents are not readable by others in the
  // meantime.
  if (access == Access::OwnerOnly) file_->setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// Defined here because the header only declares QSaveFile, and deleting one needs the whole type.
FileWriter::~FileWriter() = default;

// A write of only some of the bytes counts as a failure.
bool FileWriter::Append(const QByteArray& bytes) { return file_->isOpen() && file_->write(bytes) == bytes.size(); }

// The flush comes first because commit() overlooks a failure to write the last buffered bytes.
bool FileWriter::Commit() { return file_->isOpen() && file_->flush() && file_->commit(); }

QString FileWriter::Error() const { return "cannot write " + file_->fileName() + ": " + file_->errorString(); }
