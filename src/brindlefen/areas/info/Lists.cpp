/*
 * Builds lists of items, army stacks, units, effects and battle sides. The item lists share one
 * scrolling block and make their cells on demand, so their data lives in a shared vector that
 * outlasts the call; the short icon rows are made at once. Cells carry their type and count in a
 * record, which the click handlers read back to open the details of an item or a unit. The
 * builders hand a control to the caller, and the effects window alone shows itself.
 */
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Sort.h"

using namespace info;

namespace {

constexpr int ARMY_SLOTS = 7;

// The type goes into p as tid, the key that the click handler in ItemList reads to show the item,
// so the two must change together.
Ref<cCommonItem> ListCell(cMain& main, const Value& type, const Markup& tooltip) {
  return ui::ItemTypeCell(
      main, type, {.p = {{"tid", type}}, .color = 0x000001, .alpha = 0.4, .tooltip = tooltip, .tipAlign = Align::Left});
}

// Shows up to two rows, and scrolls the rest; a cell is made when it comes into sight.
Ref<cControlBase> ItemList(cMain& main, int count, Function<Ref<cCommonItem>(int)> makeCell, double width, int inRow) {
  // One row takes 50 and two take 94. With 5 in a row, 5 entries give 50, 6 to 10 give 94, and
  // from 11 on the block keeps 94 and scrolls.
  const double height = count <= inRow ? 50 : 94;
  const auto block = New<cControlBase>(main, {.width = width - 2, .height = height + 4});
  const auto show = [&main](const Value& item) { main.GetData()->ShowItemInfo({{"tid", item["tid"]}}); };
  const auto grid = block->Add<cItemsControll>({.box = {.y = 4},
                                                .itemWidth = ui::ITEM_CELL_SIZE,
                                                .itemHeight = ui::ITEM_CELL_SIZE,
                                                .indentY = 5,
                                                .inRow = inRow,
                                                .ctrlClick = main.Weak(show)});
  grid->SetLazyItems({.count = count}, std::move(makeCell));
  ui::CenterX(*grid, width - 2);
  if (count > 2 * inRow) {
    // The shift is taken from the centred X, so CenterX has to run first.
    grid->SetX(grid->X() - 8);
    ui::Scroll(*block, grid, height);
  }
  return block;
}

Ref<cControlBase> IconRow(cMain& main, const cItemsControll::Items& cells, double cellWidth,
                          Callback<const Value&, Event&> ctrlClick = {}) {
  for (const auto& cell : cells) cell->SetStoneBackground();
  return New<cItemsControll>(main, {.items = cells, .itemWidth = cellWidth, .indent = 2, .ctrlClick = ctrlClick});
}

cGrid::Row EffectRow(const Value& effect) {
  MarkupList parameters;
  for (const Value& record : effect["e"]) {
    for (const auto& [key, value] : record.Entries()) {
      // A key without a catalogue name is left out of the line, so an effect may show no
      // parameters at all.
      if (HasCatalogueText("param::name::" + key)) parameters << NameOf("param", key) + " " + markup::Signed(value);
    }
  }
  const Markup text = NameOf("effect", effect["eid"]) + "<br><font size='-2'>" + Joined(parameters, ", ") + "</font>";
  const double seconds = effect["t"].Number();
  return {New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = text, .width = 530}),
          ui::CellText(seconds > 0 ? Markup::Escaped(cTimer::GetTime(seconds)) : _<cGameData>("срок истек"))};
}

}  // namespace

