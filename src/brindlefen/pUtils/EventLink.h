#pragma once

#include "platform/base/Value.h"

// The target of a link in a text of the server's, after "event:": minimap?m=3^x=10^y=12.
struct EventLink {
  // Values stay text; a key without "=" has none.
  static EventLink Parse(const QString& target);

  QString command;
  Value params;
};
