/*
 * Ties the names of server actions, and a few kinds of link, to the code that answers them, and
 * holds the shorter of those answers. Once registered, a reply reaches its handler by name with
 * its payload, and the handler stores state, emits a signal, passes the payload to an open window
 * or shows a notice. Party replies meet in OpenParty and CloseParty, which keep the stored party
 * id and the inPartyChanged signal together. Replies can come after their window has closed, so
 * handlers that feed one test its weak reference first.
 */
#include "brindlefen/areas/hero/HeroDialogs.h"
#include "brindlefen/areas/hero/cDailyQuests.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroWindow.h"
#include "brindlefen/areas/hero/cMentoringWindow.h"
#include "brindlefen/areas/hero/cPartyInviteWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

// Modal over everything.
void ShowWideNotice(cMain& main, const Markup& text) {
  cDialog::ShowDialog(main,
                      {.text = text, .width = 350, .height = 120, .buttons = cDialog::BUTTON_OK, .isModalFull = true});
}

// Modal unless told otherwise; the notice that something was saved is the one that lets the player
// carry on.
void ShowNotice(cMain& main, const Markup& text, bool isModal = true) {
  cDialog::ShowDialog(main, {.text = text, .buttons = cDialog::BUTTON_OK, .isModal = isModal});
}

// Read at each call, so a changed setting works from the next reply on without registering the
// actions again.
bool IsSettingOn(const char* name) { return cGameOptions::GetOption("settings", name).Truthy(); }

}  // namespace

void cHero::EnumerateActions() {
  // The links that open the hero's own windows, taken as the module takes its replies: once, for the main object.
  LinkRouter& links = main_.Links();
  links.Register(link_kind::GONG, Weak([this](const Value& link) {
                   CommandGetHongTab(link["t"], {{"a", false}, {"o", true}});
                 }));
  links.Register(link_kind::OPEN_EVENTS, Weak([this](const Value& link) { CommandGetOpenEventsList(link["t"]); }));
  // Goes through the same command as other openings of the hero window, so this link too is
  // refused without a hero or during a battle.
  links.Register(link_kind::ACHIEVEMENTS, Weak([this] { CommandMakeHeroWindow({{"c", CONTAINER_ID_ACHIEVEMENT}}); }));
  EnumerateStateActions();
  EnumerateRelays();
  EnumeratePartyActions();
  EnumerateServices();
  EnumerateItemServices();
  EnumerateWindowServices();
}

void cHero::EnumerateStateActions() {
  AddAction("hero", &cHero::SetHeroInfo);
  AddAction("units", &cHero::ActionSetUnits);
  AddAction("setunits", &cHero::ActionSetUnitsCount);
  AddAction("herow", &cHero::ActionMakeHeroWindow);
  // The payload is a list of entries, one for each container to refresh, and the handler iterates
  // over it; hence Payload::List.
  AddAction("container", &cHero::ActionUpdateHeroWindowContainer, Payload::List);
  AddAction("blist", Weak([this](const Value& p) {
              // Checked when the reply comes, not at registration: the player may have closed the
              // window in the meantime.
              if (heroWindow_) heroWindow_->UpdateGamesList(p);
            }));
  AddAction("qinfo", &cHero::ActionQuestInfo);
  AddAction("refs", &cHero::ActionReferals);
  // The lambda is needed because MakeTradingPost also takes a closing callback, which a reply does
  // not supply.
  AddAction("post", Weak([this](const Value& p) { MakeTradingPost(p); }));
  AddAction("hscrolls", &cHero::ActionMakeUnitHealWindow);
  AddAction("ld", &cHero::ActionDressLoaded);
  AddAction("ls", &cHero::ActionSkillsLoaded);
  AddAction("lc", &cHero::ActionCastsLoaded);
  AddAction("param_change", Weak([this](const Value& p) { hero::ActionParamChange(main_, p); }));
  AddAction("bc", Weak([this](const Value& p) { hero::ActionBotCheck(main_, p); }));
  AddAction("bcc", Weak([this](const Value& p) { hero::ActionBotCaptchaCheck(main_, p); }));
}

void cHero::EnumerateRelays() {
  AddAction("viewbattle", &cHero::ActionViewBattle);

  AddAction("archived", &cHero::ActionArchived);

  AddAction("daily_quests", &cHero::ActionDailyQuests);
  AddAction("hide_daily_quest", &cHero::ActionHideDailyQuest);
}

void cHero::EnumeratePartyActions() {
  AddAction("party_kicked", &cHero::ActionKicked);
  AddAction("party_reload", &cHero::ActionKicked);
  // Each of these ends the own hero's membership and needs nothing from the payload, so they share
  // one answer.
  for (const char* action : {"iam_reject", "party_you_kicked", "party_exit", "party_dismissed"}) {
    AddAction(action, Weak([this] { CloseParty(); }));
  }
  AddAction("rejected", Weak([this](const Value& p) {
              // Only state 0 takes the hero out of the party; with another state the party id
              // stays and just the refusal is shown. The party is closed first, so handlers of
              // inPartyChanged have run by the time the window appears.
              if (p["state"] == 0) CloseParty();
              ShowPartyWindow(p, cPartyInviteWindow::REFUSAL);
            }));
  AddAction("invite", &cHero::ActionMakeInviteWindow);
  AddAction("mentoring_invite", &cHero::ActionMentoringInvite);
  AddAction("new_invite", Weak([this](const Value& p) {
              OpenParty(p["pid"]);
              ShowNotice(main_, _(this, "Приглашение отправлено.\nДождитесь ответа."));
            }));
  AddAction("iam_invite", &cHero::ActionIamInvited);
}

