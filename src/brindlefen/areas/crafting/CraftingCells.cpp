/*
 * Turns item records from the server into the cells, grids, cards and small windows of the
 * crafting screens. CellRecord first reduces an item to the fields a cell needs, with a `tid` of
 * -1 for an empty place; MakeItemsGrid draws those records and hands them to the click callbacks,
 * and ShowItemInfo builds the info panel's input from them. Grids are made whole at once or, when
 * lazy, cell by cell through the same function, so both kinds look and behave alike. No state is
 * kept here between calls: what a callback needs later is captured in it.
 */
#include "brindlefen/areas/crafting/CraftingCells.h"

#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace crafting {
namespace {

// CellRecord copies these only where the item has them, because other code, such as ItemGlow,
// tests whether a field exists.
constexpr const char* COPIED[] = {"iid",        "sp",      "spell_id", "cid",     "cl",  "cn",    "cr",
                                  "pet",        "creator", "for_hero", "jewelry", "pic", "named", "addparams",
                                  "named_data", "result",  "costs",    "level",   "time"};
// The part of a record that ShowItemInfo passes on beside the type and the durability.
constexpr const char* INFO_FIELDS[] = {"sp",      "cid",      "cl",      "cn",  "cr",    "pet",
                                       "creator", "for_hero", "jewelry", "pic", "named", "addparams"};
constexpr Color CELL_BACKING = 0x000001;
constexpr GlowFilter NAMED_CELL_GLOW{.color = 0xFFFF00, .alpha = 0.4, .blurX = 1, .blurY = 1, .strength = 2};
constexpr double CELL_ALPHA = 0.4, FIELD_WIDTH = 90, ROW_GAP = 8, WINDOW_MARGIN = 15;

// A durability below zero or past counting means nothing to the player.
bool IsDurability(const Value& number) { return !number.IsAbsurdWhole() && number.Number() >= 0; }

// An item whose `dmax` is 1 shows its count, as does one without both durability fields. Otherwise
// the label is the pair, such as "12/40" for `d` 12 and `dmax` 40, or nothing if either number is
// unusable, as with `d` at -1.
Markup DefaultLabel(const Value& item) {
  if (item["dmax"] == 1) return markup::Plain(item["c"]);
  if (item["d"].Exists() && item["dmax"].Exists()) {
    const bool isShown = IsDurability(item["d"]) && IsDurability(item["dmax"]);
    return isShown ? markup::Plain(item["d"]) + "/" + markup::Plain(item["dmax"]) : Markup();
  }
  return markup::Plain(item["c"]);
}

}  // namespace

Value CellRecord(const Value& item) {
  // An absent item still gives a full record, so that the code reading cells needs no separate
  // case for it.
  if (!item.Exists()) return {{"tid", -1}, {"id", -1}, {"iid", -1}, {"c", ""}, {"dmax", -1}, {"d", -1}};
  Value record = {{"tid", item["tid"]}, {"id", item["id"]}, {"c", item["c"]}, {"d", item["d"]}, {"dmax", item["dmax"]}};
  for (const char* key : COPIED) {
    if (item[key].Exists()) record.Set(key, item[key]);
  }
  return record;
}

// A record without a `tid` counts as empty too, through the default of -1.
bool IsEmptyCell(const Value& record) { return record["tid"].Number(-1) < 0; }

bool IsStill(cMain& main, const Value& tid) { return main.GetData()->Item(tid)["@MODEL"] != "1"; }

Filters ItemGlow(const Value& record) {
  if (record["named"].Exists()) return cUtils::GetNamedFilters();
  if (record["addparams"].Exists()) return cUtils::GetAddParamsFilters();
  return {};
}

