#pragma once

#include <QHash>
#include <QString>

#include "platform/base/Callback.h"
#include "platform/base/Html.h"

class cMain;

// The messages for the server's error codes, by module.
class cError : public Object {
 public:
  // Calls back once, when the file has loaded or failed.
  cError(cMain& main, const QString& locale, Callback<> onLoaded);

  Markup GetErrorMsg(const QString& module, int code) const;
  // What is shown for a code that the table lacks, and for any code before the table is there.
  static Markup GetUnknownErrorMsg(const QString& module, int code);

 private:
  QHash<std::pair<QString, QString>, QString> texts_;
};