void cHero::EnumerateServices() {
  AddAction("shortcuts", &cHero::ActionShortcuts);
  AddAction("saved", &cHero::ActionSaved);
  AddAction("common_reject", &cHero::ActionCommonReject);
  AddAction("common_accept", &cHero::ActionCommonAccept);
  AddAction("drestored", &cHero::ActionDrestored);
  AddAction("altar_success", &cHero::ActionAltarSuccess);
  AddAction("altar_failure", &cHero::ActionAltarFailure);
  // The exchange is confirmed only if the player has system messages switched on; otherwise the
  // reply passes silently.
  AddAction("exchanged", Weak([this] {
              if (IsSettingOn("systemMessages")) ShowNotice(main_, _(this, "Обмен успешно завершен"));
            }));
}

void cHero::ActionArchived(const Value&) { ShowWideNotice(main_, _(this, "Письмо скопировано в архив")); }

void cHero::ActionDressLoaded(const Value& params) { hero::ShowSetLoaded(main_, cSavedSetBar::ITEMS, params["id"]); }
void cHero::ActionSkillsLoaded(const Value& params) { hero::ShowSetLoaded(main_, cSavedSetBar::SKILLS, params["id"]); }
void cHero::ActionCastsLoaded(const Value& params) { hero::ShowSetLoaded(main_, cSavedSetBar::SPELLS, params["id"]); }

// The party id has to be stored before the party's details are asked for, so that they arrive for
// a hero already known to be a member.
void cHero::ActionIamInvited(const Value& params) {
  OpenParty(params["pid"]);
  CommandPartyInfo();
}

void cHero::ActionMentoringInvite(const Value& params) {
  // No reference is kept, so unlike the party's window a later invitation does not replace this
  // one.
  ui::ShowCentered(main_, New<cMentoringWindow>(main_, params));
}

void cHero::ActionCommonReject(const Value&) { ShowNotice(main_, _(this, "Предложение отклонено.")); }
void cHero::ActionCommonAccept(const Value&) { ShowNotice(main_, _(this, "Предложение принято.")); }

// The refresh that a change in the party brings is the client's own, like the panel's timed one, so it goes as a poll.
void cHero::ActionKicked(const Value& params) {
  // With the panel shown, the poll brings the whole party anew and partyMemberLeft is not emitted.
  // With it hidden, only a payload that names a hero in `hid` has an effect; "party_reload"
  // without one does nothing.
  if (IsPartyShown()) return PollPartyInfo();
  if (params["hid"].Exists()) partyMemberLeft(params["hid"]);
}

// A payload without an id keeps the stored one but still announces the membership. The id is set
// before the signal, so handlers that read it see the new party. The signal is repeated if the
// hero was already in a party, and handlers must bear that.
void cHero::OpenParty(const Value& id) {
  if (id.Exists()) SetHeroPartyId(id);
  inPartyChanged(true);
}

void cHero::ActionMakeInviteWindow(const Value& params) { ShowPartyWindow(params, cPartyInviteWindow::INVITATION); }

// One window serves invitations and refusals, so a refusal takes the place of an invitation still
// on the screen. `kind` must be a value of cPartyInviteWindow::Kind, as it is cast without a
// check.
void cHero::ShowPartyWindow(const Value& params, int kind) {
  if (partyWindow_) partyWindow_->Destroy();
  // The local reference keeps the window alive until it is shown; partyWindow_ is weak and could
  // not do so.
  const auto window = New<cPartyInviteWindow>(main_, params, static_cast<cPartyInviteWindow::Kind>(kind));
  ui::ShowCentered(main_, window);
  partyWindow_ = window;
}

// A party id of 0 stands for no party. It is stored before the signal, so handlers already find
// the hero without one.
void cHero::CloseParty() {
  SetHeroPartyId(0);
  inPartyChanged(false);
}

void cHero::ActionQuestInfo(const Value& params) {
  // The text is shown only inside an open hero window; with none open the reply is dropped.
  if (heroWindow_) heroWindow_->ShowQuestPage(params["text"].Text());
}

// The tab is filled through "container".
void cHero::ActionReferals(const Value&) {}

void cHero::ActionViewBattle(const Value& params) { cUtils::ViewBattle(main_, params["id"]); }

void cHero::ActionDailyQuests(const Value& params) {
  // With the setting off the quests are dropped here, and a later "hide_daily_quest" then finds no
  // window to change.
  if (!IsSettingOn("showDailyQuests")) return;
  dailyQuests_ = main_.GetDialogSprite()->AddChild(New<cDailyQuests>(main_, params["quests"]));
}

void cHero::ActionHideDailyQuest(const Value& params) {
  if (dailyQuests_) dailyQuests_->HidePage(params["t"].Text());
}

// Not modal, so saving does not interrupt what the player is doing.
void cHero::ActionSaved(const Value&) { ShowNotice(main_, _(this, "Сохранено"), false); }

void cHero::ActionDrestored(const Value&) {
  ShowWideNotice(main_, _(this, "Прочность артефакта успешно восстановлена"));
}

void cHero::ActionAltarSuccess(const Value&) { ShowNotice(main_, _(this, "Артефакт получен")); }

// The dots are added after the translation, so the lookup text must stay without them.
void cHero::ActionAltarFailure(const Value&) { ShowNotice(main_, _(this, "Артефакт не получен") + "..."); }
