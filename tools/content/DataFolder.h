#pragma once

#include "tools/content/Area.h"

namespace content {

// Reads the hand-written files of one area, as docs/sample-content.md describes them. Throws on a malformed one.
QList<Piece> ReadDataFolder(const QString& folder);

}  // namespace content
