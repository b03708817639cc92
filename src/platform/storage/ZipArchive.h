#pragma once

#include <QString>
#include <memory>

struct zip;

// Reads a zip file. Every failure throws std::runtime_error.
class ZipArchive {
 public:
  explicit ZipArchive(const QString& path);

  int EntryCount() const;
  // A folder's name ends in "/". The name is as the archive gives it: join it to a folder with files::Join.
  QString EntryName(int index) const;
  // Streams the entry into the file, which is replaced only when the entry is whole and its checksum holds.
  void Extract(int index, const QString& path) const;

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};
