#pragma once

#include <vector>

#include "brindlefen/areas/battle/cBattleScene.h"

// The actions of the battle server, by family. A handler looks up all that it needs before it starts anything, so
// that a missing record fails it cleanly.
namespace battle {

using Done = const Callback<>&;

struct Action {
  // One that is over when it returns, and one that calls its continuation itself.
  Action(const char* id, void (*instant)(cBattleScene&, const Value&)) : id(id), instant(instant) {}
  Action(const char* id, void (*lasting)(cBattleScene&, const Value&, Done)) : id(id), lasting(lasting) {}

  const char* id;
  void (*instant)(cBattleScene&, const Value&) = nullptr;
  void (*lasting)(cBattleScene&, const Value&, Done) = nullptr;
};

using Actions = std::vector<Action>;

Actions SetupActions();
Actions StateActions();
Actions AttackActions();
Actions SpellActions();
Actions SolidSpellActions();
Actions NoticeActions();
Actions DemoActions();

// A hint of the demo's own batch, whose caption and text are markup of its hints file; the hint that a batch of the
// server's names (a100) is text.
void ActionOwnDemoHint(cBattleScene& scene, const Value& params, Done done);

void ActionGiveTurn(cBattleScene& scene, const Value& params);
// Starts what the effects have left on the animation queue, and goes on without waiting for that.
Callback<> AfterEffects(cBattleScene& scene, Done done);

inline hex::Cell CellOf(const Value& record) { return hex::ReadCell(record["row"], record["col"]); }

}  // namespace battle
