/*
 * Opens the tavern window, builds the content of its tabs, and passes requests on to the city and
 * the lobby. The constructor hooks two answers into the city module, and both opening and updating
 * end in MakeTab, which picks the content by tab id. Windows and tab contents are held weakly, so
 * each use has to check that they still exist. The three timer entries live in this module rather
 * than in the tabs, and StopTimers ends them when the window or the game screens go.
 */
#include "brindlefen/areas/tavern/cTavern.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/menu/cTips.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cContestArmy.h"
#include "brindlefen/areas/tavern/cContestItems.h"
#include "brindlefen/areas/tavern/cContestSkills.h"
#include "brindlefen/areas/tavern/cContestSpells.h"
#include "brindlefen/areas/tavern/cContestTab.h"
#include "brindlefen/areas/tavern/cExchangeTab.h"
#include "brindlefen/areas/tavern/cParcelWindow.h"
#include "brindlefen/areas/tavern/cParcelsTab.h"
#include "brindlefen/areas/tavern/cTavernWindow.h"
#include "brindlefen/pControls/Ui.h"

using tavern::TabContent;

namespace {

constexpr int TAB_COUNT = 6;
constexpr double TIPS_WIDTH = 660, TIPS_HEIGHT = 150;

// The page view that an update of the tab reports, by tab id.
constexpr const char* PAGES[TAB_COUNT] = {nullptr, "city/taven/exchanges", "city/taven/parcels", "city/taven/match",
                                          nullptr, "city/taven/camp"};

}  // namespace

cTavern::cTavern(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // The timers belong to the module, which outlasts the screens, so they have to be stopped on
  // leaving.
  OnLeave(LeavePhase::Screens, {Leaving::GameScreens}, Weak([this] { Destroy(); }));
  cCity& city = main_.Module<cCity>();
  city.AddAction("tavern", Weak([this](const Value& params) { ActionEnterTavern(params); }));
  city.AddAction("forparcel", Weak([this](const Value& params) { ActionForparcel(params); }));
}

cTavern::~cTavern() = default;

void cTavern::ActionEnterTavern(const Value& params) {
  if (window_) return UpdateTabs(params["tabs"]);
  GetTavern(params["tabs"]);
}

Ref<Container> cTavern::GetTavern(const Value& tabs) {
  // The window builds its tabs through the first callback and reports through the second that its
  // timers are no longer needed.
  const auto window =
      New<cTavernWindow>(main_, tabs, Weak([this](int tabId, const Value& params) { return MakeTab(tabId, params); }),
                         Weak([this] { StopTimers(); }));
  // Centred in the space below the top strip, not in the whole game window, and rounded to whole
  // pixels.
  window->MoveTo({std::round((cMain::WINDOW_WIDTH - window->Width()) / 2),
                  std::round(cMain::TOP_HEIGHT + (cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - window->Height()) / 2)});
  main_.GetDialogSprite()->AddChild(window);
  window_ = window;
  return window;
}

bool cTavern::IsOpen() const {
  const auto window = window_.Lock();
  return window && window->Parent();
}

void cTavern::UpdateTabs(const Value& tabs) {
  for (const Value& tab : tabs) {
    // Looked up afresh for each entry, since building the previous tab may have run code that
    // closed the window.
    const auto window = window_.Lock();
    if (!window || !window->IsOnStage()) return;
    // An entry without a usable id becomes -1 and is skipped; the remaining entries are still
    // handled.
    const int id = tab["t"].Int(-1);
    if (id < 0 || id >= TAB_COUNT) continue;
    window->SetTabContent(id, MakeTab(id, tab["p"]));
    // Tabs 0 and 4 have no page name and report nothing.
    if (PAGES[id]) main_.TrackPageGoogle(PAGES[id]);
  }
}

