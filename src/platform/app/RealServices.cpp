/*
 * Creates the real form of each service and installs them all in one call. The system comes first,
 * because the storage folder it works out is needed for the key-value store and for the keyring's
 * service name.
 */
#include "platform/app/RealServices.h"

#include <QCoreApplication>

#include "platform/app/RealSystem.h"
#include "platform/app/Services.h"
#include "platform/net/RealHttp.h"
#include "platform/sound/RealSoundDevice.h"
#include "platform/storage/RealStores.h"
#include "platform/system/HostPage.h"
#include "platform/system/RealInstanceChannel.h"
#include "platform/system/StoragePermission.h"
#include "platform/system/WebView.h"

void InstallRealServices(Window& window, const SystemOverrides& overrides) {
  const auto system = New<RealSystem>(window, overrides);
  const QString& storageFolder = system->Info().storageFolder;
  // A data folder of its own has its own secrets: a password for one server must not be offered to another.
  QString keyringService = QCoreApplication::applicationName();
  // The storage folder is an absolute, cleaned path here, so "data" and "./data" given from the
  // same directory lead to the same keyring service.
  if (!overrides.dataFolder.isEmpty()) keyringService += u' ' + storageFolder;

  Services::Install({
      .system = system,
      .http = New<RealHttp>(),
      .store = New<FileKeyValueStore>(storageFolder),
      .credentials = New<KeyringCredentialStore>(keyringService),
      .sound = New<RealSoundDevice>(),
      .instances = New<RealInstanceChannel>(),
      .page = New<HostPage>(),
      .webView = New<WebView>(),
      .permission = New<StoragePermission>(),
  });
}
