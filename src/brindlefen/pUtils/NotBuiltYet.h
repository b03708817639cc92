#pragma once

#include <QString>

// Stands where a window that the client does not have yet would open, and logs that.
void NotBuiltYet(const QString& what);
