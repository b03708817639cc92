#pragma once

#include <optional>

#include "brindlefen/pControls/cItemsControll.h"

class cTextF;

// The item cells and grids of the smithy and the grail, and what their screens share.
namespace crafting {

constexpr double CELL_SIZE = 44, CELL_GAP = 5;
constexpr Color RED = 0xFF3333, GREEN = 0x55FF55;

// The length of that many cells in a line.
constexpr double CellsLength(int count) { return count * (CELL_SIZE + CELL_GAP) - CELL_GAP; }

// A cell's record from an item record; an absent item gives the empty cell's.
Value CellRecord(const Value& item);
bool IsEmptyCell(const Value& record);
// Whether an item type's picture is a still one, which the picture store keeps decoded; an animated one is a model.
bool IsStill(cMain& main, const Value& tid);

struct GridOptions {
  Value items;
  int inRow = 7;
  int inCol = 6;
  int leastCells = -1;  // inRow × inCol by default
  bool selectable = true;
  bool glowCells = false;  // a named item's cell glows, not its picture
  bool lazy = false;       // the cells are made as they scroll into view, but for `current` and `selected`
  std::optional<int> selected;
  Value current;  // an item id
  // The label of a filled cell in place of its count or durability.
  Function<Markup(const Value&)> label;
  Callback<const Value&> OnChange;
  Callback<const Value&, Event&> OnClick;
};

struct Grid {
  Ref<cItemsControll> grid;
  Ref<cCommonItem> current;  // the cell of `current`, or empty
};

// The smithy's grid: the items, then empty cells; a Ctrl-click shows an item's info. The caller gives it a scroll bar.
Grid MakeItemsGrid(cMain& main, const GridOptions& options);
// A row of cells, one for each {tid, c} with what else its record holds; a Ctrl-click shows a cell's info.
Ref<cItemsControll> CostCells(cMain& main, const Value& costs, bool selectable = false);

// The info panel of a cell's item, beside the pointer.
void ShowItemInfo(cMain& main, const Value& record);
// The glow of a named item, else that of one with added parameters.
Filters ItemGlow(const Value& record);

// The cell of a place's item in work, whose info a click shows, with the time of the finish and the share done under
// it; an idle place's cell is empty.
void AddWorkCell(cControlBase& card, const Value& place, Point at);

// A framed stone panel.
Ref<cControlBase> Card(cControlBase& parent, const Rect& box);
// A title of that size, centred over the width.
Ref<cTextF> Heading(cControlBase& parent, const Markup& html, double y, double width, double size = 0, double x = 0);

// How the cards name their owners, "name [level]", escaped; empty without a name.
Markup HeroLabel(const Value& name, const Value& level);

// A small window for typed fields: a label right before each field, then OK and Cancel. OK hands the texts over.
struct FieldRow {
  QString label;
  QString text;
};
void ShowFieldsWindow(cMain& main, const std::vector<FieldRow>& rows, Callback<const QStringList&> onOk);
// A typed text, or the number when the field is empty.
Value TypedOr(const QString& text, double whenEmpty);

}  // namespace crafting
