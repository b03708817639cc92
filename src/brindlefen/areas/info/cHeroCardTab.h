#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cHeroData;

// The first tab of a hero's card: who the hero is, what they wear and know, and what they have won and been given.
class cHeroCardTab : public cControlBase {
 public:
  using WorksFor = cHeroData;

  cHeroCardTab(cMain& main, const Value& card);

 private:
  Ref<cControlBase> AddFrame(const Rect& box);
  void AddPortraitLine();
  void AddBattleButton(cControlBase& line);
  void AddArmy(cControlBase& line);
  void AddClanStrip();
  void AddDoll();
  void AddBattleInfo();
  Markup VisitText() const;
  Markup RegionText() const;
  void AddStatistics(cControlBase& panel);
  void AddStrips();
  void OpenAward(const Value& group);

  Value card_;
  Value hero_;
};
