/*
 * Keeps the chosen hero's state, its army strip and its windows in step with the server's messages
 * and the rest of the client. A hero payload is stored first, then the strip is rebuilt and the
 * mana timer is started or stopped; later unit, charisma and container payloads change part of
 * that and tell other areas through signals. The hero window is asked for by a command and made
 * only when the reply arrives. Windows are held by weak references, so code here tests them before
 * use, while the strip is owned here and can outlive the window that shows it.
 */
#include "brindlefen/areas/hero/cHero.h"

#include "brindlefen/areas/hero/HeroDialogs.h"
#include "brindlefen/areas/hero/cHeroArmy.h"
#include "brindlefen/areas/hero/cHeroWindow.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/areas/hero/cShortcutsPanel.h"
#include "brindlefen/areas/hero/cTradingPost.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cError.h"
#include "platform/base/Html.h"

namespace {

constexpr int ERROR_HERO_IS_NOT_UNDER_CONDITIONS = 210, ERROR_ITEM_NOT_ENOUGH_HERO_PARAMETERS = 307;
constexpr int ERROR_DONT_WORK_ON_WATER = 337, ERROR_CLANPORT_TOO_LOW_CLANLEVEL = 408;
constexpr int ERROR_CLANPORT_CANT_PORT_TO_HERO = 409, ERROR_MENTORING_CANT_MENTORING = 1070;
constexpr int ERROR_GIFTS_BANNED = 1080, ERROR_MAIL_BANNED = 1081, ERROR_ITEM_USE_BANNED = 1082;

}  // namespace

// Free charisma is read anew through the callback whenever the catalogue asks, so nothing has to
// be pushed when it changes. The two leave handlers differ on purpose: entering a battle only
// hides the windows and stops the mana timer, while losing the session or leaving the game screens
// also drops the hero's data.
cHero::cHero(cMain& main, const QString& moduleId) : cHeroCommands(main, moduleId) {
  cCatalogue::SetFreeCharisma(Weak([this] { return GetHeroCharisma()["cpc"].Number(); }));
  OnLeave(LeavePhase::Forget, {Leaving::SessionLost, Leaving::GameScreens}, Weak([this] { ClearHeroInfo(); }));
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::EnterBattle},
          Weak([this] { Hide(); }));
}

// Defined here, where cHeroArmy is a complete type; cHero.h only forward-declares it.
cHero::~cHero() = default;

void cHero::OpenShop(const Value& shopId, const Value& clanId) { GetParts().shops.OpenShop(shopId, clanId); }

void cHero::OpenPurse(int tab) { GetParts().account.OpenPurse(tab); }

void cHero::AskForHeroes() { GetParts().account.AskForHeroes(); }

// Item cells offer an item's ownership history only while a hero is chosen.
Ref<cControlBase> cHero::MakeMagnifier(const Value& id, const Value& tid, double width, double height) const {
  return GetHeroId() > 0 ? main_.GetData()->MakeMagnifierContainer(id, tid, width, height) : Ref<cControlBase>();
}

// True means the error has been dealt with here. False, after the army strip has dropped its
// focus, leaves it to the caller. Both ban texts and table texts end up as markup, so the reason
// from the server is escaped before it is put into a message.
bool cHero::HandleError(int code, const Value& details) {
  const Markup until = Markup::Escaped(cTimer::GetFullTime(details["to"].Number()));
  const Markup reason = EscapeHtml(details["r"].Text());
  const auto tableText = [&] { return main_.GetError()->GetErrorMsg(ID, code); };
  switch (code) {
    case ERROR_AUTH_NEED:
      return cModuleBase::HandleError(code, details);
    case ERROR_MAIL_BANNED:
      ui::Message(main_, _(this, "Вам запрещено писать письма до\n%0.\n\nПричина:\n%1", {until, reason}), 180);
      return true;
    case ERROR_GIFTS_BANNED:
      ui::Message(main_, _(this, "Вам запрещено дарить подарки до\n%0.\n\nПричина:\n%1", {until, reason}), 180);
      return true;
    case ERROR_ITEM_USE_BANNED: {
      const Markup item = NameOf("item", details["tid"]);
      ui::Message(main_, _(this, "Вам нельзя использовать\n%0\nдо %1\n\nПричина:\n%2", {item, until, reason}), 200);
      return true;
    }
    case ERROR_DONT_WORK_ON_WATER:
    case ERROR_CLANPORT_TOO_LOW_CLANLEVEL:
    case ERROR_CLANPORT_CANT_PORT_TO_HERO:
      // The wait cover over the map is taken away by the message's callback; without it the land
      // would stay covered after a refused move.
      ui::Message(main_, tableText(), 140, Weak([this] { GetParts().map.Cover(false); }));
      return true;
    case ERROR_ITEM_NOT_ENOUGH_HERO_PARAMETERS:
    case ERROR_HERO_IS_NOT_UNDER_CONDITIONS:
    case ERROR_MENTORING_CANT_MENTORING:
      // Without details there are no conditions to list, so the code falls through to the common
      // ending. For example, 307 with details shows the dialog with `c` and returns true; 307
      // without them drops the strip's focus and returns false.
      if (!details.Exists()) break;
      main_.GetData()->ShowGameErrorDialog(tableText(), details["c"]);
      return true;
  }
  if (heroArmy_) heroArmy_->DropFocus();
  return false;
}

