#pragma once

#include "platform/base/Ref.h"

class CredentialStore;    // platform/storage/CredentialStore.h
class HostPage;           // platform/system/HostPage.h
class HostSystem;         // platform/system/HostSystem.h
class HttpClient;         // platform/net/Http.h
class InstanceChannel;    // platform/system/InstanceChannel.h
class KeyValueStore;      // platform/storage/KeyValueStore.h
class SoundDevice;        // platform/sound/Sound.h
class StoragePermission;  // platform/system/StoragePermission.h
class WebView;            // platform/system/WebView.h

// The world outside the program, for one run. The program installs the real forms (RealServices.h) and the tests
// install fakes; asking for a service before that throws.
class Services {
 public:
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

  static void Install(Forms forms);

  static HostSystem& System();
  static HttpClient& Http();
  static KeyValueStore& Store();
  static CredentialStore& Credentials();
  static SoundDevice& Sound();
  static InstanceChannel& Instances();
  static HostPage& Page();
  static WebView& EmbeddedWebView();
  static StoragePermission& Permission();
};
