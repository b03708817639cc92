#pragma once

#include <map>

#include "platform/system/HostSystem.h"
#include "platform/system/InstanceChannel.h"
#include "platform/system/StoragePermission.h"

// A Russian Windows desktop of 1000 x 780, until `info` is changed. Its storage and documents folders are real ones
// in a temporary place, which goes with the run.
class FakeSystem : public HostSystem {
 public:
  FakeSystem();
  ~FakeSystem() override;

  // "WIN", "MAC", "AND" or "IOS".
  void Become(const QString& type, int screenWidth, int screenHeight);

  const SystemInfo& Info() const override { return info; }
  double MemoryInUse() const override { return memoryInUse; }
  bool IsFullScreen() const override { return isFullScreen; }
  void SetFullScreen(bool fullScreen) override { isFullScreen = fullScreen; }
  void LockLandscape() override { isLandscapeLocked = true; }
  void KeepAwake() override { isKeptAwake = true; }
  void Quit() override { hasQuit = true; }
  void PickFile(const QString& filterName, const QStringList& patterns, Callback<const PickedFile&> onPicked) override;

  SystemInfo info;
  double memoryInUse = 100 << 20;
  bool isFullScreen = false;
  bool isLandscapeLocked = false;
  bool isKeptAwake = false;
  bool hasQuit = false;
  QString clipboard;
  QStringList openedAddresses;
  std::optional<PickedFile> fileToPick;  // none: the player cancels
  QStringList fileFilters;               // of every dialog so far: "Images (*.jpg *.png)"

 protected:
  void OpenInBrowser(const QString& address) override { openedAddresses << address; }
  QString ClipboardText() const override { return clipboard; }
  void SetClipboardText(const QString& text) override { clipboard = text; }

 private:
  QString temporaryFolder_;
};

// To play another instance, listen or send on it from the test.
class FakeInstanceChannel : public InstanceChannel {
 public:
  void Send(const QString& name, const QString& method, const QString& argument, Callback<bool> onDelivered) override;
  bool Listen(const QString& name, const QString& method, Callback<const QString&> onCall) override;

 private:
  struct Listener {
    QString method;
    Callback<const QString&> onCall;
  };

  std::map<QString, Listener> listeners_;
};

class FakeStoragePermission : public StoragePermission {
 public:
  bool IsGranted() const override { return isGranted; }
  void Request(Callback<bool> onAnswer) override;

  bool isGranted = true;
  bool grantsRequests = true;
  int requestCount = 0;
};
