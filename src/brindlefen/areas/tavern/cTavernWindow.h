#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTabPanel;
class cTavern;

// The tavern's window: six tabs in the order of their ids, and a close button.
class cTavernWindow : public cControlBase {
 public:
  using WorksFor = cTavern;

  // `makeTab` builds a tab's content from its payload, which may be absent; `onGone` runs however the window goes.
  cTavernWindow(cMain& main, const Value& tabs, Function<Ref<DisplayObject>(int, const Value&)> makeTab,
                Callback<> onGone);

  // The tab's previous content is destroyed; the tab on show stays.
  void SetTabContent(int tabId, const Ref<DisplayObject>& content);

 protected:
  void TearDown() override;

 private:
  Ref<cTabPanel> tabs_;
  Callback<> onGone_;
};
