#pragma once

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cControlBase.h"

class cCommonItem;
class cScrollArea;

// The clan storage, or the hero's personal cell, beside the backpack. A manager also sees the members' personal cells.
// Each item offers the moves that its kind of cell, the right to manage and the chosen member allow: over the cell on
// a desktop, in a menu on a touch screen.
class cClanStoreTab : public cControlBase {
 public:
  using WorksFor = cClan;

  cClanStoreTab(cMain& main, cClan& clan, const Value& params);

 private:
  Ref<cControlBase> MakeGrid(const Markup& title, const Value& items, int cells, const QString& kind, int shownRows,
                             Point at);
  Ref<cCommonItem> MakeCell(const Value& item, const QString& kind);
  clan::StoreCell CellState(const QString& kind) const;
  void ShowOverlay(cCommonItem& cell, const Value& item, const QString& kind);
  void ShowMenu(const Value& item, const QString& kind);
  void Confirm(const clan::Move& move, const Value& item);
  void MakeMembers(const Value& members, double top);
  // The member whose line is chosen; absent when none is.
  Value ChosenMember() const;
  void ShowMemberCell();

  cClan& clan_;
  bool hasRight_ = false;
  Value members_;
  WeakRef<cScrollArea> list_;
  Ref<cControlBase> memberCellPlace_;
  WeakRef<cControlBase> overlay_;
};
