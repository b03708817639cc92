#pragma once

#include "brindlefen/pControls/ItemCells.h"

class cTextF;

// A page of the altar window, and what all of them share.
class cAltarTab : public cControlBase {
 public:
  using WorksFor = class cAltar;

  static constexpr double ALTAR_TAB_WIDTH = 700, ALTAR_TAB_HEIGHT = 480;

  explicit cAltarTab(cMain& main);

 protected:
  // Where the explanation ends.
  static constexpr double TOP = 72;
  static constexpr int IN_ROW = 14;

  // The remaining lifetime of an entry with a `time`.
  static Value SecondsLeft(const Value& entry);

  Ref<cTextF> AddTitle(const Markup& text, double y);
  // As wide as the tab, with info panels for its items.
  Ref<cItemsControll> AddItemGrid(cItemsControll::Options options, double y, double viewHeight);
  // Centres the controls side by side.
  static void LineUp(const std::vector<Ref<DisplayObject>>& controls, double y);
  // A modal question. Esc counts as Cancel.
  void Ask(const Markup& question, Point size, Callback<> onOk, Callback<> onCancel);
};
