#pragma once

#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "platform/base/Xml.h"

// The item cells and grids of the hall, the guild, the altar and the storage.
namespace city {

constexpr double CELL_SIZE = 44, CELL_GAP = 5;

// The length of that many cells in a line.
constexpr double CellsLength(int count) { return count * (CELL_SIZE + CELL_GAP) - CELL_GAP; }

// A cell's record from an item instance: its ids, its count, what its info panel shows, and the fields named besides.
Value ItemRecord(const Value& entry, std::initializer_list<const char*> moreFields = {});
bool IsEmptyCell(const Value& record);

// The looks of a cell for that record, with the picture of its type from that folder.
cCommonItem::Options CellOptions(const Value& record, const QString& folder = "pics/items/");
Ref<cCommonItem> MakeCell(cMain& main, const Value& record);
void PadWithEmptyCells(cMain& main, cItemsControll::Items& cells, int leastCount);

// Gives the options the cells' measures. Clicks on empty cells reach neither handler.
Ref<cItemsControll> CellGrid(cControlBase& parent, cItemsControll::Options options);
// One row of cells for the ITEM elements of a price.
Ref<cItemsControll> PriceCells(cControlBase& parent, const std::vector<XmlNode>& items,
                               cItemsControll::Options options);

// The info panel of a cell's item, beside the pointer.
void ShowItemInfo(cMain& main, const Value& record);

}  // namespace city
