#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cQuest;

// A quest giver's window: his picture, name and story, and the area in which his quests and their pages are shown.
class cQuesterWindow : public cWindow {
 public:
  using WorksFor = cQuest;

  // `quester` holds the giver's `id` and `pic`; the close button calls `onClose` before the window goes.
  cQuesterWindow(cMain& main, const Value& quester, Callback<> onClose);

  Ref<cControlBase> GetQuestArea() const { return questArea_; }

 private:
  Ref<cControlBase> questArea_;
};
