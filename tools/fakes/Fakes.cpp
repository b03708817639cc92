/*
 * Hands the services pointers to the set's own members, so it must outlive their use.
 */
#include "tools/fakes/Fakes.h"

#include "platform/app/Services.h"
#include "platform/base/PerRun.h"

Fakes& Fakes::Get() { return PerRun<Fakes>(); }

Fakes::Fakes() {
  Services::Install({&system, &http, &store, &credentials, &sound, &instances, &page, &webView, &permission});
}
