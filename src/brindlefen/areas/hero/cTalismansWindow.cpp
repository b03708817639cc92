/*
 * Shows a grid of unit types; a click offers to put the talisman on that type and a Ctrl click
 * shows information about the unit. The constructor does all the work from the payload: `tids`
 * lists the types, `l` the talismans in use, `max` their limit, and `id` goes into the command.
 * Cells are made on demand, so the list of types and the index of worn ones are shared with the
 * callback and outlive the constructor.
 */
#include "brindlefen/areas/hero/cTalismansWindow.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/LooseIndex.h"

namespace {

constexpr int IN_ROW = 14, VISIBLE_ROWS = 9;
constexpr double CELL = 32, INDENT = 3, GAP = 10;
// Each cell brings a gap except the last in a row or column: 14 * 35 - 3 = 487 wide and 9 * 35 - 3
// = 312 high. The contents are 30 wider than the grid.
constexpr double GRID_WIDTH = IN_ROW * (CELL + INDENT) - INDENT, GRID_HEIGHT = VISIBLE_ROWS * (CELL + INDENT) - INDENT;
constexpr double WIDTH = GRID_WIDTH + 30;

}  // namespace

cTalismansWindow::cTalismansWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const Markup talisman = NameOf("item", params["tid"]);
  // Centred in the width left of the cancel button, so that the name does not run under it.
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, talisman, 0, WIDTH - ui::OK_BUTTON_WIDTH);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  const auto line = ui::CenteredInert(
      *contents, cTextF::TEXT_TYPE_SIMPLE,
      _(this, "Выберите тип юнита для снаряжения Оберегом.<br>У героя сейчас использовано %0 Оберегов из %1 возможных.",
        {params["l"].Size(), params["max"]}),
      std::max(title->Bottom(), ui::BUTTON_HEIGHT) + 4, WIDTH);

  // The grid scrolls within this holder, which carries the offset below the line, so the grid
  // needs no y of its own.
  const auto holder = contents->Add<cControlBase>({.x = 0, .y = line->Bottom() + GAP});
  const auto grid = New<cItemsControll>(
      main, {.box = {.width = GRID_WIDTH},
             .itemWidth = CELL,
             .itemHeight = CELL,
             .indent = INDENT,
             .indentY = INDENT,
             .inRow = IN_ROW,
             .OnClick = Weak([this, talisman, params](const Value& record) {
               const Markup question = _(this, "Надеть?") + "<br>" + markup::Colored(markup::GOLD, talisman) + "<br>" +
                                       _(this, "на") + "<br>" +
                                       markup::Colored(markup::GOLD, NameOf("unit", record["tid"]));
               // The ids are captured by value for the answer, which comes after this handler has
               // returned. The command is sent before Destroy(), while main_ may still be used.
               ui::Confirm(main_, question, Weak([this, id = params["id"], unit = record["tid"]] {
                             main_.Module<cHero>().CommandUseTalisman(id, unit);
                             Destroy();
                           }));
             }),
             .ctrlClick = Weak([this, worn = params["l"]](const Value& record) {
               // The worn talismans go along with the unit's id, so the information can take them
               // into account. This window stays open behind it.
               main_.GetData()->ShowSomeContentWindow(
                   main_.GetData()->UnitInfoSprite({{"unit", {{"id", record["tid"]}}}, {"talismans", worn}}));
             })});
  // The cells are made as they scroll into sight, a worn kind framed: the talismans may come as a list or as a record
  // of them by any names.
  const auto units = std::make_shared<const std::vector<Value>>(params["tids"].Items());
  // Indexed by `tunit`, the type that wears the talisman, so a cell finds out by one lookup
  // whether its type is worn.
  const auto worn = std::make_shared<const LooseIndex>(params["l"], "tunit");
  // The count comes from the same shared vector that at() reads, and the vector is const, so the
  // indices stay in range. The `tid` given to the cell is the key that both click handlers read.
  grid->SetLazyItems({.count = static_cast<int>(units->size())}, Weak([this, units, worn](int index) {
                       const Value& unit = units->at(index);
                       const auto cell =
                           New<cCommonItem>(main_, {.p = {{"tid", unit}},
                                                    .box = {.width = CELL, .height = CELL},
                                                    .image = ServerFile("pics/units/ico/tiny/", unit.Text(), ".gif"),
                                                    .tooltip = NameOf("unit", unit)});
                       // A missing type is not looked up and so is never framed. The frame is only
                       // a mark: a click on such a cell asks the same question as on the others.
                       if (unit.Exists() && worn->First(unit) >= 0) cell->SetItemBorder(1);
                       return cell;
                     }));
  ui::Scroll(*holder, grid, GRID_HEIGHT);
  // The height follows the nine visible rows and not the number of types: 20 types fill one row
  // and six cells of the next, yet the window is as tall as with 200.
  const double height = holder->Y() + GRID_HEIGHT + GAP;
  contents->ClipTo(WIDTH, height);
  ClipTo(WIDTH + 30, height + 30);
  SetContents(contents);
}
