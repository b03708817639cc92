/*
 * Turns item instances into cell records, builds cells and grids of one common size from them, and
 * opens the info panel for a cell's item. The record made by ItemRecord is what ties these
 * together: it picks the cell's picture, tells empty cells from full ones and later supplies the
 * panel's input. A negative tid marks an empty cell throughout.
 */
#include "brindlefen/pGame/city/ItemCells.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace city {
namespace {

// A line rather than a frame, which would lie over the frame of the selection.
constexpr Color CELL_OUTLINE = 0x5A5044;
// Copied into the cell's record and again from there to the info panel, so a field listed here
// reaches both.
constexpr const char* DETAILS[] = {"sp", "pet", "creator", "for_hero", "jewelry", "pic", "addparams", "named"};

template <class Keys>
void CopyFields(const Value& from, const Keys& keys, const Value& to) {
  for (const char* key : keys) {
    // Missing fields are left out rather than set empty.
    if (from[key].Exists()) to.Set(key, from[key]);
  }
}

Callback<const Value&, Event&> UnlessEmpty(const Callback<const Value&, Event&>& handler) {
  // No handler stays no handler, so the grid can still tell that there is none.
  if (!handler) return {};
  return Unowned([handler](const Value& record, Event& event) {
    if (!IsEmptyCell(record)) handler(record, event);
  });
}

}  // namespace

Value ItemRecord(const Value& entry, std::initializer_list<const char*> moreFields) {
  // Missing ids become -1, so ItemRecord({}) describes an empty cell with a count of 0.
  const Value record = {{"tid", entry["tid"].Number(-1)}, {"id", entry["id"].Number(-1)}, {"c", entry["c"].Number()}};
  CopyFields(entry, std::array{"d", "dmax"}, record);
  CopyFields(entry, DETAILS, record);
  CopyFields(entry, moreFields, record);
  return record;
}

bool IsEmptyCell(const Value& record) { return record["tid"].Number(-1) < 0; }

cCommonItem::Options CellOptions(const Value& record, const QString& folder) {
  return {.p = record,
          .box = {.width = CELL_SIZE, .height = CELL_SIZE, .borderColor = CELL_OUTLINE},
          .color = 0x000001,
          .alpha = 0.4,
          .position = cCommonItem::BOTTOM_RIGHT,
          .fixedSize = true,
          .image = IsEmptyCell(record) ? QString() : folder + record["tid"].Text() + ".png"};
}

Ref<cCommonItem> MakeCell(cMain& main, const Value& record) { return New<cCommonItem>(main, CellOptions(record)); }

void PadWithEmptyCells(cMain& main, cItemsControll::Items& cells, int leastCount) {
  while (std::ssize(cells) < leastCount) cells.push_back(MakeCell(main, ItemRecord({})));
}

Ref<cItemsControll> CellGrid(cControlBase& parent, cItemsControll::Options options) {
  // Overrides whatever measures the caller set, to match the cells that CellOptions makes.
  options.itemWidth = options.itemHeight = CELL_SIZE;
  options.indentY = CELL_GAP;
  options.OnClick = UnlessEmpty(options.OnClick);
  options.ctrlClick = UnlessEmpty(options.ctrlClick);
  return parent.Add<cItemsControll>(options);
}

Ref<cItemsControll> PriceCells(cControlBase& parent, const std::vector<XmlNode>& items,
                               cItemsControll::Options options) {
  for (const XmlNode& item : items)
    options.items.push_back(MakeCell(parent.GetMain(), ItemRecord({{"tid", item["@ID"]}, {"c", item["@COUNT"]}})));
  return CellGrid(parent, std::move(options));
}

void ShowItemInfo(cMain& main, const Value& record) {
  // The record's time goes in as liveTime, and its d and dmax move into a nested art record.
  const Value input = {
      {"tid", record["tid"]}, {"liveTime", record["time"]}, {"art", {{"d", record["d"]}, {"dmax", record["dmax"]}}}};
  CopyFields(record, DETAILS, input);
  CopyFields(record, std::array{"cid", "cn", "cl", "cr"}, input);
  main.GetData()->ShowSomeContentWindow(main.GetData()->ItemInfoSprite(input));
}

}  // namespace city
