#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "tools/scenario/Case.h"
#include "tools/scenario/Sweep.h"

namespace scenario {

struct RunOptions {
  int jobs = 1;
  // A case hangs when it has used this much processor time, or has taken ten times as long by the wall clock.
  double limitSeconds = 30;
  // A case fails as soon as its process holds more memory than this.
  long limitMiB = 2048;
  bool printsTrees = false;
  // Where set, each case with bounds of its own tells the processor time that it took and the most memory it held.
  bool printsFigures = false;
  // Where set, each case adds to this file the classes of the windows that it showed, one a line.
  QString windowsFile;
  // Where set, each window and dialog is swept as it opens, and a finding that these do not cover fails the case.
  std::optional<SweepExceptions> sweep;
  // Where set, it learns at the end the lines of those exceptions that covered nothing in any case.
  std::function<void(const QStringList&)> onUnusedExceptions;
};

// Runs each case in a process of its own, and gives the line of each failed one as soon as it is known.
// Returns how many failed.
int RunCases(const std::vector<Case>& cases, const RunOptions& options,
             const std::function<void(const QString&)>& onFailure);

}  // namespace scenario
