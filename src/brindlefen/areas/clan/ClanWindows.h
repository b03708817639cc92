#pragma once

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/Ui.h"

class cTabPanel;

// The builders of the clan screens. Each takes the reply's params as the server sent them; windows come placed on the
// dialog layer, pages come unplaced for the tab that holds them.
namespace clan {

// Membership: the creation offer is its explanation above the form.
Ref<cControlBase> MakeCreationOffer(cClan& clan, const Value& price, const Value& dialog);
Ref<cControlBase> MakeClanDescription(cClan& clan, const Value& dialog);
Ref<cControlBase> MakePriceSprite(cClan& clan, const Value& price);
void ShowInviteWindow(cClan& clan, const Value& params);
void ShowRejectedNotice(cClan& clan, const Value& params);
Ref<cControlBase> ShowLevelupWindow(cClan& clan, const Value& params);
void ShowMemberOptions(cClan& clan, const Value& member, WeakRef<cControlBase>& window);

// Pages of the clan window's tabs.
Ref<cControlBase> MakeStore(cClan& clan, const Value& params);
Ref<cControlBase> MakeOptionsSprite(cClan& clan, const Value& params);
Ref<cControlBase> MakeSettings(cClan& clan, const Value& params);
Ref<cControlBase> MakeWarsPage(cClan& clan, const Value& params);
Ref<cControlBase> MakeClanWarsPage(cClan& clan, const Value& params);

// The body of the clan's tabbed windows: their tab panel lies at the margin, with room above it for the close button.
constexpr double TABS_WIDTH = 730, TABS_MARGIN = 15;
inline Ref<cControlBase> TabbedBody(cMain& main, double tabsHeight) {
  constexpr double HEAD = 30;
  return New<cControlBase>(main,
                           {.width = TABS_WIDTH + 2 * TABS_MARGIN, .height = tabsHeight + HEAD + 2 * TABS_MARGIN});
}

// The cells that several clan screens show: a clan's name, which opens its info window, and a clan's head.
Ref<cControlBase> MakeClanSprite(cClan& clan, const Value& record, double width = 280);
Ref<cControlBase> MakeRulerInfo(cClan& clan, const Value& record);
// The diplomacy button, and the dialog it opens.
Ref<cControlBase> GetWarButton(cClan& clan, const Value& record);
void MakeDiplomacy(cClan& clan, const Value& record);
// A hero's name, hero type and level, which opens the hero menu.
Ref<cControlBase> CreateHeroInfoSprite(cClan& clan, const Value& member, double width);

// Rating and wars.
void ShowWarBattles(cClan& clan, const Value& params);
void ShowCurrentRating(cClan& clan, const Value& params);

// Treasury.
Ref<cControlBase> ShowCashWindow(cClan& clan, const Value& params);
void ShowCashIncome(cClan& clan, const Value& params);

// Property and guard armies.
Ref<cControlBase> ShowObjectsList(cClan& clan, const Value& params);
Ref<cControlBase> ShowObjectArmyDialog(cClan& clan, const Value& params);
Ref<cControlBase> ShowObjectRenameDialog(cClan& clan, const Value& params);

// The clan map's buildings. A building window shows the repair screen while it is damaged.
void ShowBuildList(cClan& clan, const Value& params);
void ShowTeleports(cClan& clan, const Value& params);
void ShowEffects(cClan& clan, const Value& params);
void ShowRobWindow(cClan& clan, const Value& params);
// Below `top` in the window; "Починить" sends the repair and closes the window.
void AddRepairScreen(cClan& clan, cControlBase& page, const Value& params, double top, double width);
// A building's page: its info text, then the repair screen while it is damaged. Gives where the contents of a
// building in order begin, and nothing in any other state.
std::optional<double> BuildingPage(cClan& clan, cControlBase& page, const Value& params, const Markup& info);

// The factory, replacing `previous` at its place among the windows, and its two choosers.
Ref<cControlBase> ShowFactory(cClan& clan, const Value& params, const WeakRef<cControlBase>& previous);
void ShowPlantItems(cClan& clan, const Value& params);
void ShowPlantRecipes(cClan& clan, const Value& params);

// The trade chamber; sets the tab panel of a chamber in order.
Ref<cControlBase> ShowTradeChamber(cClan& clan, const Value& params, WeakRef<cTabPanel>& tabs);
Ref<cControlBase> MakeCreditsTab(cClan& clan, const Value& data);
Ref<cControlBase> MakeRequestsTab(cClan& clan, const Value& params);

// A window of the clan screens: the contents in a frame with the caption, a close button at the top right.
Ref<cWindow> Window(cClan& clan, const Ref<cControlBase>& contents, const Markup& caption, BoxOptions box,
                    Callback<> onClose = {});

}  // namespace clan
