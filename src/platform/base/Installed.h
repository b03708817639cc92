#pragma once

#include <stdexcept>

#include "platform/base/PerRun.h"
#include "platform/base/Ref.h"

// The form of a service of the world outside (the network, the stores, the host system) that serves this run: the
// program installs the real forms and the tests install fakes. Asking for a service before that throws.
template <class Service>
Service& Installed() {
  Service* service = PerRun<Ref<Service>>().Get();
  if (!service) throw std::logic_error("the services are not installed");
  return *service;
}

template <class Service>
void Install(Ref<Service> form) {
  PerRun<Ref<Service>>() = std::move(form);
}
