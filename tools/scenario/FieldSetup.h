#pragma once

#include "tools/scenario/Json.h"

class TestClient;

// Made-up battles for tests and benchmarks: the player's hero at place 0 against the computer's at place 1.
namespace scenario {

// An entry for ten creatures that walk 4 cells. `params` and `fields` are JSON members that are laid over its
// parameters and over the entry itself.
Value StackEntry(int id, int unitType, int owner, int row, int col, const QString& params = {},
                 const QString& fields = {});

struct FieldSetup {
  Value stacks;
  Value objects;
  Value spells;     // the hero's
  Value placement;  // with these cells the battle begins in placement
  int turn = 1;     // the stack that is to act
};

void OpenBattle(TestClient& client, const FieldSetup& setup);
// Starts the playback of a list of {a, p}.
void PlayActions(TestClient& client, const Value& actions);

}  // namespace scenario
