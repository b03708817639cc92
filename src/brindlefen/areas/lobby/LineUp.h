#pragma once

#include <limits>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cLobby;

namespace lobby {

struct LineUpOptions {
  Value game;
  std::vector<Value> heroes;
  double width = std::numeric_limits<double>::infinity();  // of the column that shows it
  int lines = 1;                                           // that the row has room for
  bool runningBattle = false;
  bool mayJoin = false;  // the hall's `s` is 0
  int ownHeroId = -1;
  Callback<int> onJoin;       // with the side
  Callback<> onOwnGameAlone;  // the player's own game, with nobody else in it
};

// One line of fighters grouped by side, with a join button at the first free seat of each side, that fits its column:
// names too long for it are shortened.
Ref<cControlBase> CreateJoinGameSprite(cMain& main, const LineUpOptions& options);
// A seat that the player may take.
Ref<cButton> CreateJoinButton(cMain& main, Callback<Event&> onClick);
// One fighter: the race, the name and the level; a click on a hero opens the hero's menu.
Ref<cControlBase> CreateHeroInfoSprite(cMain& main, const Value& hero);

}  // namespace lobby
