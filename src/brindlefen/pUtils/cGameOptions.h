#pragma once

#include <QStringList>

#include "platform/base/Value.h"

// The player's settings: named branches of options over built-in defaults, kept from one run to the next.
class cGameOptions {
 public:
  // Gives a text for the log.
  static QString Init();

  // All branches, one branch or one option. Records are shared: changing one changes the options without storing.
  static Value GetOption(const QString& branch, const QString& option = {});
  static Value GetDefaultOption(const QString& branch, const QString& option = {});

  // SetOptions("settings", {{"isSound", false}}); and the server's form, {branch, options: [{name, value}]}.
  static void SetOptions(const QString& branch, const Value& options);
  static void SetOptions(const Value& params);
  static void SetDefaultOptions(const QStringList& prevents = {});

  // The mini-games' own data.
  static void SetAppOptions(const QString& id, const Value& params);
  static Value GetAppOptions(const QString& id);
};
