/*
 * Runs the gong hall window with its four tabs and sends the hall's commands. Its requests go out
 * through the hero module, and part of the replies is registered there too, while the rest arrive
 * at this module's own actions. GetHong opens the window if needed and passes the payload to
 * UpdateTabs, which replaces the bodies of the named tabs through MakeTab. MakeTab also records
 * each typed body in a weak reference; later replies and the filter getters reach the tab through
 * it and do nothing, or return a default, once it is gone.
 */
#include "brindlefen/areas/events/cHong.h"

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cHongAttacksTab.h"
#include "brindlefen/areas/events/cHongAutoeventsTab.h"
#include "brindlefen/areas/events/cHongBonusesTab.h"
#include "brindlefen/areas/events/cHongVotesTab.h"
#include "brindlefen/areas/events/cNewVoteWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cTournament.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "platform/base/Numbers.h"

namespace {

// The label goes through translation before it is shown; the page is the name reported to page
// tracking when the tab is filled.
struct TabInfo {
  const char* label;
  const char* page;
};

// By tab id.
constexpr TabInfo TABS[] = {
    {"Голосования", "hong/votes"},
    {"Бонусы", "hong/bonuses"},
    {"Соревнования", "hong/autoevents"},
    {"Нападения", "hong/attacks"},
};

}  // namespace

cHong::cHong(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // The gong hall's answers come to the hero module, which sends its requests.
  cHero& hero = main.Module<cHero>();
  // Registered by name on the hero module, so these five don't appear in EnumerateActions below.
  // Each lambda only forwards to the method of this class.
  hero.AddAction("hong_tabs", Weak([this](const Value& params) { ActionHongTabs(params); }));
  hero.AddAction("new_vote_data", Weak([this](const Value& params) { ActionNewVoteData(params); }));
  hero.AddAction("attacks_leaders", Weak([this](const Value& params) { ActionAttacksLeaders(params); }));
  hero.AddAction("attacks_history", Weak([this](const Value& params) { ActionAttacksHistory(params); }));
  hero.AddAction("attacks_battles", Weak([this](const Value& params) { ActionAttacksBattles(params); }));
}

Markup cHong::DescribeAstrologers(const Value& params) { return cChat::MakeAstrologersInfo(params); }
Markup cHong::DescribeCommonCause(const Value& params) { return cChat::MakeCommonCauseInfo(params); }
markup::ListBlock cHong::DescribeOpenVotes(const Value& list) { return MakeOpenVotesList(list); }
markup::ListBlock cHong::DescribeOpenEvents(const Value& list) { return MakeOpenEventsList(list); }
markup::ListBlock cHong::DescribeOpenTournaments(const Value& list) {
  return cTournament::MakeOpenTournamentsList(list);
}

cHong::~cHong() = default;

void cHong::EnumerateActions() {
  AddAction("vote", &cHong::ActionVoteInfo);
  AddAction("voted", &cHong::ActionVoteVoted);
  AddAction("paied", &cHong::ActionFractionBonusPaied);
  AddAction("bonused", &cHong::ActionFractionBonusGeted);
  AddAction("fb_leaders", &cHong::ActionFractionBonusLeaders);
  AddAction("autoevent_info", &cHong::ActionAutoeventInfo);
  AddAction("autoevent_data", &cHong::ActionAutoeventData);
  AddAction("autoevent_create", &cHong::ActionAutoeventCreate);
}

// The cursor is released before the base class handles the error, so a failed request can't leave
// it locked. The base result is dropped and false is returned.
bool cHong::HandleError(int code, const Value& details) {
  main_.GetCursor()->Unlock();
  cModuleBase::HandleError(code, details);
  return false;
}

// The weak reference alone isn't enough: a container that still exists but is off the stage counts
// as closed.
bool cHong::IsHong() const { return maincontainer_ && maincontainer_->IsOnStage(); }

// An open window is kept and only its named tabs are refilled, so a repeated reply doesn't rebuild
// it.
void cHong::GetHong(const Value& params) {
  if (!IsHong()) MakeMainContainer();
  UpdateTabs(params["tabs"]);
}

void cHong::MakeMainContainer() {
  // Clears away any earlier window and its vote, so two halls never stand side by side.
  Destroy();
  double titleBottom = 0;
  // HallWindow writes the bottom of the title into titleBottom, which then places the panel: a
  // bottom of 40 puts it at 50.
  const auto window = events::HallWindow(main_, _(this, "Гонг"), titleBottom, Weak([this] { Destroy(); }));
  maincontainer_ = window;
  const auto tabs = window->Add<cTabPanel>({.box = {.y = Round(titleBottom) + 10, .width = 750, .height = 590},
                                            .button_width = 150,
                                            .button_border = 6,
                                            .body_border = 5});
  ui::CenterX(*tabs, WIDTH);
  tabs_ = tabs;
  // The loop index is the tab id, so TABS must follow the order of the HONG_TAB_ID constants. Each
  // tab starts in its empty state, and its callback asks the server for that id.
  for (int id = 0; id < std::ssize(TABS); ++id) {
    tabs->AddTab({.name = _(this, TABS[id].label),
                  .content = MakeTab(id),
                  .callBack = Weak([this, id] { main_.Module<cHero>().CommandGetHongTab(id); })});
  }
  tabs->ShowTab(HONG_TAB_ID_VOTES);
}

