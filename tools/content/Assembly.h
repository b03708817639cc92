#pragma once

#include "tools/content/Area.h"
#include "tools/content/Disk.h"

namespace content {

// Merges the pieces of all areas into the files that the client reads.
class Assembly {
 public:
  // Of two pieces with the same name the first stays; a warning says so when they differ.
  void Add(const QString& area, const QList<Piece>& pieces);

  Tree Content() const;
  Tree Assets() const;

 private:
  struct Entry {
    QString area;
    Piece piece;
  };

  // Of every area when none is named.
  QList<Piece> OfKind(Piece::Kind kind, const QString& area = {}) const;

  std::map<QString, Entry> named_;
  Tree records_;
};

}  // namespace content
