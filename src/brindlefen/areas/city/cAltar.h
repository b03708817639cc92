#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTabPanel;

// The window of an altar on the world map. The city module makes it and puts it on the dialog layer.
class cAltar : public cControlBase {
 public:
  static constexpr int ALTART_TAB_ID_PASS_UNITS = 0, ALTART_TAB_ID_PASS_ITEMS = 1, ALTART_TAB_ID_EXCHANGE = 2;
  static constexpr int ALTART_TAB_ID_ACHIEVEMENTS = 3;

  cAltar(cMain& main, const Options& options);
  ~cAltar() override;

  // From a list of {t, p}.
  void UpdateTabs(const Value& tabs);

 private:
  void UpdateTab(int tabId, const Value& params);
  // Without params the tab shows its explanation alone.
  Ref<cControlBase> MakeTab(int tabId, const Value& params = {});

  Ref<cTabPanel> tabs_;
  int mergeResultCurrent_ = 0;
};
