#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/base/Installed.h"
#include "platform/base/Value.h"

struct SystemInfo {
  // Begins with the system type and a blank: "WIN", "MAC", "AND", "IOS", or "LNX" for Linux.
  QString runtimeVersion;
  QString runtimeType;  // "Desktop"
  bool isDebugBuild = false;
  QString osName;

  Rect screen;
  Rect visibleScreen;            // free of system bars
  std::optional<Rect> safeArea;  // where the system reports one

  QString language;       // two letters: "ru"
  QStringList languages;  // the preferred ones, the best first: "ru-RU"

  // Paths without a closing "/"; the last two may not exist yet.
  QString programFolder;
  QString storageFolder;
  QString documentsFolder;

  QString ownAddress;  // "app:/brindlefen"
  Value pageParameters = Value::Record();
};

struct PickedFile {
  QString name;  // without its folder
  QByteArray bytes;
};

// The computer or device that the program runs on.
class HostSystem : public Object {
 public:
  virtual const SystemInfo& Info() const = 0;
  // In bytes.
  virtual double MemoryInUse() const = 0;

  virtual bool IsFullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  // Holds a device that can be turned in landscape.
  virtual void LockLandscape() = 0;
  // No dimming or sleep for the rest of the run.
  virtual void KeepAwake() = 0;
  virtual void Quit() = 0;

  // The file dialog, with one filter: "Images", {"*.jpg", "*.png"}. Cancelling calls nothing.
  virtual void PickFile(const QString& filterName, const QStringList& patterns,
                        Callback<const PickedFile&> onPicked) = 0;

 protected:
  friend class Browser;
  friend class Clipboard;

  virtual void OpenInBrowser(const QString& address) = 0;
  virtual QString ClipboardText() const = 0;
  virtual void SetClipboardText(const QString& text) = 0;
};

namespace Services {
// The system that this run is on.
inline HostSystem& System() { return Installed<HostSystem>(); }
}  // namespace Services
