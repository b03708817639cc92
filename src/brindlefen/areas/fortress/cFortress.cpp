/*
 * Turns server actions into fortress windows and keeps hold of those that later actions must
 * reach. EnumerateActions binds the action names to handlers, and a handler either builds a window
 * from its payload or passes the payload to one that is still there. The weak references are the
 * shared state: they are tested before use, and an update for a window that has gone is dropped.
 * The tribute record outlives the windows, so it is refreshed before a new fortress window is
 * built.
 */
#include "brindlefen/areas/fortress/cFortress.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cArenaWindow.h"
#include "brindlefen/areas/fortress/cBuyTeleportDialog.h"
#include "brindlefen/areas/fortress/cClanBattlesWindow.h"
#include "brindlefen/areas/fortress/cCrownsWindow.h"
#include "brindlefen/areas/fortress/cDefendersWindow.h"
#include "brindlefen/areas/fortress/cFeodIchorWindow.h"
#include "brindlefen/areas/fortress/cFeodSetsWindow.h"
#include "brindlefen/areas/fortress/cFortressWindow.h"
#include "brindlefen/areas/fortress/cHistoryTab.h"
#include "brindlefen/areas/fortress/cIchorWindow.h"
#include "brindlefen/areas/fortress/cObjectsTaxWindow.h"
#include "brindlefen/areas/fortress/cStampWindow.h"
#include "brindlefen/areas/fortress/cTreasuryWindow.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

// The tribute record starts as zeros in its full shape, so the info panel and TributeLine can read
// `tax` and `info` before a payload has brought one.
cFortress::cFortress(cMain& main, QString moduleId)
    : cModuleBase(main, std::move(moduleId)), banderlogsTax_{{"tax", 0}, {"info", {{"free", 0}, {"total", 0}}}} {
  // A siege link asks with `ff` 0, the value for which ActionStepHistroy opens a separate window
  // instead of using the history tab.
  main.Links().Register(link_kind::SIEGE, Weak([this](const Value& link) { CommandStepHistory(link["id"], 0); }));
}

cFortress::~cFortress() = default;

void cFortress::EnumerateActions() {
  AddAction("addfpoint", &cFortress::ActionAddFortressPoint);
  AddAction("info", &cFortress::ActionSiegeInfo);
  // This payload is marked as a list; it goes on whole to UpdateHistory as the sieges.
  AddAction("fhistory", &cFortress::ActionFortressHistroy, Payload::List);
  AddAction("shistory", &cFortress::ActionStepHistroy);
  AddAction("defenders", &cFortress::ActionDefenders);
  AddAction("objects_tax", &cFortress::ActionObjectsTax);
  AddAction("treasure", &cFortress::ActionTreasure);
  AddAction("clanbattles", &cFortress::ActionClanBattles);
  AddAction("fainfo", &cFortress::ActionFortressArenaInfo);
  AddAction("crowns", &cFortress::ActionCrowns);
  AddAction("ichor_list", &cFortress::ActionFeodIchorList);
  AddAction("set_stamp", &cFortress::ActionFeodSetStamp);
  AddAction("feod_sets", &cFortress::ActionFeodSets);
  AddAction("feod_upd_cashes", &cFortress::ActionFeodUpdateCashes);
  AddAction("ichor_exchange", &cFortress::ActionFeodIchorExchange);
}

void cFortress::ShowFortress(const Value& fortressData) {
  Destroy();
  // Stored before the window is built, because the window's constructor reads the record back
  // through GetBanderlogsTax.
  if (const Value tax = fortressData["f"]["banderlog_tax"]; tax.Exists()) banderlogsTax_ = tax;
  const auto window = New<cFortressWindow>(main_, fortressData);
  ui::ShowCentered(main_, window);
  fortress_ = window;
}

void cFortress::Destroy() {
  if (fortress_) fortress_->Destroy();
}

Markup cFortress::TributeLine(double amount) const {
  // An empty result drops the line break too, so a caller can append this line without a check of
  // its own.
  const auto tribute = fortress::Tribute(amount, banderlogsTax_["tax"]);
  return tribute ? "<br>" + _(this, "Дань Бандерлогам ≈%0", {markup::Plain(Grouped(*tribute))}) : Markup();
}

