#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

// A zip file of uncompressed entries, each a name and its bytes. The names go in unchecked.
QByteArray MakeZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries);
