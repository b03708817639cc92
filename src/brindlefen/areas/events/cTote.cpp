/*
 * Runs the gambling hall's window and fills its five tabs. Pressing a tab asks for its data;
 * ActionTotesTabs takes a payload, makes the window if it is not on screen and has UpdateTabs
 * rebuild the tabs that the payload names. MakeTab keeps references to the tote and wheel tabs,
 * through which later actions reach them. The roulette is owned by the module and outlasts the
 * window.
 */
#include "brindlefen/areas/events/cTote.h"

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cApps.h"
#include "brindlefen/areas/events/cGamesManager.h"
#include "brindlefen/areas/events/cRoulette.h"
#include "brindlefen/areas/events/cToteTab.h"
#include "brindlefen/areas/events/cWheelTab.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "platform/base/Numbers.h"

namespace {

// By tab id; the history is the tote's second mode and has no tab.
constexpr const char* TAB_NAMES[] = {"Тотализатор", "Рулетка", "Руноблат Удачи", "Игры", "Мини-игры"};

QString PageOf(int tabId) {
  switch (tabId) {
    case cTote::TOTE_TAB_ID_HISTORY:
      return "tote/history";
    case cTote::TOTE_TAB_ID_TOTE:
      return "tote/tote";
    case cTote::TOTE_TAB_ID_ROULETTE:
      return "tote/roulette";
    case cTote::TOTE_TAB_ID_WHEEL:
      return "tote/wheel";
    case cTote::TOTE_TAB_ID_GAMES:
      return "tote/games";
    case cTote::TOTE_TAB_ID_APPS:
      return "tote/apps";
    default:
      return {};
  }
}

}  // namespace

cTote::cTote(cMain& main, QString moduleId)
    : cModuleBase(main, std::move(moduleId)), roulette_(std::make_unique<cRoulette>(main)) {
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_TOTE, Weak([this] { CommandGetToteTab(nullptr); }));
  main.Links().Register(link_kind::TOTE, Weak([this] { CommandGetToteTab(Value::Record()); }));
}

// Defined here because deleting through the unique_ptr needs the complete cRoulette.
cTote::~cTote() = default;

void cTote::EnumerateActions() {
  AddAction("tabs", &cTote::ActionTotesTabs);
  AddAction("tote", &cTote::ActionToteInfo);
  AddAction("beted", &cTote::ActionToteBeted);
  AddAction("tote_history", &cTote::ActionToteHistory);
  AddAction("wheel_roll", &cTote::ActionWheelRoll);
}

bool cTote::HandleError(int code, const Value& details) {
  main_.GetCursor()->Unlock();
  cModuleBase::HandleError(code, details);
  return false;
}

bool cTote::IsTote() const { return maincontainer_ && maincontainer_->IsOnStage(); }

void cTote::ActionTotesTabs(const Value& params) {
  if (!IsTote()) MakeMainContainer();
  UpdateTabs(params["tabs"]);
}

void cTote::MakeMainContainer() {
  // Clears what may be left of an earlier window, and with it the roulette's countdown, before the
  // new references are set.
  Destroy();
  double titleBottom = 0;
  const auto window = events::HallWindow(main_, _(this, "Игорный дом"), titleBottom, Weak([this] { Destroy(); }));
  maincontainer_ = window;
  const auto tabs = window->Add<cTabPanel>({.box = {.y = Round(titleBottom) + 10, .width = 750, .height = 590},
                                            .button_width = 130,
                                            .button_border = 6,
                                            .body_border = 5});
  ui::CenterX(*tabs, WIDTH);
  tabs_ = tabs;
  // Indexed by tab id, so the order has to match TAB_NAMES. The callbacks read the mode and the
  // state of the roulette's field when the tab is pressed, not when the window is made.
  const auto requests = std::array<Callback<>, 5>{
      Weak([this] {
        CommandGetToteTab({{"t", TOTE_TAB_ID_TOTE}, {"adds", {{"t", toteMode_}}}});
      }),
      Weak([this] {
        CommandGetToteTab({{"t", TOTE_TAB_ID_ROULETTE}, {"adds", {{"numbers", !roulette_->IsFieldShown()}}}});
      }),
      Weak([this] {
        CommandGetToteTab({{"t", TOTE_TAB_ID_WHEEL}});
      }),
      Weak([this] { main_.Module<cGamesManager>().CommandGameParams(); }),
      Weak([this] { main_.Module<cApps>().CommandList(); }),
  };
  // Without a payload, MakeTab gives the tote tab its control and the others an empty body, for
  // UpdateTabs to replace later.
  for (int id = 0; id < std::ssize(TAB_NAMES); ++id) {
    tabs->AddTab({.name = _(this, TAB_NAMES[id]), .content = MakeTab(id), .callBack = requests[id]});
  }
  tabs->ShowTab(TOTE_TAB_ID_TOTE);
}

