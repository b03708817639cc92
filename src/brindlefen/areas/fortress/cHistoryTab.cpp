/*
 * Builds the table of past sieges and shows the results of one of them, either below that table or
 * in a modal window of its own. The grid asks for rows one at a time as they come into sight, so
 * whatever must outlast a row, such as the siege pressed last, is kept in the tab and not in the
 * row's button. A press marks the button and sends the history command with the siege's id. The
 * results are handed in separately through ShowResults, which puts them in place of the former
 * ones.
 */
#include "brindlefen/areas/fortress/cHistoryTab.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/SiegeTab.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

namespace {

// RESULTS_TOP is a fixed offset in the tab, so the title and the list have to end above it. A list
// that starts at y 40 and is 133 high ends at 173, which leaves 7 before the results.
constexpr double LIST_WIDTH = 400, LIST_HEIGHT = 133, TITLE_ROW_HEIGHT = 30, ROW_HEIGHT = 50, RESULTS_TOP = 180;
constexpr double RESULTS_WIDTH = 430, RESULTS_TABLE_HEIGHT = 150;

// A missing result is read as -1, and a value that matches none of the three cases is shown as a
// dash. The names carry plain line feeds, which the caller turns into <br>.
Markup ResultText(const Value& result) {
  switch (result.Int(-1)) {
    case cFortress::SIEGE_RESULT_OLD_OWNER:
      return _<cFortress>("Прежний\nвладелец");
    case cFortress::SIEGE_RESULT_NEW_OWNER:
      return _<cFortress>("Новый\nвладелец");
    case cFortress::SIEGE_RESULT_CANCELED:
      return _<cFortress>("Отменена");
    default:
      return "-";
  }
}

// The badge of the owner whose fields carry that prefix.
Value Owner(const Value& siege, const QString& prefix) {
  // The badge expects the field names without a prefix: with the prefix "s_", the siege's
  // "s_clan_id" is stored as "clan_id". Fields the siege lacks are left out of the record and not
  // set to an empty value.
  Value owner = Value::Record();
  for (const QString key : {"clan_id", "clan_name", "clan_level", "crest"}) {
    const Value field = siege[prefix + key];
    if (field.Exists()) owner.Set(key, field);
  }
  return owner;
}

Markup Period(const Value& siege) {
  return Markup::Escaped("( " + cTimer::GetFullTime(siege["tstart"].Number()) + " - " +
                         cTimer::GetFullTime(siege["tfinish"].Number()) + " )");
}

}  // namespace

cHistoryTab::cHistoryTab(cMain& main, const Value& sieges)
    : cControlBase(main, {.width = cFortress::tabWidth, .height = cFortress::tabHeight, .border = 11}) {
  ClipTo(cFortress::tabWidth, cFortress::tabHeight);
  const double top = ui::Centered(*this, cTextF::TEXT_TYPE_TITLE,
                                  markup::Colored(markup::GOLD, _(this, "История осад")), 8, cFortress::tabWidth)
                         ->Bottom() +
                     4;
  const double left = Round((cFortress::tabWidth - LIST_WIDTH) / 2) - 6;
  // The column widths 40, 90, 210 and 60 add up to LIST_WIDTH, from which the left edge is
  // reckoned, so change them together.
  const auto grid =
      Add<cGrid>({.box = {.x = left, .y = Round(top)},
                  .titles = {"", _(this, "Время осады"), _(this, "Владелец (старый/новый)"), _(this, "Результат")},
                  .cell = {.height = ROW_HEIGHT},
                  .columnsWidth = {40, 90, 210, 60},
                  .rowsHeight = {TITLE_ROW_HEIGHT},
                  .style = 0,
                  .columnDisabledArray = {0, 0, 0, 1}});
  grid->ShowGrid();
  grid->SetLazyContent(sieges.IsList() ? sieges : Value::List(), Weak([this](const Value& siege) {
                         const Value id = siege["siege_id"];
                         const auto view = fortress::ListButton(main_, _(this, "Посмотреть статистику осады"), nullptr);
                         // The button's own handler refers to it weakly, since a strong reference
                         // would make the button keep itself alive. The siege's id is stored
                         // before the button is looked up, so the mark is remembered even if the
                         // button has gone.
                         view->SetOnClickFunc(Weak([this, button = WeakRef<cButton>(view), id] {
                           highlighted_ = id;
                           if (button) Highlight(*button.Lock());
                           main_.Module<cFortress>().CommandStepHistory(id, 1);
                         }));
                         // The highlight stays with the siege as its row comes back into sight.
                         if (highlighted_.Exists() && highlighted_ == id) Highlight(*view);
                         // The old owner's badge stands above the new owner's, 22 lower down, so
                         // both have to fit in the 50 of ROW_HEIGHT.
                         const auto owners = New<cControlBase>(main_);
                         owners->AddChild(fortress::ClanBadge(main_, Owner(siege, "s_")));
                         owners->AddChild(fortress::ClanBadge(main_, Owner(siege, "f_")), 0, 22);
                         return cGrid::Row{
                             view,
                             ui::CellText(markup::Plain(cTimer::GetFullTime(siege["tstart"].Number())) + "<br>" +
                                          markup::Plain(cTimer::GetFullTime(siege["tfinish"].Number()))),
                             owners, ui::CellText(ResultText(siege["result"]).replace('\n', "<br>"))};
                       }));
  ui::Scroll(*this, grid, LIST_HEIGHT);
}

// At most one button glows: the former one loses its filters first. The reference to it is weak
// because its row may have been dropped since, and pressing the same button twice just sets the
// glow again.
void cHistoryTab::Highlight(cButton& button) {
  if (currentHistoryStep_) currentHistoryStep_->SetFilters({});
  button.SetFilters({GlowFilter{.color = 0xFFFF00, .alpha = 1, .blurX = 2, .blurY = 2}});
  currentHistoryStep_ = &button;
}

// Both the old and the new table stand at RESULTS_TOP, so the old one has to go before the new one
// is added. The tab owns the table as its child, and the weak reference merely finds it again.
void cHistoryTab::ShowResults(const Value& params) {
  if (historyStep_) historyStep_->Destroy();
  const auto results = MakeClansList(main_, params, RESULTS_WIDTH, RESULTS_TABLE_HEIGHT);
  historyStep_ = results;
  AddChild(results, 0, RESULTS_TOP);
}

void ShowSiegeResultsWindow(cMain& main, const Value& params) {
  // The table is made first because the window takes its size from it. A table of 430 by 150 gives
  // a window of 460 by 220: 15 free on either side, 50 above for the title and 20 below.
  const auto table = MakeClansList(main, params, RESULTS_WIDTH, RESULTS_TABLE_HEIGHT);
  const double width = table->Width() + 30, height = table->Height() + 70;
  const auto window =
      New<cControlBase>(main, {.width = width, .height = height, .border = 1, .shadow = true, .isModal = true});
  window->SetStoneBackground();
  const Value siege = params["siege"];
  ui::Centered(*window, cTextF::TEXT_TYPE_TITLE,
               markup::Colored(markup::GOLD,
                               _<cFortress>("Осада крепости %0\n%1", {NameOf("fortress", siege["fid"]), Period(siege)})
                                   .replace('\n', "<br>")),
               10, width);
  ui::CenterX(*window->AddChild(table, 0, 50), width);
  // The handler captures a plain pointer, so the window does not hold a reference to itself
  // through its own close button.
  fortress::CloseButton(*window, width, window->Weak([window = window.Get()] { window->Destroy(); }), 15);
  ui::ShowCentered(main, window);
}
