#pragma once

#include "brindlefen/pControls/cWindow.h"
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

// The form in which a hero opens a game of the shown type.
class cGameCreateWindow : public cWindow {
 public:
  using WorksFor = cGamesManager;

  cGameCreateWindow(cMain& main, cGamesManager& games, const Value& gameType);

 private:
  void Confirm();

  cGamesManager& games_;
  Value gameType_;
  Ref<cTextF> bet_, heroes_;
  Ref<class cCheckBoxGroup> betType_;
};
