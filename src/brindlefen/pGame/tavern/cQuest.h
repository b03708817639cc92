#pragma once

#include "brindlefen/cModuleBase.h"

// Quests and their givers.
class cQuest : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_QUEST;

  using cModuleBase::cModuleBase;
};
