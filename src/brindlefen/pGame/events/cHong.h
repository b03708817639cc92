#pragma once

#include "brindlefen/cModuleBase.h"

// The gong hall.
class cHong : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HONG;

  using cModuleBase::cModuleBase;

  // The blocks of the open votes and the open competitions, for the list of open events.
  static QString MakeOpenVotesList(const Value& votes);
  static QString MakeOpenEventsList(const Value& events);
};
