/*
 * Turns a click into a single Action by a ladder of tests in which the first match wins; nothing
 * here changes state or carries the action out. The helpers in the unnamed namespace hold
 * conditions that several of the functions share. Placement is tested ahead of the gates that
 * fighting commands need, so the order of the tests is part of the rules.
 */
#include "brindlefen/areas/battlefield/ClickRules.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"

namespace click {
namespace {

bool IsPlacing(const Situation& situation) {
  return situation.heroStatus == battle::HERO_STATUS_WAIT && !situation.isLocked;
}

bool MayFight(const Situation& situation) {
  return situation.MayAct() && situation.heroStatus == battle::HERO_STATUS_READY;
}

bool MayUseCell(const Situation& situation) {
  return situation.MayAct() && situation.battleState == battle::PLAY_MODE_NORMAL_PARTY;
}

// Shift makes a stack that could cast act as usual.
bool WantsCast(const Situation& situation) { return situation.canCast && !situation.keys.shift; }

}  // namespace

bool Situation::MayAct() const { return isStackMine && hasTurn && !isLocked && heroStatus > battle::HERO_STATUS_WAIT; }

Action OnStack(const Situation& situation, const Stack& stack) {
  if (situation.keys.ctrl) return Action::Inspect;
  // While placing, heroStatus equals HERO_STATUS_WAIT and MayAct demands a higher one, so this
  // test has to stand before that gate or no stack could be picked.
  if (IsPlacing(situation) && stack.isPlaceable) return Action::Pick;
  if (!situation.MayAct()) return Action::Nothing;
  if (situation.isSpellChosen) return Action::Target;
  // Healing and an armed alternative come before WantsCast: a healer clicked onto a friend acts on
  // it even when canCast is set.
  if (situation.isAltArmed || (stack.actorHeals && !stack.isEnemy)) return Action::Act;
  if (WantsCast(situation)) return Action::Cast;
  if (stack.isEnemy && stack.actorAttacks) return Action::Act;
  return stack.isTail ? Action::Move : Action::Nothing;
}

Action OnBodies(const Situation& situation, bool fitsSpell) {
  if (!situation.MayAct()) return Action::Nothing;
  if (situation.isSpellChosen && fitsSpell) return Action::Target;
  // Returns ahead of MayUseCell, so with canCast set and no spell chosen, Cast and Move are given
  // whatever the battleState.
  if (!situation.isSpellChosen && situation.canCast) return situation.keys.shift ? Action::Move : Action::Cast;
  if (!MayUseCell(situation)) return Action::Nothing;
  return situation.isSpellChosen ? Action::TargetCell : Action::Move;
}

Action OnSpell(const Situation& situation) {
  if (situation.keys.alt && situation.keys.ctrl && situation.keys.shift) return Action::Describe;
  if (!situation.MayAct()) return Action::Nothing;
  if (situation.isSpellChosen) return Action::Target;
  return WantsCast(situation) ? Action::Cast : Action::Act;
}

Action OnObject(const Situation& situation, bool isWall) {
  if (!MayFight(situation)) return Action::Nothing;
  if (situation.isSpellChosen) return Action::Target;
  if (WantsCast(situation)) return Action::CastOnCell;
  return isWall ? Action::Act : Action::Move;
}

Action OnEmptyCell(const Situation& situation) {
  if (IsPlacing(situation) && situation.isStackMine) return Action::Place;
  if (!MayUseCell(situation)) return Action::Nothing;
  if (situation.isSpellChosen) return Action::TargetCell;
  return WantsCast(situation) ? Action::CastOnCell : Action::Move;
}

Action OnHero(const Situation& situation, const Hero& hero) {
  // An armed alternative does not depend on the hero having a turn owner, hence its place ahead of
  // that test.
  if (situation.isAltArmed && situation.MayAct()) return Action::Act;
  if (!hero.hasTurnOwner) return Action::Nothing;
  if (situation.keys.ctrl) return Action::Inspect;
  return hero.isOwnTurnOwner && !hero.hasTurnOwnerCast ? Action::SwitchSpellbook : Action::Nothing;
}

Action OnMachine(const Situation& situation) {
  if (situation.isAltArmed && situation.MayAct()) return Action::Act;
  if (situation.keys.ctrl) return Action::Inspect;
  return MayFight(situation) && !situation.isSpellChosen ? Action::Act : Action::Nothing;
}

}  // namespace click
