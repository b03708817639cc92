#include "brindlefen/pUtils/NotBuiltYet.h"

#include <QtDebug>

void NotBuiltYet(const QString& what) { qInfo().noquote() << "Not built yet:" << what; }
