#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cUser;

// Where the account's coins came from and went to.
class cMoneyHistoryTab : public cControlBase {
 public:
  using WorksFor = cUser;

  cMoneyHistoryTab(cMain& main, const Value& params);

 private:
  void AddHead(const Value& shownCount);
  void AddTable(const Value& changes);
};
