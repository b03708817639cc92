/*
 * Finds form fields and starts requests; an address that Start cannot take fails from a posted
 * task, so the caller has the transfer before onError runs.
 */
#include "platform/net/Http.h"

#include "platform/base/Clock.h"

QString HttpRequest::Field(const QString& name) const {
  const auto found = std::ranges::find(fields, name, &FormField::name);
  return found == fields.end() ? QString() : found->value;
}

Ref<Transfer> HttpClient::Send(const HttpRequest& request, Transfer::Handlers handlers) {
  const auto transfer = New<Transfer>(request.url, std::move(handlers));
  if (IsWebAddress(request.url)) {
    Start(request, transfer);
  } else {
    Clock::Post(Unowned([transfer] { transfer->Fail("not a web address"); }));
  }
  return transfer;
}
