#pragma once

#include <vector>

#include "tools/scenario/TestClient.h"

namespace scenario {

struct Case {
  // An unknown key or a value of the wrong kind throws StepFailure.
  TestClient::Options ClientOptions() const;
  // Cases with the same setting may go on from one client that has reached their start state. None: this one may not.
  std::optional<QString> Setting() const;
  // 'file: "name"'
  QString Title() const;
  // The case's own bounds on its processor time and its memory, tighter than the run's; 0 where it has none.
  double MostSeconds() const;
  long MostMiB() const;

  QString file;
  Value form;
  QString problem;  // set when the file could not be read; it then counts as one failed case
};

// The cases of the files, and of every .json file below the folders.
std::vector<Case> ReadCases(const QStringList& paths);

// A line for each picture name that cases of two files use, as their "shot" steps would write one file.
QStringList SharedShots(const std::vector<Case>& cases);

}  // namespace scenario
