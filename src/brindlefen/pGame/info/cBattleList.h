#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cPager;

// A paged history of battles, by month. Its owner asks the server for the pages.
class cBattleList : public cControlBase {
 public:
  struct Options {
    Real height;
    int hid = 0;
    Real totalElements;
    int month = 0;
    int year = 0;
    bool pvpOnly = false;
    Real pageElementCount;
    Real gridWidth;
    Callback<bool> CheckboxClickFunction;
    Callback<int> pagerOnClickFunc;  // counted from 1; 0 after a change of the month or the year
  };

  cBattleList(cMain& main, const Options& options);

  int GetMonth() const;
  int GetYear() const;
  bool IsPvpOnly() const;
  double GetBattlesCount() const;
  Ref<cPager> GetPager() const;
  // Shows the rows `b.l`.
  void UpdateGamesList(const Value& params);
};
