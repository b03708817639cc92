/*
 * Builds item cells in steps: an item's entry becomes a small record, the record becomes the look
 * of a cell, and cells are gathered into a grid. The steps share the record's tid, where a
 * negative number means an empty cell, which gets no picture and passes no clicks on. A cell for a
 * bare item type skips the record and takes its picture from the type itself.
 */
#include "brindlefen/pControls/ItemCells.h"

#include "brindlefen/pUtils/cFileLoader.h"

namespace ui {
namespace {

// A line rather than a frame, which would lie over the frame of the selection.
constexpr Color CELL_OUTLINE = 0x5A5044;
// Both the cell's record and the info panel's input copy these, so a name added here reaches both.
constexpr const char* DETAILS[] = {"sp", "pet", "creator", "for_hero", "jewelry", "pic", "addparams", "named"};

template <class Keys>
void CopyFields(const Value& from, const Keys& keys, const Value& to) {
  for (const char* key : keys) {
    if (from[key].Exists()) to.Set(key, from[key]);
  }
}

// A missing handler stays missing, so the grid is not given a wrapper with nothing to call.
Callback<const Value&, Event&> UnlessEmpty(const Callback<const Value&, Event&>& handler) {
  if (!handler) return {};
  return Unowned([handler](const Value& record, Event& event) {
    if (!IsEmptyItemCell(record)) handler(record, event);
  });
}

}  // namespace

Value ItemCellRecord(const Value& entry, std::initializer_list<const char*> moreFields) {
  // An entry without a tid gets -1 and so counts as empty, which is how the padding cells are
  // made; a tid of 0 is still an item.
  const Value record = {{"tid", entry["tid"].Number(-1)}, {"id", entry["id"].Number(-1)}, {"c", entry["c"].Number()}};
  CopyFields(entry, std::array{"d", "dmax"}, record);
  CopyFields(entry, DETAILS, record);
  CopyFields(entry, moreFields, record);
  return record;
}

bool IsEmptyItemCell(const Value& record) { return record["tid"].Number(-1) < 0; }

cCommonItem::Options ItemCellOptions(const Value& record, const QString& folder) {
  return {.p = record,
          .box = {.width = ITEM_CELL_SIZE, .height = ITEM_CELL_SIZE, .borderColor = CELL_OUTLINE},
          .color = 0x000001,
          .alpha = 0.4,
          .position = cCommonItem::BOTTOM_RIGHT,
          .fixedSize = true,
          .image = IsEmptyItemCell(record) ? QString() : ServerFile(folder, record["tid"].Text(), ".png")};
}

Ref<cCommonItem> MakeItemCell(cMain& main, const Value& record) {
  return New<cCommonItem>(main, ItemCellOptions(record));
}

Ref<cCommonItem> ItemTypeCell(cMain& main, const Value& itemType, cCommonItem::Options options) {
  options.box.width = options.box.height = ITEM_CELL_SIZE;
  options.image = ServerFile("pics/items/", itemType.Text(), ".png");
  // A card shows the same few pictures hundreds of times; an animated item is no picture.
  options.useCache = !cCommonItem::GetParts().itemTypes.IsModelItem(itemType.Text());
  return New<cCommonItem>(main, options);
}

// Three cells with a leastCount of 8 gain five; a list already that long is left as it is.
void PadWithEmptyItemCells(cMain& main, cItemsControll::Items& cells, int leastCount) {
  while (std::ssize(cells) < leastCount) cells.push_back(MakeItemCell(main, ItemCellRecord({})));
}

Ref<cItemsControll> ItemCellGrid(cControlBase& parent, cItemsControll::Options options) {
  options.itemWidth = options.itemHeight = ITEM_CELL_SIZE;
  options.indentY = ITEM_CELL_GAP;
  options.OnClick = UnlessEmpty(options.OnClick);
  options.ctrlClick = UnlessEmpty(options.ctrlClick);
  return parent.Add<cItemsControll>(options);
}

Ref<cItemsControll> PriceItemCells(cControlBase& parent, const std::vector<XmlNode>& items,
                                   cItemsControll::Options options) {
  // These cells follow any that the options already hold.
  for (const XmlNode& item : items)
    options.items.push_back(
        MakeItemCell(parent.GetMain(), ItemCellRecord({{"tid", item["@ID"]}, {"c", item["@COUNT"]}})));
  return ItemCellGrid(parent, std::move(options));
}

// Some fields change place: time becomes liveTime, and d and dmax move into art. ItemCellRecord
// does not copy time, cid, cn, cl or cr by itself, so a record made there has them only if they
// were named in moreFields.
Value ItemCellInfo(const Value& record) {
  const Value input = {
      {"tid", record["tid"]}, {"liveTime", record["time"]}, {"art", {{"d", record["d"]}, {"dmax", record["dmax"]}}}};
  CopyFields(record, DETAILS, input);
  CopyFields(record, std::array{"cid", "cn", "cl", "cr"}, input);
  return input;
}

}  // namespace ui
