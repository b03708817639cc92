/*
 * The desktop's HostSystem: it keeps a description of the system made at construction, and passes
 * full-screen requests to a window that it refers to but does not own.
 */
#pragma once

#include "platform/app/RealServices.h"
#include "platform/system/HostSystem.h"

class RealSystem : public HostSystem {
 public:
  RealSystem(Window& window, const SystemOverrides& overrides);

  const SystemInfo& Info() const override { return info_; }
  double MemoryInUse() const override;
  bool IsFullScreen() const override;
  void SetFullScreen(bool fullScreen) override;
  // A desktop's window does not turn.
  void LockLandscape() override {}
  void KeepAwake() override;
  void Quit() override;
  void PickFile(const QString& filterName, const QStringList& patterns, Callback<const PickedFile&> onPicked) override;

 protected:
  void OpenInBrowser(const QString& address) override;
  QString ClipboardText() const override;
  void SetClipboardText(const QString& text) override;

 private:
  Window& window_;
  // Not changed after construction, so a reference from Info() stays good as long as this object
  // lives.
  SystemInfo info_;
};
