#pragma once

#include <QString>

#include "platform/base/Callback.h"

class cMain;
class XmlNode;

// Loads an XML file below the images root during the start, with its title and progress in the start-up label. A file
// that is missing or malformed is logged. `done` is called in every case.
void LoadContentXml(cMain& main, const QString& path, const QString& title, Callback<const XmlNode&> onRead,
                    Callback<> done);
// The same for a text file.
void LoadContentText(cMain& main, const QString& path, const QString& title, Callback<const QString&> onRead,
                     Callback<> done);
