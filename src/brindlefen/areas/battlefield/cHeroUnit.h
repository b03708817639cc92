#pragma once

#include "brindlefen/areas/battlefield/cUnit.h"

// A hero beside the grid, who collects the targets of the chosen spell; elsewhere, a hero's animated portrait.
class cHeroUnit : public cUnit {
 public:
  // On the field a hero's id is this plus its place.
  static constexpr int FIRST_ID = 1000;

  // With a callback it loads the model that `type` names; the callback may run before the constructor returns.
  explicit cHeroUnit(cMain& main);
  cHeroUnit(cMain& main, const Options& options, Callback<> onLoaded = {});

  static QString GetModelPath(const QString& type);
  int GetPlace() const { return GetId() - FIRST_ID; }
  bool IsHeroFigure() const override { return true; }

  void SetPosition(hex::Cell cell, bool checkMap = true, bool checkTail = true, int direction = -1) override;
  void PlayCastAnimation(Callback<> UpCallback) override;

  int OnHoverEmptyCell(const FieldPointer& pointer) override;
  int OnHoverUnit(const FieldPointer& pointer, cUnit& unit) override;
  int OnHoverBody(const FieldPointer& pointer, const Bodies& bodies) override;
  int OnHoverObject(const FieldPointer& pointer, cBattleObject& object) override;
  void OnClickEmptyCell(const FieldPointer& pointer, ClickMode mode) override;
  void OnClickUnit(const FieldPointer& pointer, cUnit& unit, ClickMode mode) override;
  void OnClickBody(const FieldPointer& pointer, const Bodies& bodies, ClickMode mode) override;
  void OnClickSpell(const FieldPointer& pointer, cSpellSolid& spell, ClickMode mode) override;
  void OnClickObject(const FieldPointer& pointer, cBattleObject& object, ClickMode mode) override;

 private:
  QString GetStage() const;
  bool IsAimingAtObject() const;
  void TakeTarget(hex::Cell cell, const Value& unitId = {});
};
