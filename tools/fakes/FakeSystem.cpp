/*
 * Imitates the machine around the client: its description, file dialog, messages between instances
 * and storage permission. Tests set the public fields, and replies to dialogs and messages arrive
 * through the clock.
 */
#include "tools/fakes/FakeSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include "platform/base/Clock.h"
#include "platform/storage/Digest.h"

// The random part of 24 hex digits keeps runs at the same time out of each other's folders. The
// storage and documents folders lie inside, so the destructor clears them with it.
FakeSystem::FakeSystem() : temporaryFolder_(QDir::tempPath() + "/brindlefen-" + SecureRandomBytes(12).toHex()) {
  Become("WIN", 1000, 780);
  info.runtimeType = "Desktop";
  info.language = "ru";
  info.languages = {"ru-RU"};
  info.programFolder = QCoreApplication::applicationDirPath();
  info.storageFolder = temporaryFolder_ + "/storage";
  info.documentsFolder = temporaryFolder_ + "/documents";
  info.ownAddress = "app:/brindlefen";
}

FakeSystem::~FakeSystem() { QDir(temporaryFolder_).removeRecursively(); }

// Changes only the version, system name and screen; language, folders and runtime type stay as
// they are. An unlisted type counts as Linux.
void FakeSystem::Become(const QString& type, int screenWidth, int screenHeight) {
  const QHash<QString, QString> osNames{{"WIN", "Windows"}, {"MAC", "Mac OS"}, {"AND", "Android"}, {"IOS", "iOS"}};
  info.runtimeVersion = type + " 1.0";
  info.osName = osNames.value(type, "Linux");
  info.screen = info.visibleScreen = {0, 0, screenWidth, screenHeight};
}

void FakeSystem::PickFile(const QString& filterName, const QStringList& patterns,
                          Callback<const PickedFile&> onPicked) {
  fileFilters << filterName + " (" + patterns.join(u' ') + u')';
  // Without a file to pick, onPicked is never called, though the filter is still logged.
  if (fileToPick) Clock::Post(Unowned([onPicked, file = *fileToPick] { onPicked(file); }));
}

void FakeInstanceChannel::Send(const QString& name, const QString& method, const QString& argument,
                               Callback<bool> onDelivered) {
  Clock::Post(Weak([this, name, method, argument, onDelivered] {
    // The listener is looked up on delivery, so one that registers after the sending can still be
    // found. Delivery depends on the name alone: with another method onCall is skipped, yet the
    // sender is told true.
    const auto found = listeners_.find(name);
    const bool isDelivered = found != listeners_.end();
    if (isDelivered && found->second.method == method) found->second.onCall(argument);
    onDelivered(isDelivered);
  }));
}

bool FakeInstanceChannel::Listen(const QString& name, const QString& method, Callback<const QString&> onCall) {
  // A name has one listener. A second attempt returns false and leaves the first in place.
  return listeners_.emplace(name, Listener{method, std::move(onCall)}).second;
}

void FakeStoragePermission::Request(Callback<bool> onAnswer) {
  ++requestCount;
  // Set before the base class takes over, so IsGranted() already gives the new state there. A
  // refusal also withdraws an earlier grant.
  isGranted = grantsRequests;
  StoragePermission::Request(std::move(onAnswer));
}
