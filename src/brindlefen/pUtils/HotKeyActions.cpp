#include "brindlefen/pUtils/HotKeyActions.h"

#include "platform/base/PerRun.h"

namespace {

struct HotKeyList {
  std::vector<HotKeyAction> actions;
};

}  // namespace

const std::vector<HotKeyAction>& GetHotKeyActions() { return PerRun<HotKeyList>().actions; }

void SetHotKeyActions(std::vector<HotKeyAction> actions) { PerRun<HotKeyList>().actions = std::move(actions); }
