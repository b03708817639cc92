/*
 * Reads the files of one area's folder into pieces. The path below the folder picks the reader:
 * two formats of text lines, XML records, or a plain copy of the bytes. Malformed lines and XML
 * end in Refuse, whose exception names the file and stops the whole folder.
 */
#include "tools/content/DataFolder.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/content/Disk.h"

namespace content {
namespace {

[[noreturn]] void Refuse(const QString& path, const QString& problem) {
  throw std::runtime_error((path + ": " + problem).toStdString());
}

QStringList MeaningfulLines(const QString& path) {
  QStringList lines = QString::fromUtf8(ReadFile(path)).split('\n');
  // A "#" starts a comment only in the first column. The lines kept are not trimmed, since blanks
  // at their ends can belong to a text.
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty() || line.startsWith('#'); });
  return lines;
}

// Blanks beside the one on each side of a bar are kept: some source texts begin or end with one.
QStringList Columns(QString line) { return line.replace("\\n", "\n").split(" | "); }

// Lines of a two-word key and up to `textCount` texts.
QList<Piece> ReadKeyedTexts(const QString& path, Piece::Kind kind, int textCount) {
  QList<Piece> pieces;
  for (const QString& line : MeaningfulLines(path)) {
    QStringList texts = Columns(line);
    // Runs of blanks shrink to one, so the key has the same form as those from Output::Text.
    const QString key = texts.takeFirst().simplified();
    // The key is already taken off, so the count is of texts alone. With a `textCount` of 4 the
    // two names are required and the descriptions may be missing.
    if (!key.contains(' ') || texts.size() < 2 || texts.size() > textCount) Refuse(path, "malformed line: " + line);
    // Fills missing texts with empty ones, because Assembly reads all positions without checking.
    texts.resize(textCount);
    pieces.append({.kind = kind, .key = key, .texts = texts});
  }
  return pieces;
}

QList<Piece> ReadTranslations(const QString& path, Piece::Kind kind) {
  QList<Piece> pieces;
  QStringList classes;
  for (const QString& line : MeaningfulLines(path)) {
    const QStringList texts = Columns(line);
    // A line such as "[cMain cShop]" sets the classes for the lines below it, up to the next such
    // line. Each of these lines then yields one piece per class, and one before the first heading
    // is refused.
    if (texts.size() == 1 && line.startsWith('[') && line.endsWith(']')) {
      classes = line.sliced(1).chopped(1).split(' ', Qt::SkipEmptyParts);
      continue;
    }
    if (texts.size() != 2 || classes.isEmpty()) Refuse(path, "malformed line: " + line);
    for (const QString& name : classes) pieces.append({.kind = kind, .key = name, .texts = texts});
  }
  return pieces;
}

QByteArray ChildrenOfRoot(const QString& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(path.toUtf8().constData());
  // A file that cannot be opened ends here too, not only one with broken XML.
  if (!result) Refuse(path, QString("%1 at byte %2").arg(result.description()).arg(result.offset));
  std::ostringstream text;
  // The root is left out because Assembly puts the elements of several areas under one root of its
  // own.
  for (const pugi::xml_node record : document.document_element()) record.print(text, "  ");
  return QByteArray::fromStdString(text.str());
}

}  // namespace

QList<Piece> ReadDataFolder(const QString& folder) {
  QList<Piece> pieces;
  for (const QString& name : FilesBelow(folder)) {
    const QString path = folder + "/" + name;
    if (name == "texts.txt") {
      pieces += ReadKeyedTexts(path, Piece::TEXT, 4);
    } else if (name == "errors.txt") {
      pieces += ReadKeyedTexts(path, Piece::ERROR, 2);
    } else if (name == "english.txt") {
      pieces += ReadTranslations(path, Piece::TRANSLATION);
    } else if (name == "russian.txt") {
      pieces += ReadTranslations(path, Piece::RUSSIAN);
    } else if (name.startsWith("xml/") && name.count('/') == 1) {
      // Only files directly in xml/ are merged as records; one in a deeper folder is copied as it
      // is.
      pieces.append({.kind = Piece::RECORDS, .key = name, .bytes = ChildrenOfRoot(path)});
    } else {
      pieces.append({.key = name, .bytes = ReadFile(path)});
    }
  }
  return pieces;
}

}  // namespace content
