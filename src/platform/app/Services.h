#pragma once

#include "platform/base/Ref.h"
#include "platform/net/Http.h"
#include "platform/sound/Sound.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/HostPage.h"
#include "platform/system/HostSystem.h"
#include "platform/system/InstanceChannel.h"
#include "platform/system/StoragePermission.h"
#include "platform/system/WebView.h"

// The world outside the program, for one run. The program installs the real forms (RealServices.h) and the tests
// install fakes; each folder of the runtime then reaches its own through `Services::Http()` and the like.
namespace Services {

struct Forms {
  Ref<HostSystem> system;
  Ref<HttpClient> http;
  Ref<KeyValueStore> store;
  Ref<CredentialStore> credentials;
  Ref<SoundDevice> sound;
  Ref<InstanceChannel> instances;
  Ref<HostPage> page;
  Ref<WebView> webView;
  Ref<StoragePermission> permission;
};

// Replaces every form, so that one left out is not installed.
void Install(Forms forms);

}  // namespace Services