Ref<cControlBase> cGameData::MakeDropSprite(const Value& drop, double width, int inRow) {
  auto entries = drop.Items();
  // Negating the chance puts the likeliest first while the type number still rises: 5% of type 9,
  // 20% of type 7 and 5% of type 3 come out as types 7, 3, 9. Entries equal in both keep the order
  // they came in.
  StableSort(entries, [](const Value& a, const Value& b) {
    return std::pair(-a["pct"].Number(), a["tid"].Number()) < std::pair(-b["pct"].Number(), b["tid"].Number());
  });
  // Cells are made after this method has returned, so the callback shares ownership of the sorted
  // entries instead of referring to a local.
  const auto shown = std::make_shared<const std::vector<Value>>(std::move(entries));
  return ItemList(main_, static_cast<int>(shown->size()), Weak([this, shown](int index) {
                    const Value& entry = shown->at(index);
                    const Markup chance = _(this, "Шанс: %0", {markup::Plain(entry["pct"])}) + "%";
                    return ListCell(main_, entry["tid"],
                                    NameOf("item", entry["tid"]) + " " + markup::Plain(entry["c"]) + "<br>" + chance);
                  }),
                  width, inRow);
}

Ref<cControlBase> cGameData::MakeItemsSprite(const Value& itemTypes, double width, int inRow) {
  const auto types = std::make_shared<const std::vector<Value>>(itemTypes.Items());
  return ItemList(main_, static_cast<int>(types->size()), Weak([this, types](int index) {
                    return ListCell(main_, types->at(index), NameOf("item", types->at(index)));
                  }),
                  width, inRow);
}

Ref<cControlBase> cGameData::MakeObjectArmySprite(const Value& params) {
  const double width = params["width"].Number(278) - 2;
  const auto block = New<cControlBase>(main_, {.width = width});
  // A title is the caller's own translated word.
  const Markup title = params["title"].Exists() ? Markup::Own(params["title"].Text()) : _(this, "Охрана");
  const double top = params["needTitle"] != false ? ui::SectionBar(*block, title, 0, width) : 0;

  // Slots are numbered from 1 in the data: a stack with s of 3 lands at index 2. One outside 1 to
  // 7 is dropped, and of two with the same slot the later stays. A slot left without a stack still
  // gets a cell, so the row is 7 cells long whatever the army.
  std::array<Value, ARMY_SLOTS> slots;
  for (const Value& stack : params["army"]) {
    if (const int slot = stack["s"].Int(); slot >= 1 && slot <= ARMY_SLOTS) slots[slot - 1] = stack;
  }
  cItemsControll::Items cells;
  for (const Value& stack : slots) {
    cCommonItem::Options cell = {.box = {.width = 35, .height = 32, .border = 12}, .color = 0x000001, .alpha = 0.3};
    if (stack.Exists()) {
      cell.p = {{"tid", stack["tid"]}, {"c", ShownCount(stack["c"])}};
      // The border moves from the box to the image here, so a filled cell does not carry both; an
      // empty one keeps the box's.
      cell.box.border.reset();
      cell.imageBorder = 12;
      cell.showCount = cell.countWrap = true;
      cell.countSize = 8;
      cell.image = UnitIconPath(stack["tid"]);
    }
    cells.push_back(New<cCommonItem>(main_, cell));
  }
  // An empty slot's cell has no tid in its record, and the test keeps a click on it from opening a
  // panel.
  const auto show = [this](const Value& stack) {
    if (stack["tid"].Exists()) ShowUnitPanel({{"unit", {{"id", stack["tid"]}, {"count", stack["c"]}}}});
  };
  const auto row = block->Add<cItemsControll>({.box = {.y = top + 4},
                                               .items = cells,
                                               .itemWidth = 35,
                                               .indent = 4,
                                               .noCtrlKey = true,
                                               .ctrlClick = Weak(show)});
  ui::CenterX(*row, width);
  return block;
}

// The pitch of 34 given to ShownWhole is the cell's 32 and the gap of 2 that IconRow sets; if they
// part, the number of units made no longer matches the room.
Ref<cControlBase> cGameData::MakeUnitsList(const Value& units) {
  cItemsControll::Items cells;
  // The row has no scroll bar: what would stand past the screen's edge is never seen, so it is not made.
  for (const Value& unit : ui::ShownWhole(units, {.pitch = 32 + 2, .across = true})) {
    cells.push_back(New<cCommonItem>(main_, {.p = {{"tid", unit["tid"]}, {"c", unit["c"]}},
                                             .box = {.width = 32, .height = 32, .border = unit["border"].Int()},
                                             .showCount = true,
                                             .position = cCommonItem::BOTTOM_RIGHT,
                                             .image = UnitIconPath(unit["tid"])}));
  }
  return IconRow(main_, cells, 32, Weak([this](const Value& unit) {
                   ShowUnitPanel({{"unit", {{"id", unit["tid"]}, {"count", unit["c"]}}}});
                 }));
}

