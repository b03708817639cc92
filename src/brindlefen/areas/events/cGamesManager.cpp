/*
 * Runs the bet games' side of the client: a list of game types, a panel of three inner tabs for
 * the chosen type, and the notices about created, joined and finished games. A `params` reply
 * resets the current type and goes to the tote, while MakeMainContainer builds the body with the
 * list. Choosing a type there only sends a request; the panel is built or refilled when the
 * `game_tabs` reply reaches ActionGameTabs. The controls are held by weak references, so each
 * handler checks that they still exist before using them.
 */
#include "brindlefen/areas/events/cGamesManager.h"

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cBetGamesTabs.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cURL.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"
#include "platform/system/Browser.h"

namespace {

constexpr double MARGIN = 5, HEAD_HEIGHT = 30;
// Both arrays are indexed by the GAMES_TAB_ID constants, so their order and length must stay in
// step with those and with each other.
constexpr const char* PAGES[] = {"games/games", "games/history", "games/stats"};
constexpr const char* SUB_TABS[] = {"Игры", "История", "Статистика"};

}  // namespace

cGamesManager::cGamesManager(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // This join carries the `t` mark of a chat link; the one in LinkHandler sends the id alone.
  main.Links().Register(link_kind::BET_GAME, Weak([this](const Value& link) {
                          CommandGameJoin({{"id", link["id"]}, {"t", JOIN_FROM_CHAT}});
                        }));
}

cGamesManager::~cGamesManager() = default;

// The handlers of a1 to a4 also receive a `next` callback and must call it on every path, as they
// do; those of `params` and `game_tabs` take only the payload.
void cGamesManager::EnumerateActions() {
  AddAction("a1", &cGamesManager::ActionGameCreate);
  AddAction("a2", &cGamesManager::ActionUserJoin);
  AddAction("a3", &cGamesManager::ActionGameStart);
  AddAction("a4", &cGamesManager::ActionGameFinish);
  AddAction("params", &cGamesManager::ActionGameParams);
  AddAction("game_tabs", &cGamesManager::ActionGameTabs);
}

// The base class handles the error, but its result is dropped: the answer here is false for every
// code.
bool cGamesManager::HandleError(int code, const Value& details) {
  cModuleBase::HandleError(code, details);
  return false;
}

// The unset type -1 gives false as well, which keeps MakeTabsPanel from building a panel before a
// type is known.
bool cGamesManager::IsDrawn(const Value& gameType) {
  return gameType == GAME_TYPE_CUBE_THROW || gameType == GAME_TYPE_ARMIES_BATTLE;
}

Markup cGamesManager::BetText(const Value& betType, const Value& amount) {
  return NameOf("item", betType) + " x" + Markup::Escaped(Grouped(amount));
}

// The name is used twice: as the target that LinkHandler later reads, and as the visible text,
// which is escaped for HTML.
Markup cGamesManager::HeroLink(const QString& name) { return markup::Link(chat_link::Hero(name), EscapeHtml(name)); }

// The option decides only whether the dialog appears; `next` runs either way and doesn't wait for
// the dialog to be closed.
void cGamesManager::ActionGameCreate(const Value&, Callback<> next) {
  if (cGameOptions::GetOption("settings", "systemMessages").Truthy()) {
    cDialog::ShowDialog(main_, {.text = _(this, "Игра создана"), .buttons = cDialog::BUTTON_OK});
  }
  next();
}

void cGamesManager::ActionUserJoin(const Value&, Callback<> next) {
  if (cGameOptions::GetOption("settings", "systemMessages").Truthy()) {
    cDialog::ShowDialog(main_, {.text = _(this, "Герой присоединился к игре"), .buttons = cDialog::BUTTON_OK});
  }
  next();
}

void cGamesManager::ActionGameStart(const Value&, Callback<> next) { next(); }

// Only the two drawn types get a result dialog; for others the handler just passes on to `next`.
void cGamesManager::ActionGameFinish(const Value& params, Callback<> next) {
  if (IsDrawn(params["tid"])) {
    // The fraction is cut off, not rounded: an award of 12.7 is shown as 12.
    const double award = std::trunc(params["award"].Number());
    cDialog::ShowDialog(main_, {.text = _(this, "Завершилась партия #%0 в игре", {markup::Plain(params["id"])}) +
                                        "<br><b>" + NameOf("game", params["tid"]) + "</b><br><br>" +
                                        _(this, "Ваш герой набрал очков: %0 , занял место: %1 и получил: %2",
                                          {markup::Plain(params["score"]), markup::Plain(params["place"]),
                                           "<br><br>" + BetText(params["bet_type"], award)}),
                                .width = 400,
                                .height = 180,
                                .buttons = cDialog::BUTTON_OK,
                                .isModal = true});
  }
  next();
}

void cGamesManager::ActionGameParams(const Value& params) {
  // With the type back at -1, the OK button accepts any listed type again, even the one shown
  // before, and the next `game_tabs` reply with a real type rebuilds the panel.
  current_game_type_ = -1;
  main_.Module<cTote>().UpdateTabs(Value::List({{{"t", cTote::TOTE_TAB_ID_GAMES}, {"p", params}}}));
}

