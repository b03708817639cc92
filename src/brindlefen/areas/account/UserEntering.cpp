/*
 * Moves the client between its main states as the server's answers arrive: the choice of a hero,
 * the creation of one, the game itself, and the tactic heroes. An answer's handler first closes
 * the screens of the former state, then sets the menu buttons and the top bar, and last opens the
 * new screen. For a hero entering the game, HandOver picks battle, map or city from the hero's
 * status. The online counter in the menu is shared by these states and outlives the change from
 * one to another.
 */
#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cHeroChoice.h"
#include "brindlefen/areas/account/cHeroCreate.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cInfo.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/Doors.h"

namespace {

constexpr int ONLINE_POLL_SECONDS = 20;

// The buttons that need a hero.
constexpr cMenu::Button GAME_BUTTONS[] = {cMenu::MENU_BUTTON_MAIL, cMenu::MENU_BUTTON_HEROES,
                                          cMenu::MENU_BUTTON_AUCTION, cMenu::MENU_BUTTON_CLAN,
                                          cMenu::MENU_BUTTON_TUTORIAL};

// Also brings back the tactic button, which is not in the list because ActionGetHero enables it
// while it disables the listed ones.
void EnableGameButtons(cMenu& menu) {
  for (const cMenu::Button button : GAME_BUTTONS) menu.SetButtonEnabled(button);
  menu.SetButtonEnabled(cMenu::MENU_BUTTON_TACTIC);
}

bool IsInBattle(const Value& status) {
  return status == cHero::HERO_STATUS_IN_BATTLE || status == cHero::HERO_STATUS_IN_MAP_BATTLE;
}

void ShowNews(cMain& main, const Value& news) {
  constexpr double WIDTH = 450, BAR_HEIGHT = 20;
  const auto panel = New<cControlBase>(main, {.width = WIDTH, .backgroundColor = 0xFFFF88});
  const auto bar = panel->Add<cControlBase>(
      {.width = WIDTH, .height = BAR_HEIGHT, .backgroundColor = 0x000001, .backgroundAlpha = 0.3, .border = 9});
  const auto date = ui::Label(*bar, markup::Plain(news["d"]));
  // The date can be put at the right edge only once its text has given it a width.
  date->SetX(WIDTH - date->Width() - 5);
  const auto headline = ui::Label(*bar, markup::Plain(news["h"]), {5, 0});
  for (const auto& text : {date, headline}) {
    text->SetTextColor(cTextF::GOLD);
    ui::CenterY(*text, BAR_HEIGHT);
  }

  // A news item's body is markup of the server's, with its links and pictures.
  const auto body = ui::Label(*panel, Markup::FromServer(Door::LOGIN_NEWS, news["t"].Text().remove('\r').remove('\\')),
                              {5, BAR_HEIGHT}, WIDTH - 10);
  const auto ok = ui::OkButton(*panel, {}, {0, body->Bottom() + 5});
  ui::CenterX(*ok, WIDTH);
  const auto window = ui::Framed(panel, {50, 50}, {.isModalFull = true});
  // The handler holds a bare pointer, because a Ref kept by the window's own button would make the
  // window own itself and never be freed.
  ok->SetOnClickFunc(window->Weak([window = window.Get()] { window->Destroy(); }));
  ui::ShowOverClient(main, window);
}

}  // namespace

void cUser::CloseHeroScreens() { Leave(Leaving::HeroScreens); }

// Closing the wizard here also means that a second ActionNewHero replaces the open wizard instead
// of stacking another on it.
void cUser::CloseChoiceAndWizard() {
  CloseHeroScreens();
  if (newHero_) newHero_->Destroy();
}

// The common way out of the game for both hero lists. The empty info sprite is added after the
// main sprite is cleared, since clearing it later would take the new child away too. The negative
// offset lifts it into the top bar, above the main sprite's own origin.
void cUser::LeaveGameScreens() {
  CloseChoiceAndWizard();
  cMain::ClearTarget(main_.GetDialogSprite());
  cMain::ClearTarget(main_.GetMainSprite());
  auto& info = main_.Module<cInfo>();
  info.Show(false);
  main_.GetMainSprite()->AddChild(info.CreateEmptyInfoSprite(), 0, -cMain::TOP_HEIGHT);
  main_.Module<cMenu>().Show(true);
}

// Calls Show only when there is no chat window or it is off the stage, so a panel already in view
// is left as it is.
void cUser::ShowSidePanel() {
  auto& panel = main_.Module<cMessageBar>();
  if (const auto window = panel.GetChatWindow(); !window || !window->IsOnStage()) panel.Show();
}

// Needs the hero's id, so callers run it after ShowHeroInTopBar has passed the hero's data on.
void cUser::StartChat() {
  if (main_.Module<cHero>().GetHeroId() > 0 && cGameOptions::GetOption("chat", "chatVisible").Truthy()) {
    main_.Module<cMessageBar>().SetTabVisible("chat", true);
  }
}

