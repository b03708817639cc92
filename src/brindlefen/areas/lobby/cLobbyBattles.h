#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cButton;
class cGrid;
class cLobby;

// The battles running now anywhere in the game, each with a button to watch it.
class cLobbyBattles : public cControlBase {
 public:
  using WorksFor = cLobby;

  explicit cLobbyBattles(cMain& main);

  void Update(const Value& params);
  // The colour of a battle's type label, by its place and type.
  static Color TypeColor(const Value& battle);

 private:
  cGrid::Row MakeRow(const Value& battle);
  Ref<cButton> CreateViewButton(const Value& id);
  Ref<cButton> CreateTourneyButton(const Value& tid);
  Ref<cButton> CreateSiegeButton(const Value& sid);
  void CreatViewDialogWindow(const Value& id);

  double rowsTop_ = 0;
  WeakRef<cControlBase> rows_;  // the rows and their scroll bar
};
