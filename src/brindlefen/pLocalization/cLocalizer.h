#pragma once

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Callback.h"

class cMain;

// The store behind the two translators.
class cLocalizer {
 public:
  static constexpr auto LANG_TYPE_RU = "ru", LANG_TYPE_EN = "en";

  // Calls back once, whatever becomes of the two files.
  static void LoadTranslation(const QString& locale, Callback<> done, const QString& root, cMain& main);
  static QString GetLocale();
  static QString GetTranslatedString(ClassKey owner, const QString& text);
  static QString GetTranslatedText(const QString& key);

  // Take in the files' texts; false for one that is malformed.
  static bool ReadStrings(const QString& xml);
  static bool ReadTexts(const QString& xml);
};