void cTote::UpdateTabs(const Value& tabs) {
  if (!tabs_) return;
  // Each tab is built once, from its last entry; a table of numbers that an earlier entry brings is kept all the same.
  for (const Value& entry : tabs) {
    // An entry without `t` reads as -2, outside the tab range of 0 to 4. If two roulette entries
    // come and only the first has `numbers`, the tab is built from the second with the table taken
    // here.
    if (entry["t"].Int(-2) == TOTE_TAB_ID_ROULETTE) roulette_->TakeNumbers(entry["p"]);
  }
  for (const Value& entry : events::LastOfEachTab(tabs, -2)) {
    const int id = entry["t"].Int(-2);
    if (id >= 0 && id < std::ssize(TAB_NAMES)) tabs_->SetTabContent(id, MakeTab(id, entry["p"]));
    // Tracked apart from the range check, since the history has a page but no tab to fill.
    if (const QString page = PageOf(id); !page.isEmpty()) main_.TrackPageGoogle(page);
  }
}

Ref<cControlBase> cTote::MakeTab(int tabId, const Value& params) {
  switch (tabId) {
    case TOTE_TAB_ID_TOTE: {
      const auto tab = New<cToteTab>(main_, *this, params);
      // Rebuilding the tab replaces this reference too, so event details go to the newest one.
      tote_ = tab;
      return tab;
    }
    case TOTE_TAB_ID_ROULETTE:
      if (params.Exists()) return roulette_->MakeTab(params);
      break;
    case TOTE_TAB_ID_WHEEL:
      if (params.Exists()) {
        const auto tab = New<cWheelTab>(main_, params);
        wheel_ = tab;
        return tab;
      }
      break;
    case TOTE_TAB_ID_GAMES:
      if (params.Exists()) {
        const auto body = events::TabBody(main_);
        body->AddChild(main_.Module<cGamesManager>().MakeMainContainer(params, *body));
        return body;
      }
      break;
    case TOTE_TAB_ID_APPS:
      if (params.Exists()) return MakeAppsList(params);
      break;
    default:
      break;
  }
  return events::TabBody(main_);
}

void cTote::Destroy() {
  // The countdown lives outside the window and would go on ticking. Clearing the references below
  // lets this be called again with nothing open, as MakeMainContainer may do.
  roulette_->Stop();
  if (maincontainer_) maincontainer_->Destroy();
  maincontainer_ = {};
  tabs_ = {};
}

void cTote::ActionToteInfo(const Value& params) {
  if (tote_) tote_->ShowEvent(params);
}

void cTote::ActionToteBeted(const Value&) { ui::Notice(main_, _(this, "Ставка принята")); }

void cTote::ActionToteHistory(const Value& params) {
  if (tote_) tote_->ShowPastEvent(params);
}

void cTote::ActionWheelRoll(const Value& params) {
  // The roll is dropped if the wheel has left the screen before the result arrives.
  if (wheel_ && wheel_->IsOnStage()) wheel_->Roll(params);
}
