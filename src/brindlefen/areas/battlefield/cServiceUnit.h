/*
 * Tells war machines and towers apart by two numbers fixed at construction: type_ for the machine
 * and group_ for the tower. The overrides switch off what a fixed figure lacks, such as the badge
 * and clicks on empty cells, and CanHeal limits which units a tent may be aimed at.
 */
#pragma once

#include "brindlefen/areas/battlefield/cNormalUnit.h"

// A war machine or an arrow tower: a stack that never moves and carries no badge.
class cServiceUnit : public cNormalUnit {
 public:
  // Each machine answers to several type numbers, so compare through the Is methods: 146 and 255
  // both count as a catapult.
  static constexpr int SERVICE_CATAPULT_UNIT_ID = 146, SERVICE_CATAPULT_UNIT_ID1 = 255;
  static constexpr int SERVICE_BALLISTA_UNIT_ID = 147, SERVICE_BALLISTA_UNIT_ID1 = 251;
  static constexpr int SERVICE_TENT_UNIT_ID = 148, SERVICE_TENT_UNIT_ID1 = 252;
  static constexpr int SERVICE_AMMO_UNIT_ID = 149, SERVICE_AMMO_UNIT_ID1 = 253, SERVICE_AMMO_UNIT_ID2 = 254;

  cServiceUnit(cMain& main, const Options& options);

  int GetType() const { return type_; }
  bool IsWarMachineFigure() const override { return true; }
  bool IsArrowTower() const override;
  bool IsCatapulta() const override { return type_ == SERVICE_CATAPULT_UNIT_ID || type_ == SERVICE_CATAPULT_UNIT_ID1; }
  bool IsBallista() const override { return type_ == SERVICE_BALLISTA_UNIT_ID || type_ == SERVICE_BALLISTA_UNIT_ID1; }
  bool IsTent() const override { return type_ == SERVICE_TENT_UNIT_ID || type_ == SERVICE_TENT_UNIT_ID1; }
  bool IsAmmoCart() const;
  // Replaces the base's look at the record's siege field, so that the type alone decides.
  bool CanAttackWall() const override { return IsCatapulta(); }

  void SetPosition(hex::Cell cell, bool checkMap = true, bool checkTail = true, int direction = -1) override;
  void DrawPopulation(bool = true) override {}

  int OnHoverEmptyCell(const FieldPointer& pointer) override;
  int OnHoverUnit(const FieldPointer& pointer, cUnit& unit) override;
  void OnClickEmptyCell(const FieldPointer&, ClickMode) override {}
  void OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode mode) override;

 protected:
  bool CanBeBlocked() const override;

 private:
  bool CanHeal(const cUnit& unit) const;

  const int type_;
  const int group_;
};