Ref<DisplayObject> cTavern::MakeTab(int tabId, const Value& params) {
  // A tab without a payload still gets blank content. The rumours tab does not look at this and is
  // always built.
  const bool present = params.Exists();
  switch (tabId) {
    case TAVERN_TAB_ID_RUMORS: {
      const auto content = TabContent(main_, TAVERN_TAB_WIDTH, TAVERN_TAB_HEIGHT);
      const auto tips =
          content->Add<cTips>({.box = {.width = TIPS_WIDTH, .height = TIPS_HEIGHT}, .tips = params["tips"]});
      ui::CenterX(*tips, TAVERN_TAB_WIDTH);
      return content;
    }
    case TAVERN_TAB_ID_EXCHANGES:
      return present ? New<cExchangeTab>(main_, params) : TabContent(main_, TAVERN_TAB_WIDTH, TAVERN_TAB_HEIGHT);
    case TAVERN_TAB_ID_POST:
      return present ? New<cParcelsTab>(main_, params) : TabContent(main_, TAVERN_TAB_WIDTH, TAVERN_TAB_HEIGHT);
    case TAVERN_TAB_ID_LOST:
      return present ? New<cContestTab>(main_, params) : TabContent(main_, TAVERN_TAB_WIDTH, TAVERN_TAB_HEIGHT);
    case TAVERN_TAB_ID_ADVENTURE: {
      if (!present) return New<cControlBase>(main_);
      const Ref<cControlBase> content = parts_->campaigns.MakeAdventureTab(params);
      adventureContent_ = content;
      // The campaigns may return nothing; the tab then gets an empty control, and
      // GetAdventureContent returns an empty reference.
      return content ? content : New<cControlBase>(main_);
    }
    case TAVERN_TAB_ID_CAMPAIGN: {
      if (!present) return TabContent(main_, TAVERN_TAB_WIDTH, TAVERN_TAB_HEIGHT);
      // The old content and its start tick go before the new tab is made. Clearing the tick after
      // MakeCampaignTab would also end one that the new tab had just set through
      // CampaignStartTick.
      if (campaignContainer_) campaignContainer_->Destroy();
      campaignStartTick_ = {};
      const Ref<cControlBase> content = parts_->campaigns.MakeCampaignTab(params);
      campaignContainer_ = content;
      return content ? content : TabContent(main_, TAVERN_TAB_WIDTH, TAVERN_TAB_HEIGHT);
    }
    default:
      return New<cControlBase>(main_);
  }
}

Ref<cControlBase> cTavern::GetCampaignContent() const { return campaignContainer_.Lock(); }

Ref<cControlBase> cTavern::GetAdventureContent() const { return adventureContent_.Lock(); }

// Assigning an empty entry ends the running one, so a repeated call does no harm. The tabs set
// these same entries through the references that ContestTick, ContestRefresh and CampaignStartTick
// return.
void cTavern::StopTimers() {
  matchQuestTick_ = {};
  matchInfoUpdate_ = {};
  campaignStartTick_ = {};
}

void cTavern::SetParcelRules(double tax, double minLevel) {
  tax_ = tax;
  minlevel_ = minLevel;
}

void cTavern::ShowItemsList(const Value& params) { ui::ShowCentered(main_, New<cParcelWindow>(main_, params["l"])); }

// Keeps at most one set-up window of a kind: a new answer destroys the old window and builds
// another from the new values. Each kind has its own reference, so an army window and a spells
// window can be open together. If the player has already closed the window, the reference is empty
// and nothing is destroyed.
template <class Window>
void cTavern::ReplaceSetup(WeakRef<cContestSetup>& held, const Value& params) {
  if (held) held->Destroy();
  const auto window = New<Window>(main_, params);
  ui::ShowCentered(main_, window);
  held = window;
}

void cTavern::ShowHireLostArmyDialog(const Value& params) { ReplaceSetup<cContestArmy>(hireUnitWindow_, params); }

void cTavern::ShowHireSkillsDialog(const Value& params) { ReplaceSetup<cContestSkills>(hireSkillsWindow_, params); }

void cTavern::ShowHireSpellsDialog(const Value& params) { ReplaceSetup<cContestSpells>(hireSpellsWindow_, params); }

void cTavern::ShowHireArtefactDialog(const Value& params) { ReplaceSetup<cContestItems>(hireArtefactWindow_, params); }

void cTavern::CommandGetParcelItems() { main_.Module<cCity>().SendCommand(COMMAND_GET_PARCEL_ITEMS); }

void cTavern::CommandGetTavernTab(const Value& data) {
  main_.Module<cCity>().SendCommand(COMMAND_GET_TAVERN_TAB, data);
}

void cTavern::CommandParcelGet(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_PARCEL_GET, data); }

void cTavern::CommandParcelSend(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_PARCEL_SEND, data); }

// This command and the next go through the lobby, unlike the four above, which go through the
// city.
void cTavern::CommandAdvMaps() { main_.Module<cLobby>().SendCommand(COMMAND_ADV_MAPS); }

void cTavern::CommandGetCampaignList() { main_.Module<cLobby>().SendCommand(COMMAND_CAMPAIGN_LIST); }