// A strip that another window has borrowed is left in place, since replacing it would destroy it
// inside that window. A payload without `params` leaves the mana timer as it was.
void cHero::SetHeroInfo(const Value& data) {
  StoreParts(data);
  if (!IsArmyLent()) ReplaceArmyStrip();
  if (data["p"]["params"].Exists()) UpdateManaTimer(data);
}

void cHero::ClearHeroInfo() {
  ClearParts();
  // The field is emptied before Destroy runs, so code reached from Destroy finds no strip instead
  // of one half taken down.
  if (heroArmy_) std::exchange(heroArmy_, nullptr)->Destroy();
  cTimer::removeFunction(manaTimer_);
}

// Lent means on the stage under a parent other than the hero window. With the hero window closed,
// GetHeroWindow is empty, so a strip that is on the stage then counts as lent; one off the stage
// does not.
bool cHero::IsArmyLent() const { return heroArmy_ && heroArmy_->IsOnStage() && heroArmy_->Parent() != GetHeroWindow(); }

void cHero::ReplaceArmyStrip() {
  if (heroArmy_) heroArmy_->Destroy();
  heroArmy_ = New<cHeroArmy>(main_);
  // With no hero window open, the new strip waits unplaced until a window takes it.
  if (!heroWindow_) return;
  ShowHeroArmy();
  ShowUnits();
}

void cHero::UpdateManaTimer(const Value& data) {
  const Value params = data["p"]["params"];
  const double most = params["mp"].Number(NAN);
  const double mana = params["mpc"].Number(NAN);
  const double secondsToFill = params["mpr"].Number();
  // A missing `mp` or `mpc` is read as NaN, and a comparison with NaN is false. The negated form
  // therefore stops the timer for missing values as well as for full mana; `most <= mana` would
  // let NaN through to the arithmetic below.
  if (!(most > mana)) {
    cTimer::removeFunction(manaTimer_);
    manaChanged();
  } else if (data["h"]["status"] != HERO_STATUS_IN_BATTLE) {
    // The full time less the share already filled. With `mp` 100, `mpc` 40 and `mpr` 200 it is 200
    // - 40 * 200 / 100 = 120, and RegenerateMana adds 100 / 200 = 0.5 a run, so 120 runs bring the
    // missing 60.
    const double runs = std::ceil(secondsToFill - mana * std::max(1.0, secondsToFill) / most);
    manaTimer_ = cTimer::addFunction({.func = Weak([this] { RegenerateMana(); }), .delay = runs});
  }
}

void cHero::RegenerateMana() {
  const Value params = GetHeroParams();
  const double most = params["mp"].Number();
  if (params["is_manaup"].Truthy()) {
    // The cap keeps rounding from passing the maximum. It also covers an `mpr` of 0, where the
    // division gives infinity and the mana goes straight to `mp`.
    params.Set("mpc", std::min(most, params["mpc"].Number() + most / params["mpr"].Number()));
  }
  manaChanged();
}

// The units are stored before the signal, so its handlers can read the new ones. They run before
// the charisma in `h` is stored, though, and must not count on it.
void cHero::ActionSetUnits(const Value& params) {
  SetHeroUnits(params["u"]);
  unitsChanged(params);
  ShowUnits();
  if (params["h"].Truthy()) SetHeroCharisma(params["h"]);
}

void cHero::ActionSetUnitsCount(const Value& params) {
  ActionSetUnits(params);
  healthChanged();
}

void cHero::ShowHeroArmy() {
  if (heroWindow_) heroWindow_->PlaceArmy();
}

void cHero::ShowUnits(bool showArmy) {
  if (heroArmy_) heroArmy_->ShowSlots(showArmy);
}

// Opens nothing itself: the window is made by ActionMakeHeroWindow when the server answers with
// "herow".
void cHero::CommandMakeHeroWindow(const Value& data) {
  if (GetHeroId() <= 0) {
    ui::Message(main_, _(this, "Герой не выбран."));
  } else if (IsHeroInBattle()) {
    ui::Message(main_, _(this, "Во время боя окно управления героем недоступно."));
  } else {
    main_.GetCursor()->PlaceAbove();
    SendCommand(COMMAND_MAKE_HERO_WINDOW, data);
  }
}

