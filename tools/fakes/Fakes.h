#pragma once

#include "tools/fakes/FakeHostPage.h"
#include "tools/fakes/FakeHttp.h"
#include "tools/fakes/FakeSound.h"
#include "tools/fakes/FakeStores.h"
#include "tools/fakes/FakeSystem.h"

// The test forms of all services. They record what is asked of them, and answer on the virtual clock.
struct Fakes {
  // The run's fakes; the first call installs them as the services.
  static Fakes& Get();
  Fakes();

  FakeSystem system;
  FakeHttp http;
  FakeKeyValueStore store;
  FakeCredentialStore credentials;
  FakeSoundDevice sound;
  FakeInstanceChannel instances;
  FakeHostPage page;
  FakeWebView webView;
  FakeStoragePermission permission;
};
