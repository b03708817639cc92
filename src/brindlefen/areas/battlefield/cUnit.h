#pragma once

#include "brindlefen/areas/battlefield/FieldPointer.h"
#include "brindlefen/areas/battlefield/cCaster.h"

class cBattleObject;
class cSpellSolid;

// A figure of a battle: an army stack, a war machine or a hero. Off the field it serves as an animated picture.
class cUnit : public cCaster {
 public:
  static constexpr Color OUTLINE_CURRENT = 0xFFFF00;
  static constexpr Color OUTLINE_HIGHLIGHT = 0x00FFFF;

  struct Options {
    std::optional<int> side;  // by default the direction
    std::optional<int> team;  // by default the side
    int direction = DIRECTION_RIGHT;
    Value type;  // a war machine's unit type, or a hero's model name
    QString code;
    int group = 0;
    bool ubs = false;  // shoots even with an enemy next to it
    bool isDoubleSized = false;
    bool isFlying = false;
    bool noShadow = false;
    double animationSpeed = 1;
    double scale = 1;
    double alpha = 1;
  };

  using Bodies = std::vector<Ref<cNormalUnit>>;

  cUnit(cMain& main, const Options& options);

  int GetSide() const override { return side_; }
  void SetSide(int place) { side_ = place; }
  int GetTeam() const override { return team_; }
  void SetTeam(int team) { team_ = team; }
  // The way that its side looks.
  int GetHomeDirection() const { return side_ % 2 == 0 ? DIRECTION_RIGHT : DIRECTION_LEFT; }
  // The battle's record of the stack; absent for a hero and off the field.
  Value GetRecord() const;
  bool IsDead() const;

  // Head first. Before the figure is placed there are none, and head and tail are hex::NOWHERE.
  const hex::Cells& GetPosition() const { return position_; }
  hex::Cell GetHeadPosition() const;
  hex::Cell GetTailPosition() const;
  // What it would cover with its head there.
  hex::Cells GetPositionByCell(hex::Cell head) const;
  // Moves the figure, but leaves the field's cell table to cBattlefield::PlaceUnit. A direction of -1 is its side's.
  virtual void SetPosition(hex::Cell cell, bool checkMap = true, bool checkTail = true, int direction = -1) = 0;

  bool IsDoubleSized() const { return isDoubleSized_; }
  bool IsUnblockedShooting() const { return isUnblockedShooting_; }
  virtual bool CanAttackWall() const { return false; }
  virtual bool IsArrowTower() const { return false; }
  virtual bool IsCatapulta() const { return false; }
  virtual bool IsBallista() const { return false; }
  virtual bool IsTent() const { return false; }

  void Cloned();
  void Stoned(bool toStone = true);
  bool IsStoned() const { return isStoned_; }

  // These queue their steps; the caller starts the queue. Only the current stack gets its outline back.
  void ToggleOutline(bool needEnable);
  void PlayAnimation(const QString& type, Callback<> UpCallback = {});
  virtual void PlayCastAnimation(Callback<> UpCallback) = 0;

  // How the figure that acts answers the pointer. A hover gives a combat cursor.
  virtual int OnHoverEmptyCell(const FieldPointer& pointer) = 0;
  virtual int OnHoverUnit(const FieldPointer& pointer, cUnit& unit) = 0;
  virtual int OnHoverBody(const FieldPointer& pointer, const Bodies& bodies) = 0;
  int OnHoverSpell(const FieldPointer& pointer) { return OnHoverEmptyCell(pointer); }
  virtual int OnHoverObject(const FieldPointer& pointer, cBattleObject& object) = 0;
  virtual void OnClickEmptyCell(const FieldPointer& pointer, ClickMode mode) = 0;
  virtual void OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode mode) = 0;
  virtual void OnClickBody(const FieldPointer& pointer, const Bodies& bodies, ClickMode mode) = 0;
  virtual void OnClickSpell(const FieldPointer& pointer, cSpellSolid& spell, ClickMode mode) = 0;
  virtual void OnClickObject(const FieldPointer& pointer, cBattleObject& object, ClickMode mode) = 0;

 protected:
  hex::Cells position_;

 private:
  int side_;
  int team_;
  const bool isDoubleSized_;
  const bool isUnblockedShooting_;
  bool isStoned_ = false;
};
