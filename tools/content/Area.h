#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <map>

#include "tools/content/art/Model.h"
#include "tools/content/art/Skins.h"
#include "tools/content/art/Sound.h"

class QDataStream;

namespace content {

struct Bilingual {
  QString ru;
  QString en;
};

// One thing that an area contributes.
struct Piece {
  enum Kind {
    FILE,         // `key` is a path below the images root
    INTERFACE,    // the same, and entered in graphics.xml; `cell` is set for a sheet
    ASSET,        // `key` is a path below the client's own assets
    RECORDS,      // `bytes` are XML elements for the descriptor file `key`
    TEXT,         // `key` is "type id"; `texts` are the name and the description, each in Russian and English
    ERROR,        // `key` is "module code"; `texts` are the Russian and the English message
    TRANSLATION,  // `key` is a class; `texts` are the Russian source and its translation
    RUSSIAN,      // the same for the Russian interface, where a source is no Russian text
  };

  Kind kind = FILE;
  QString key;
  QByteArray bytes;
  QSize cell;
  QStringList texts;
};

QDataStream& operator<<(QDataStream& stream, const Piece& piece);
QDataStream& operator>>(QDataStream& stream, Piece& piece);

// Collects what one area makes. Pictures and models are named by their path below "pics/".
class Output {
 public:
  // Pictures below "gui/" are interface pictures by themselves.
  void Picture(const QString& path, const QImage& image);
  // An interface picture wherever it lies; with a cell size, a sheet.
  void Interface(const QString& path, const QImage& image, QSize cell = {});
  // The pictures up, over, down and disabled in `folder`.
  void Button(const QString& folder, QSize size, const QImage& mark = {}, const QString& extension = "png",
              art::Rgb face = art::WOOD);
  // The pictures on and off in `folder`.
  void Toggle(const QString& folder, QSize size, const QImage& mark, const QString& extension = "png");
  // The model file `name`.xml and its sheet.
  void Model(const QString& name, const art::Model& model);

  // These take paths below the images root.
  void File(const QString& path, const QByteArray& bytes);
  void File(const QString& path, const QImage& image);
  void Sound(const QString& path, const std::vector<art::Note>& notes);

  void Asset(const QString& path, const QImage& image);
  // Adds elements to "xml/`file`.xml".
  void Records(const QString& file, const QString& xml);
  void Text(const QString& type, const QString& id, const Bilingual& name, const Bilingual& text = {});
  void Text(const QString& type, int id, const Bilingual& name, const Bilingual& text = {});

  const QList<Piece>& Pieces() const { return pieces_; }

 private:
  QList<Piece> pieces_;
};

// Each file of areas/ holds one of these, and is thereby part of the content:
//   const content::Area AREA(__FILE_NAME__, Draw);
struct Area {
  using Draw = void (*)(Output&);

  Area(const char* fileName, Draw draw) { All()[fileName] = draw; }
  static std::map<QString, Draw>& All();
};

}  // namespace content