Ref<cControlBase> cGamesManager::MakeMainContainer(const Value& params, const cControlBase& parent) {
  if (maincontainer_ && maincontainer_->IsOnStage()) maincontainer_->Destroy();
  // A clipped parent gives its own size; one without a clip may not have a meaningful size, so the
  // shared tab size is used.
  const double width = parent.Clip() ? parent.Width() : events::TAB_WIDTH;
  const double height = parent.Clip() ? parent.Height() : events::TAB_HEIGHT;
  const auto body = New<cControlBase>(main_, {.width = width, .height = height});
  body->ClipTo(width, height);
  maincontainer_ = body;
  // Dropping the old panel makes ActionGameTabs build a new one inside this container.
  main_tabs_ = {};

  const auto label = ui::Label(*body, _(this, "Игра") + ":", {MARGIN, MARGIN});
  ListItems types;
  for (const Value& type : params["l"]) types.push_back({NameOf("game", type["tid"]), {{"id", type["tid"]}}});
  const auto list = body->Add<cList>({.box = {.x = label->Right() + MARGIN, .y = MARGIN, .width = 250},
                                      .items = types,
                                      .numItems = 4,
                                      .textSize = 12});
  gamesTypeList_ = list;
  ui::CenterY(*label, list->Height(), MARGIN);
  const auto ok = ui::OkButton(*body, Weak([this] {
    // Nothing is sent without a selection or for the type already shown. The current type isn't
    // changed here; that waits for the reply.
    if (!gamesTypeList_ || gamesTypeList_->GetParams().IsAbsent()) return;
    const Value chosen = gamesTypeList_->GetParams()["id"];
    if (chosen.Exists() && chosen != current_game_type_) {
      CommandGetMainTab({{"tid", chosen}});
    }
  }));
  ok->MoveTo(list->Right() + MARGIN, MARGIN);
  listBottom_ = std::max(list->Bottom(), ok->Bottom());
  MAIN_TAB_WIDTH = width - 10;
  // Depends on listBottom_ set just above. With a height of 500 and a list ending at 30, this
  // gives 460; the tab head takes 30 of it and leaves 430 for the contents.
  MAIN_TAB_HEIGHT = height - listBottom_ - 10;
  // The list opens downwards over the games.
  body->AddChild(list);
  return body;
}

// The old panel is removed first, so a type that isn't drawn leaves the space under the list
// empty. Sizes and position come from MakeMainContainer, which has to run before this.
void cGamesManager::MakeTabsPanel() {
  if (main_tabs_) main_tabs_->Destroy();
  main_tabs_ = {};
  if (!maincontainer_ || !IsDrawn(current_game_type_)) return;
  const auto tabs = maincontainer_->Add<cTabPanel>(
      {.box = {.y = listBottom_ + MARGIN, .width = MAIN_TAB_WIDTH, .height = MAIN_TAB_HEIGHT - HEAD_HEIGHT},
       .head_height = HEAD_HEIGHT,
       .button_width = 110,
       .button_fontsize = 12});
  ui::CenterX(*tabs, maincontainer_->Width());
  for (int id = 0; id < std::ssize(SUB_TABS); ++id) {
    // Tabs start with an empty control and get their contents from ActionGameTabs. The callback
    // reads the game type at the time of the click, but keeps its own tab id.
    tabs->AddTab({.name = _(this, SUB_TABS[id]),
                  .content = New<cControlBase>(main_),
                  .callBack = Weak([this, id] {
                    CommandGetMainTab({{"tid", current_game_type_}, {"t", id}, {"adds", Value::Record()}});
                  })});
  }
  tabs->ShowTab(GAMES_TAB_ID_GAMES);
  main_tabs_ = tabs;
  // The list of types opens downwards over the panel.
  if (gamesTypeList_) maincontainer_->AddChild(gamesTypeList_.Lock());
}

void cGamesManager::ActionGameTabs(const Value& params) {
  // A reply that arrives after the container has left the stage is dropped.
  if (!maincontainer_ || !maincontainer_->IsOnStage()) return;
  const int type = params["tid"].Int(-1);
  // A reply for the same type keeps the panel and only replaces the contents it names; another
  // type, or a missing panel, rebuilds it. A missing `tid` reads as -1 and so leads to no panel.
  if (!main_tabs_ || type != current_game_type_) {
    current_game_type_ = type;
    MakeTabsPanel();
  }
  if (!main_tabs_) return;
  const double width = MAIN_TAB_WIDTH, height = MAIN_TAB_HEIGHT - HEAD_HEIGHT;
  for (const Value& entry : params["tabs"]) {
    const int id = entry["t"].Int(-1);
    // Ids outside 0 to 2 are skipped, which also guards the index into PAGES; the other entries
    // are still handled.
    if (id < 0 || id >= std::ssize(PAGES)) continue;
    main_tabs_->SetTabContent(id, cBetGamesTabs::MakeMainTab(main_, *this, id, entry["p"], {width, height}));
    main_.TrackPageGoogle(PAGES[id]);
  }
}

// At most one hero menu from this handler stays open: the earlier one is destroyed before the link
// is read, whatever its kind. A target that no branch and no shared handler takes is treated as a
// hero's name in full.
void cGamesManager::LinkHandler(const QString& target) {
  if (interactionList_) interactionList_->Destroy();
  const Ref<cGameData>& data = main_.GetData();
  const auto heroMenu = [this, &data](const QString& name) {
    const Ref<cControlBase> menu = data->MakeHeroInteractionMenu(name);
    ui::ShowMenu(main_, menu);
    interactionList_ = menu;
  };
  const chat_link::Target link = chat_link::Read(target);
  if (link.kind == "hero") return heroMenu(link.Value(0));
  if (link.kind == "link") {
    // Only the game's own site opens in the browser.
    if (IsOwnSiteAddress(link.Value(0))) Browser::Open(link.Value(0));
  } else if (link.kind == "gamejoin") {
    // A game of the list: a join of the module's own, without the chat's mark.
    CommandGameJoin({{"id", link.Value(0)}});
  } else if (!chat_link::OpenShared(main_.Links(), link)) {
    heroMenu(target);
  }
}