Grid MakeItemsGrid(cMain& main, const GridOptions& options) {
  // The cell of the item at that place, or of an empty one past the items.
  const auto makeCell = [&main, options](const Value& item) {
    // CellRecord builds a new record, so writing the label into it below leaves the caller's item
    // unchanged.
    const Value record = CellRecord(item);
    const bool empty = !item.Exists();
    // A gem without its list is labelled by the cell itself.
    const bool ownLabel = item["jewelry"].Exists() && !item["jewelry"]["list"].Exists();
    std::optional<Markup> label;
    // Empty cells get no label either, and keep the blank count from CellRecord.
    if (!empty && !ownLabel) label = options.label ? options.label(item) : DefaultLabel(item);
    // The label also replaces `c` in the record, so the click callbacks receive the shown text
    // there and not the item's own count.
    if (label) record.Set("c", *label);
    const auto cell =
        New<cCommonItem>(main, {.p = record,
                                .box = {.width = CELL_SIZE, .height = CELL_SIZE},
                                .color = CELL_BACKING,
                                .alpha = CELL_ALPHA,
                                .position = cCommonItem::BOTTOM_RIGHT,
                                .count = label,
                                .separateCount = false,
                                .fixedSize = true,
                                .image = empty ? QString() : ServerFile("pics/items/", item["tid"].Text(), ".png"),
                                .useCache = IsStill(main, item["tid"]),
                                .imageFilters = options.glowCells ? Filters{} : ItemGlow(item)});
    // In this mode the pictures get no filter at all, so an item with added parameters but no name
    // does not glow.
    if (options.glowCells && item["named"].Exists()) cell->SetFilters({NAMED_CELL_GLOW});
    return cell;
  };
  // Shared, since a lazy grid goes on making cells after this function has returned and `options`
  // may be gone.
  auto items = std::make_shared<std::vector<Value>>();
  for (const Value& item : options.items) items->push_back(item);
  // Empty cells fill the grid up to this number: with the default 7 × 6 = 42, ten items are
  // followed by 32 empty cells, while 50 items give 50 cells and no empty ones.
  const int least = options.leastCells >= 0 ? options.leastCells : options.inRow * options.inCol;
  const int count = std::max(static_cast<int>(items->size()), least);
  // The last cell of the item to remember.
  int current = -1;
  // The search does not stop at the first match, so of several items with this id the last one
  // counts. Without an id to look for, the loop does not run.
  for (int index = 0; index < std::ssize(*items) && options.current.Exists(); ++index) {
    if ((*items)[index]["id"] == options.current) current = index;
  }
  // Captures by value, because a lazy grid calls it later; past the items it passes an absent
  // value, which makes an empty cell.
  const auto cellAt = [items, makeCell](int index) {
    return makeCell(index < std::ssize(*items) ? (*items)[index] : Value());
  };

  Grid result;
  cItemsControll::Items cells;
  if (!options.lazy) {
    for (int index = 0; index < count; ++index) cells.push_back(cellAt(index));
    if (current >= 0) result.current = cells[current];
  }

  const auto onCtrl = main.Weak([&main](const Value& record) {
    if (!IsEmptyCell(record)) ShowItemInfo(main, record);
  });
  // Copied out of `options`, which is only a reference and need not outlive this call, while
  // clicks come later.
  const Callback<const Value&> onChange = options.OnChange;
  const Callback<const Value&, Event&> onClick = options.OnClick;
  // A click reports the type first and the whole record after it; either callback may be absent.
  // Empty cells are not filtered out here, so the callbacks can receive a `tid` of -1.
  const auto clicked = main.Weak([onChange, onClick](const Value& record, Event& event) {
    if (onChange) onChange(record["tid"]);
    if (onClick) onClick(record, event);
  });
  // For a lazy grid `cells` is still empty at this point; its cells come through SetLazyItems
  // below.
  result.grid = New<cItemsControll>(main, {.items = cells,
                                           .itemWidth = CELL_SIZE,
                                           .itemHeight = CELL_SIZE,
                                           .indent = CELL_GAP,
                                           .indentY = CELL_GAP,
                                           .inRow = options.inRow,
                                           .selectable = options.selectable,
                                           .selectFirstItem = false,
                                           .OnClick = clicked,
                                           .ctrlClick = onCtrl});
  if (options.lazy) {
    std::map<int, Ref<cCommonItem>> made;
    // The caller gets this cell in the result, so it has to exist now, even if its place is far
    // out of view.
    if (current >= 0) made[current] = result.current = cellAt(current);
    // The chosen cell stands at once.
    const bool choosesOne = options.selected && *options.selected >= 0 && *options.selected < std::ssize(*items);
    // If the chosen item is also the remembered one, its cell is already in the map and is used
    // again, so that the place does not get two cells.
    if (choosesOne && !made[*options.selected]) made[*options.selected] = cellAt(*options.selected);
    // The cells made ahead go in by index, together with the function that makes the others when
    // needed.
    result.grid->SetLazyItems({.count = count}, main.Weak(cellAt), made);
    // Focus is set only after the grid has received its cells, and an empty cell does not get it.
    if (choosesOne && !IsEmptyCell(made[*options.selected]->GetParams()))
      result.grid->SetFocusItem(made[*options.selected]);
  }
  if (options.selected && *options.selected < std::ssize(cells) && !IsEmptyCell(cells[*options.selected]->GetParams()))
    result.grid->SetFocusItem(cells[*options.selected]);
  return result;
}

