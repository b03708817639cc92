#pragma once

#include <optional>

#include "brindlefen/pLocalization/Translate.h"

// The store behind the two translators.
class cLocalizer {
 public:
  static constexpr auto LANG_TYPE_RU = "ru", LANG_TYPE_EN = "en";

  // The locale whose files are being read or were read last.
  static void SetLocale(const QString& locale);
  static QString GetLocale();
  static QString GetTranslatedString(ClassKey owner, const QString& text);
  static QString GetTranslatedText(const QString& key);
  // The same text, or nothing where the key names none; GetTranslatedText gives the key then.
  static std::optional<QString> FindTranslatedText(const QString& key);

  // Take in the files' texts; false for one that is malformed. The strings read replace those read before.
  static bool ReadStrings(const QString& xml);
  static bool ReadTexts(const QString& xml);
};
