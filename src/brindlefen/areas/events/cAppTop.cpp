/*
 * Lays out a table of heroes for one mini-game: title and close button, an optional checkbox, then
 * a scrolled grid in the height that is left. The grid makes its rows through a callback from the
 * data in params, and each hero cell opens that hero's menu on a press. The table does not reload
 * itself: the checkbox sends a command through cApps, and cApps::ShowTable puts a new body into
 * the window. The open menu is kept in cApps, so its tables share it.
 */
#include "brindlefen/areas/events/cAppTop.h"

#include "brindlefen/areas/events/cApps.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Html.h"
#include "platform/display/Drawing.h"

namespace {

constexpr double MARGIN = 5, HERO_WIDTH = 240;

}  // namespace

cAppTop::cAppTop(cMain& main, cApps& apps, const Value& params, bool isTop, Callback<> onClose)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), apps_(apps) {
  const Value id = params["id"];
  const auto title = ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, NameOf("app", id), 0, WIDTH);
  const auto close = ui::CancelButton(*this, std::move(onClose));
  close->MoveTo(WIDTH - close->Width(), 0);
  double top = std::max(title->Bottom(), close->Bottom()) + MARGIN;
  if (isTop) {
    const bool all = params["t"].Truthy();
    const auto box = Add<cCheckbox>({.text = _(this, "Все"), .fontSize = 12, .isChecked = all});
    // The handler belongs to the box, so it takes a plain pointer instead of a Ref that would keep
    // its own control alive.
    box->On(cCheckbox::CHANGE_VALUE, Weak([this, id, box = box.Get()] {
              apps_.SendCommand("Top", {{"id", id}, {"t", box->IsChecked() ? 1 : 0}});
            }));
    box->MoveTo(MARGIN, top);
    top = box->Bottom() + MARGIN;
  }

  const auto grid = New<cGrid>(
      main, {.titles = {"#", _(this, "Герой"), _(this, "Очки"), _(this, "Уровень"), _(this, "Время"), _(this, "Дата")},
             .cell = {.height = ROW_HEIGHT},
             .columnsWidth = {40, HERO_WIDTH, 100, 60, 100, 100},
             .columnDisabledArray = {1, 0, 1, 1, 1, 1}});
  grid->ShowGrid();
  // A row's `l` is a time for the fifth column, unlike the `l` of params, which is the list of
  // rows.
  grid->SetLazyContent(params["l"], Weak([this](const Value& row, int rank) -> cGrid::Row {
                         const double level = row["level"].Number();
                         return {ui::CellText(markup::Plain(rank + 1)),
                                 MakeHeroInfo(row),
                                 ui::CellText(Markup::Escaped(Grouped(row["score"]))),
                                 ui::CellText(level > 0 ? Markup::Escaped(Grouped(row["level"])) : "-"),
                                 ui::CellText(Markup::Escaped(cTimer::NumberToDate(row["l"].Number()))),
                                 ui::CellText(Markup::Escaped(cTimer::GetFullTime(row["time"].Number())))};
                       }));
  AddChild(grid, 0, top);
  // The grid scrolls in what the header leaves: with top at 60, 310 of the 370 remain.
  ui::Scroll(*this, grid, HEIGHT - top);
}

Ref<cControlBase> cAppTop::MakeHeroInfo(const Value& row) {
  const QString name = row["hname"].Text();
  const auto cell = New<cControlBase>(main_, {.width = HERO_WIDTH, .height = ROW_HEIGHT});
  // The whole cell takes the pointer, not only the letters.
  cell->Draw().AddRect({0, 0, HERO_WIDTH, ROW_HEIGHT}, Fill::Clear());
  const auto text = ui::CellText(
      EscapeHtml(name) + ", " + LevelPhrase(NameOf("hero", row["thid"]), markup::Plain(row["hlevel"])), HERO_WIDTH);
  ui::CenterY(*text, ROW_HEIGHT);
  cell->AddChild(text);
  // The text lets the pointer through, so hover and press reach the cell as one area.
  text->SetMouseEnabled(false);
  const auto pointer = [this](int type) {
    return Weak([this, type] {
      if (main_.GetCursor()) main_.GetCursor()->SetType(type);
    });
  };
  cell->On(Event::OVER, pointer(cCursor::TYPE_POINTER));
  cell->On(Event::OUT, pointer(cCursor::TYPE_DEFAULT));
  // A cell can vanish under the pointer, for instance when the table is replaced, and no OUT need
  // follow; without this the hand cursor could stay.
  cell->On(Event::REMOVED_FROM_STAGE, pointer(cCursor::TYPE_DEFAULT));
  // The press goes no further: the draggable window would otherwise come up over the menu.
  cell->On(Event::PRESS, Weak([this, name](Event& event) {
             event.Stop();
             OpenHeroMenu(name);
           }));
  return cell;
}

void cAppTop::OpenHeroMenu(const QString& name) {
  // Only one hero menu is open at a time: the former one goes before the new one is shown,
  // whichever table opened it.
  if (apps_.interactionList_) apps_.interactionList_->Destroy();
  const Ref<cControlBase> menu = main_.GetData()->MakeHeroInteractionMenu({.name = name});
  ui::ShowMenu(main_, menu);
  apps_.interactionList_ = menu;
}
