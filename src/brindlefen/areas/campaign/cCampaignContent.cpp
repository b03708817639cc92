/*
 * Shows a scrolling list of campaigns at the left and a panel of three sub-tabs for the chosen one
 * at the right. Pressing a row marks it and sends a command; the panel is built when
 * MakeCampaignTabPanel is called with that campaign's data. The story is filled at once, while the
 * applications and the results start blank, and opening their tabs sends further commands.
 * UpdateCampaignTabs then replaces the contents of the tabs that its entries name. The panel is
 * held weakly, so calls that find none do nothing.
 */
#include "brindlefen/areas/campaign/cCampaignContent.h"

#include "brindlefen/areas/campaign/CampaignCommands.h"
#include "brindlefen/areas/campaign/cCampaignLobby.h"
#include "brindlefen/areas/campaign/cCampaignResult.h"
#include "brindlefen/areas/campaign/cCampaignStory.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr Point LIST{255, 470}, PANEL{430, 470}, BODY{430, 440}, EMBLEM{44, 44};
constexpr double GAP = 5, ROW = 44, INSET = 8;

}  // namespace

cCampaignContent::cCampaignContent(cMain& main, const Value& params)
    : cControlBase(main, {.width = cTavern::TAVERN_TAB_WIDTH, .height = cTavern::TAVERN_TAB_HEIGHT}) {
  ClipTo(cTavern::TAVERN_TAB_WIDTH, cTavern::TAVERN_TAB_HEIGHT);
  campaignListContainer_ = Add<cControlBase>({.y = GAP, .width = LIST.x, .height = LIST.y, .border = 1});
  campaignListContainer_->ClipTo(LIST.x, LIST.y);
  const auto list = campaignListContainer_->AddChild(MakeCampaignList(params), GAP - 1, INSET);
  ui::Scroll(*campaignListContainer_, list, LIST.y - 2 * INSET);
  campaignTabsContainer_ = Add<cControlBase>({.x = LIST.x + 10, .y = GAP, .width = PANEL.x, .height = PANEL.y});
}

// Rows are made on demand from a shared vector, which both callbacks hold, so it outlives this
// method. The row number is the link between the two: it finds the campaign and is what chosenRow_
// remembers.
Ref<cControlBase> cCampaignContent::MakeCampaignList(const Value& params) {
  const auto grid = New<cGrid>(main_, {.cell = {.height = ROW}, .columnsWidth = {44, 190}, .style = 0});
  grid->ShowGrid();
  const auto campaigns = std::make_shared<const std::vector<Value>>(params["l"].Items());
  // The chosen campaign glows, also when its row is made again after scrolling out of sight and back.
  const auto makeRow = Weak([this, campaigns](int index) -> cGrid::Row {
    const Value& campaign = campaigns->at(index);
    const QString did = campaign["e_params"]["did"].Text();
    const auto emblem = New<cCommonItem>(main_, {.box = {.width = EMBLEM.x, .height = EMBLEM.y},
                                                 .image = ServerPath({}, campaign["e_params"]["emblem"].Text())});
    const auto text = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                   .text = __("dialog::name::" + did) + "<br>" +
                                           Markup::Escaped(cTimer::GetFullTime(campaign["from"].Number())) + " - " +
                                           Markup::Escaped(cTimer::GetFullTime(campaign["to"].Number())),
                                   .size = 11,
                                   .align = Align::Left,
                                   .wordWrap = false,
                                   .fixedSize = true,
                                   .mouseEnabled = false});
    // chosenRow_ starts at -1, which equals no index, so nothing glows until a row is pressed.
    if (index == chosenRow_) tavern::Glow({text});
    return {emblem, text};
  });
  // The grid keeps this callback, so the callback holds the grid weakly; a strong reference would
  // make a cycle and keep both alive.
  const auto press = Weak([this, campaigns, grid = WeakRef(grid)](int index) {
    if (const auto shown = grid.Lock()) {
      // The old row loses its glow before the new one gains it, so pressing the same row twice
      // leaves it glowing. Either cell may be absent, hence the tests; column 1 is the text.
      if (const auto chosen = shown->GetContentByCell(chosenRow_, 1)) tavern::Glow({chosen}, false);
      if (const auto pressed = shown->GetContentByCell(index, 1)) tavern::Glow({pressed});
    }
    // This must follow the lines above, which still need the former row to take its glow away.
    chosenRow_ = index;
    campaign::CommandGetCampaign(main_, {{"eid", campaigns->at(index)["eid"]}});
  });
  grid->SetLazyContent({.count = static_cast<int>(campaigns->size())}, makeRow, press);
  ui::HandCursor(main_, *grid);
  return grid;
}

