#pragma once

#include "brindlefen/areas/battlefield/cUnit.h"

class cCountBadge;
class cMissile;
class cSound;

// An army stack. Its model is "pics/units/" + code + ".xml".
class cNormalUnit : public cUnit {
 public:
  static constexpr int DISTANCE_FOR_LONG_SHOOT = 11;
  static constexpr int EFFECT_REVIVAL = 9;

  explicit cNormalUnit(cMain& main);
  cNormalUnit(cMain& main, const Options& options);
  ~cNormalUnit() override;

  void SetPosition(hex::Cell cell, bool checkMap = true, bool checkTail = true, int direction = -1) override;
  virtual void DrawPopulation(bool needShow = true);
  int GetPopulation() const;
  bool IsFlying() const { return isFlying_; }
  bool CanAttackWall() const override;
  bool IsCanSieged() const override;
  Value GetAltAbilities() const;
  bool HasAltAbilities() const { return !GetAltAbilities().IsEmpty(); }

  // The maps are kept until they are reset.
  int GetWalkRange() const;
  const hex::Area& GetWalkMap();
  void ResetWalkMap() { walkMap_.reset(); }
  bool CanTakeUpCell(hex::Cell cell, bool checkMap = true);
  int GetShootingRange() const;
  const hex::Area& GetShootingMap();
  void ResetShootingMap() { shootingMap_.reset(); }
  // Within its range, and at any distance.
  bool CanShootNormal(const hex::Cells& target) const;
  bool CanShootLong(const hex::Cells& target) const;

  // Each of these queues its steps on the global animation queue, and calls back once, also when the target is missing.
  // The walk leaves the cells as they are, and starts the queue only through the ending sync. Without a path it goes
  // straight towards the target.
  void PlayWalk(hex::Cell target, bool isNeedEndingSync = true, Callback<> UpCallback = {},
                const hex::Cells& pathWay = {});
  // These start the queue. A shot lands on the cell; with `isPiercing` it passes through the targets of all rows.
  void PlayAttack(const Ref<cNormalUnit>& target, Callback<> UpCallback, const Value& resultAttack);
  void PlayOAttack(const Ref<cBattleObject>& target, Callback<> UpCallback, const Value& resultAttack);
  void PlayRangeAttack(const Ref<cNormalUnit>& target, hex::Cell cell, Callback<> UpCallback, const Value& resultAttack,
                       bool isPiercing = false);
  void PlayRangeOAttack(const Ref<cBattleObject>& target, hex::Cell cell, Callback<> UpCallback,
                        const Value& resultAttack);
  void PlayUnDie(Callback<> UpCallback, bool isNeedEffect = true, int effectId = EFFECT_REVIVAL);
  void Teleport(hex::Cell cell, Callback<> UpCallback);
  void SyncDirectionsOnFinish(const Ref<cNormalUnit>& target = {}, Callback<> UpCallback = {});
  // These leave that to the caller.
  void PlayDie(Callback<> UpCallback);
  void PlayCastAnimation(Callback<> UpCallback) override;

  // At once: marks the record dead, and leaves a body if the stack can be revived.
  void Fall();
  // One of its model's sounds, if it has that one.
  void PlaySound(const QString& action);

  int OnHoverEmptyCell(const FieldPointer& pointer) override;
  int OnHoverUnit(const FieldPointer& pointer, cUnit& unit) override;
  int OnHoverBody(const FieldPointer& pointer, const Bodies& bodies) override;
  int OnHoverObject(const FieldPointer& pointer, cBattleObject& object) override;
  void OnClickEmptyCell(const FieldPointer& pointer, ClickMode mode) override;
  void OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode mode) override;
  void OnClickBody(const FieldPointer& pointer, const Bodies& bodies, ClickMode mode) override;
  void OnClickSpell(const FieldPointer& pointer, cSpellSolid& spell, ClickMode mode) override;
  void OnClickObject(const FieldPointer& pointer, cBattleObject& object, ClickMode mode) override;

 protected:
  void SetAdditionalInfo(const ModelInfo& info) override { missile_ = info.missile; }
  void TearDown() override;
  virtual bool CanBeBlocked() const { return !IsUnblockedShooting(); }

 private:
  struct Attack;
  struct Shot;

  Value GetRulerParams() const;
  bool IsBlocked() const;
  void PlaceBadge();

  Attack ChooseAttack(const FieldPointer& pointer, const hex::Cells& targetCells);
  Attack ChooseAttack(const FieldPointer& pointer, const cUnit& enemy);
  Attack ChooseAttack(const FieldPointer& pointer, const cBattleObject& object);
  int OnHoverFriend(const FieldPointer& pointer);
  Value Aim(const FieldPointer& pointer, const Value& aim) const;
  Value Aim(const FieldPointer& pointer, int aim, const Attack& attack) const;
  Value AimAltAbility(const FieldPointer& pointer, const char* type, const Value& aim) const;
  void WalkInPlacement(hex::Cell cell);

  void QueueBadge(bool needShow, bool isJoined = false);
  void QueueUndressing();
  void SyncDirectionsOnStart(Point target);
  void SyncDirectionsOnStart(const Ref<cCaster>& target);
  void QueueTurningHome(const Ref<cNormalUnit>& target);
  void TurnTo(int direction, const Callback<>& onEnd);
  void TurnHome(const Callback<>& onEnd);
  std::vector<PathPoint> MakePath(hex::Cell target, const hex::Cells& pathWay);
  void HeadFor(Point point);
  void QueueWalkSound();
  void QueueBlow(const Ref<cCaster>& target);
  void QueueShot(const Shot& shot, const Value& resultAttack);
  void QueueMissile(const Shot& shot, const Ref<cMissile>& missile, const QString& angle);
  void QueueImpact(const Shot& shot, const Ref<cMissile>& missile);
  void QueueResult(const Value& resultAttack, bool isAtObject);
  void QueueTeleportSound(const QString& stage);

  const bool isFlying_;
  QString missile_;
  std::optional<hex::Area> walkMap_;
  hex::Area placementMap_;
  std::optional<hex::Area> shootingMap_;
  Ref<cCountBadge> badge_;
  Ref<cSound> walkSound_;
  bool isWalking_ = false;
};
