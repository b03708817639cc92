#pragma once

#include "brindlefen/cModuleBase.h"

// The world map.
class cMap : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MAP;

  using cModuleBase::cModuleBase;

  void CloseMap();
  // Shows or hides the minimap's developer panel, when there is a minimap.
  void ToggleDevelopPanel();
  void ActionInit(const Value& params);
  void ActionDummy(const Value& params);
  // Hides the dimming over the map, when there is a map.
  void HideCover();
  // Marks the cell `x`, `y` on the minimap and opens that, when `m` is the map that is shown.
  void ShowQuestTarget(const Value& place);
  // A speech bubble over the figure of that name, when there is a map.
  void AddMessage(const QString& name, const QString& html);
};