// Also runs at the end of ActionLogin, so a fresh login and a return from the game both lead to
// the hero choice through here.
void cUser::ActionGetHero(const Value& params) {
  main_.TrackPageGoogle("heroes");
  LeaveGameScreens();

  auto& menu = main_.Module<cMenu>();
  menu.SetButtonEnabled(cMenu::MENU_BUTTON_TACTIC);
  // Without a hero these buttons have nothing to act on; ActionSetHero and ActionSetTacticHero
  // enable them again.
  for (const cMenu::Button button : GAME_BUTTONS) menu.SetButtonDisabled(button);
  menu.SetButtonDisabled(cMenu::MENU_BUTTON_PARTY);
  menu.SetButtonDisabled(cMenu::MENU_BUTTON_TOTE);
  if (const auto& sideMenu = main_.GetMobileMenu()) sideMenu->SetButtonEnable(cMobileMenu::BUTTON_KEYS);
  StartOnlineCounter(10);

  ShowSidePanel();
  if (auto& panel = main_.Module<cMessageBar>(); panel.GetTabVisible("chat")) panel.SetTabVisible("chat", false);

  const auto choice = main_.GetMainSprite()->AddChild(New<cHeroChoice>(main_, params));
  heroChoice_ = choice;
  // The area is shortened by the top bar, as the main sprite begins below it.
  ui::Center(*choice, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT});

  // The network's window, as its button shows it, where the client runs in a network's page.
  menu.RunPress(cMenu::MENU_BUTTON_SOCIAL);
  if (params["n"].Truthy()) ShowNews(main_, params["n"]);
}

void cUser::ActionNewHero(const Value& params) {
  CloseChoiceAndWizard();
  newHero_ = main_.GetDialogSprite()->AddChild(New<cHeroCreate>(main_, params));
}

// The hero module gets the data first, because the info bar is given none of its own and is shown
// after it.
void cUser::ShowHeroInTopBar(const Value& params) {
  cMain::ClearTarget(main_.GetDialogSprite());
  main_.Module<cHero>().SetHeroInfo(params);
  auto& info = main_.Module<cInfo>();
  info.SetHeroInfo();
  info.Show(true);
}

// Enters the game with the chosen hero. The old screens are closed and the hero's data is stored
// before HandOver opens battle, map or city, and the side panel and chat follow, as they depend on
// that hero.
void cUser::ActionSetHero(const Value& params) {
  cUtils::SetServerTime(params["t"].Number());
  Leave(Leaving::EnterGame);
  CloseChoiceAndWizard();
  ShowHeroInTopBar(params);

  auto& hero = main_.Module<cHero>();
  auto& menu = main_.Module<cMenu>();
  menu.SetButtonDisabled(cMenu::MENU_BUTTON_TACTIC);  // which takes its badge away
  menu.Show(true);
  // A party id above 0 means the hero is in a party, whose details are then requested; otherwise
  // the button goes grey, whatever state the last hero left it in.
  if (hero.GetHeroPartyId() > 0) {
    menu.SetButtonEnabled(cMenu::MENU_BUTTON_PARTY);
    hero.CommandPartyInfo();
  } else {
    menu.SetButtonDisabled(cMenu::MENU_BUTTON_PARTY);
  }
  EnableGameButtons(menu);
  menu.SetButtonEnabled(cMenu::MENU_BUTTON_TOTE);
  StartOnlineCounter(5);

  HandOver(params);
  ShowSidePanel();
  StartChat();
  if (hero.GetHeroId() > 0 && params["sc"].Exists()) {
    // The shortcuts are stored even when the player keeps them hidden; the option decides only
    // whether they are drawn now.
    hero.SetShortcutsData(params["sc"]);
    if (cGameOptions::GetOption("shortcuts", "visible").Truthy()) hero.MakeShortcuts();
  }
}

// Picks the place by status: either kind of battle, then the map or a siege lobby, and the city
// for all the rest. The city is hidden before the first two open.
void cUser::HandOver(const Value& params) {
  const Value status = params["h"]["status"];
  if (IsInBattle(status)) {
    main_.TrackPageGoogle("hero/in_battle");
    parts_->city.HideCity();
    StartBattle(params["h"]["bid"]);
  } else if (status == cHero::HERO_STATUS_ON_MAP || status == cHero::HERO_STATUS_IN_SIEGE_LOBBY) {
    main_.TrackPageGoogle("hero/on_map");
    parts_->city.HideCity();
    parts_->map.EnterMap(params);
  } else {
    main_.TrackPageGoogle("hero/in_city");
    parts_->city.EnterCity(params["b"]);
  }
}

