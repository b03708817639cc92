#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cApps;

// The body of a mini-game's records or winners window: the game's name and one row for each hero. The records also
// have "Все", which asks for the records of all time.
class cAppTop : public cControlBase {
 public:
  using WorksFor = cApps;
  static constexpr double WIDTH = 640, HEIGHT = 370, ROW_HEIGHT = 30;

  cAppTop(cMain& main, cApps& apps, const Value& params, bool isTop, Callback<> onClose);

 private:
  Ref<cControlBase> MakeHeroInfo(const Value& row);
  void OpenHeroMenu(const QString& name);

  cApps& apps_;
};
