#pragma once

#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "platform/base/Xml.h"

// The item cells of 44 × 44 and their grids, as the city's buildings and the hero's bag and pickers show them.
namespace ui {

constexpr double ITEM_CELL_SIZE = 44, ITEM_CELL_GAP = 5;

// The length of that many cells in a line.
constexpr double ItemCellsLength(int count) { return count * (ITEM_CELL_SIZE + ITEM_CELL_GAP) - ITEM_CELL_GAP; }

// A cell's record from an item instance: its ids, its count, what its info panel shows, and the fields named besides.
Value ItemCellRecord(const Value& entry, std::initializer_list<const char*> moreFields = {});
bool IsEmptyItemCell(const Value& record);

// The looks of a cell for that record, with the picture of its type from that folder.
cCommonItem::Options ItemCellOptions(const Value& record, const QString& folder = "pics/items/");
Ref<cCommonItem> MakeItemCell(cMain& main, const Value& record);
// A cell of the item type's picture; the options' size and image are filled in.
Ref<cCommonItem> ItemTypeCell(cMain& main, const Value& itemType, cCommonItem::Options options);
void PadWithEmptyItemCells(cMain& main, cItemsControll::Items& cells, int leastCount);

// Gives the options the cells' measures. Clicks on empty cells reach neither handler.
Ref<cItemsControll> ItemCellGrid(cControlBase& parent, cItemsControll::Options options);
// One row of cells for the ITEM elements of a price.
Ref<cItemsControll> PriceItemCells(cControlBase& parent, const std::vector<XmlNode>& items,
                                   cItemsControll::Options options);

// What the info panel of a cell's item is given.
Value ItemCellInfo(const Value& record);

}  // namespace ui
