#include "brindlefen/pChat/cPost.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/city/cAchievementPartsPanel.h"
#include "brindlefen/pGame/city/cAltar.h"
#include "brindlefen/pGame/city/cStorage.h"
#include "brindlefen/pGame/events/cHong.h"
#include "brindlefen/pGame/hero/HeroDialogs.h"
#include "brindlefen/pGame/hero/cDailyQuests.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/hero/cHeroWindow.h"
#include "brindlefen/pGame/hero/cMentoringWindow.h"
#include "brindlefen/pGame/hero/cPartyInviteWindow.h"
#include "brindlefen/pGame/lobby/cParty.h"
#include "brindlefen/pGame/menu/cMenu.h"
#include "brindlefen/pMap/cMap.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// Modal over everything.
void ShowWideNotice(cMain& main, const QString& text) {
  cDialog::ShowDialog(main,
                      {.text = text, .width = 350, .height = 120, .buttons = cDialog::BUTTON_OK, .isModalFull = true});
}

void ShowNotice(cMain& main, const QString& text, bool isModal = true) {
  cDialog::ShowDialog(main, {.text = text, .buttons = cDialog::BUTTON_OK, .isModal = isModal});
}

bool IsSettingOn(const char* name) { return cGameOptions::GetOption("settings", name).Truthy(); }