void cFortress::Replace(WeakRef<cControlBase>& slot, const Ref<cControlBase>& window) {
  // The new window is already built by now, as it came in as an argument; the old one goes before
  // the new one is shown.
  if (slot) slot->Destroy();
  ui::ShowCentered(main_, window);
  slot = window;
}

void cFortress::MakeBuyTeleportDialog(const Value& fortress) {
  const auto dialog = New<cBuyTeleportDialog>(main_, fortress);
  ui::ShowCentered(main_, dialog);
  // Kept so that ActionAddFortressPoint can close the dialog once the purchase has gone through.
  buyTeleportSprite_ = dialog;
}

// The callback captures the id by value, since the reference passed in may be gone by the time of
// the click.
Ref<cButton> cFortress::CreateViewButton(const Value& battleId) {
  const auto button = New<cButton>(main_, {.box = {.width = fortress::VIEW_SIZE, .height = fortress::VIEW_SIZE},
                                           .skin = "gui/buttons/battle/view/",
                                           .OnClick = Weak([this, battleId] { cUtils::ViewBattle(main_, battleId); })});
  ui::Tooltip(main_, *button, {.text = _(this, "Смотреть битву %0", {"#" + markup::Plain(battleId)})});
  return button;
}

void cFortress::ActionAddFortressPoint(const Value&) {
  // The player may have closed the dialog in the meantime; the thanks are shown either way.
  if (buyTeleportSprite_) buyTeleportSprite_->Destroy();
  ui::Notice(main_, _(this, "Спасибо за покупку"));
}

void cFortress::ActionSiegeInfo(const Value& params) {
  if (fortress_) fortress_->UpdateSiege(params);
}

void cFortress::ActionFortressHistroy(const Value& params) {
  if (fortress_) fortress_->UpdateHistory(params);
}

void cFortress::ActionStepHistroy(const Value& params) {
  if (params["ff"] == 1) {
    if (fortress_) fortress_->ShowSiegeResults(params);
    return;
  }
  ShowSiegeResultsWindow(main_, params);
}

void cFortress::ActionDefenders(const Value& params) {
  Replace(defendersWindow_, New<cDefendersWindow>(main_, params));
}

void cFortress::ActionObjectsTax(const Value& params) {
  Replace(objectsTaxWindow_, New<cObjectsTaxWindow>(main_, params));
}

void cFortress::ActionTreasure(const Value& params) { Replace(moneyWindow_, New<cTreasuryWindow>(main_, params)); }

void cFortress::ActionClanBattles(const Value& params) {
  // No reference is kept, so nothing in this module closes or updates this window later.
  ui::ShowCentered(main_, New<cClanBattlesWindow>(main_, params));
}

void cFortress::ActionFortressArenaInfo(const Value& params) {
  ui::ShowCentered(main_, New<cArenaWindow>(main_, params));
}

void cFortress::ActionCrowns(const Value& params) { Replace(crownsWindow_, New<cCrownsWindow>(main_, params)); }

void cFortress::ActionFeodIchorList(const Value& params) { Replace(ichorWindow_, New<cIchorWindow>(main_, params)); }

void cFortress::ActionFeodSetStamp(const Value& params) { Replace(stampWindow_, New<cStampWindow>(main_, params)); }

void cFortress::ActionFeodSets(const Value& params) {
  // Replace cannot be used here: the slot is typed as cFeodSetsWindow for the sake of UpdateCashes
  // and does not bind to a WeakRef<cControlBase>&.
  if (feodSetsWindow_) feodSetsWindow_->Destroy();
  const auto window = New<cFeodSetsWindow>(main_, params);
  ui::ShowCentered(main_, window);
  feodSetsWindow_ = window;
}

void cFortress::ActionFeodUpdateCashes(const Value& params) {
  // IsOnStage also turns away a window that is still referenced but no longer displayed.
  if (feodSetsWindow_ && feodSetsWindow_->IsOnStage()) feodSetsWindow_->UpdateCashes(params);
}

void cFortress::ActionFeodIchorExchange(const Value& params) {
  Replace(feodIchorWindow_, New<cFeodIchorWindow>(main_, params));
}
