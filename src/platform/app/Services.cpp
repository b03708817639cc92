/*
 * Moves each form into the global Install for its type; the leading :: keeps the name from
 * resolving to Services::Install.
 */
#include "platform/app/Services.h"

void Services::Install(Forms forms) {
  ::Install(std::move(forms.system));
  ::Install(std::move(forms.http));
  ::Install(std::move(forms.store));
  ::Install(std::move(forms.credentials));
  ::Install(std::move(forms.sound));
  ::Install(std::move(forms.instances));
  ::Install(std::move(forms.page));
  ::Install(std::move(forms.webView));
  ::Install(std::move(forms.permission));
}