Ref<cItemsControll> CostCells(cMain& main, const Value& costs, bool selectable) {
  cItemsControll::Items cells;
  for (const Value& cost : costs) {
    // The cell gets a copy of the record, so that it does not share the one in `costs`.
    cells.push_back(New<cCommonItem>(main, {.p = cost.Copy(),
                                            .box = {.width = CELL_SIZE, .height = CELL_SIZE},
                                            .color = CELL_BACKING,
                                            .alpha = CELL_ALPHA,
                                            .position = cCommonItem::BOTTOM_RIGHT,
                                            .fixedSize = true,
                                            .image = ServerFile("pics/items/", cost["tid"].Text(), ".png"),
                                            .useCache = IsStill(main, cost["tid"])}));
  }
  const auto info = main.Weak([&main](const Value& record) { ShowItemInfo(main, record); });
  return New<cItemsControll>(main, {.items = cells,
                                    .itemWidth = CELL_SIZE,
                                    .itemHeight = CELL_SIZE,
                                    .indent = CELL_GAP,
                                    .selectable = selectable,
                                    .selectFirstItem = false,
                                    // A click makes a cell current only where there is a handler for it.
                                    .OnClick = selectable ? Callback<const Value&, Event&>([] {}) : nullptr,
                                    .ctrlClick = info});
}

void ShowItemInfo(cMain& main, const Value& record) {
  // Durability goes in a nested `art` record, where the panel's input expects it, while the fields
  // of the loop below stay at the top level.
  const Value input = {{"tid", record["tid"]}, {"art", {{"d", record["d"]}, {"dmax", record["dmax"]}}}};
  for (const char* key : INFO_FIELDS) {
    if (record[key].Exists()) input.Set(key, record[key]);
  }
  main.GetData()->ShowItemInfo(input);
}

// A place is at work when its `tid` is above 0. An idle one still gets its framed cell, but no
// picture, glow or click.
void AddWorkCell(cControlBase& card, const Value& place, Point at) {
  cMain& main = card.GetMain();
  const bool working = place["tid"].Number() > 0;
  const auto cell =
      card.Add<cCommonItem>({.p = place,
                             .box = {.x = at.x, .y = at.y, .width = CELL_SIZE, .height = CELL_SIZE},
                             .color = CELL_BACKING,
                             .alpha = CELL_ALPHA,
                             .fixedSize = true,
                             .image = working ? ServerFile("pics/items/", place["tid"].Text(), ".png") : QString(),
                             .useCache = IsStill(main, place["tid"]),
                             .imageFilters = working ? ItemGlow(place) : Filters{}});
  if (working) {
    // The handler holds its own `place`, as the click comes long after the caller's reference has
    // ended.
    cell->On(Event::RELEASE, main.Weak([&main, place] { ShowItemInfo(main, place); }));
    ui::HandCursor(main, *cell);
  }
  // Without a finish time there is nothing to write under the cell.
  if (!place["tf"].Exists()) return;
  // The share is worked out once, against the server's clock, when the card is built; nothing here
  // refreshes it afterwards.
  const double done = ShareDone(place["ts"].Number(), place["tf"].Number(), cUtils::GetServerNow());
  // The time and the date on lines of their own, so that the text keeps under the cell; the card's height is fixed,
  // so the text is not made larger on mobile devices.
  const Markup finish = Markup::Escaped(cTimer::GetFullTime(place["tf"].Number(), true));
  card.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                    .text = _<cBlackSmith>("До: %0\nготово: %1%", {finish, Markup::Escaped(NumberText(done))}),
                    .x = 2,
                    .y = cell->Bottom() + 1,
                    .wordWrap = false,
                    .fixedSize = true,
                    .mouseEnabled = false});
}

