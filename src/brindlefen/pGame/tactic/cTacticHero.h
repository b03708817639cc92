#pragma once

#include "platform/base/Value.h"

// What the hero module hands the Tactics screen: the answers to the commands that the screen sends through it.
class cTacticHero {
 public:
  static constexpr int TAB_ARMY = 1, TAB_ARTIFACTS = 2, TAB_SPELLS = 3, TAB_SKILLS = 4, TAB_OTHERS = 5;

  virtual ~cTacticHero() = default;

  virtual void ActionTacticSaved() = 0;
  virtual void UpdateTacticBattleList(const Value& params) = 0;
  virtual void UpdateHeroStatusInfo(const Value& params) = 0;
  virtual void SetTabContent(int tab, const Value& params) = 0;
};
