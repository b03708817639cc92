/*
 * Binds the names of server actions to handlers of cHero and answers most of them with a dialog, a
 * window or a call through hooks_. EnumerateActions runs the binding groups; later an arriving
 * action brings its Value to the handler bound to its name, which picks out the fields by key.
 * Handlers share heroWindow_, partyWindow_ and dailyQuests_, and test them before use, since an
 * answer may come while no such window is held. The party id and the party button are handled
 * together in OpenParty and CloseParty.
 */
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/hero/HeroDialogs.h"
#include "brindlefen/pGame/hero/cDailyQuests.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/hero/cHeroWindow.h"
#include "brindlefen/pGame/hero/cMentoringWindow.h"
#include "brindlefen/pGame/hero/cPartyInviteWindow.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// Modal over everything.
void ShowWideNotice(cMain& main, const Markup& text) {
  cDialog::ShowDialog(main,
                      {.text = text, .width = 350, .height = 120, .buttons = cDialog::BUTTON_OK, .isModalFull = true});
}

// Modal unless told otherwise; of the callers here, ActionSaved alone passes false.
void ShowNotice(cMain& main, const Markup& text, bool isModal = true) {
  cDialog::ShowDialog(main, {.text = text, .buttons = cDialog::BUTTON_OK, .isModal = isModal});
}

// Asked when an action arrives, not when it is bound, so the handlers go by the setting of that
// moment.
bool IsSettingOn(const char* name) { return cGameOptions::GetOption("settings", name).Truthy(); }

// The "p" field is the price of one piece and is multiplied by "c" before the hook words it: with
// p = 50 and c = 3 the message names the achievement with "x3" and the price of 150.
void ActionAltarAchievementsBuy(cMain& main, const Value& params) {
  const double count = params["c"].Number();
  const Markup bought = NameOf("achievement", params["taid"]) + " x" + Markup::Escaped(NumberText(count));
  // The altar's own words for a price, of its translations and figures.
  const Markup price = Markup::Own(main.Module<cHero>().GetHooks().describeAltarPrice(params["p"].Number() * count));
  ui::Message(main,
              _<cHero>("Куплено на Алтаре") + ":<br><FONT COLOR='#FFE794' SIZE='+4'>" + bought + "</FONT><br><br>" +
                  _<cHero>("Потрачено") + ":<br>" + price,
              180);
}

}  // namespace

void cHero::EnumerateActions() {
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
  AddAction("container", &cHero::ActionUpdateHeroWindowContainer, Payload::List);
  // A games list that arrives while no hero window is held is dropped, as there is nothing to show
  // it in.
  AddAction("blist", Weak([this](const Value& p) {
              if (heroWindow_) heroWindow_->UpdateGamesList(p);
            }));
  AddAction("qinfo", &cHero::ActionQuestInfo);
  AddAction("refs", &cHero::ActionReferals);
  AddAction("post", Weak([this](const Value& p) { MakeTradingPost(p); }));
  AddAction("hscrolls", &cHero::ActionMakeUnitHealWindow);
  AddAction("ld", &cHero::ActionDressLoaded);
  AddAction("ls", &cHero::ActionSkillsLoaded);
  AddAction("lc", &cHero::ActionCastsLoaded);
  // The hero:: functions are not members, so the lambda hands them main_.
  AddAction("param_change", Weak([this](const Value& p) { hero::ActionParamChange(main_, p); }));
  AddAction("bc", Weak([this](const Value& p) { hero::ActionBotCheck(main_, p); }));
  AddAction("bcc", Weak([this](const Value& p) { hero::ActionBotCaptchaCheck(main_, p); }));
}

void cHero::EnumerateRelays() {
  AddAction("viewbattle", &cHero::ActionViewBattle);

  AddAction("altar", &cHero::ActionAltar);
  AddAction("altar_achievements_buy", Weak([this](const Value& p) { ActionAltarAchievementsBuy(main_, p); }));

  AddAction("posted", &cHero::ActionPosted);
  AddAction("archived", &cHero::ActionArchived);

  AddAction("daily_quests", &cHero::ActionDailyQuests);
  AddAction("hide_daily_quest", &cHero::ActionHideDailyQuest);
}

void cHero::EnumeratePartyActions() {
  AddAction("party_kicked", &cHero::ActionKicked);
  AddAction("party_reload", &cHero::ActionKicked);
  // All four end the hero's own place in the party. Their payload is not read, so the lambda takes
  // no Value.
  for (const char* action : {"iam_reject", "party_you_kicked", "party_exit", "party_dismissed"}) {
    AddAction(action, Weak([this] { CloseParty(); }));
  }
  // State 0 also ends the party: its id and button are reset first, and then the refusal window
  // opens. With any other state the window opens and the party stays as it was.
  AddAction("rejected", Weak([this](const Value& p) {
              if (p["state"] == 0) CloseParty();
              ShowPartyWindow(p, cPartyInviteWindow::REFUSAL);
            }));
  AddAction("invite", &cHero::ActionMakeInviteWindow);
  AddAction("mentoring_invite", &cHero::ActionMentoringInvite);
  // Unlike "iam_invite", this asks for no party info; it only marks the party as open and tells
  // the player to wait.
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
  // Shown only to players who keep system messages on; otherwise the exchange ends without a word.
  AddAction("exchanged", Weak([this] {
              if (IsSettingOn("systemMessages")) ShowNotice(main_, _(this, "Обмен успешно завершен"));
            }));
  // The gong hall's answers come to the hero module, which sent its requests.
  AddAction("hong_tabs", &cHero::ActionHongTabs);
  AddAction("new_vote_data", &cHero::ActionNewVoteData);
  AddAction("attacks_leaders", &cHero::ActionAttacksLeaders);
  AddAction("attacks_history", &cHero::ActionAttacksHistory);
  AddAction("attacks_battles", &cHero::ActionAttacksBattles);
}

