#pragma once

#include "brindlefen/cModuleBase.h"

// The hero box and the resource counters of the top bar.
class cInfo : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_INFO;

  using cModuleBase::cModuleBase;

  void Show(bool value = true);
  void SetHeroInfo();
  // Looks like the bar, without its values.
  Ref<cControlBase> CreateEmptyInfoSprite();
  void UpdateHeroMP();
  void UpdateHeroHP();
  Value GetResources() const;
};
