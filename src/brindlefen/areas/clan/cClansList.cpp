#include "brindlefen/areas/clan/cClansList.h"

#include <cstdint>

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 730, HEIGHT = 380, ROW_HEIGHT = 30;
// The numbers run on from the pages before, of the server's page size: ten where it gives none.
constexpr int NUMBERED_PER_PAGE = 10;

}  // namespace

namespace clan {

Ref<cClansList> MakeClansList(cClan& clan, const Value& params) {
  return New<cClansList>(clan.GetMain(), clan, params);
}

}  // namespace clan

cClansList::cClansList(cMain& main, cClan& clan, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), clan_(clan) {
  const Value page = params["c"];
  grid_ = New<cGrid>(main, {.titles = {"#", _(this, "Название клана"), _(this, "Глава клана"), _(this, "Рейтинг"),
                                       _(this, "Политика")},
                            .cell = {.height = ROW_HEIGHT},
                            .columnsWidth = {40, 280, 240, 80, 70}});
  grid_->ShowGrid();
  pager_ = Add<cPager>({.box = {.width = WIDTH, .height = HEIGHT},
                        .totalElements = page["c"].Number(),
                        .pageElementCount = page["cp"].Number(),
                        .onClick = Weak([this](int number) { clan_.CommandList(number - 1); })});
  pager_->Show();
  pager_->SetContent(grid_);
  ui::TextButton(*this, _(this, "Текущий рейтинг"), 120, Weak([this] { clan_.CommandCurrentClanRating(); }), {0, 0});
  // A page longer than the panel ends at its edge rather than under the tab's frame.
  ClipTo(WIDTH, HEIGHT);
}

void cClansList::UpdateClanList(const Value& params) {
  const Value page = params["c"];
  const int perPage = page["cp"].Int() > 0 ? page["cp"].Int() : NUMBERED_PER_PAGE;
  // Far along a long list the number passes what an int holds.
  const std::int64_t first = std::int64_t{page["p"].Int()} * perPage;
  // Every clan of the page: those beyond what the tab holds scroll within it.
  grid_->SetWholeContent(page["l"], Weak([this, first](const Value& row, int index) {
                           cGrid::Row cells{ui::CellText(markup::Plain(QString::number(first + index + 1))),
                                            clan::MakeClanSprite(clan_, row), clan::MakeRulerInfo(clan_, row),
                                            ui::CellText(markup::Plain(Grouped(row["rating"])))};
                           if (clan_.IsClanLeader() && row["cid"].Int() != clan_.GetClanId())
                             cells.push_back(clan::GetWarButton(clan_, row));
                           return cells;
                         }));
  pager_->SetTotalElements(page["c"].Number());
  pager_->UpdatePagerButtons(page["p"].Int() + 1);
}