void cHong::UpdateTabs(const Value& tabs) {
  // Without a window there is nothing to fill, and the payload is dropped.
  if (!tabs_) return;
  for (const Value& entry : events::LastOfEachTab(tabs, -1)) {
    const int id = entry["t"].Int(-1);
    // A missing `t` reads as -1 and is skipped like any id above 3; this also guards the index
    // into TABS.
    if (id < 0 || id >= std::ssize(TABS)) continue;
    tabs_->SetTabContent(id, MakeTab(id, entry["p"]));
    main_.TrackPageGoogle(TABS[id].page);
  }
}

// Every call creates a new body and points the matching weak reference at it. The caller must take
// ownership of the result, since the weak reference doesn't keep it alive.
Ref<cControlBase> cHong::MakeTab(int tabId, const Value& params) {
  switch (tabId) {
    // The votes tab is created even without params, unlike the other three, which fall through to
    // a plain body.
    case HONG_TAB_ID_VOTES: {
      const auto tab = New<cHongVotesTab>(main_, params);
      votes_ = tab;
      return tab;
    }
    case HONG_TAB_ID_BONUSES:
      if (params.Exists()) {
        const auto tab = New<cHongBonusesTab>(main_, params);
        bonuses_ = tab;
        return tab;
      }
      break;
    case HONG_TAB_ID_AUTOEVENTS:
      if (params.Exists()) {
        const auto tab = New<cHongAutoeventsTab>(main_, params);
        autoevents_ = tab;
        return tab;
      }
      break;
    case HONG_TAB_ID_MONSTERS_ATTACKS:
      if (params.Exists()) return MakeMonstersAttacksContent(params);
      break;
    default:
      break;
  }
  // Reached for an unknown id and for a tab other than the votes one that has no params yet. No
  // weak reference is changed on this path.
  return events::TabBody(main_);
}

Ref<cControlBase> cHong::MakeMonstersAttacksContent(const Value& params) {
  const auto tab = New<cHongAttacksTab>(main_, params);
  attacks_ = tab;
  return tab;
}

Value cHong::GetVotesAdds() const { return votes_ ? votes_->GetAdds() : Value(); }

Value cHong::GetAutoeventsAdds() const { return autoevents_ ? autoevents_->GetAdds() : Value(); }

// Without the attacks tab this gives an empty record, where the two getters above give a default
// Value.
Value cHong::GetMonstersAttackAdds() const { return attacks_ ? attacks_->GetAdds() : Value::Record(); }

// The votes tab clears its vote while it still exists, before the container goes. Emptying both
// references makes IsHong false and UpdateTabs a no-op until the window is built again. With
// nothing open the call has no effect.
void cHong::Destroy() {
  if (votes_) votes_->ClearVote();
  if (maincontainer_) maincontainer_->Destroy();
  maincontainer_ = {};
  tabs_ = {};
}

// Doesn't depend on the gong window: the form is shown on its own even when the hall is closed.
void cHong::MakeNewVoteWindow(const Value& params) { ui::ShowCentered(main_, New<cNewVoteWindow>(main_, params)); }

markup::ListBlock cHong::MakeOpenVotesList(const Value& list) const { return cHongVotesTab::OpenVotesBlock(list); }

markup::ListBlock cHong::MakeOpenEventsList(const Value& events) const {
  return cHongAutoeventsTab::OpenEventsBlock(main_, events);
}

// The details belong to the votes tab; if it is gone by the time they arrive, they are dropped.
void cHong::ActionVoteInfo(const Value& params) {
  if (votes_) votes_->ShowVote(params);
}

// This and the next two replies carry nothing that is read here; each only confirms the action
// with a notice, whether or not the hall is open.
void cHong::ActionVoteVoted(const Value&) { ui::Notice(main_, _(this, "Ваш голос учтён")); }

void cHong::ActionFractionBonusPaied(const Value&) { ui::Notice(main_, _(this, "Пожертвование принято")); }

void cHong::ActionFractionBonusGeted(const Value&) { ui::Notice(main_, _(this, "Бонус получен")); }

// Only the list under `l` is passed on, and only while the bonuses tab exists.
void cHong::ActionFractionBonusLeaders(const Value& params) {
  if (bonuses_) bonuses_->UpdateFractionBonusLeaders(params["l"]);
}

void cHong::ActionAutoeventInfo(const Value& params) {
  if (autoevents_) autoevents_->ShowInfo(params["info"]);
}

void cHong::ActionAutoeventData(const Value& params) {
  if (autoevents_) autoevents_->ShowStandings(params["data"]);
}

// Uses a static builder, so the window opens even when the competitions tab doesn't exist.
void cHong::ActionAutoeventCreate(const Value& params) {
  ui::ShowCentered(main_, cHongAutoeventsTab::MakeCreateWindow(main_, params));
}

