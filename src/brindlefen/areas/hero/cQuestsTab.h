#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cHero;
class cScrollArea;
class cTabPanel;

// The hero's active and finished quests, and the page of the chosen one.
class cQuestsTab : public cControlBase {
 public:
  using WorksFor = cHero;

  cQuestsTab(cMain& main, const Value& quests);

  void ShowPage(const QString& text);

 private:
  void AddList(cTabPanel& tabs, const Markup& name, const Value& quests, int state);
  void RemovePage();

  std::vector<WeakRef<cScrollArea>> lists_;
  WeakRef<cControlBase> questInfoContainer_;
  WeakRef<cControlBase> questInfo_;
};
