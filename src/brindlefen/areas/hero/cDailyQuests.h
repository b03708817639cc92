#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The pages of the day's quests, side by side.
class cDailyQuests : public cWindow {
 public:
  using WorksFor = cHero;

  cDailyQuests(cMain& main, const Value& quests);

  void HidePage(const QString& name);
};
