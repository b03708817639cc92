#pragma once

#include "brindlefen/areas/chat/cLog.h"

// The side panel's network log: one entry for each timed request, the newest first.
class cSystemLog : public cLog {
 public:
  using Options = BoxOptions;

  cSystemLog(cMain& main, const Options& box) : cLog(main, {.box = box, .branchFontSize = "systemlogFontSize"}) {}
};
