#pragma once

#include <QString>
#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

class Window;

// What the command line may change about the system that the program sees.
struct SystemOverrides {
  QString type;                 // "WIN", "MAC", "AND" or "IOS"; empty for this system's own
  std::optional<Point> screen;  // width and height
  QString dataFolder;           // holds the storage and documents folders, in place of the user's own
  QString ownAddress;
  Value pageParameters;
};

// Needs a QApplication (for the file dialog), whose name names the storage folder. The window must outlive the run.
void InstallRealServices(Window& window, const SystemOverrides& overrides);