Ref<cControlBase> Card(cControlBase& parent, const Rect& box) {
  const auto card = parent.Add<cControlBase>(
      {.x = box.x, .y = box.y, .width = box.width, .height = box.height, .border = cBorder::TYPE_4});
  card->SetStoneBackground();
  return card;
}

// The title ignores the mouse, so it does not take clicks meant for what lies beneath it.
Ref<cTextF> Heading(cControlBase& parent, const Markup& html, double y, double width, double size, double x) {
  return parent.Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                             .text = html,
                             .x = x,
                             .y = y,
                             .width = width,
                             .size = size,
                             .align = Align::Center,
                             .mouseEnabled = false});
}

Markup HeroLabel(const Value& name, const Value& level) {
  if (name.Text().isEmpty()) return {};
  return markup::Plain(name) + " [" + markup::Plain(level) + "]";
}

// The rows are placed first and shifted afterwards, because the widest label is known only when
// all of them have been made.
void ShowFieldsWindow(cMain& main, const std::vector<FieldRow>& rows, Callback<const QStringList&> onOk) {
  const auto contents = New<cControlBase>(main);
  std::vector<Ref<cTextF>> labels, fields;
  double y = 0, labelWidth = 0;
  for (const FieldRow& row : rows) {
    labels.push_back(ui::Label(*contents, markup::Plain(row.label), {0, y}));
    labelWidth = std::max(labelWidth, labels.back()->Width());
    fields.push_back(ui::Input(*contents, {0, y, FIELD_WIDTH, 22}));
    fields.back()->SetText(row.text);
    // Each row takes the field's 22 and a gap of 8, so rows start at 0, 30, 60 and so on, and the
    // buttons follow the last one.
    y += 22 + ROW_GAP;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Labels end at a common right edge. If the widest is 120, a label of 80 moves to x = 40, all
    // fields start at 126, and the contents are 216 wide.
    labels[i]->SetX(labelWidth - labels[i]->Width());
    fields[i]->SetX(labelWidth + 6);
  }
  const double width = labelWidth + 6 + FIELD_WIDTH;
  // The window is made once its contents are whole, and its buttons end it.
  const auto window = std::make_shared<WeakRef<cWindow>>();
  // The closure shares the holder, not the window: the holder is empty now and is filled after
  // framing, before anyone can click. A second call finds the window gone and does nothing.
  const auto close = [window] {
    if (const auto open = window->Lock()) open->Destroy();
  };
  const auto ok = main.Weak([close, fields, onOk] {
    // The texts are gathered before the window closes, in the order of `rows`, so a caller can
    // match them by position.
    QStringList texts;
    for (const auto& field : fields) texts << field->Text();
    close();
    onOk(texts);
  });
  ui::OkCancelRow(*contents, {width / 2, y + 4}, ok, main.Weak(close));
  const auto framed =
      ui::Framed(contents, {2 * WINDOW_MARGIN, 2 * WINDOW_MARGIN}, {.shadow = true, .isDraggable = true});
  *window = framed;
  ui::ShowCentered(main, framed);
}

// A typed text is passed on as text, without being parsed or checked: "5" stays a string, while an
// empty field gives `whenEmpty` as a number.
Value TypedOr(const QString& text, double whenEmpty) { return text.isEmpty() ? Value(whenEmpty) : Value(text); }

}  // namespace crafting
