#pragma once

#include "brindlefen/areas/battlefield/Hex.h"
#include "brindlefen/pControls/cControlBase.h"

class cBattle;
class cBattleMenu;
class cBattleScene;
class cTextF;
class cUnitsQueue;

// The control panel under the battlefield: the clock and the counters, a box about whatever the pointer is over, the
// turn-order strip and the menu. It ends before its scene does.
class cBattlePanel : public cControlBase {
 public:
  using WorksFor = cBattle;

  cBattlePanel(cBattleScene& scene, double height);
  ~cBattlePanel() override;

  cBattleMenu& GetMenu() const;
  void ShowTimeLeft(int seconds);
  void ShowRound(int number);
  void ShowTurn(int number);

  void ShowCellInfo(bool visible, hex::Cell cell);
  void ShowUnitInfo(bool visible, int id = -1);
  void ShowHeroInfo(bool visible, int place = -1);
  void ShowObjectInfo(bool visible, int id);

  // Builds the strip anew from the scene's turn order, once its pictures are there.
  void PrepareUnitsForQueue(Callback<> onShown);
  // The link between the strip and the field: pointing at a stack in either marks it in the other.
  void PointAtIcon(int id);
  void PointAtFigure(int id);
  void PointAtNothing();

 private:
  void CreateStatusPanel();

  cBattleScene& scene_;
  Ref<cBattleMenu> menu_;
  Ref<cUnitsQueue> strip_;
  std::optional<int> pointedIcon_;

  Ref<cTextF> turnTimerText_, roundNumberText_, turnNumberText_, cellInfo_;
  Ref<cControlBase> unitInfoWindow_, objectInfoWindow_;
  Ref<cTextF> unitHP_, unitShots_, unitCasts_, heroInfo_, objectInfo_;
};
