#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cMap;
class cMiniMap;

// A bar of small buttons: the minimap's own, or the developers'.
class cMapMenu : public cControlBase {
 public:
  static constexpr double WIDTH = 160, HEIGHT = 32;

  cMapMenu(cMain& main, cMap& map, cMiniMap& miniMap, bool forDevelop);

 private:
  // `offset` counts from the bar's right end.
  Ref<cButton> AddButton(double offset, const char* folder, const char* tooltip, Callback<> action);
  void AddDebugButton();
};
