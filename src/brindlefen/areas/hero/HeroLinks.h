#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

// Rows that name a hero. A player's hero has an `id` above 0, and a click on it opens its menu.
namespace hero {

// From `id`, `rid`, `name`, `thid`, `level`, `textType` and `status`; `exp` and `drop` go into a tooltip.
Ref<cControlBase> CreateHeroSprite(cMain& main, const Value& hero);
// A plainer one, from `id`, `rid`, `name`, `thid` and `level`.
Ref<cControlBase> CreateHeroInfoSprite(cMain& main, const Value& hero);

}  // namespace hero
