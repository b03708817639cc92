#pragma once

#include <QString>

#include "platform/base/Value.h"

// The version stamps of the content files, shared by the whole client: a file whose stamp has changed gets a new
// address, and so is fetched anew.
namespace versionStamps {

// Takes the {f, t} entries of paths that it does not hold yet; `root` is the images root as it is now.
void Take(const QString& root, const Value& entries);
// The address to fetch for a file's full address.
QString UpdateRequest(const QString& request);

}  // namespace versionStamps
