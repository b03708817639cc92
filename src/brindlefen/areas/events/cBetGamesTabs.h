#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cTextF.h"
#include "platform/base/Value.h"

class cGamesManager;

// The three inner tabs of the bet games: the open games, the finished ones and the statistics.
class cBetGamesTabs : public cControlBase {
 public:
  using WorksFor = cGamesManager;

  // Empty without a payload.
  static Ref<cControlBase> MakeMainTab(cMain& main, cGamesManager& games, int tabId, const Value& params, Point size);

  cBetGamesTabs(cMain& main, cGamesManager& games, Point size);

 private:
  void MakeGames(const Value& params);
  void MakeHistory(const Value& params);
  void MakeStats(const Value& params);
  // The participants of that game, with their results once it has been played.
  Ref<cTextF> MakeHeroesList(const Value& game, const Value& heroes, double width);
  Ref<cTextF> NameLink(const QString& name);
  void AskToJoin(const Value& game);
  void ShowRules();

  cGamesManager& games_;
  Point size_;
};
