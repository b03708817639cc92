/*
 * Turns what an area draws, plays or writes into a flat list of pieces. The drawing helpers of
 * Output all end in Interface, File or Asset, where a picture is encoded to bytes; records and
 * texts are appended as they are. The stream operators write and read a piece field by field, and
 * Area::All holds the registry of drawing functions.
 */
#include "tools/content/Area.h"

#include <QBuffer>
#include <QDataStream>

namespace content {
namespace {

// Pictures are recognised by their bytes, so PNG serves under any name; only large ".jpg" files are worth the loss.
QByteArray Encode(const QString& path, const QImage& image) {
  constexpr int JPEG_QUALITY = 90;
  // Qt takes the quality of a PNG the other way round: a high value means little compression, so a
  // quicker save and a larger file.
  constexpr int LIGHT_PNG_COMPRESSION = 80;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // A ".jpg" 180 pixels wide is therefore stored as PNG, one 1000 wide as JPEG. If the JPEG cannot
  // be saved, PNG is used for it as well.
  const bool isPhoto = path.endsWith(".jpg") && image.width() > 256;
  if (!isPhoto || !image.save(&buffer, "JPEG", JPEG_QUALITY)) image.save(&buffer, "PNG", LIGHT_PNG_COMPRESSION);
  return buffer.data();
}

}  // namespace

// The reading operator below must name the same fields in the same order; a field added to Piece
// has to go into both.
QDataStream& operator<<(QDataStream& stream, const Piece& piece) {
  return stream << piece.kind << piece.key << piece.bytes << piece.cell << piece.texts;
}

QDataStream& operator>>(QDataStream& stream, Piece& piece) {
  return stream >> piece.kind >> piece.key >> piece.bytes >> piece.cell >> piece.texts;
}

void Output::Picture(const QString& path, const QImage& image) {
  // "gui/races/fen.jpg" becomes an interface piece and "others/logo_01.png" a plain file, yet both
  // keys get "pics/" in front.
  if (path.startsWith("gui/")) {
    Interface(path, image);
  } else {
    File("pics/" + path, image);
  }
}

void Output::Interface(const QString& path, const QImage& image, QSize cell) {
  pieces_.append({.kind = Piece::INTERFACE, .key = "pics/" + path, .bytes = Encode(path, image), .cell = cell});
}

void Output::Button(const QString& folder, QSize size, const QImage& mark, const QString& extension, art::Rgb face) {
  for (const auto& [state, name] : art::BUTTON_STATES) {
    Interface(folder + "/" + name + "." + extension, art::Button(size, mark, state, face));
  }
}

void Output::Toggle(const QString& folder, QSize size, const QImage& mark, const QString& extension) {
  Interface(folder + "/on." + extension, art::Button(size, mark, art::State::OVER, art::MOSS));
  Interface(folder + "/off." + extension, art::Button(size, art::Dimmed(mark, 0.65), art::State::UP, art::STONE));
}

void Output::Model(const QString& name, const art::Model& model) {
  // The XML names the sheet by this path, so the sheet must be stored under exactly the same one.
  const QString sheet = "pics/" + name + "_sheet.png";
  File(sheet, model.Sheet());
  File("pics/" + name + ".xml", model.Xml(sheet).toUtf8());
}

void Output::File(const QString& path, const QByteArray& bytes) { pieces_.append({.key = path, .bytes = bytes}); }

void Output::File(const QString& path, const QImage& image) { File(path, Encode(path, image)); }

void Output::Sound(const QString& path, const std::vector<art::Note>& notes) { File(path, art::Wave(notes)); }

void Output::Asset(const QString& path, const QImage& image) {
  pieces_.append({.kind = Piece::ASSET, .key = path, .bytes = Encode(path, image)});
}

void Output::Records(const QString& file, const QString& xml) {
  pieces_.append({.kind = Piece::RECORDS, .key = "xml/" + file + ".xml", .bytes = xml.toUtf8()});
}

void Output::Text(const QString& type, const QString& id, const Bilingual& name, const Bilingual& text) {
  // Assembly finds the texts by position, names first and then descriptions, and cuts the key at
  // its first blank, so a type must not contain one.
  pieces_.append({.kind = Piece::TEXT, .key = type + " " + id, .texts = {name.ru, name.en, text.ru, text.en}});
}

void Output::Text(const QString& type, int id, const Bilingual& name, const Bilingual& text) {
  Text(type, QString::number(id), name, text);
}

std::map<QString, Area::Draw>& Area::All() {
  // Areas register from constructors of global objects, whose order across source files is not
  // fixed. A static inside the function exists by the first call, whichever comes first. A second
  // area with the same file name would replace the first.
  static std::map<QString, Draw> areas;
  return areas;
}

}  // namespace content
