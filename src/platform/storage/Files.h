#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSaveFile;

// Local files, by their paths on this system.
namespace files {

// True when a relative path is absolute after all, or climbs above its start at any point. "\" separates like "/".
bool LeavesRoot(const QString& relative);
// The path below the root; none when it would leave it. Every path that comes from outside goes through here.
std::optional<QString> Join(const QString& root, const QString& relative);

// "file:" names any file, "app:/" the program's folder and "app-storage:/" its storage folder.
bool IsLocalAddress(const QString& address);
// None for any other address, and for one that leaves its folder.
std::optional<QString> PathOf(const QString& address);
// The "file:" address of a path.
QString AddressOf(const QString& path);

bool Exists(const QString& path);
std::optional<QByteArray> Read(const QString& path);
// Atomic, as FileWriter is.
bool Write(const QString& path, const QByteArray& bytes);
bool Remove(const QString& path);
// With the folders on the way; true also when it was there.
bool MakeFolder(const QString& path);
// In bytes, on the volume that holds or would hold the path.
double FreeSpace(const QString& path);

}  // namespace files

// Writes a file so that it is always either old or new, never half written: the bytes go to a file beside it, which
// takes its place on Commit. Missing folders are created; without Commit nothing is changed.
class FileWriter {
 public:
  enum class Access { Usual, OwnerOnly };

  explicit FileWriter(const QString& path, Access access = Access::Usual);
  ~FileWriter();

  // Once one has failed, all the later calls do.
  bool Append(const QByteArray& bytes);
  bool Commit();
  QString Error() const;

 private:
  std::unique_ptr<QSaveFile> file_;
};
