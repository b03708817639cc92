#pragma once

#include "platform/display/Event.h"

// What a click on the battlefield does, for each thing that can lie under the pointer.
namespace click {

enum class Action {
  Nothing,
  Inspect,  // the figure's info window
  Pick,     // it becomes the stack that is being placed
  Place,    // the placement walk
  Target,   // what was clicked is offered to the hero's spell
  TargetCell,
  Act,   // the stack's usual command against what was clicked
  Cast,  // the stack's own spell on it
  CastOnCell,
  Move,
  SwitchSpellbook,
  Describe,  // in the debug log
};

struct Situation {
  // The player's stack is to act, and no command or playback is under way. Every command needs this.
  bool MayAct() const;

  Modifiers keys;
  int heroStatus = 0;
  int battleState = 0;
  bool isStackMine = false;  // of the current stack, like the next two
  bool hasTurn = false;
  bool canCast = false;  // on what was clicked
  bool isLocked = false;
  bool isSpellChosen = false;
  bool isAltArmed = false;
};

struct Stack {
  bool isPlaceable = false;  // the player's, and no machine
  bool isEnemy = false;
  bool isTail = false;  // the current stack's own second cell
  bool actorHeals = false;
  bool actorAttacks = false;
};

struct Hero {
  bool isOwnTurnOwner = false;  // the player's hero, and the turn is that of one of its stacks
  bool hasTurnOwner = false;
  bool hasTurnOwnerCast = false;
};

Action OnStack(const Situation& situation, const Stack& stack);
Action OnBodies(const Situation& situation, bool fitsSpell);
Action OnSpell(const Situation& situation);
Action OnObject(const Situation& situation, bool isWall);
Action OnEmptyCell(const Situation& situation);
// These two stand off the grid.
Action OnHero(const Situation& situation, const Hero& hero);
Action OnMachine(const Situation& situation);

}  // namespace click
