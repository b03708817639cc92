#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cCheckbox;
class cPager;

// A paged history of battles, by month. Its owner asks the server for the pages.
class cBattleList : public cControlBase {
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

  cBattleList(cMain& main, const Options& options);

  int GetMonth() const { return options_.month; }
  int GetYear() const { return options_.year; }
  // As it was built; a click on the box does not change it.
  bool IsPvpOnly() const { return options_.additionalOptions && options_.pvpOnly; }
  // As the box stands now, which a page asked for follows.
  bool IsPvpTicked() const;
  double GetBattlesCount() const { return options_.totalElements; }
  Ref<cPager> GetPager() const { return pager_; }
  Ref<cGrid> GetGrid() const { return grid_; }
  // Shows the rows `b.l`.
  void UpdateGamesList(const Value& params);

 private:
  void AddFilterRow(int presentYear);
  void AddPeriodList(cControlBase& row, const Value& items, double width, int shownRows, int& period);
  void PlaceGrid();

  cGrid::Row MakeRow(const Value& battle) const;
  Ref<DisplayObject> MakeButton(const char* folder, const QString& tooltip, Callback<> action) const;
  Ref<DisplayObject> MakeLink(const Value& battle) const;
  bool HasNotableDrop(const Value& battle) const;
  Ref<DisplayObject> MakeLineUp(const Value& battle) const;
  void AddParticipant(cControlBase& lineUp, const Value& participant) const;

  Options options_;
  bool hasLinkColumn_;
  Ref<cPager> pager_;
  Ref<cGrid> grid_;
  WeakRef<cCheckbox> pvpBox_;
};
