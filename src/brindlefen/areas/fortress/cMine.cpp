/*
 * Opens the mine window from the world map's payload and keeps its tabs filled. ShowMine stores
 * the mine's id and states, which the info tab and the commands read back from this module.
 * Choosing a tab sends a request for it, and the "mine" action then brings the content that
 * FillTab puts in place.
 */
#include "brindlefen/areas/fortress/cMine.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cMineInfoTab.h"
#include "brindlefen/areas/fortress/cMineManageTab.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

constexpr double PANEL_WIDTH = 600, PANEL_HEIGHT = 400;

}  // namespace

cMine::cMine(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {}

cMine::~cMine() = default;

void cMine::EnumerateActions() {
  AddAction("mine", &cMine::ActionUpdateTabs);
  AddAction("buyed", &cMine::ActionBuyed);
  AddAction("cashgetted", &cMine::ActionCashGetted);
}

void cMine::ShowMine(const Value& mineData) {
  Destroy();
  const Value mine = mineData["m"];
  // The id and the states have to be set before the info tab is made, since its constructor asks
  // this module for them.
  mineId_ = mine["mine_id"];
  sstate_ = mine["sstate"].Int(MINE_SIEGE_STATE_CAN_NOT);
  bstate_ = mine["bstate"].Int(MINE_BUY_STATE_CAN_NOT);
  hstate_ = mine["hstate"].Int(MINE_HERO_STATUS_COMMON);

  const auto panel = New<cTabPanel>(main_, {.box = {.width = PANEL_WIDTH, .height = PANEL_HEIGHT},
                                            .button_width = 100,
                                            .button_border = 6,
                                            .body_border = 5});
  tabPanel_ = panel;
  // AddTab takes no id, so the order of the calls has to match the MINE_TAB_ID values: info is 0
  // and manage is 1. The info tab is filled from the opening payload, while the manage tab stays
  // empty until its content arrives.
  panel->AddTab({.name = _(this, "Объект"),
                 .content = New<cMineInfoTab>(main_, mineData["tabs"][0]["p"]),
                 .callBack = Weak([this] { CommandGetTab(MINE_TAB_ID_INFO); })});
  if (hstate_ == MINE_HERO_STATUS_RULER) {
    panel->AddTab({.name = _(this, "Управление"),
                   .content = New<cControlBase>(main_),
                   .callBack = Weak([this] { CommandGetTab(MINE_TAB_ID_MANAGE); })});
  }
  panel->ShowTab(MINE_TAB_ID_INFO);

  const auto contents = New<cControlBase>(main_, {.width = PANEL_WIDTH, .height = PANEL_HEIGHT + 40});
  contents->AddChild(panel);
  const auto window = New<cWindow>(
      main_, {.contents = contents,
              .flags = cWindow::FLAG_NEED_CENTER,
              .box = {.width = PANEL_WIDTH + 30, .height = PANEL_HEIGHT + 70, .shadow = true, .isModal = true}});
  fortress::CloseButton(*window, PANEL_WIDTH + 30, Weak([this] { Destroy(); }), 8);
  ui::ShowCentered(main_, window);
  window_ = window;
}

// The reference is weak, so a call with no window open, or after it has gone, does nothing.
void cMine::Destroy() {
  if (window_) window_->Destroy();
}

void cMine::ActionUpdateTabs(const Value& params) {
  // An answer may come after the window was closed, and is then dropped.
  if (!window_ || !tabPanel_) return;
  for (const Value& tab : params["tabs"]) FillTab(tab);
}

// A manage tab sent for a hero who is not the ruler is ignored, because the panel has no such tab.
// The content is replaced as a whole, so a new info tab starts its countdown afresh from the new
// data.
void cMine::FillTab(const Value& tab) {
  if (tab["t"] == MINE_TAB_ID_INFO) {
    tabPanel_->SetTabContent(MINE_TAB_ID_INFO, New<cMineInfoTab>(main_, tab["p"]));
  } else if (tab["t"] == MINE_TAB_ID_MANAGE && hstate_ == MINE_HERO_STATUS_RULER) {
    tabPanel_->SetTabContent(MINE_TAB_ID_MANAGE, New<cMineManageTab>(main_, tab["p"]));
  }
}

void cMine::ActionBuyed(const Value&) { ui::Notice(main_, _(this, "Спасибо за покупку")); }

void cMine::ActionCashGetted(const Value&) { ui::Notice(main_, _(this, "cashgetted")); }
