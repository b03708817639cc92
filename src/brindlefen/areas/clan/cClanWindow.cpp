/*
 * Opens the window of the hero's own clan, with its tabs in the places the caller gives. AddTabs
 * builds the info and options pages from the parameters and leaves the others blank; choosing one
 * of those calls ClickTab, which sends a command through cClan. SetTabContent later swaps a page
 * in by tab, translating it to its place through positions_. The header and member list are kept
 * so that they can be reached while the window stands.
 */
#include "brindlefen/areas/clan/cClanWindow.h"

#include <exception>

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/clan/cClanHeader.h"
#include "brindlefen/areas/clan/cClanMembers.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

constexpr double TABS_HEIGHT = 410, BUTTON_WIDTH = 100;

struct TabName {
  cClan::Tab tab;
  const char* name;
};

// The order here does not matter for the window: AddTabs takes the places from positions_ and just
// the names from this table.
constexpr TabName TAB_NAMES[] = {{cClan::TAB_INFO, "Клан"},           {cClan::TAB_STORE, "Склад"},
                                 {cClan::TAB_SETTINGS, "Управление"}, {cClan::TAB_OPTIONS, "Настройки"},
                                 {cClan::TAB_WARS, "Политика"},       {cClan::TAB_CLANS, "Список"}};

}  // namespace

cClanWindow::cClanWindow(cMain& main, cClan& clan, const Value& params, const std::array<int, 6>& positions)
    : cWindow(main, {.contents = clan::TabbedBody(main, TABS_HEIGHT), .box = {.shadow = true}}),
      clan_(clan),
      positions_(positions) {
  const auto body = GetContent().As<cControlBase>();
  tabs_ = body->Add<cTabPanel>(
      {.box = {.x = clan::TABS_MARGIN, .y = clan::TABS_MARGIN, .width = clan::TABS_WIDTH, .height = TABS_HEIGHT},
       .button_width = BUTTON_WIDTH});
  AddTabs(params);
  tabs_->ShowTab(positions_.at(cClan::TAB_INFO));

  // The list is forgotten before Destroy, while the window and its clan_ surely still stand.
  const auto close = ui::CloseCross(*this, Weak([this] {
    clan_.ForgetClansList();
    Destroy();
  }),
                                    {Width() - 30, 14});
  ui::MinimizeButton(*this, *close, _(this, "Клан"), "clan", this);
  ui::ShowCentered(main, this);
}

// In the order of their places. A tab whose page fails is logged, and the window opens with the tabs before it.
void cClanWindow::AddTabs(const Value& params) {
  // Going by place keeps the order of AddTab equal to the positions used by SetTabContent, so the
  // places must run from 0 without gaps. With info at 0, politics at 1, the list at 2 and the rest
  // at -1, three tabs are added and places 3 to 5 match nothing.
  for (int position = 0; position < std::ssize(positions_); ++position) {
    for (const TabName& name : TAB_NAMES) {
      if (positions_.at(name.tab) != position) continue;
      const cClan::Tab tab = name.tab;
      // These two pages are complete from the parameters; the others ask for their content on each
      // click. MakeTab must agree with this choice.
      const bool sends = tab != cClan::TAB_INFO && tab != cClan::TAB_OPTIONS;
      tabs_->AddTab(
          {.name = _(this, name.name), .callBack = sends ? Weak([this, tab] { ClickTab(tab); }) : Callback<>()});
      try {
        tabs_->SetTabContent(position, MakeTab(tab, params));
      } catch (const std::exception& error) {
        main_.Debug(QString("Error MakeClanWindow.SetTabContent( ). ID: 0, name: Error, message: ") + error.what() +
                    ", Stacktrace:\n");
        // Leaves both loops, so no later tab is added, but the constructor goes on and shows the
        // window.
        return;
      }
    }
  }
}

void cClanWindow::SetTabContent(cClan::Tab tab, const Ref<DisplayObject>& content) {
  // An absent tab has place -1, which must not reach the panel; content for it is dropped.
  if (HasTab(tab)) tabs_->SetTabContent(positions_.at(tab), content);
}

Ref<cControlBase> cClanWindow::MakeTab(cClan::Tab tab, const Value& params) {
  switch (tab) {
    case cClan::TAB_INFO:
      return MakeInfoTab(params);
    case cClan::TAB_OPTIONS:
      return clan::MakeOptionsSprite(clan_, params);
    default:
      // A blank page that stands until SetTabContent replaces it.
      return New<cControlBase>(main_);
  }
}

Ref<cControlBase> cClanWindow::MakeInfoTab(const Value& params) {
  // Without a clan record the creation offer takes the page, and header_ and members_ stay null,
  // so users of their getters must check.
  if (!params["c"].IsRecord()) return clan::MakeCreationOffer(clan_, params["price"], params["dialog"]);
  const auto page = New<cControlBase>(main_);
  header_ = page->AddChild(clan::MakeClanInfoSprite(clan_, params), 15, 5);
  // Six members give 30 * 7 = 210 and fit in 220; seven give 240 and scroll. The description
  // column is then 14 narrower, and the fifth width brings the options buttons.
  const bool scrolls = 30 * (params["h"].Size() + 1) > 220;
  members_ = page->AddChild(
      clan::MakeClanMembersList(clan_, params["h"],
                                cClanMembers::Options{.titles = {"#", "", _(this, "Герой"), _(this, "Описание"), ""},
                                                      .widths = {30, 30, 200, scrolls ? 386.0 : 400, 30},
                                                      .height = 220,
                                                      .scroller = scrolls}),
      15, header_->Bottom());
  return page;
}

void cClanWindow::ClickTab(cClan::Tab tab) {
  switch (tab) {
    case cClan::TAB_STORE:
      return clan_.CommandStore();
    case cClan::TAB_SETTINGS:
      return clan_.CommandClanSettings();
    case cClan::TAB_WARS:
      return clan_.CommandWars({{"id", main_.Module<cHero>().GetHeroClanId()}, {"p", 0}});
    case cClan::TAB_CLANS:
      return clan_.CommandList(0);
    // Info and options have no callback, so their clicks do not come here.
    default:
      return;
  }
}
