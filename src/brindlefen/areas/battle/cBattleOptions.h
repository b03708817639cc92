#pragma once

#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/pControls/cWindow.h"

class cBattle;
class cCheckBoxGroup;

namespace battle {

// A display switch of the field, and the option of the branch "bf" that keeps it from battle to battle.
struct FieldSwitch {
  const char* key;
  const char* label;
  bool (cBattlefield::*isOn)() const;
  void (cBattlefield::*flip)();
};

constexpr FieldSwitch FIELD_SWITCHES[] = {
    {"gridVisible", "Показывать сетку", &cBattlefield::GetGridVisible, &cBattlefield::SetGridVisible},
    {"occupiedVisible", "Подсветить область перемещения", &cBattlefield::GetOccupiedVisible,
     &cBattlefield::SetOccupiedVisible},
    {"showRangeMovementUnit", "Всегда показывать область перемещения", &cBattlefield::GetShowRangeMovementUnitVisible,
     &cBattlefield::SetShowRangeMovementUnitVisible},
    {"showRangeMovementOtherUnit", "Одновременно показывать область перемещения выделенного отряда",
     &cBattlefield::GetShowRangeMovementOtherUnitVisible, &cBattlefield::SetShowRangeMovementOtherUnitVisible},
    {"showUnitDamage", "Показывать прогноз урона", &cBattlefield::GetShowUnitDamage, &cBattlefield::SetShowUnitDamage},
};

}  // namespace battle

// The options of a running battle. They act at once; OK also keeps them for the next battles.
class cBattleOptions : public cWindow {
 public:
  using WorksFor = cBattle;

  cBattleOptions(cMain& main, cBattle& battle, const Ref<cBattlefield>& field);
  ~cBattleOptions() override;

 protected:
  void TearDown() override;

 private:
  Ref<cControlBase> MakeContents();
  void AddSound(cControlBase& contents);
  void Store();

  cBattle& battle_;
  const Ref<cBattlefield> field_;
  Ref<cCheckBoxGroup> speed_;
  Ref<cCheckBoxGroup> optimization_;
};
