/*
 * Merges the pieces of the areas into finished files. Add stores them, records joined per file and
 * everything else under a unique name; Content and Assets then pick pieces by kind and build the
 * XML documents from them. Because the store is a sorted map, the pieces come out in order of
 * name, whatever the order of the areas. That order still decides which of two equal names wins
 * and how records follow each other.
 */
#include "tools/content/Assembly.h"

#include <cstdio>

namespace content {
namespace {

// The position is the language number used for the texts of a piece, so Russian must stay 0 and
// English 1.
constexpr const char* LANGUAGES[] = {"ru", "en"};
constexpr const char* DESCRIPTOR_FILES[] = {"objects", "units",  "buildings", "items", "battleobjects",
                                            "effects", "spells", "map",       "sounds"};
constexpr const char* CLASS_FILE_SUFFIX = ".cpp";
// Its interface texts ship with the client as well: the start can show them before it has read the translations.
constexpr auto START_AREA = "data/base";

QByteArray Document(const QString& root, const QString& children) {
  // Both values go into one arg call, which fills all places in a single pass; a "%1" inside the
  // children is thus left alone. They must be finished markup, as nothing is escaped here.
  return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>\n%2</%1>\n").arg(root, children).toUtf8();
}

// Wraps each group's elements in `wrapper`, where %1 stands for the group's name and %2 for the elements.
QString Grouped(const std::map<QString, QString>& groups, const QString& wrapper) {
  QString xml;
  for (const auto& [name, elements] : groups) xml += wrapper.arg(name.toHtmlEscaped(), elements);
  return xml;
}

// Plain files and interface pictures go by their bare path, since they end up in the same tree and
// must not both claim it. The other kinds named here get a prefix. A translation also carries its
// source text, or a class could keep only one.
QString NameOf(const Piece& piece) {
  switch (piece.kind) {
    case Piece::ASSET:
      return "asset " + piece.key;
    case Piece::TEXT:
      return "text " + piece.key;
    case Piece::ERROR:
      return "error " + piece.key;
    case Piece::TRANSLATION:
      return "translation " + piece.key + " " + piece.texts[0];
    case Piece::RUSSIAN:
      return "russian " + piece.key + " " + piece.texts[0];
    default:
      return piece.key;
  }
}

// The pictures come sorted by path, so each folder is opened once.
QByteArray PictureList(const QList<Piece>& pictures) {
  QString xml;
  QStringList open;
  const auto closeFolder = [&] {
    open.removeLast();
    xml += "</dir>\n";
  };
  for (const Piece& picture : pictures) {
    // Drops the leading "pics": "pics/gui/races/fen.jpg" gives the folders gui and races and the
    // name fen.jpg.
    QStringList folders = picture.key.split('/').sliced(1);
    const QString name = folders.takeLast();
    while (folders.mid(0, open.size()) != open) closeFolder();
    // What is still open is now a beginning of the new path, so only the rest is opened. Going
    // from gui/fractions to gui/races closes fractions, keeps gui and opens races.
    while (open.size() < folders.size()) {
      open.append(folders[open.size()]);
      xml += QString("<dir name=\"%1\">\n").arg(open.last());
    }
    xml += QString("<image name=\"%1\"").arg(name);
    // A default QSize is invalid, so only sheets get a size.
    if (picture.cell.isValid()) {
      xml += QString(R"( width="%1" height="%2")").arg(picture.cell.width()).arg(picture.cell.height());
    }
    xml += "/>\n";
  }
  while (!open.isEmpty()) closeFolder();
  return Document("graphics", xml);
}

QByteArray CatalogueTexts(const QList<Piece>& texts, int language) {
  std::map<QString, QString> types;
  for (const Piece& text : texts) {
    // The type ends at the first blank and the id is all that follows. For English the name is
    // text 1 and the description text 3.
    const QString type = text.key.section(' ', 0, 0);
    types[type] += QString("<%1 id=\"%2\"><name>%3</name><text>%4</text></%1>\n")
                       .arg(type, text.key.section(' ', 1).toHtmlEscaped(), text.texts[language].toHtmlEscaped(),
                            text.texts[2 + language].toHtmlEscaped());
  }
  return Document("data", Grouped(types, "<group type=\"%1\">\n%2</group>\n"));
}

QByteArray ErrorTexts(const QList<Piece>& errors, int language) {
  std::map<QString, QString> modules;
  for (const Piece& error : errors) {
    modules[error.key.section(' ', 0, 0)] += QString("<ERROR ID=\"%1\"><TEXT>%2</TEXT></ERROR>\n")
                                                 .arg(error.key.section(' ', 1), error.texts[language].toHtmlEscaped());
  }
  return Document("ERRORS", Grouped(modules, "<MODULE ID=\"%1\">\n%2</MODULE>\n"));
}

// "areas/trade/cShop" becomes "com/brindlefen/areas/trade/cShop.cpp". A name with a leading slash
// only gets the suffix, and "static" stays as it is.
QString ClassKey(const QString& name) {
  if (name == "static") return name;
  return (name.startsWith('/') ? name : "com/brindlefen/" + name) + CLASS_FILE_SUFFIX;
}

// The marks end in "&" instead of ";", so "a<b" becomes "a&lt&b". A line break gives the same
// marks as a written "<br>".
QString EscapedSource(QString text) {
  text.replace('\n', "&lt&br&gt&").replace('"', "&quot&").replace('\'', "&apos&");
  return text.replace('<', "&lt&").replace('>', "&gt&");
}

QByteArray InterfaceTexts(const QList<Piece>& translations) {
  std::map<QString, QString> classes;
  for (const Piece& entry : translations) {
    // Only the source is put into marks. Both texts are then escaped for XML, so a reader gets the
    // marks back as they were.
    classes[ClassKey(entry.key)] +=
        QString("<str id=\"%1\">%2</str>\n")
            .arg(EscapedSource(entry.texts[0]).toHtmlEscaped(), entry.texts[1].toHtmlEscaped());
  }
  return Document("locale", Grouped(classes, "<file name=\"%1\">\n%2</file>\n"));
}

}  // namespace

void Assembly::Add(const QString& area, const QList<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    // Records are not subject to the rule that the first piece wins: several areas may add
    // elements to one file.
    if (piece.kind == Piece::RECORDS) {
      records_[piece.key] += piece.bytes.trimmed() + '\n';
      continue;
    }
    // For a new name `first` is the piece just stored, so the comparison finds no difference. For
    // a taken name it is the older piece, which stays.
    const auto& [name, first] = *named_.try_emplace(NameOf(piece), Entry{area, piece}).first;
    if (first.piece.bytes != piece.bytes || first.piece.texts != piece.texts) {
      std::fprintf(stderr, "warning: %s of %s is left out: %s has it already\n", qUtf8Printable(name),
                   qUtf8Printable(area), qUtf8Printable(first.area));
    }
  }
}

