#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cList;
class cSimplePager;
class cTavern;

// A page of the adventures' history, filtered by adventure: each adventure's sides with their heroes.
class cAdventureHistory : public cControlBase {
 public:
  using WorksFor = cTavern;

  // `p` the page from 0, `t` the adventure filtered by, `a` the records, `h` their heroes.
  cAdventureHistory(cMain& main, const Value& params);

 private:
  Ref<cList> MakeAdventureTypesList();
  Ref<cControlBase> MakeAdventureHistory(const Value& params);
  // One adventure's card, that wide, with its heroes of the page.
  Ref<cControlBase> MakeAdventureHistoryMapInfo(const Value& record, const Value& heroRows, double width);
  void Ask(int page);

  Ref<cSimplePager> adventureHistoryPager_;
  Ref<cList> adventureTypesList_;
};
