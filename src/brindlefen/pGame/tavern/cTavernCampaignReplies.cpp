/*
 * Shows a hero's battles in one campaign in a modal window, and accepts the replies for the
 * sub-tabs without acting on them. The battle table is borrowed: a battle list is made only to
 * fill its grid, and the grid is then moved into the window.
 */
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/info/cBattleList.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/tavern/cTavern.h"
#include "brindlefen/pUtils/Markup.h"

// The tavern has no window of its own yet, so there are no sub-tabs and no campaign panel to refill: these replies
// change nothing on screen and leave no timer entry.
void cTavern::UpdateAdventureTabs(const Value&, int) {}
void cTavern::UpdateCampaignTabs(const Value&, int) {}
void cTavern::MakeCampaignTabPanel(const Value&) {}

// Expects the hero's name in "hname", the campaign with its dates in "b" and the rows in
// "battles".
void cTavern::ShowCampaignBattles(const Value& params) {
  constexpr double WIDTH = 746, HEIGHT = 520, GRID_WIDTH = 730;
  const auto content = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const Value b = params["b"];
  const auto title = content->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE,
       .text = _(this, "Битвы героя %0<br>в походе: %1<br>%2",
                 {markup::Plain(params["hname"]), __("dialog::name::" + b["did"].Text()),
                  cTimer::GetFullTime(b["from"].Number()) + " - " + cTimer::GetFullTime(b["to"].Number())}),
       .size = 14,
       .align = Align::Center,
       .wordWrap = false});
  ui::CenterX(*title, WIDTH);
  const double count = params["battles"].Size();
  const auto list = New<cBattleList>(main_, {.height = HEIGHT,
                                             .totalElements = count,
                                             .pageElementCount = std::max(count, 1.0),
                                             .gridWidth = GRID_WIDTH,
                                             .additionalOptions = false});
  list->UpdateGamesList({{"b", {{"l", params["battles"]}}}});
  const Ref<cGrid> grid = list->GetGrid();
  // Taken out of the list first, since the list itself is not shown and is let go when this method
  // ends.
  grid->RemoveFromParent();
  content->AddChild(grid, (WIDTH - GRID_WIDTH) / 2, title->Bottom() + 10);
  // The grid scrolls in the height that the title leaves, so a longer title makes it shorter.
  ui::Scroll(*content, grid, HEIGHT - grid->Y());
  const auto window = ui::Framed(content, {30, 30}, {.shadow = true, .isModal = true});
  // Captures a plain pointer under a weak guard; a Ref held here would make the window keep itself
  // alive.
  ui::CloseCross(*content, window->Weak([window = window.Get()] { window->Destroy(); }), {WIDTH - 18, 0});
  ui::ShowCentered(main_, window);
}
