#pragma once

#include "brindlefen/cModuleBase.h"

// The help window with its tree of topics.
class cHelp : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HELP;

  using cModuleBase::cModuleBase;

  void ShowHelp(const QString& id = "index");
  void ActionTopic(const Value& params);
};
