/*
 * Casts damaging spells and turns the server's result rows into animations. A spell model is added
 * to the field, loaded and then played, with or without its move stage. Result rows become steps
 * in a cFuncList, which run once Start is called. A step must call its done callback, at once or
 * when its animation ends, or the list would not finish.
 */
#include "brindlefen/areas/battlefield/cCaster.h"

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpell.h"
#include "brindlefen/pUtils/cFuncList.h"

namespace {

constexpr int EFFECT_RESISTED = 6;
constexpr int ROW_TYPE_OBJECT = 1;

// The step holds a reference to the target, so the stack outlives the wait. PlayEffect expects a
// list of ids, hence the list of one.
void AddEffectStep(cFuncList& list, const Ref<cNormalUnit>& target, const Value& effect) {
  list.AddFunction(Unowned([target, effect](const Callback<>& done) {
    target->GetBattlefield()->PlayEffect(effect, Value::List({target->GetId()}), done);
  }));
}

}  // namespace

void cCaster::PlayDamagingSpell(const QString& type, const SpellTarget& target, const Value& resultAttack,
                                Callback<> UpCallback, bool skipMoveStage, bool isPlaySpell) {
  const Ref<cBattlefield> field = GetBattlefield();
  if (!field) return UpCallback();
  const auto spell = field->AddChild(New<cSpell>(main_, {.caster = this, .animationSpeed = GetAnimationSpeedCoef()}));
  spell->SetNegative();

  // The passing stages are removed before the caller hears of the end.
  const Callback<> onEnd = spell->Keep([spell = spell.Get(), UpCallback] {
    spell->RemovePassingStages();
    UpCallback();
  });
  const auto play = [=, this] {
    // Only a figure has an idle animation to stop; a point, a cell, an empty target or a null
    // figure goes straight on.
    if (const auto* figure = std::get_if<Ref<cUnit>>(&target); figure && *figure) {
      QueueAction(Unowned([figure = *figure] { figure->ToggleIdleAnimation(false); }));
    }
    if (skipMoveStage) return spell->PlaySpell(target, onEnd, resultAttack, isPlaySpell);
    spell->PlayMove(target, onEnd, resultAttack, isPlaySpell);
  };
  spell->Init(type, Keep(play));
}

// A row of type 1 names an attacker in `a`, the others a target in `t`. So {t: 12, r: 1} kills
// stack 12, while {t: 12, r: 1, rz: 1} shows only that it resisted.
void cCaster::PlayResult(const Value& resultAttack, Callback<> onEnd, const QString& effect) {
  const Ref<cBattlefield> field = GetBattlefield();
  if (!field) return onEnd();
  cFuncList rows(std::move(onEnd));
  for (const Value& row : resultAttack) {
    if (row["type"] == ROW_TYPE_OBJECT) {
      PlayOAttackStep(rows, field->GetUnitById(row["a"].Int(-1)));
    } else {
      PlayAttackStep(rows, field->GetUnitById(row["t"].Int(-1)), row["r"].Int() != 0, row["rz"] == 1, effect);
    }
  }
  rows.Start();
}

void cCaster::PlayObjectResult(const Value& resultAttack, Callback<> onEnd) {
  cFuncList rows(std::move(onEnd));
  for (const Value& row : resultAttack) PlayOAttackStep(rows, GetBattlefield()->GetUnitById(row["a"].Int(-1)));
  rows.Start();
}

void cCaster::PlayAttackStep(cFuncList& list, const Ref<cNormalUnit>& target, bool isKilled, bool isResist,
                             const QString& effect) {
  if (!target) return;
  // Resistance ends the row here: neither the named effect nor a hit or kill follows.
  if (isResist) return AddEffectStep(list, target, EFFECT_RESISTED);
  if (!effect.isEmpty()) AddEffectStep(list, target, effect);
  list.AddFunction(
      Keep([=, this](const Callback<>& done) { isKilled ? PlayKill(target, done) : PlayHit(target, done); }));
}

// The hero's gesture is not waited for. With no attacker the step is still added and merely calls
// done.
void cCaster::PlayOAttackStep(cFuncList& list, const Ref<cNormalUnit>& attacker) {
  list.AddFunction(Keep([this, attacker](const Callback<>& done) {
    if (attacker) AnimateHero(attacker->GetSide(), ANIM_TYPE_VICTORY);
    done();
  }));
}

// The record is read when the step runs, not when it is added, so it shows whether the stack is
// defending at that moment.
void cCaster::PlayHit(const Ref<cNormalUnit>& target, const Callback<>& onEnd) {
  const bool isDefending = target->GetRecord()["isDefense"].Truthy();
  target->PlaySound(isDefending ? SOUND_ACTION_TYPE_DEFEND : SOUND_ACTION_TYPE_HIT);
  target->ToggleIdleAnimation(true);
  target->DrawPopulation(true);
  target->Perform(isDefending ? ANIM_TYPE_HIT : ANIM_TYPE_R_HIT, onEnd);
}

void cCaster::PlayKill(const Ref<cNormalUnit>& target, const Callback<>& onEnd) {
  target->PlaySound(SOUND_ACTION_TYPE_DIE);
  AnimateHero(GetSide(), ANIM_TYPE_VICTORY);
  AnimateHero(target->GetSide(), ANIM_TYPE_FAILURE);
  // The stack falls before onEnd, so whoever waits for the list finds it already down.
  const auto fall = [target = target.Get(), onEnd] {
    target->Fall();
    onEnd();
  };
  target->Perform(ANIM_TYPE_DIE, target->Weak(fall), {.needStay = false});
}

// A side without a hero, or a caster without a field, shows nothing.
void cCaster::AnimateHero(int side, const QString& animation) {
  const Ref<cBattlefield> field = GetBattlefield();
  if (const Ref<cHeroUnit> hero = field ? field->GetHeroBySide(side) : nullptr) hero->Perform(animation);
}
