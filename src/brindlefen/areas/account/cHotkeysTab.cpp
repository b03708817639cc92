/*
 * Lists the hot key actions in a grid and keeps each row's combination field in a map by action
 * name, so the texts can be renewed without building the grid again. A row's button opens the
 * change dialog through cUser and hands it a callback to UpdateHotKeysData, which reads the stored
 * options anew.
 */
#include "brindlefen/areas/account/cHotkeysTab.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cOptionsWindow.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/HotKeyActions.h"
#include "brindlefen/pUtils/cGameOptions.h"

cHotkeysTab::cHotkeysTab(cMain& main)
    : cControlBase(main, {.width = cOptionsWindow::TAB_WIDTH, .height = cOptionsWindow::TAB_HEIGHT}) {
  ui::Centered(*this, cTextF::TEXT_TYPE_SIMPLE,
               _(this,
                 "Здесь вы можете задать клавиши для быстрого доступа к некоторым игровым функциям.\nБудьте "
                 "внимательны: разные браузеры накладывают разные ограничения."),
               0, cOptionsWindow::TAB_WIDTH);

  cGrid::Rows rows;
  for (const HotKeyAction& action : GetHotKeyActions()) {
    // The name is captured by itself because the click comes long after the loop has moved on.
    const auto change = [this, name = action.name] {
      main_.Module<cUser>().ShowChangeHotkeysDialog(name, Weak([this] { UpdateHotKeysData(); }));
    };
    const auto label = New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                    .text = _(this, Markup::Own(action.label)),  // the client's own name of the action
                                    .width = 330,
                                    .align = Align::Left});
    // The map and the grid row share one field, so a text set through the map shows in the grid.
    const auto combination = combinations_[action.name] = ui::CellText({}, 130);
    const auto button = New<cButton>(
        main, {.box = {.width = 24, .height = 24}, .skin = "gui/buttons/chat/options/", .OnClick = Weak(change)});
    rows.push_back({label, combination, button});
  }
  UpdateHotKeysData();

  const auto grid = Add<cGrid>({.box = {.y = 50},
                                .titles = {_(this, "Действие"), _(this, "Клавиши"), _(this, "Изменить")},
                                .columnsWidth = {340, 140, 64},
                                .style = 0,
                                .columnDisabledArray = {1, 1, 0}});
  grid->ShowGrid();
  grid->SetContent(rows);
  ui::Scroll(*this, grid, 390);
}

void cHotkeysTab::UpdateHotKeysData() {
  const Value stored = cGameOptions::GetOption("keyboardEvent");
  // Every field is rewritten, not just the edited one, because saving a combination can take it
  // away from another action.
  for (const auto& [action, field] : combinations_) field->SetText(ShownCombination(stored[action].Text()));
}