void cHero::ActionMakeHeroWindow(const Value& params) {
  // The old window is closed directly and not through cHero::Destroy, so windowsClosed is not
  // emitted when one hero window replaces another.
  if (heroWindow_) heroWindow_->Destroy();
  heroWindow_ = main_.GetDialogSprite()->AddChild(New<cHeroWindow>(main_));
  heroWindow_->ShowTabs(params);
}

void cHero::ActionUpdateHeroWindowContainer(const Value& params) {
  // The strong reference keeps the window alive through the loop, even if an update leads to its
  // closing.
  const auto window = heroWindow_.Lock();
  if (!window) return;
  for (const Value& entry : params) {
    // An entry without `c` is skipped whole, its `cp` included. From {c: 5}, {cp}, {c: 4, cp},
    // containers 5 and 4 are updated, charisma is set from the third entry only, and
    // resourcesChanged goes out once at the end.
    if (!entry["c"].Exists()) continue;
    window->UpdateContainer(entry["c"].Int(-1), entry["p"]);
    if (entry["cp"].Truthy()) SetHeroCharisma(entry["cp"]);
  }
  resourcesChanged();
}

Ref<cControlBase> cHero::GetHeroWindow() const { return heroWindow_.Lock(); }

Ref<cControlBase> cHero::GetHeroWindowContainer(int id) const {
  return heroWindow_ ? heroWindow_->GetContainer(id) : nullptr;
}

// The signal goes out even when no hero window was open, so its handlers must cope with having
// nothing to close.
void cHero::Destroy() {
  if (heroWindow_) heroWindow_->Destroy();
  windowsClosed();
}

void cHero::Hide() {
  Destroy();
  cTimer::removeFunction(manaTimer_);
}

// Only the use of an item takes the extras, and putting on, taking off and repairing ignore the
// count. An action code outside the list does nothing.
void cHero::MakeArtifactActions(int container, int action, const Value& id, const Value& count, const Value& extras) {
  switch (action) {
    case cInventoryItem::ITEM_ACTION_DELETE:
      return CommandItemActionDelete(container, id, count);
    case cInventoryItem::ITEM_ACTION_ON:
      return CommandItemActionOn(container, id);
    case cInventoryItem::ITEM_ACTION_OFF:
      return CommandItemActionOff(container, id);
    case cInventoryItem::ITEM_ACTION_SELL:
      return CommandItemActionSell(container, id, count);
    case cInventoryItem::ITEM_ACTION_TRADE:
      return CommandItemActionTrade(container, id, count);
    case cInventoryItem::ITEM_ACTION_POST:
      return CommandItemActionPost(container, id, count);
    case cInventoryItem::ITEM_ACTION_USE:
      return CommandItemActionUse(container, id, count, extras);
    case cInventoryItem::ITEM_ACTION_REPAIR:
      return CommandItemActionRepair(container, id);
  }
}

void cHero::MakeTradingPost(const Value& params, Callback<> onClosed) {
  if (tradingPost_) tradingPost_->Destroy();
  const auto window = New<cTradingPost>(main_, params, std::move(onClosed));
  ui::ShowCentered(main_, window);
  tradingPost_ = window;
}

void cHero::ActionMakeUnitHealWindow(const Value& params) { hero::ShowHealScrolls(main_, params); }

void cHero::LinkHandler(const QString& target) {
  const auto [command, params] = EventLink::Parse(target);
  if (command == COMMAND_HIDE_BOOK_RECORD) {
    // The id is copied into the callback, because the parsed parameters are gone by the time the
    // player confirms.
    ui::Confirm(main_, _(this, "Скрыть запись?"), Weak([this, id = params["oid"]] { CommandHideBookRecord(id); }), 120);
  } else if (command == "object") {
    main_.Links().Open(link_kind::OBJECT, {{"id", params["id"]}});
  } else if (command == "unit") {
    main_.Links().Open(link_kind::UNIT, {{"id", params["id"]}, {"button", true}});
  } else if (command == "item") {
    main_.Links().Open(link_kind::ITEM, {{"id", params["id"]}});
  } else if (command == "minimap") {
    main_.Links().Open(link_kind::QUEST_TARGET, params);
  }
}

// Only stores the list. An open panel keeps its old cells until UpdateShortcuts is called, and a
// closed one gets the list from the next MakeShortcuts.
void cHero::SetShortcutsData(const Value& list) { shortcutsData_ = list; }

void cHero::MakeShortcuts() {
  if (shortcuts_) shortcuts_->Destroy();
  cGameOptions::SetOptions("shortcuts", {{"visible", true}});
  const Value place = cGameOptions::GetOption("shortcuts");
  const auto panel = New<cShortcutsPanel>(main_);
  panel->UpdateShortcuts(shortcutsData_);
  main_.GetDialogSprite()->AddChild(panel, place["coordX"].Number(), place["coordY"].Number());
  shortcuts_ = panel;
}

void cHero::UpdateShortcuts(std::optional<Point> at) {
  if (shortcuts_) shortcuts_->UpdateShortcuts(shortcutsData_, at);
}
