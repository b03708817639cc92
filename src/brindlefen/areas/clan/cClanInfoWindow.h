#pragma once

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cWindow.h"

class cTabPanel;

// Any clan, read only: its header and members, its politics and its log.
class cClanInfoWindow : public cWindow {
 public:
  using WorksFor = cClan;

  cClanInfoWindow(cMain& main, cClan& clan, const Value& params);

  void SetTabContent(int tab, const Ref<DisplayObject>& content);

 private:
  // The header and members for the first tab; the others start empty.
  Ref<cControlBase> MakeClanInfoTab(int tab, const Value& params);

  cClan& clan_;
  Ref<cTabPanel> tabs_;
};
