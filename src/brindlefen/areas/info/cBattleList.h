#pragma once

#include "brindlefen/areas/hero/cBattlePages.h"
#include "brindlefen/pControls/ListItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cCheckbox;
class cPager;

// The battle lists' paged history of battles: a grid of lines up and results, with its filter by month and its pager.
class cBattleList : public cBattlePages {
 public:
  cBattleList(cMain& main, const Options& options);

  int GetMonth() const override { return options_.month; }
  int GetYear() const override { return options_.year; }
  bool IsPvpOnly() const override { return options_.additionalOptions && options_.pvpOnly; }
  bool IsPvpTicked() const override;
  double GetBattlesCount() const override { return options_.totalElements; }
  Ref<cPager> GetPager() const override { return pager_; }
  // Takes the grid out of the list, for an owner that shows it alone in a scrolled view of its own: there it holds
  // every row that it was given.
  Ref<cGrid> GetGrid();
  // Within its pager the list shows as many rows as its height holds whole; those below are left out, never cut.
  void UpdateGamesList(const Value& params) override;
  // For an owner that pages a list that it holds: shows that page of it, counted from 1. A page that the height
  // cannot show whole is the owner's fault, and is reported.
  void ShowPage(const Value& battles, int page);

 private:
  void AddFilterRow(int presentYear);
  void AddPeriodList(cControlBase& row, const ListItems& items, double width, int shownRows, int& period);
  bool IsInPager() const;
  void PlaceGrid();
  void ShowRows();

  cGrid::Row MakeRow(const Value& battle) const;
  Ref<DisplayObject> MakeButton(const char* folder, const Markup& tooltip, Callback<> action) const;
  Ref<DisplayObject> MakeLink(const Value& battle) const;
  bool HasNotableDrop(const Value& battle) const;
  Ref<DisplayObject> MakeLineUp(const Value& battle) const;
  void AddParticipant(cControlBase& lineUp, const Value& participant) const;

  Options options_;
  bool hasLinkColumn_;
  Ref<cPager> pager_;
  Ref<cGrid> grid_;
  int rowsShown_ = 0;  // of a page, below the headings
  std::shared_ptr<const std::vector<Value>> battles_;
  WeakRef<cCheckbox> pvpBox_;
};
