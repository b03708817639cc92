/*
 * Declares the battle history control: a grid with an optional filter and a pager, over state kept
 * in options_. The selected month, the year and the total count are read back from there, so
 * whatever changes the period must write it there.
 */
#pragma once

#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/hero/cBattlePages.h"
#include "platform/base/Value.h"

class cCheckbox;
class cPager;

// The battle lists' paged history of battles: a grid of lines up and results, with its filter by month and its pager.
class cBattleList : public cBattlePages {
 public:
  cBattleList(cMain& main, const Options& options);

  int GetMonth() const override { return options_.month; }
  int GetYear() const override { return options_.year; }
  // The stored flag counts only while additionalOptions is on; with it off this is false even if
  // pvpOnly is set.
  bool IsPvpOnly() const override { return options_.additionalOptions && options_.pvpOnly; }
  bool IsPvpTicked() const override;
  double GetBattlesCount() const override { return options_.totalElements; }
  Ref<cPager> GetPager() const override { return pager_; }
  Ref<cGrid> GetGrid() const { return grid_; }
  void UpdateGamesList(const Value& params) override;

 private:
  void AddFilterRow(int presentYear);
  // The period comes in by reference, so a list can write a choice straight into the caller's
  // variable.
  void AddPeriodList(cControlBase& row, const Value& items, double width, int shownRows, int& period);
  void PlaceGrid();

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
  // Weak, unlike the pager and the grid: this member does not keep the box alive, so test it
  // before use.
  WeakRef<cCheckbox> pvpBox_;
};