void cHong::UpdateAttacksTabs(const Value& tabs, int active) {
  if (attacks_) attacks_->UpdateAttacksTabs(tabs, active);
}

// Wraps the payload as a list with one entry of the same `t` and `p` shape that UpdateTabs reads.
// `active` keeps its default of -1.
void cHong::ActionAttacksLeaders(const Value& params) {
  UpdateAttacksTabs(Value::List({{{"t", ATTACKS_TAB_ID_LEADERS}, {"p", params}}}));
}

void cHong::UpdateAttacksHistory(const Value& params) {
  if (attacks_) attacks_->UpdateAttacksHistory(params);
}

void cHong::AttackBattlesForHero(const Value& params) { cHongAttacksTab::ShowHeroBattles(main_, params); }

void cHong::CommandAutoeventCreate(const Value& filter) {
  main_.Module<cHero>().SendCommand(COMMAND_AUTOEVENT_CREATE, {{"adds", filter}});
}

// The short keys are the wire's names and must stay as they are. A competition for levels 5 to 10
// sends `lmin` 5 and `lmax` 10, with the reward under `id`.
void cHong::CommandAutoeventCreateData(const Value& type, const Value& minLevel, const Value& maxLevel,
                                       const Value& rewardId, const Value& count, const Value& filter) {
  main_.Module<cHero>().SendCommand(
      COMMAND_AUTOEVENT_CREATE_DATA,
      {{"taid", type}, {"lmin", minLevel}, {"lmax", maxLevel}, {"id", rewardId}, {"c", count}, {"adds", filter}});
}

// The keys are easy to mix up: here the race travels as `tid` and the type as `pid`, while the
// creation command above sends its type as `taid`.
void cHong::CommandAutoeventData(const Value& eventId, const Value& minLevel, const Value& maxLevel, const Value& race,
                                 const Value& type) {
  main_.Module<cHero>().SendCommand(
      COMMAND_AUTOEVENT_GET_DATA,
      {{"aid", eventId}, {"lmin", minLevel}, {"lmax", maxLevel}, {"tid", race}, {"pid", type}});
}

void cHong::CommandAutoeventInfo(const Value& eventId) {
  main_.Module<cHero>().SendCommand(COMMAND_AUTOEVENT_GET_INFO, {{"aid", eventId}});
}

// The choices go under `v` and the answers under `a`; CommandVoteAdd sends its answers under `v`,
// so the two payloads can't share a builder.
void cHong::CommandCreateVote(const Value& title, const Value& question, const Value& days, const Value& choices,
                              const Value& answers) {
  main_.Module<cHero>().SendCommand(COMMAND_CREATE_VOTE,
                                    {{"t", title}, {"q", question}, {"d", days}, {"v", choices}, {"a", answers}});
}

// The bonus id travels as `eid`, not as `id`.
void cHong::CommandFractionBonusGet(const Value& bonusId) {
  main_.Module<cHero>().SendCommand(COMMAND_FRACTION_BONUS_GET, {{"eid", bonusId}});
}

void cHong::CommandFractionBonusLeaders(const Value& group) {
  main_.Module<cHero>().SendCommand(COMMAND_FRACTION_BONUS_LEADERS, {{"t", group}});
}

void cHong::CommandFractionBonusPay(const Value& amount) {
  main_.Module<cHero>().SendCommand(COMMAND_FRACTION_BONUS_PAY, {{"c", amount}});
}

void cHong::CommandGetHongAttacksHeroBattles(const Value& id, const Value& month, const Value& year) {
  main_.Module<cHero>().SendCommand(COMMAND_HONG_ATTACKS_HERO_BATTLES, {{"id", id}, {"m", month}, {"y", year}});
}

// The data goes out unchanged, so the caller has to build the record with the keys the server
// expects.
void cHong::CommandGetHongAttacksHistory(const Value& data) {
  main_.Module<cHero>().SendCommand(COMMAND_HONG_ATTACKS_HISTORY, data);
}

// `t` names the tab here, while in CommandFractionBonusLeaders the same key carries the group and
// in CommandCreateVote the title.
void cHong::CommandGetHongAttacksLeaders(const Value& tab, const Value& month, const Value& year, const Value& filter) {
  main_.Module<cHero>().SendCommand(COMMAND_HONG_ATTACKS_LEADERS,
                                    {{"t", tab}, {"m", month}, {"y", year}, {"adds", filter}});
}

void cHong::CommandNewVoteGetData() { main_.Module<cHero>().SendCommand(COMMAND_NEW_VOTE_GET_DATA); }

void cHong::CommandVoteAdd(const Value& voteId, const Value& answers) {
  main_.Module<cHero>().SendCommand(COMMAND_VOTE_ADD, {{"vid", voteId}, {"v", answers}});
}

void cHong::CommandVoteGetInfo(const Value& voteId) {
  main_.Module<cHero>().SendCommand(COMMAND_VOTE_GET_INFO, {{"vid", voteId}});
}
