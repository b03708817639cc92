/*
 * Shows one hero's battles in a campaign in a modal window, under a title with the hero, the
 * campaign and its dates. The rows come from a cBattleList that is filled first and then gives up
 * its grid; the grid is placed and scrolled here, while the list itself stays in the window
 * unseen.
 */
#include "brindlefen/areas/campaign/cCampaignBattles.h"

#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr Point CONTENTS{746, 520};
constexpr double MARGIN = 30, GAP = 10, GRID_WIDTH = 730;

}  // namespace

cCampaignBattles::cCampaignBattles(cMain& main, const Value& params)
    : cWindow(main,
              {.flags = FLAG_NEED_CENTER,
               .box = {.width = CONTENTS.x + MARGIN, .height = CONTENTS.y + MARGIN, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = CONTENTS.x, .height = CONTENTS.y});
  const Value campaign = params["b"];
  const auto title =
      contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                             .text = _(this, "Битвы героя %0<br>в походе: %1<br>%2",
                                       {markup::Plain(params["hname"]), __("dialog::name::" + campaign["did"].Text()),
                                        Markup::Escaped(cTimer::GetFullTime(campaign["from"].Number()) + " - " +
                                                        cTimer::GetFullTime(campaign["to"].Number()))}),
                             .size = 14,
                             .align = Align::Center,
                             .wordWrap = false});
  ui::CenterX(*title, CONTENTS.x);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {CONTENTS.x - ui::OK_BUTTON_WIDTH, 0});

  const Value battles = params["battles"];
  // A page as long as the whole list puts the battles on one page; the floor of 1 keeps the page
  // size from being 0 when there are none.
  const auto list = New<cBattleList>(main, {.height = CONTENTS.y,
                                            .totalElements = battles.Size(),
                                            .pageElementCount = std::max(1, battles.Size()),
                                            .gridWidth = GRID_WIDTH,
                                            .additionalOptions = false});
  // The plain list is wrapped to lie under `b` and `l`, the shape handed to UpdateGamesList.
  list->UpdateGamesList({{"b", {{"l", battles}}}});
  const auto grid = list->GetGrid();
  grid->RemoveFromParent();
  contents->AddChild(grid, (CONTENTS.x - GRID_WIDTH) / 2, title->Bottom() + GAP);
  // The grid must be placed before this, as the height left for the view is counted from its Y: at
  // 70 it is 520 - 70 = 450.
  ui::Scroll(*contents, grid, CONTENTS.y - grid->Y());
  // The list stays alive with its grid, for the grid's buttons.
  contents->AddChild(list)->SetVisible(false);
  SetContents(contents);
}