void cHero::ShowNewPostWindow(const Value& params) { hooks_.openNewLetter(params); }

void cHero::ActionPosted(const Value&) {
  hooks_.letterSent();
  ShowWideNotice(main_, _(this, "Письмо отправлено"));
}

void cHero::ActionArchived(const Value&) { ShowWideNotice(main_, _(this, "Письмо скопировано в архив")); }

// The three loaded-set answers differ only in the cSavedSetBar constant; "id" tells which set was
// loaded.
void cHero::ActionDressLoaded(const Value& params) { hero::ShowSetLoaded(main_, cSavedSetBar::ITEMS, params["id"]); }
void cHero::ActionSkillsLoaded(const Value& params) { hero::ShowSetLoaded(main_, cSavedSetBar::SKILLS, params["id"]); }
void cHero::ActionCastsLoaded(const Value& params) { hero::ShowSetLoaded(main_, cSavedSetBar::SPELLS, params["id"]); }

void cHero::ActionAltar(const Value& params) { hooks_.openAltar(params["tabs"]); }

// The party id is set before the request, so that CommandPartyInfo already runs with the new party
// in place.
void cHero::ActionIamInvited(const Value& params) {
  OpenParty(params["pid"]);
  CommandPartyInfo();
}

void cHero::ActionMentoringInvite(const Value& params) {
  ui::ShowCentered(main_, New<cMentoringWindow>(main_, params));
}

void cHero::ActionCommonReject(const Value&) { ShowNotice(main_, _(this, "Предложение отклонено.")); }
void cHero::ActionCommonAccept(const Value&) { ShowNotice(main_, _(this, "Предложение принято.")); }

void cHero::ActionHongTabs(const Value& params) { hooks_.showGongHall(params); }
void cHero::ActionNewVoteData(const Value& params) { hooks_.openNewVote(params); }
void cHero::ActionAttacksLeaders(const Value& params) { hooks_.showAttackLeaders(params); }
void cHero::ActionAttacksHistory(const Value& params) { hooks_.showAttackHistory(params); }
void cHero::ActionAttacksBattles(const Value& params) { hooks_.showAttackBattles(params); }

// Serves "party_kicked" and "party_reload". With the party on screen, the whole of its info is
// requested again and "hid" is ignored. Otherwise only the member named by "hid" is dropped, and
// without "hid" nothing happens.
void cHero::ActionKicked(const Value& params) {
  if (hooks_.isPartyShown()) return CommandPartyInfo();
  if (params["hid"].Exists()) hooks_.dropPartyMember(params["hid"]);
}

// An answer without "pid" keeps the present party id but still enables the button: pid = 42 sets
// the id to 42, while a missing pid changes only the button.
void cHero::OpenParty(const Value& id) {
  if (id.Exists()) SetHeroPartyId(id);
  hooks_.enablePartyButton(true);
}

void cHero::ActionMakeInviteWindow(const Value& params) { ShowPartyWindow(params, cPartyInviteWindow::INVITATION); }

// Invitation and refusal share partyWindow_, so opening one destroys the other. The kind must be a
// value of cPartyInviteWindow::Kind, because it is cast back from int without a check.
void cHero::ShowPartyWindow(const Value& params, int kind) {
  if (partyWindow_) partyWindow_->Destroy();
  const auto window = New<cPartyInviteWindow>(main_, params, static_cast<cPartyInviteWindow::Kind>(kind));
  ui::ShowCentered(main_, window);
  // Set only after the former window is destroyed and the new one is on screen, so the next call
  // finds the right window to replace.
  partyWindow_ = window;
}

// The counterpart of OpenParty: 0 is the id of a hero without a party. All three steps belong
// together; leaving one out would keep the id, the button or the party screen at odds with the
// others.
void cHero::CloseParty() {
  SetHeroPartyId(0);
  hooks_.enablePartyButton(false);
  hooks_.closeParty(std::nullopt);
}

// The text has a place only in the hero window, so without that window it is dropped.
void cHero::ActionQuestInfo(const Value& params) {
  if (heroWindow_) heroWindow_->ShowQuestPage(params["text"].Text());
}

// The tab is filled through "container".
void cHero::ActionReferals(const Value&) {}

void cHero::ActionViewBattle(const Value& params) { cUtils::ViewBattle(main_, params["id"]); }

// With the setting off, the quests are neither built nor stored, so this answer gives a later
// "hide_daily_quest" no window to work on.
void cHero::ActionDailyQuests(const Value& params) {
  if (!IsSettingOn("showDailyQuests")) return;
  // AddChild hands back the child it was given, which lets the window be shown and remembered in
  // one step.
  dailyQuests_ = main_.GetDialogSprite()->AddChild(New<cDailyQuests>(main_, params["quests"]));
}

// "t" names the page to hide; the window itself stays in dailyQuests_.
void cHero::ActionHideDailyQuest(const Value& params) {
  if (dailyQuests_) dailyQuests_->HidePage(params["t"].Text());
}

void cHero::ActionSaved(const Value&) { ShowNotice(main_, _(this, "Сохранено"), false); }

void cHero::ActionDrestored(const Value&) {
  ShowWideNotice(main_, _(this, "Прочность артефакта успешно восстановлена"));
}

void cHero::ActionAltarSuccess(const Value&) { ShowNotice(main_, _(this, "Артефакт получен")); }

void cHero::ActionAltarFailure(const Value&) { ShowNotice(main_, _(this, "Артефакт не получен") + "..."); }
