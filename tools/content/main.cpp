// Writes the sample content and the client's own assets into the build folder.

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <future>

#include "tools/content/Assembly.h"
#include "tools/content/DataFolder.h"

namespace content {
namespace {

// What an area draws follows from its own code and the toolkit's. Empty when the object files are not known.
QByteArray CodeDigest(const QString& area, const QStringList& objects) {
  if (objects.isEmpty()) return {};
  QCryptographicHash digest(QCryptographicHash::Md5);
  for (const QString& path : objects) {
    const QFileInfo object(path);
    if (object.dir().dirName() != "areas" || object.fileName().startsWith(area)) digest.addData(ReadFile(path));
  }
  return digest.result();
}

// Draws the area, unless the cache file holds what the same code drew before.
QList<Piece> PiecesOf(Area::Draw draw, const QByteArray& digest, const QString& cacheFile) {
  QByteArray cachedDigest;
  QList<Piece> cached;
  QDataStream reader(ReadFile(cacheFile));
  reader >> cachedDigest >> cached;
  if (reader.status() == QDataStream::Ok && !digest.isEmpty() && cachedDigest == digest) return cached;

  Output output;
  draw(output);
  QByteArray bytes;
  QDataStream writer(&bytes, QIODevice::WriteOnly);
  writer << digest << output.Pieces();
  WriteFile(cacheFile, bytes);
  return output.Pieces();
}

void Generate(const QDir& data, const QDir& build, const QStringList& objects) {
  std::map<QString, QList<Piece>> written;
  for (const QString& area : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    written["data/" + area] = ReadDataFolder(data.filePath(area));
  }

  std::map<QString, std::future<QList<Piece>>> drawn;
  for (const auto& [area, draw] : Area::All()) {
    drawn[area] = std::async(std::launch::async, PiecesOf, draw, CodeDigest(area, objects),
                             build.filePath("content-cache/" + area + ".bin"));
  }

  Assembly assembly;
  for (auto& [area, pieces] : drawn) assembly.Add(area, pieces.get());
  for (const auto& [area, pieces] : written) assembly.Add(area, pieces);
  WriteTree(build.filePath("content"), assembly.Content());
  WriteTree(build.filePath("assets"), assembly.Assets());
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  // Areas are drawn side by side as it is.
  qputenv("QT_NO_GUI_THREADPOOL", "1");
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 3) {
    std::fputs("usage: brindlefen-content DATA-FOLDER BUILD-FOLDER [OBJECT-FILE...]\n", stderr);
    return 2;
  }
  try {
    content::Generate(arguments[1], arguments[2], arguments.sliced(3));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brindlefen-content: %s\n", error.what());
    return 1;
  }
}
