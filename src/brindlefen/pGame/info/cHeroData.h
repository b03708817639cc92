#pragma once

#include "brindlefen/cModuleBase.h"

// The cards of any heroes.
class cHeroData : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_HERO_DATA;

  using cModuleBase::cModuleBase;

  // The medals `m` and the titles `a`.
  Ref<cControlBase> MakeAchievements(const Value& params, double width = 616, double height = 610);
  void CommandGetData(const Value& data) { SendCommand("GetData", data); }
  void CommandItemInfo(const Value& data) { SendCommand("ItemInfo", data); }
};
