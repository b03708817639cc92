/*
 * Lists the effects that a book offers in a table of description, time and a button to take the
 * effect. The constructor does all the work: it lays out title, note and grid from top to bottom,
 * each placed by the bottom of the one before, and gives the grid a function that makes rows on
 * demand. A row's button asks for confirmation, then sends the book's id and the effect's id
 * through cHero and closes the window.
 */
#include "brindlefen/areas/hero/cBookEffectsWindow.h"

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr double WIDTH = 460, HEIGHT = 400, ROW_HEIGHT = 50, GAP = 10;
// The columns leave room at the right for the table's scroll bar, which the window's edge would cut off.
constexpr double TIME_WIDTH = 90, BUTTON_COLUMN = 90,
                 DESCRIPTION_WIDTH = WIDTH - TIME_WIDTH - BUTTON_COLUMN - Thumb::SIZE;

}  // namespace

cBookEffectsWindow::cBookEffectsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Доступные эффекты"), 0,
                                       WIDTH - ui::OK_BUTTON_WIDTH);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  const auto note = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_MINI,
                                      _(this, "Эффекты из книги одного типа не совместимы друг с другом."),
                                      title->Bottom() + 2, WIDTH);
  const auto grid = contents->Add<cGrid>({.box = {.y = note->Bottom() + GAP},
                                          .titles = {_(this, "Эффект"), _(this, "Время"), _(this, "Получить")},
                                          .cell = {.height = ROW_HEIGHT},
                                          .columnsWidth = {DESCRIPTION_WIDTH, TIME_WIDTH, BUTTON_COLUMN},
                                          .style = 0,
                                          .columnDisabledArray = {1, 1, 0},
                                          .contentAlign = {Align::Left, Align::Center, Align::Center}});
  grid->ShowGrid();
  // With an empty list the grid keeps only its headings.
  if (!params["l"].IsEmpty()) {
    // The book's id is copied into the row function, because rows are made later, when the
    // constructor's params may be gone.
    grid->SetLazyContent(params["l"], Weak([this, book = params["id"]](const Value& offer, int) -> cGrid::Row {
                           // Each button holds its own offer, so the question and the command
                           // concern the same row.
                           const auto take = Weak([this, offer, book] {
                             const Markup question =
                                 _(this, "Получить эффект%0на срок: %1?",
                                   {"<br>" + NameOf("effect", offer["eid"]) + "<br>",
                                    Markup::Escaped(cTimer::NumberToDate(offer["time"].Number()).trimmed())});
                             // Only the two ids that the command needs go on into the
                             // confirmation. The command is sent before Destroy, and declining
                             // leaves the window open for another choice.
                             ui::Confirm(main_, question, Weak([this, book, type = offer["eid"]] {
                                           main_.Module<cHero>().CommandGetEffectFromItem(book, type);
                                           Destroy();
                                         }));
                           });
                           // A plain control wraps the button, so the cell holds the wrapper and
                           // the button keeps its own width of 80 in a column of 90.
                           const auto button = New<cControlBase>(main_);
                           ui::TextButton(*button, _(this, "Получить"), 80, take);
                           return {ui::CellText(hero::EffectDescription(offer), DESCRIPTION_WIDTH - 8),
                                   ui::CellText(Markup::Escaped(cTimer::GetTime(offer["time"].Number()))), button};
                         }));
  }
  // The scrolled height is what remains under the note, so a taller note shortens the visible
  // table and not the window.
  ui::Scroll(*contents, grid, HEIGHT - grid->Y());
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}
