/*
 * Reads and writes whole files and brings a folder in line with a Tree, writing only what differs.
 */
#include "tools/content/Disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <stdexcept>

namespace content {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // Writing is buffered, so a full disk may show only at the flush.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

QStringList FilesBelow(const QString& folder) {
  const QDir root(folder);
  QStringList paths;
  for (QDirIterator files(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    paths.append(root.relativeFilePath(files.next()));
  }
  paths.sort();
  return paths;
}

void WriteTree(const QString& folder, const Tree& files) {
  // Old files go first, which also makes room where a file's name is now a folder.
  for (const QString& path : FilesBelow(folder)) {
    if (!files.contains(path)) QFile::remove(folder + "/" + path);
  }
  for (const auto& [path, bytes] : files) {
    const QString target = folder + "/" + path;
    // ReadFile returns the same for a missing and an empty file, so empty ones are always written.
    if (bytes.isEmpty() || ReadFile(target) != bytes) WriteFile(target, bytes);
  }
}

}  // namespace content
