#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// The clan's artefacts that its heroes hold or deleted, which the head of the clan takes back into the storage.
class cClanItemsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cClanItemsWindow(cMain& main, const Value& params);

  // The report of a return.
  static Markup ReturnedText(const Value& params);

 private:
  Ref<cControlBase> MakeClanItemInfo(const Value& item) const;
  Ref<cControlBase> MakeHeroHref(const Value& item) const;
  Ref<cControlBase> CreateReturnItemButton(const Value& item);

  Value scroll_;
};