Ref<cControlBase> cGameData::MakeEffectsList(const Value& effects) {
  cItemsControll::Items cells;
  // The row has no scroll bar: what would stand past the screen's edge is never seen, so it is not made.
  for (const Value& effect : ui::ShownWhole(effects, {.pitch = 48 + 2, .across = true})) {
    // The effect's t stands under c, the key that the unit cells use for their count.
    cells.push_back(New<cCommonItem>(
        main_, {.p = {{"c", effect["t"]}},
                .box = {.width = 48, .height = 36, .border = 11},
                .showCount = true,
                .position = cCommonItem::BOTTOM_RIGHT,
                .image = ServerFile("pics/spells/tiny/", Spell(effect["id"])["@EFFECT"].Text(), ".png")}));
  }
  // No effects give null and not an empty row, so a caller has to test the result before placing
  // it.
  return cells.empty() ? nullptr : IconRow(main_, cells, 48);
}

void cGameData::ShowHeroEffectsList(const Value& params) {
  constexpr double WIDTH = 640;
  const auto panel = New<cControlBase>(main_);
  panel->ClipTo(WIDTH, 340);
  const Markup title = _(this, "Эффекты героя %0", {markup::Plain(params["h"]["hname"])});
  const auto grid =
      panel->Add<cGrid>({.box = {.y = ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, title, 0, WIDTH)->Bottom() + 5},
                         .titles = {_(this, "Описание"), _(this, "Время")},
                         .cell = {.height = 50},
                         .columnsWidth = {540, 84},
                         .style = 0});
  grid->ShowGrid();
  grid->SetLazyContent(params["e"], EffectRow);
  ui::Scroll(*panel, grid, 300);
  ui::CancelButton(*panel, ui::CloseHolder(*panel), {WIDTH - 54, 0});
  ui::ShowCentered(main_, ui::DraggableWindow(panel));
}

Ref<cControlBase> cGameData::MakeBattleInfoSprite(const Value& heroes) {
  const auto entries = heroes.Items();
  // The first hero with an id above 0 is the one whose battle is opened. With none, the id stays
  // absent and the button is still shown but does nothing.
  const auto player = std::ranges::find_if(entries, [](const Value& hero) { return hero["id"].Number() > 0; });
  const auto view = [this, id = player != entries.end() ? (*player)["id"] : Value()] {
    if (id.Exists()) main_.Module<cHeroData>().CommandViewBattle(id);
  };
  const auto line = New<cControlBase>(main_);
  const auto button = ui::SkinButton(*line, "gui/buttons/view/16/", Weak(view), {}, _(this, "Смотреть битву"));

  // The map orders sides by their number, and heroes within one keep the order they came in.
  // Heroes of sides 2, 1, 2 thus show as the second hero, then vs, then the first above the third.
  std::map<int, std::vector<Value>> sides;
  for (const Value& hero : entries) sides[hero["side"].Int()].push_back(hero);
  for (const auto& [side, members] : sides) {
    if (side != sides.begin()->first) {
      const double height = line->Height();
      ui::CenterY(*ui::Mini(*line, markup::Colored(markup::GOLD, "vs"), {line->Width() + 2, 0}), height);
    }
    const auto group = line->Add<cControlBase>({.x = line->Width() + 2});
    for (const Value& hero : members) group->AddChild(CreateHeroInfoSprite(hero), 0, group->Height());
  }
  // The button was added first, to hold the left end, but can be centred only now that the height
  // of the whole line is known.
  ui::CenterY(*button, line->Height());
  return line;
}
