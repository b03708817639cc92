/*
 * Shows a siege's name, clan and period above a scrolling grid of battles. The grid belongs to a
 * cBattleList that the window fills and keeps, while the grid alone is placed in the contents. The
 * clan's name in the title is a link that asks cClan for the clan's information.
 */
#include "brindlefen/areas/fortress/cClanBattlesWindow.h"

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

// LIST_TOP and LIST_HEIGHT add up to HEIGHT, so the list reaches the bottom; 450 holds 15 rows of
// 30.
constexpr double WIDTH = 746, HEIGHT = 500, GRID_WIDTH = 730, LIST_TOP = 50, LIST_HEIGHT = 450, ROW_HEIGHT = 30;

}  // namespace

cClanBattlesWindow::cClanBattlesWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isModal = true}}) {
  const Value siege = params["s"], clan = params["c"];
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const Markup clanLink =
      markup::GoldenLink("clan", markup::Plain(clan["cn"]) + " [" + markup::Plain(clan["cl"]) + "]");
  const Markup period = markup::Plain("( " + cTimer::GetFullTime(siege["tstart"].Number()) + " - " +
                                      cTimer::GetFullTime(siege["tfinish"].Number()) + " )");
  const auto title =
      ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE,
                   _(this, "Осада крепости %0 кланом %1\n%2", {NameOf("fortress", siege["fid"]), clanLink, period})
                       .replace('\n', "<br>"),
                   0, WIDTH - fortress::CLOSE_WIDTH);
  // The clan is the one link put into the title, so the handler need not look at the event to know
  // what was clicked.
  title->On(Event::LINK, Weak([this, id = clan["cid"]] { main_.Module<cClan>().CommandClanGetInfo(id); }));
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Destroy(); }));

  // The same count serves as the total and as the page size, which puts all the battles on one
  // page. Twenty battles make a list 600 high, which the scroll below shows through 450.
  const double count = params["b"].Size();
  list_ = New<cBattleList>(main, {.height = ROW_HEIGHT * count,
                                  .totalElements = count,
                                  .pageElementCount = count,
                                  .gridWidth = GRID_WIDTH,
                                  .additionalOptions = false});
  list_->UpdateGamesList({{"b", {{"l", params["b"]}}}});
  const Ref<cGrid> grid = list_->GetGrid();
  // The grid and its scroll bar fill the width, where the window's edge cuts neither.
  contents->AddChild(grid, WIDTH - GRID_WIDTH - Thumb::SIZE, LIST_TOP);
  ui::Scroll(*contents, grid, LIST_HEIGHT);
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// Defined here, where cBattleList is included, because the header only declares it.
cClanBattlesWindow::~cClanBattlesWindow() = default;
