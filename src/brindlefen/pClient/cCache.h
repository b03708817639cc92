#pragma once

#include "brindlefen/pWire/cModuleBase.h"

// Asks the server for the version stamps of the content files, which give a changed file a new address.
class cCache : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_CACHE;

  using cModuleBase::cModuleBase;
  void EnumerateActions() override;

  // The raw reply goes to the callback.
  void CommandGetList(Callback<const QString&> callback);

 private:
  void ActionList(const Value& params);
};
