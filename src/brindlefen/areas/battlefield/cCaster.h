#pragma once

#include <variant>

#include "brindlefen/areas/battlefield/cFieldModel.h"
#include "platform/base/Value.h"

class cFuncList;
class cNormalUnit;
class cUnit;

// What a spell is cast at: nothing, a figure, a point of the field or a cell.
using SpellTarget = std::variant<std::monostate, Ref<cUnit>, Point, hex::Cell>;

// What figures and battle objects share: they cast damaging spells, and show what their attacks have done. A result
// is the server's list of rows {a, t, r, rz, type}.
class cCaster : public cFieldModel {
 public:
  using cFieldModel::cFieldModel;

  // The place of the hero that it belongs to.
  virtual int GetSide() const = 0;
  virtual int GetTeam() const = 0;
  // A wall, a drawbridge or an arrow tower that still stands.
  virtual bool IsCanSieged() const { return false; }

  // Loads the spell model `type`, plays it and starts the animation queue.
  void PlayDamagingSpell(const QString& type, const SpellTarget& target, const Value& resultAttack = {},
                         Callback<> UpCallback = {}, bool skipMoveStage = false, bool isPlaySpell = true);
  // Plays all rows side by side, at once. `effect` names an effect for every stack that is hit.
  void PlayResult(const Value& resultAttack, Callback<> onEnd, const QString& effect = {});
  // The same where every row names a battle object.
  void PlayObjectResult(const Value& resultAttack, Callback<> onEnd);
  // Add the steps of one row to the list. A stack that is missing adds none.
  void PlayAttackStep(cFuncList& list, const Ref<cNormalUnit>& target, bool isKilled, bool isResist = false,
                      const QString& effect = {});
  void PlayOAttackStep(cFuncList& list, const Ref<cNormalUnit>& attacker);

 private:
  void PlayHit(const Ref<cNormalUnit>& target, const Callback<>& onEnd);
  void PlayKill(const Ref<cNormalUnit>& target, const Callback<>& onEnd);
  void AnimateHero(int side, const QString& animation);
};
