#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cCommonItem;

// The rune wheel: eight runes round an arrow, the prizes beside them and the days of the week's spins.
class cWheelTab : public cControlBase {
 public:
  using WorksFor = class cTote;

  static constexpr int RUNES = 8, FIRST_RUNE = 671;

  cWheelTab(cMain& main, const Value& params);
  ~cWheelTab() override;

  // One spin, from `wheel_roll`: the arrow turns, and the runes and prizes change once it has stopped.
  void Roll(const Value& params);
  // The runes shown at full opacity.
  int GetWheelOpenedRunes() const;

 private:
  Ref<cControlBase> MakeWheel(const Value& params);
  Ref<cControlBase> MakeWheelPrizes(const Value& prizes, double height);
  Ref<cControlBase> MakeWheelDays(const Value& wheel);
  void AskToSpin();
  void TakePrize(int position);
  void Stopped(const Value& params);
  void DrawCountChange(cControlBase& container, double value, Point at);

  Value wheel_;
  Ref<cControlBase> wheelView_;
  Ref<DisplayObject> arrow_;
  std::vector<Ref<cCommonItem>> runes_;
  // By position; a prize is made as it comes into sight, and is drawn as available_ says.
  std::vector<WeakRef<cCommonItem>> prizes_;
  std::vector<bool> available_;
  Ref<cCommonItem> handle_;
  double handles_ = 0;
  Ref<cButton> spin_;
};
