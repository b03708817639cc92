#pragma once

#include <QString>
#include <stdexcept>

// A step could not be done, or what it expects is not so.
class StepFailure : public std::runtime_error {
 public:
  explicit StepFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};