// Does nothing for an id of 0 or less, or while a battle is already running, so a repeated answer
// from the server does not join twice. The flag is set before Leave and JoinBattle, so a call that
// comes back here from either of them is turned away as well.
void cUser::StartBattle(const Value& id, bool fromStart) {
  if (id.Int() <= 0 || isBattleRunning_) return;
  parts_->battle.MakeWayForBattle();
  isBattleRunning_ = true;
  Leave(Leaving::EnterBattle);
  parts_->battle.JoinBattle(id.Int(), fromStart);
  main_.TrackPageGoogle("play/from/" + main_.GetProtocolType(), "/BATTLE");
}

void cUser::ActionTacticHero(const Value& params) {
  main_.TrackPageGoogle("tactics/heroes");
  LeaveGameScreens();
  auto& menu = main_.Module<cMenu>();
  menu.SetButtonEnabled(cMenu::MENU_BUTTON_HEROES);
  for (const cMenu::Button button : {cMenu::MENU_BUTTON_TACTIC, cMenu::MENU_BUTTON_TOTE, cMenu::MENU_BUTTON_MAIL}) {
    menu.SetButtonDisabled(button);
  }
  main_.Module<cMessageBar>().SetTabVisible("chat", false);
  parts_->tactics.ShowTacticHeroes(params);
}

void cUser::ActionSetTacticHero(const Value& params) {
  main_.TrackPageGoogle("tactics/hero");
  ShowHeroInTopBar(params);
  auto& menu = main_.Module<cMenu>();
  menu.Show(true);
  EnableGameButtons(menu);
  StartOnlineCounter(5);

  const Value common = params["h"];
  if (IsInBattle(common["status"])) {
    parts_->city.HideCity();
    StartBattle(common["bid"]);
  } else {
    // The tactic parameters are laid over the common hero data before the screen is shown, so
    // where both have a key the tactic value wins.
    for (const auto& [key, value] : params["p"]["params"].Entries()) common.Set(key, value);
    parts_->tactics.ShowTacticHero(params);
  }
  ShowSidePanel();
  StartChat();
}

void cUser::ActionTacticLobbies(const Value& params) {
  main_.Module<cMenu>().ShowCountOnButton(cMenu::MENU_BUTTON_TACTIC, params["c"].Text());
}

// The counter is built once, so x matters only on the first call: after the hero choice has put it
// at 10, a later call with 5 does not move it. The poll is checked apart from the counter because
// ActionAuth stops the poll and leaves the counter, and the next entry must start it again.
void cUser::StartOnlineCounter(double x) {
  if (!onlineTextField_) {
    const auto counter = New<cControlBase>(main_, {.x = x, .width = 60});
    const auto icon = ui::Image(*counter, "gui/ico/online.png");
    icon->SetSmooth(true);
    const auto count = ui::Mini(*counter, "0");
    ui::PlaceRightOf(*count, *icon, 5);
    // The field is placed while it holds a digit and then emptied, so nothing is shown until the
    // server's number arrives.
    count->SetText({});
    // Set before the tooltip is attached, because OnlineTooltip reads this field without a check.
    onlineTextField_ = count;
    counter->ClipTo(60, icon->Height());
    ui::CenterY(*counter, cMain::TOP_HEIGHT);
    ui::Tooltip(main_, *counter, Weak([this] { return OnlineTooltip(); }), {.align = Align::Left});
    main_.Module<cMenu>().GetMenuSprite()->AddChild(counter);
    CommandGetOnline();
  }
  if (!onlinePoll_.IsRunning()) {
    onlinePoll_ = cTimer::addFunction({.interval = ONLINE_POLL_SECONDS, .func = Weak([this] { CommandGetOnline(); })});
  }
}

Markup cUser::OnlineTooltip() const {
  Markup shares;
  const auto addShare = [&](const char* label, const Value& count) {
    shares += "\n" + _(this, label) + " " + markup::Plain(count);
  };
  for (const Value& network : onlineSocial_) {
    if (network["t"] == cUtils::SOCIAL_NETWORK_TYPE_VKONTAKTE) addShare("ВКонтакте:", network["c"]);
    if (network["t"] == cUtils::SOCIAL_NETWORK_TYPE_FACEBOOK) addShare("Facebook:", network["c"]);
  }
  if (onlineMobile_ > 0) addShare("Brindlefen.mobile:", onlineMobile_);

  const Markup total = _(this, "Игроков в онлайне") + ": " + markup::Plain(onlineTextField_->Text());
  // The heading for the shares appears only when at least one was added; otherwise the total
  // stands alone.
  return shares.isEmpty() ? total : total + "\n" + _(this, "Из них") + shares;
}

// The total is replaced by each answer, but the shares change only when sent: an answer without
// "s", or with "m" absent or 0, keeps the former values.
void cUser::ActionUpdateOnline(const Value& params) {
  if (onlineTextField_) onlineTextField_->SetText(params["u"].Text());
  if (params["s"].Exists()) onlineSocial_ = params["s"];
  if (params["m"].Int() != 0) onlineMobile_ = params["m"].Int();
  StoreServerTime(params["t"]);
}
