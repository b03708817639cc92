/*
 * Opens a window on a given clan with three tabs. The first page is built at once from the
 * parameters, while the other two send a command through cClan when chosen, and SetTabContent lets
 * their pages be put in afterwards.
 */
#include "brindlefen/areas/clan/cClanInfoWindow.h"

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/clan/cClanHeader.h"
#include "brindlefen/areas/clan/cClanMembers.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr double TABS_HEIGHT = 600, BUTTON_WIDTH = 160;

}  // namespace

cClanInfoWindow::cClanInfoWindow(cMain& main, cClan& clan, const Value& params)
    : cWindow(main, {.contents = clan::TabbedBody(main, TABS_HEIGHT),
                     .box = {.shadow = true, .isDraggable = !main.IsOnMobile()}}),
      clan_(clan) {
  const auto body = GetContent().As<cControlBase>();
  tabs_ = body->Add<cTabPanel>(
      {.box = {.x = clan::TABS_MARGIN, .y = clan::TABS_MARGIN, .width = clan::TABS_WIDTH, .height = TABS_HEIGHT},
       .button_width = BUTTON_WIDTH});
  // Captured by value in the callbacks below, which run after the constructor's parameters are
  // gone.
  const Value clanId = params["c"]["cid"];

  tabs_->AddTab({.name = _(this, "Информация о клане"), .content = MakeClanInfoTab(cClan::TAB_ID_CLAN_INFO, params)});
  tabs_->AddTab({.name = _(this, "Политика"), .callBack = Weak([this, clanId] {
                                                clan_.CommandClanWars({{"id", clanId}});
                                              })});
  tabs_->AddTab({.name = _(this, "Лог"), .callBack = Weak([this, clanId] {
                                           clan_.CommandGetLog({{"id", clanId}, {"p", 0}});
                                         })});
  tabs_->ShowTab(cClan::TAB_ID_CLAN_INFO);

  const auto close = ui::CloseCross(*this, Weak([this] { Destroy(); }), {Width() - 30, 14});
  // Placed from the close cross, 24 to its left, so the cross has to be made first.
  ui::SkinButton(*this, "gui/buttons/view/16/", Weak([this, clanId] { cUtils::ViewClan(main_, clanId); }),
                 {close->X() - 24, close->Y()}, _(this, "Открыть в новом окне"));
  ui::ShowCentered(main, this);
}

Ref<cControlBase> cClanInfoWindow::MakeClanInfoTab(int tab, const Value& params) {
  const auto page = New<cControlBase>(main_);
  // Any other tab gets a blank page.
  if (tab != cClan::TAB_ID_CLAN_INFO) return page;
  const auto header = page->AddChild(clan::MakeClanInfoSprite(clan_, params), 15, 5);
  // The estimate takes 30 for each row, the default row height of the list, and two rows more.
  // Eleven members give 390 and fit; twelve give 420 and scroll. The description column then gives
  // up 16 of its width for the scroller.
  const bool scrolls = 30 * (params["h"].Size() + 2) > 410;
  // Four widths and no fifth: MakeRow therefore adds no options buttons, which keeps this list
  // read only.
  page->AddChild(clan::MakeClanMembersList(clan_, params["h"],
                                           {.titles = {"#", "", _(this, "Герой"), _(this, "Описание")},
                                            .widths = {30, 30, 200, scrolls ? 410.0 : 426},
                                            .height = 410,
                                            .scroller = scrolls}),
                 15, header->Bottom());
  return page;
}

void cClanInfoWindow::SetTabContent(int tab, const Ref<DisplayObject>& content) { tabs_->SetTabContent(tab, content); }