// Replaces any earlier panel, so that one campaign's tabs are on show at a time. campaign_ is set
// before the tabs are filled because the story is built from it and not from the parameters passed
// along.
void cCampaignContent::MakeCampaignTabPanel(const Value& params) {
  if (campaignTabs_) campaignTabs_->Destroy();
  campaign_ = params;
  const auto tabs = campaignTabsContainer_->Add<cTabPanel>(
      {.box = {.width = BODY.x, .height = BODY.y}, .head_height = 30, .button_width = 110, .button_fontsize = 10});
  // The names are indexed by tab id and the tabs are added in the order of this array; a new tab
  // has to keep the names, the ids and the order of adding in step.
  const Markup names[] = {_(this, "История"), _(this, "Заявки"), _(this, "Результаты")};
  tabs->AddTab({.name = names[cTavern::CAMPAIGN_TAB_ID_INFO]});
  tabs->AddTab(
      {.name = names[cTavern::CAMPAIGN_TAB_ID_LOBBY], .callBack = Weak([this, ebid = params["ebid"]] {
                                                        campaign::CommandGetCampaignLobby(main_, {{"ebid", ebid}});
                                                      })});
  tabs->AddTab(
      {.name = names[cTavern::CAMPAIGN_TAB_ID_RESULT], .callBack = Weak([this, eid = params["eid"]] {
                                                         campaign::CommandGetCampaignResult(main_, {{"eid", eid}});
                                                       })});
  campaignTabs_ = tabs;
  // The story alone gets data here; the other two get an absent value, for which MakeCampaignTab
  // returns a blank control of the body's size.
  for (int id = cTavern::CAMPAIGN_TAB_ID_INFO; id <= cTavern::CAMPAIGN_TAB_ID_RESULT; ++id)
    tabs->SetTabContent(id, MakeCampaignTab(id, id == cTavern::CAMPAIGN_TAB_ID_INFO ? params : Value()));
  // `es` 0 means that applications are open: the results are then hidden from all but
  // administrators. With another state the applications are hidden and the results stay visible to
  // everyone.
  const bool open = params["es"].Int() == 0;
  if (!open) {
    tabs->SetTabVisible(cTavern::CAMPAIGN_TAB_ID_LOBBY, false);
  } else if (main_.Module<cHero>().GetHeroChatRole() != cHero::ROLE_ADMINISTRATOR) {
    tabs->SetTabVisible(cTavern::CAMPAIGN_TAB_ID_RESULT, false);
  }
  tabs->ShowTab(cTavern::CAMPAIGN_TAB_ID_INFO);
}

void cCampaignContent::UpdateCampaignTabs(const Value& tabs, int active) {
  const auto panel = campaignTabs_.Lock();
  if (!panel) return;
  for (const Value& tab : tabs) {
    // An entry without an id becomes -1, falls outside the range and is skipped, as does an
    // unknown id.
    const int id = tab["t"].Int(-1);
    if (id >= cTavern::CAMPAIGN_TAB_ID_INFO && id <= cTavern::CAMPAIGN_TAB_ID_RESULT)
      panel->SetTabContent(id, MakeCampaignTab(id, tab["p"]));
  }
  if (active != -1) panel->ShowTab(active);
}

Ref<DisplayObject> cCampaignContent::MakeCampaignTab(int tabId, const Value& params) {
  const bool present = params.Exists();
  switch (tabId) {
    case cTavern::CAMPAIGN_TAB_ID_INFO:
      return New<cCampaignStory>(main_, campaign_);
    case cTavern::CAMPAIGN_TAB_ID_LOBBY:
      if (present) return New<cCampaignLobby>(main_, params);
      break;
    case cTavern::CAMPAIGN_TAB_ID_RESULT:
      if (present) return New<cCampaignResult>(main_, params);
      break;
    default:
      return New<cControlBase>(main_);
  }
  return New<cControlBase>(main_, {.width = BODY.x, .height = BODY.y});
}
