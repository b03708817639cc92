#pragma once

#include <QString>

class Browser {
 public:
  // Opens an http or https address in the system's browser. Any other address is refused and gives false.
  static bool Open(const QString& address);
};
