/*
 * Holds one set of service forms per run and hands out references to them. Install has to come
 * first; each accessor then passes its member of Forms to the one template that looks it up and
 * checks it.
 */
#include "platform/system/Services.h"

#include <stdexcept>

#include "platform/base/PerRun.h"

namespace {

// A form left empty in Install throws only when that service is asked for. The reference returned
// does not keep the service alive.
template <class Service>
Service& Installed(Ref<Service> Services::Forms::*form) {
  Service* service = (PerRun<Services::Forms>().*form).Get();
  if (!service) throw std::logic_error("the services are not installed");
  return *service;
}

}  // namespace

void Services::Install(Forms forms) { PerRun<Forms>() = std::move(forms); }

HostSystem& Services::System() { return Installed(&Forms::system); }
HttpClient& Services::Http() { return Installed(&Forms::http); }
KeyValueStore& Services::Store() { return Installed(&Forms::store); }
CredentialStore& Services::Credentials() { return Installed(&Forms::credentials); }
SoundDevice& Services::Sound() { return Installed(&Forms::sound); }
InstanceChannel& Services::Instances() { return Installed(&Forms::instances); }
HostPage& Services::Page() { return Installed(&Forms::page); }
WebView& Services::EmbeddedWebView() { return Installed(&Forms::webView); }
StoragePermission& Services::Permission() { return Installed(&Forms::permission); }
