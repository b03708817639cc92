/*
 * Gives static access to the clipboard's text, without state.
 */
#pragma once

#include <QString>

class Clipboard {
 public:
  static QString Text();
  static void SetText(const QString& text);
};
