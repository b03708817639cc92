#pragma once

#include <QByteArray>
#include <QStringList>
#include <map>

namespace content {

// Files by their path below some folder.
using Tree = std::map<QString, QByteArray>;

// Empty when the file cannot be read.
QByteArray ReadFile(const QString& path);
// Throws when the file cannot be written.
void WriteFile(const QString& path, const QByteArray& bytes);
// The relative paths of all files below the folder, sorted.
QStringList FilesBelow(const QString& folder);
// Makes the folder hold exactly these files, and leaves those that are right already untouched.
void WriteTree(const QString& folder, const Tree& files);

}  // namespace content
