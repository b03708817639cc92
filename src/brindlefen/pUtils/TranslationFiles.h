#pragma once

#include <QString>

#include "platform/base/Callback.h"

class cMain;

// Loads the locale's two files of translations from `root` into the translators' store, showing the progress on the
// start-up label. Calls back once, whatever becomes of the two files.
void LoadTranslation(const QString& locale, Callback<> done, const QString& root, cMain& main);

// Reads the locale's interface texts that ship with the client, those that the start can show before the translations
// are loaded. The loaded ones replace them.
void ReadOwnTranslation(const QString& locale);
