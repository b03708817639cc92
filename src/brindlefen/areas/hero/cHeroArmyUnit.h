#pragma once

#include "brindlefen/areas/hero/cActionIcon.h"
#include "platform/base/Value.h"

class Bitmap;
class cTextF;

// The icon of a stack in the army strip, with its counts and the actions that heal and pack it.
class cHeroArmyUnit : public cActionIcon {
 public:
  static constexpr int ITEM_ACTION_HEAL = 0, ITEM_ACTION_PACK = 1;
  static constexpr double WIDTH = 58, HEIGHT = 64;
  static constexpr double FULL_BAR = 29;

  struct Options {
    Value unit;
  };

  cHeroArmyUnit(cMain& main, const Options& options);
  ~cHeroArmyUnit() override;

  // Sets the counts and the actions from the stack's record, and hides the heal bar when nobody is wounded.
  void Refresh();
  void ShowHealBar(double width);
  const Value& GetUnitData() const { return unit_; }

 private:
  void AddHealBar();
  void OnMouseUp(Event& event);
  void ShowPackWindow();

  Value unit_;
  Ref<cTextF> unitCount_;
  Ref<cTextF> deathUnitCount_;
  Ref<cControlBase> healGroup_;
  Ref<Bitmap> healFill_;
};
