#include "tools/fakes/Fakes.h"

#include "platform/base/PerRun.h"
#include "platform/system/Services.h"

Fakes& Fakes::Get() { return PerRun<Fakes>(); }

Fakes::Fakes() {
  Services::Install({&system, &http, &store, &credentials, &sound, &instances, &page, &webView, &permission});
}