Tree Assembly::Content() const {
  Tree files;
  for (const Piece& piece : OfKind(Piece::FILE) + OfKind(Piece::INTERFACE)) files[piece.key] = piece.bytes;
  files["graphics.xml"] = PictureList(OfKind(Piece::INTERFACE));

  Tree records = records_;
  // Adds an empty entry only where no area gave records, so that each listed file exists, if only
  // with an empty root.
  for (const QString name : DESCRIPTOR_FILES) records.try_emplace("xml/" + name + ".xml");
  for (const auto& [path, elements] : records) files[path] = Document("DATA", QString::fromUtf8(elements));

  for (int language : {0, 1}) {
    const QString folder = QString("locales/") + LANGUAGES[language];
    files[folder + "/data.xml"] = CatalogueTexts(OfKind(Piece::TEXT), language);
    files[folder + "/errors.xml"] = ErrorTexts(OfKind(Piece::ERROR), language);
    // Stands in only when no area brought its own help tree.
    files.try_emplace(folder + "/help/tree.txt", "<tree></tree>\n");
  }
  files["locales/ru.xml"] = InterfaceTexts(OfKind(Piece::RUSSIAN));
  files["locales/en.xml"] = InterfaceTexts(OfKind(Piece::TRANSLATION));
  return files;
}

Tree Assembly::Assets() const {
  Tree files;
  for (const Piece& piece : OfKind(Piece::ASSET)) files[piece.key] = piece.bytes;
  // Finds texts only if Add was given exactly this area name.
  files["locales/ru.xml"] = InterfaceTexts(OfKind(Piece::RUSSIAN, START_AREA));
  files["locales/en.xml"] = InterfaceTexts(OfKind(Piece::TRANSLATION, START_AREA));
  return files;
}

QList<Piece> Assembly::OfKind(Piece::Kind kind, const QString& area) const {
  QList<Piece> pieces;
  // The result keeps the map's order, which PictureList relies on to open each folder once.
  for (const auto& [name, entry] : named_) {
    if (entry.piece.kind == kind && (area.isEmpty() || entry.area == area)) pieces.append(entry.piece);
  }
  return pieces;
}

}  // namespace content
