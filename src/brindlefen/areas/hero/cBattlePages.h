#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cPager;

// A paged history of battles, by month, as the hero window's battles tab and the other screens use one. Its owner asks
// the server for the pages. The battle lists build it, and the hero window has one made through cHero::RecordPanels.
class cBattlePages : public cControlBase {
 public:
  struct Options {
    Real height;
    int hid = 0;
    Real totalElements;
    int month = 0;  // the present one by default, like the year
    int year = 0;
    bool pvpOnly = false;
    Real pageElementCount;
    Real gridWidth;
    Callback<bool> CheckboxClickFunction;
    Callback<int> pagerOnClickFunc;  // counted from 1; 0 after a change of the month or the year
    int totalButtonCount = 0;
    Real pagerDeltaX;
    bool additionalOptions = true;  // the filter by month
    bool deleteGames = false;       // an administrator's delete buttons take the place of the links
    Callback<const Value&> DeleteGamesFunction;
  };

  using cControlBase::cControlBase;

  virtual int GetMonth() const = 0;
  virtual int GetYear() const = 0;
  // As it was built; a click on the box does not change it.
  virtual bool IsPvpOnly() const = 0;
  // As the box stands now, which a page asked for follows.
  virtual bool IsPvpTicked() const = 0;
  virtual double GetBattlesCount() const = 0;
  virtual Ref<cPager> GetPager() const = 0;
  // Shows the rows `b.l`.
  virtual void UpdateGamesList(const Value& params) = 0;
};