void ActionAltarAchievementsBuy(cMain& main, const Value& params) {
  const double count = params["c"].Number();
  const QString bought = NameOf("achievement", params["taid"]) + " x" + NumberText(count);
  ui::Message(main,
              _<cHero>("Куплено на Алтаре") + ":<br><FONT COLOR='#FFE794' SIZE='+4'>" + bought + "</FONT><br><br>" +
                  _<cHero>("Потрачено") + ":<br>" + cAchievementPartsPanel::PriceText(params["p"].Number() * count),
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
  AddAction("blist", Weak([this](const Value& p) {
              if (heroWindow_) heroWindow_->UpdateGamesList(p);
            }));
  AddAction("qinfo", &cHero::ActionQuestInfo);
  AddAction("refs", &cHero::ActionReferals);
  AddAction("post", Weak([this](const Value& p) { MakeTradingPost(p); }));
  AddAction("hscrolls", &cHero::ActionMakeUnitHealWindow);
  AddAction("ld", Weak([this](const Value& p) { hero::ShowSetLoaded(main_, cSavedSetBar::ITEMS, p["id"]); }));
  AddAction("ls", Weak([this](const Value& p) { hero::ShowSetLoaded(main_, cSavedSetBar::SKILLS, p["id"]); }));
  AddAction("lc", Weak([this](const Value& p) { hero::ShowSetLoaded(main_, cSavedSetBar::SPELLS, p["id"]); }));
  AddAction("param_change", Weak([this](const Value& p) { hero::ActionParamChange(main_, p); }));
  AddAction("bc", Weak([this](const Value& p) { hero::ActionBotCheck(main_, p); }));
  AddAction("bcc", Weak([this](const Value& p) { hero::ActionBotCaptchaCheck(main_, p); }));
}

void cHero::EnumerateRelays() {
  AddAction("viewbattle", &cHero::ActionViewBattle);

  AddAction("storage", &cHero::ActionEnterStorage);
  AddAction("stored", &cHero::ActionStored);
  AddAction("unstored", &cHero::ActionUnStored);
  AddAction("addstore", &cHero::ActionAddStore);
  AddAction("altar", &cHero::ActionAltar);
  AddAction("altar_achievements_buy", Weak([this](const Value& p) { ActionAltarAchievementsBuy(main_, p); }));

  AddAction("posts", Weak([this](const Value& p) { GetPosts().SetTabContent(p["f"].Int(), p); }));
  AddAction("getpost", Weak([this](const Value& p) { GetPosts().ShowPost(p); }));
  AddAction("posted", &cHero::ActionPosted);
  AddAction("archived", Weak([this] { ShowWideNotice(main_, _(this, "Письмо скопировано в архив")); }));
  AddAction("unreaded", Weak([this](const Value& p) {
              main_.Module<cMenu>().AddTextOnButton(cMenu::MENU_BUTTON_MAIL, p["c"].Text());
            }));

  AddAction("daily_quests", &cHero::ActionDailyQuests);
  AddAction("hide_daily_quest", &cHero::ActionHideDailyQuest);
}

void cHero::EnumeratePartyActions() {
  AddAction("party_info", Weak([this](const Value& p) { main_.Module<cParty>().Show(p); }));
  AddAction("party_kicked", &cHero::ActionKicked);
  AddAction("party_reload", &cHero::ActionKicked);
  for (const char* action : {"iam_reject", "party_you_kicked", "party_exit", "party_dismissed"}) {
    AddAction(action, Weak([this] { CloseParty(); }));
  }
  AddAction("rejected", Weak([this](const Value& p) {
              if (p["state"] == 0) CloseParty();
              ShowPartyWindow(p, cPartyInviteWindow::REFUSAL);
            }));
  AddAction("invite", &cHero::ActionMakeInviteWindow);
  AddAction("mentoring_invite",
            Weak([this](const Value& p) { ui::ShowCentered(main_, New<cMentoringWindow>(main_, p)); }));
  AddAction("new_invite", Weak([this](const Value& p) {
              OpenParty(p["pid"]);
              ShowNotice(main_, _(this, "Приглашение отправлено.\nДождитесь ответа."));
            }));
  AddAction("iam_invite", Weak([this](const Value& p) {
              OpenParty(p["pid"]);
              CommandPartyInfo();
            }));
}

void cHero::EnumerateServices() {
  AddAction("shortcuts", &cHero::ActionShortcuts);
  AddAction("saved", &cHero::ActionSaved);
  AddAction("common_reject", Weak([this] { ShowNotice(main_, _(this, "Предложение отклонено.")); }));
  AddAction("common_accept", Weak([this] { ShowNotice(main_, _(this, "Предложение принято.")); }));
  AddAction("drestored", &cHero::ActionDrestored);
  AddAction("altar_success", &cHero::ActionAltarSuccess);
  AddAction("altar_failure", &cHero::ActionAltarFailure);
  AddAction("exchanged", Weak([this] {
              if (IsSettingOn("systemMessages")) ShowNotice(main_, _(this, "Обмен успешно завершен"));
            }));
  // The gong hall's answers come to the hero module, which sent its requests.
  AddAction("hong_tabs", Weak([this](const Value& p) { main_.Module<cHong>().GetHong(p); }));
  AddAction("new_vote_data", Weak([this](const Value& p) { main_.Module<cHong>().MakeNewVoteWindow(p); }));
  AddAction("attacks_leaders", Weak([this](const Value& p) {
              main_.Module<cHong>().UpdateAttacksTabs(Value::List({{{"t", 0}, {"p", p}}}));
            }));
  AddAction("attacks_history", Weak([this](const Value& p) { main_.Module<cHong>().UpdateAttacksHistory(p); }));
  AddAction("attacks_battles", Weak([this](const Value& p) { main_.Module<cHong>().AttackBattlesForHero(p); }));
}

void cHero::ActionEnterStorage(const Value& params) {
  if (!storage_) storage_ = New<cStorage>(main_);
  storage_->Make(params);
}

void cHero::ActionAltar(const Value& params) {
  if (!altar_) {
    main_.Module<cMap>().ActionDummy({});
    const auto altar = New<cAltar>(main_, {.width = 750, .height = 610, .border = 3, .shadow = true, .isModal = true});
    ui::ShowCentered(main_, altar);
    altar_ = altar;
  }
  altar_->UpdateTabs(params["tabs"]);
}

void cHero::ShowNewPostWindow(const Value& params) { GetPosts().ShowNewPostWindow(params); }

cPost& cHero::GetPosts() {
  if (!posts_) posts_ = New<cPost>(main_);
  return *posts_;
}

void cHero::ActionPosted(const Value&) {
  if (posts_) posts_->RemoveNewPostWindow();
  ShowWideNotice(main_, _(this, "Письмо отправлено"));
}

void cHero::ActionKicked(const Value& params) {
  cParty& party = main_.Module<cParty>();
  if (party.GetPartyWindowVisible()) return CommandPartyInfo();
  if (params["hid"].Exists()) party.KickHero(params["hid"]);
}

void cHero::OpenParty(const Value& id) {
  if (id.Exists()) SetHeroPartyId(id);
  main_.Module<cMenu>().SetButtonEnabled(cMenu::MENU_BUTTON_PARTY);
}

void cHero::ActionMakeInviteWindow(const Value& params) { ShowPartyWindow(params, cPartyInviteWindow::INVITATION); }

void cHero::ShowPartyWindow(const Value& params, int kind) {
  if (partyWindow_) partyWindow_->Destroy();
  const auto window = New<cPartyInviteWindow>(main_, params, static_cast<cPartyInviteWindow::Kind>(kind));
  ui::ShowCentered(main_, window);
  partyWindow_ = window;
}

void cHero::CloseParty() {
  SetHeroPartyId(0);
  main_.Module<cMenu>().SetButtonDisabled(cMenu::MENU_BUTTON_PARTY);
  main_.Module<cParty>().Destroy();
}

void cHero::ActionQuestInfo(const Value& params) {
  if (heroWindow_) heroWindow_->ShowQuestPage(params["text"].Text());
}

// The tab is filled through "container".
void cHero::ActionReferals(const Value&) {}

void cHero::ActionViewBattle(const Value& params) { cUtils::ViewBattle(main_, params["id"]); }

void cHero::ActionStored(const Value& params) {
  if (storage_) storage_->Update(params);
}

void cHero::ActionUnStored(const Value& params) { ActionStored(params); }

void cHero::ActionAddStore(const Value&) {
  if (storage_) storage_->AddStoreSlot();
}

void cHero::ActionDailyQuests(const Value& params) {
  if (!IsSettingOn("showDailyQuests")) return;
  dailyQuests_ = main_.GetDialogSprite()->AddChild(New<cDailyQuests>(main_, params["quests"]));
}

void cHero::ActionHideDailyQuest(const Value& params) {
  if (dailyQuests_) dailyQuests_->HidePage(params["t"].Text());
}

void cHero::ActionSaved(const Value&) { ShowNotice(main_, _(this, "Сохранено"), false); }

void cHero::ActionDrestored(const Value&) {
  ShowWideNotice(main_, _(this, "Прочность артефакта успешно восстановлена"));
}

void cHero::ActionAltarSuccess(const Value&) { ShowNotice(main_, _(this, "Артефакт получен")); }

void cHero::ActionAltarFailure(const Value&) { ShowNotice(main_, _(this, "Артефакт не получен") + "..."); }
