#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The pages of the day's quests, side by side, moved along by arrows where they pass the screen.
class cDailyQuests : public cWindow {
 public:
  using WorksFor = cHero;

  cDailyQuests(cMain& main, const Value& quests);

  void HidePage(const QString& name);

 private:
  WeakRef<DisplayObject> pages_;  // what holds the pages made so far
};
