#pragma once

#include <QString>

#include "platform/base/Value.h"

// How much the client has sent and received in this run, and where the time of its requests went.
struct RequestStats {
  struct Measure {
    double check = 2000;  // milliseconds
    double avg = 0;
    int aboveCheckCount = 0;
  };
  struct Traffic {
    double bytes = 0;
    double bytesOut = 0;
  };

  Value ToValue() const;
  // The lines that the meter's tooltip and the log window show, in the player's language.
  QString ToPlayerText() const;
  // The same lines as a report sends them, whatever the language; the marks stand before each measure's limit and
  // before the share of the requests above it.
  QString ToText(const char* limitMark, const char* shareMark) const;

  int count = 0;
  Traffic requests;
  Traffic bosh;
  Measure db;
  Measure script;
  Measure client{.check = 1000};
  Measure net;
};
